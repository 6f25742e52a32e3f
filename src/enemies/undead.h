// The rise-walk-sink-die cycle that the zombie and the skeleton share: the object comes
// out of the ground at a random place, walks straight on, sinks back when its walking
// time is up or a wall stops it, and rises again elsewhere; one strike kills it, and after
// its death it rises again elsewhere. The two kinds differ only in the constants below.
#pragma once
#include "enemies/enemy.h"

struct undead_kind {
  enemy_kind family;
  int stepTimer;                       // timer slot of the walking step, or STEP_EVERY_FRAME
  int deathTimer;                      // timer slot of the death frames
  int lastWalkFrame;                   // the walk runs from FIRST_WALK_FRAME to this
  int fallFrame;                       // shown while falling; also the first sinking frame
  int firstDeathFrame, deathEndFrame;  // the death's frames, and the one that ends it
  int maxExtraSpeed;                   // speed is 1 + random(maxExtraSpeed); 0: always 1, no draw
  int maxFallSpeed;                    // at most ground::MAX_FALL
  // Harmful from FIRST_HARMFUL_FRAME, hittable from FIRST_HITTABLE_FRAME, up to these.
  int lastHarmfulFrame, lastHittableFrame;
};

class undead : public enemy {
 public:
  static constexpr int WALK_TIMER = 0, RISE_TIMER = 1;
  static constexpr int STEP_EVERY_FRAME = -1;  // a stepTimer: no timer, one step every frame
  static constexpr int FIRST_WALK_FRAME = 8;
  static constexpr int FIRST_HARMFUL_FRAME = 7, FIRST_HITTABLE_FRAME = 4;
  static constexpr int RISE_SOUND = 0;
  // Draws of a place at most, while grace keeps it away from the hero.
  static constexpr int GRACE_DRAWS = 20;

  undead(const undead_kind& kind, const char* file, int startX, int startY, BITMAP* out, int shared,
         const undead* prototype);

  void resetObj(bool on);
  void animSprite();
  void platformSprite();
  // Places the object and sets its contact flags from the frame.
  void place(int scrollX, int scrollY);
  void drawSprite(int scrollX, int scrollY) const;

  bool isRising() const { return rise; }
  bool isWalking() const { return walk; }
  bool isSinking() const { return sink; }
  bool isDying() const { return dying; }
  bool isFalling() const { return fall; }
  int getLifetime() const { return lifetime; }
  int getSpeed() const { return speed; }

 private:
  void dieOnFrame();
  void fallDead();
  void move();
  void rising();
  void sinking();
  void walking();
  // A new place and character after sinking or dying.
  void respawn();
  void drawPlace();
  void drawSpeed();
  bool fires(int slot) const { return slot >= 0 && timers[slot].isOn(); }

  const undead_kind& kind;
  int wall = 0;
  int dx = 0, dy = 0;
  int lifetime = 0;
  int speed = 1;
  bool rise = false, walk = false, sink = false, dying = false, fall = false;
};
