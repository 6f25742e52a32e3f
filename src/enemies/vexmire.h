// The red demons' shared behaviour: asleep where placed until the hero comes near or
// strikes it, then hovering above him at a distance, now and then dashing across him or
// diving at him; stunned for a moment by each strike; after its death it hangs still in
// its last death frame until the stage is reset. The red vexmire and its king differ
// only in the constants below.
#pragma once
#include "enemies/enemy.h"

struct vexmire_kind {
  enemy_kind family;
  // The king dives straight at the hero at this speed; 0: the red vexmire's dive, whose
  // step grows with the ratio of the hero's position to its own.
  int aimedDiveSpeed;
  // A dive ends once the demon is this far below the hero's anchor.
  int diveEndDepth;
};

class vexmire : public enemy {
 public:
  static constexpr int WING_TIMER = 0, DIVE_TIMER = 1, DASH_TIMER = 2, DEATH_TIMER = 3, STUN_TIMER = 4;
  // Both kinds' timers: the dive and the dash clocks of each demon keep paces of their own.
  static constexpr timer_ticks TIMERS = {{WING_TIMER, 3},
                                         {DIVE_TIMER, {.least = 280, .randomUpTo = 80}},
                                         {DASH_TIMER, {.least = 400, .randomUpTo = 150}},
                                         {DEATH_TIMER, 2},
                                         {STUN_TIMER, 3}};
  static constexpr int SLEEP_FRAME = 0, FIRST_WING_FRAME = 1, LAST_WING_FRAME = 4, STUN_FRAME = 5, DEAD_FRAME = 13;

  vexmire(const vexmire_kind& kind, const char* file, int startX, int startY, BITMAP* out, int shared,
          const vexmire* prototype);

  void resetObj(bool on);
  void animSprite();
  // Sets the contact flags from the frame, then places it.
  void place(int scrollX, int scrollY);

  bool isSleep() const { return sleep; }
  bool isAwake() const { return awake; }
  bool isStunned() const { return stun; }
  bool isDashing() const { return dash; }
  bool isDiving() const { return dive; }
  bool isDying() const { return dying; }
  bool isDone() const { return done; }
  int getDX() const { return dx; }
  int getDY() const { return dy; }

 private:
  void dieOnFrame();
  // Stunned and awake after every strike; dying after the last one.
  void reel(strike_result strike);
  void fly();
  void wakeWhenHeroIsNear(int ddx, int ddy);
  void hover(int ddx, int ddy);
  void startDive();
  void endAttack();
  void holdStunned();

  const vexmire_kind& kind;
  int dx = 0, dy = 0;
  bool stun = false, dash = false, awake = false, done = false, dive = false, dying = false;
  bool sleep = false;
};
