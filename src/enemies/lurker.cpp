/*
 * Shared steps of the kinds that hide in state 0. A reset hides the object, the kind's own update
 * changes its state, and place then turns world position and frame into the screen position and
 * contact flags that drawing and collisions rely on.
 */
#include "enemies/lurker.h"

#include "core/base/helpers.h"
#include "world/ground.h"
#include "world/map.h"

lurker::lurker(const lurker_kind& kind, const char* file, int startX, int startY, BITMAP* out, int shared,
               const lurker* prototype)
    : enemy(kind.family, file, startX, startY, out, shared, prototype), kind(kind) {
  resetObj(true);
}

void lurker::resetObj(bool on) {
  enemy::resetObj(on);
  state = HIDDEN;
  hard = false;
  worldX = random(PLACE_RANGE);
  dx = dy = 0;
}

void lurker::place(int scrollX, int scrollY) {
  if (!active) return;
  if (state == HIDDEN) {
    // The frame may still lie in a contact range, so the flags are cleared without asking it.
    harmful = hittable = hard = false;
  } else {
    placeOnScreen(scrollX, scrollY);
    flagContacts({kind.harmful}, {kind.hittable});
    hard = kind.hard.holds(actFrame);
  }
  placeBullets(scrollX, scrollY);
}

void lurker::drawSprite(int, int) const {
  if (!active) return;
  if (state != HIDDEN && inView()) drawFrameAt(actFrame, screenX, screenY, flip);
  drawBullets();
}

bool lurker::leftBehind() const {
  // With the hero at x 5000, an object from 4600 to 5400 still counts as near.
  return worldX < heroX() - LEAVE_DISTANCE || worldX > heroX() + LEAVE_DISTANCE || worldY > LEAVE_DEPTH;
}

void lurker::startDying() {
  actFrame = kind.firstDeathFrame;
  state = kind.dyingState;
  timers[DEATH_TIMER].reset();
}

int lurker::groundBelow() const { return ground::surfaceBelow(*platformMap, worldX, worldY); }
