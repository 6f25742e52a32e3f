// The stationary shooters' shared behaviour (plant and clam): an idle loop at the start
// position, opening at the beat of two shot clocks to fire one projectile at the hero,
// and after the death animation frozen remains until the stage is reset. The kinds differ
// in the constants below and in whether they turn to face the hero.
#pragma once
#include "enemies/enemy.h"

struct shooter_kind {
  enemy_kind family;
  // Turns to the hero in every frame and faces left after a reset; otherwise the facing is
  // the stage's choice and a reset keeps it.
  bool turnsToHero;
};

class stationary_shooter : public enemy {
 public:
  static constexpr int FRAME_TIMER = 0, DEATH_TIMER = 1, FIRST_SHOT_TIMER = 2, SECOND_SHOT_TIMER = 3;
  static constexpr int REMAINS_FRAME = 0, FIRST_IDLE_FRAME = 1, LAST_IDLE_FRAME = 4, FIRST_DEATH_FRAME = 5,
                       DEATH_END_FRAME = 11, FIRST_OPEN_FRAME = 25, LAST_OPEN_FRAME = 26;

  stationary_shooter(const shooter_kind& kind, const char* file, int startX, int startY, BITMAP* out, int shared,
                     const stationary_shooter* prototype);

  void resetObj(bool on);
  void animSprite();
  // Sets the contact flags from the frame, then places it and its projectiles.
  void place(int scrollX, int scrollY);
  // Fires the first idle bullet at the hero while a shot is pending; with all of them in
  // flight the shot is lost.
  void shootBullet();

  bool isIdleLoop() const { return idleLoop; }
  bool isOpening() const { return opening; }
  bool isShotPending() const { return shotPending; }
  bool isDying() const { return dying; }
  bool isDead() const { return dead; }

 private:
  void dieOnFrame();
  void openOnShotClock();
  void animate();
  void answerStrike(strike_result strike);

  const shooter_kind& kind;
  bool idleLoop = false, shotPending = false, opening = false, dead = false, dying = false;
};
