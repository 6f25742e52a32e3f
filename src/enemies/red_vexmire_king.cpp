/*
 * Adds one thing to the shared vexmire update: in the step that ends the king's death it puts the
 * exit key there.
 */
#include "enemies/red_vexmire_king.h"

#include "hero/bonus.h"

namespace {
const vexmire_kind KIND = {
    .family =
        {
            .sheet = red_vexmire_king::ROW.sheet.grid,
            .placement = placementOf(red_vexmire_king::ROW.sheet, -76),
            .energy = 12,
            .points = 500,
            .timers = vexmire::TIMERS,
        },
    .aimedDiveSpeed = 6,
    .diveEndDepth = 16,
};
const int KEY_ABOVE = 10;  // the key appears this far above the king's last anchor
}  // namespace

red_vexmire_king::red_vexmire_king(const char* file, int startX, int startY, BITMAP* out, int shared,
                                   red_vexmire_king* prototype)
    : vexmire(KIND, file, startX, startY, out, shared, prototype) {}

void red_vexmire_king::animSprite() {
  // Read before the base update, which may end the death; comparing before and after catches that
  // one step, so later updates do not place the key again.
  const bool wasDying = isDying();
  vexmire::animSprite();
  if (wasDying && isDone()) placeExitKey();
}

void red_vexmire_king::placeExitKey() {
  if (!exitKey) return;
  exitKey->setStartX(worldX);
  exitKey->setStartY(worldY - KEY_ABOVE);
  exitKey->resetObj(true, bonus::EXIT_KEY);
}
