#include "core/game/enemy_pass.h"

#include "core/base/globals.h"
#include "core/game/roster.h"
#include "core/shell/assists.h"
#include "hero/bonus.h"
#include "hero/player.h"
#include "world/mobile.h"

namespace {

// Each object is timed and moved; a kind that walks on the ground also meets the platforms,
// each object right after its move.
template <class K, int N>
void updateKind(K* (&kind)[N]) {
  for (K* e : kind) {
    // Grace: what is near the hero holds still, as in "Ready Go".
    if (graceOn() && nearForGrace(e->getWorldX(), e->getWorldY(), PL->getGlobX(), PL->getGlobY())) continue;
    e->timeSprite();
    e->animSprite();
    if (K::ROW.walksOnGround) e->platformSprite();
  }
}

void updateEnemies() {
  update_order::forEach([]<class K, int N>(K*(&kind)[N]) { updateKind(kind); });
}

void updateItem(bonus* b) {
  b->timeSprite();
  b->animSprite();
  b->platformSprite();
}

void updateItemsAndPlatforms() {
  for (bonus* b : BONUSB) updateItem(b);
  // A vase meets the ground before it moves.
  for (bonus* v : BVASE) {
    v->timeSprite();
    v->platformSprite();
    v->animSprite();
  }
  updateItem(SHILD);
  updateItem(KEY);
  for (int i = 0; i < MOBILES; ++i) {
    MOBILE[i]->timeSprite();
    MOBILE[i]->animSprite();
  }
}

// Slot k holds the vase, slot k + 1 its content: the pair is free while both are off.
bool vasePairFree(int k) { return !BVASE[k]->isActive() && !BVASE[k + 1]->isActive(); }

// Asked again before every offer: the first carrier that takes the vase ends the pair's turn.
template <class K, int N>
void offerVase(K* (&carriers)[N], int k) {
  for (K* e : carriers)
    if (vasePairFree(k)) e->attachVase(BVASE[k]);
}

// Each pair of slots in turn is offered to the carrying kinds in the update order.
void handOutVases() {
  for (int k = 0; k < VASES; k += 2)
    update_order::forEach([k]<class K, int N>(K*(&kind)[N]) {
      if constexpr (K::ROW.carriesVases) offerVase(kind, k);
    });
}

}  // namespace

void Enemies() {
  // During the "Ready Go" pause the enemies stand still and their clocks stop.
  if (READY_GO == 0) updateEnemies();
  updateItemsAndPlatforms();
  handOutVases();
}
