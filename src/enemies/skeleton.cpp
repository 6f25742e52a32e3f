/*
 * Supplies the constants that make the shared undead cycle a skeleton, and adds a second drawn
 * layer and the vase test. The cycle itself runs in undead, which keeps a reference to SKELETON,
 * so that table must outlive every skeleton.
 */
#include "enemies/skeleton.h"

namespace {
const int DEATH_TIMER = 2;
const int SPARE_TIMER_3 = 3;  // paces nothing of the skeleton's (see timer_ticks)
// Death runs from frame 10 to 17, past the last harmful and hittable frame 9, so a dying skeleton
// neither hurts nor can be struck.
const undead_kind SKELETON = {
    .family =
        {
            .sheet = skeleton::ROW.sheet.grid,
            .placement = placementOf(skeleton::ROW.sheet, -32),
            .energy = 1,
            .points = 100,
            .timers = {{undead::WALK_TIMER, 3}, {undead::RISE_TIMER, 8}, {DEATH_TIMER, 1}, {SPARE_TIMER_3, 1}},
            .diesAtEveryStrike = true,
        },
    .stepTimer = undead::STEP_EVERY_FRAME,
    .deathTimer = DEATH_TIMER,
    .lastWalkFrame = 9,
    .fallFrame = 7,
    .firstDeathFrame = 10,
    .deathEndFrame = 17,
    .maxExtraSpeed = 1,
    .maxFallSpeed = 7,
    .lastHarmfulFrame = 9,
    .lastHittableFrame = 9,
};
// The overlay is the same frame number in the sheet's second row, shifted out sideways.
const int OVERLAY_ROW = 25, OVERLAY_DX = 15, OVERLAY_DY = 8;
const int VASE_CHANCE = 200, VASE_DX = 0, VASE_DY = 2;
}  // namespace

skeleton::skeleton(const char* file, int startX, int startY, BITMAP* out, int shared, skeleton* prototype)
    : undead(SKELETON, file, startX, startY, out, shared, prototype) {}

void skeleton::drawSprite(int scrollX, int scrollY) const {
  undead::drawSprite(scrollX, scrollY);
  if (!active || !inScreen()) return;
  // Body frame 9 takes overlay 34; the sideways shift changes sign with flip, so the overlay
  // mirrors with the body.
  BITMAP* overlay = frames[OVERLAY_ROW + actFrame];
  if (flip)
    draw_sprite_h_flip(outBitmap, overlay, screenX + OVERLAY_DX, screenY + OVERLAY_DY);
  else
    draw_sprite(outBitmap, overlay, screenX - OVERLAY_DX, screenY + OVERLAY_DY);
}

void skeleton::attachVase(bonus* v) {
  if (!isRising() && !inScreen()) takeVase(v, VASE_CHANCE, VASE_DX, VASE_DY);
}
