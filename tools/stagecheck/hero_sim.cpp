/*
 * Advances the hero's state one frame at a time through scroll, move, control and touchGround, in
 * that order. For walking and jumping, control only sets flags and speeds, which move applies on
 * the next frame. touchGround closes the frame by storing platY, stair and wall for the new place,
 * and the next frame's landing, ladder and wall tests read those stored answers. Reordering the
 * calls would shift these results by a frame.
 */
#include "hero_sim.h"

#include <algorithm>

#include "hero/hero_moves.h"

using namespace hero_moves;

hero_sim::hero_sim(const stage_world& w, hero h) : w(w), h(h) {
  // With 121 columns, 12 of them in view and 32-pixel tiles, the limit is 109 * 32 = 3488.
  maxScrollX = (w.main->getTotCol() - w.main->getNumCol()) * w.main->getTileW();
  maxScrollY = (w.main->getTotRow() - w.main->getNumRow()) * w.main->getTileH();
}

void hero_sim::start() {
  touchGround();
  scroll(SCROLL_CENTRE_Y);
}

void hero_sim::frame(const keys& k) {
  scroll(w.scrollCentre(h.x));
  move();
  control(k);
  touchGround();
}

void hero_sim::touchGround() {
  if (!h.inAir()) {
    // Uses the platY stored by the last lookup, so stepping off an edge shows up a frame later.
    h.falling = ground::settle(h.y, h.vy, h.platY);
    // Runs after control, so held keys cannot steer this fall.
    if (h.falling) h.vx = 0;
  }
  h.platY = w.ground(h.x, h.y);
  h.stair = w.stair(h.x, h.y);
  h.wall = w.wall(h.movingLeft, h.x, h.y);
}

void hero_sim::scroll(int centreY) {
  // The screen place still uses the previous call's scroll; the new scroll is set below.
  h.posX = std::min(h.x, SCROLL_CENTRE_X);
  if (h.scrollX == maxScrollX) h.posX = h.x - h.scrollX;
  h.posY = std::min(h.y, centreY);
  if (h.scrollY == maxScrollY) h.posY = h.y - h.scrollY;
  h.scrollX = std::min(h.x > SCROLL_CENTRE_X ? h.x - SCROLL_CENTRE_X : 0, maxScrollX);
  h.scrollY = std::min(h.y > centreY ? h.y - centreY : 0, maxScrollY);
  if (h.posX < MIN_POS_X) h.posX = h.x = MIN_POS_X;
  if (h.posX > MAX_POS_X) {
    h.posX = MAX_POS_X;
    h.x = maxScrollX + MAX_POS_X;
  }
  if (h.posY < MIN_POS_Y) h.posY = h.y = MIN_POS_Y;
  if (h.posY > MAX_POS_Y) {
    h.posY = MAX_POS_Y;
    h.y = maxScrollY + MAX_POS_Y;
  }
  if (h.drawY < TOP_PUSH_BELOW) h.y += TOP_PUSH;
  h.drawY = h.posY - DRAW_DY;
}

void hero_sim::move() {
  if (h.dead) return;
  if (h.turn) {
    // wall was already looked up for the new direction, because walk sets movingLeft before
    // touchGround runs.
    if (h.wall == 1) h.vx = 0;
    h.facingLeft = !h.facingLeft;
    h.turn = false;
  }
  if (h.climbing) return;
  if (h.walking && !h.jumping && !h.jumpFalling && h.wall == 0) h.x += h.vx;
  if (h.jumpFalling) {
    if (h.walking && h.wall == 0) h.x += h.vx;
    if (h.platY <= h.y) {
      h.jumping = h.jumpFalling = h.walking = false;
      h.vy = 0;
      h.y = h.platY;
      return;
    }
    h.vy = spedUp(h.y, h.vy);
  }
  if (h.jumping) {
    if (h.walking && h.wall == 0) h.x += h.vx;
    if (++h.jumpTime == JUMP_RISE_FRAMES) {
      h.jumping = false;
      h.jumpFalling = true;
      h.vy = FALL_START_SPEED;
    }
    h.vy = spedUp(h.jumpTime, h.vy);
  }
  h.y += h.vy;
}

void hero_sim::control(const keys& k) {
  if (h.drawY > SCREEN_BOTTOM) h.dead = true;
  if (h.dead) return;
  if (h.climbing) {
    if (k.up) h.y -= CLIMB_SPEED;
    if (k.down) h.y += CLIMB_SPEED;
    if (h.stair == 0) h.climbing = false;
    h.jumping = h.jumpFalling = false;
    return;
  }
  // In the air the keys are ignored, so a jump keeps the walking flag and vx it began with.
  if (h.jumping || h.jumpFalling) return;
  if (!k.left || !k.right) h.walking = false;
  if (k.left && !k.right) walk(true);
  // With both keys held, right wins.
  if (k.right) walk(false);
  const int centred = w.main->getTileW() * (h.x / w.main->getTileW()) + LADDER_CENTRE;
  if (k.up && h.stair == 1) {
    h.climbing = true;
    h.walking = false;
    h.x = centred;
  }
  if (k.down) {
    h.walking = false;
    if (h.stair == 2) {
      h.climbing = true;
      h.x = centred;
    }
  }
  if (k.jump && !h.falling) {
    h.jumping = true;
    h.vy = JUMP_SPEED;
    h.jumpTime = 0;
  }
}

void hero_sim::walk(bool left) {
  h.walking = true;
  if (h.facingLeft != left) h.turn = true;
  h.movingLeft = left;
  h.vx = left ? -WALK_SPEED : WALK_SPEED;
}
