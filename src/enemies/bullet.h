// An enemy projectile. It has no sheet of its own: its owner lends it its frames and
// masks. Aimed once when shot, it then flies straight on at a constant step until it
// leaves the screen or a collision pass removes it.
#pragma once
#include <allegro.h>

#include "world/sprite.h"

// A step of `speed` pixels from (x, y) toward (targetX, targetY), through the library's
// fixed-point cosine and sine, each part rounded to the nearest whole pixel.
struct step {
  int dx, dy;
};
step aimedStep(int x, int y, int targetX, int targetY, int speed);

class bullet : public sprite {
 public:
  static const int LIFETIME = 160;
  // In flight its frame turns at this timer's beat.
  static constexpr int TURN_TIMER = 0, TURN_TICK = 3;

  // `file` is not read: the frames come from lendFrames.
  bullet(const char* file, BITMAP* out, int shared, int firstFrame, int lastFrame, int mode);

  // The owner's first `count` frames and masks become the bullet's (borrowed, never freed).
  void lendFrames(const sprite* owner, int count);

  void animSprite();
  // Its screen position; in flight its frame turns.
  void place(int scrollX, int scrollY);
  void drawSprite() const;
  // Fires from (x, y) toward the target; ignored while in flight. Mode 1 forces the
  // horizontal step into the facing direction, at least 2 pixels per frame.
  void shoot(int x, int y, int targetX, int targetY, bool facingLeft);
  // Ends the flight at once (it struck the hero or his shield).
  void hit();
  void resetObj();

  bool canHit() const { return harmful && lifetime < LIFETIME; }
  bool isFired() const { return fired; }
  int getX() const { return screenX; }
  int getY() const { return screenY; }
  int* getPosXP() { return &worldX; }
  int* getPosYP() { return &worldY; }
  int getDX() const { return dx; }
  int getDY() const { return dy; }

 private:
  int dx = 0, dy = 0;
  int firstFrame, lastFrame;
  int mode;
  int lifetime = LIFETIME;
  int speed = 3;
  bool harmful = true;
  bool fired = false;
  int lent = 0;  // frames the owner lent; a range beyond them is never shot
};
