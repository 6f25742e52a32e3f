// The machine that the two big walkers share, the fire grizzly and the giant: each paces
// its own stretch of floor, slowly while the hero is away and at full pace when he comes
// near or once it has been struck; it turns to follow him inside its stretch, stops to
// shoot at him when its shot clock opens while it faces him, is stunned by every strike
// and at last leaves its remains where it fell. The kinds differ only in the constants.
#pragma once
#include "enemies/enemy.h"

struct walker_kind {
  enemy_kind family;
  int attackFrame;                     // the first attack frame; the shot leaves on the next one
  int firstDeathFrame, deathEndFrame;  // the death's frames, and the one that ends it
  frame_range harmful[2];              // frames in which touching it hurts the hero
  frame_range hittable[2];             // frames in which a weapon strikes it
  // The row's: every object keeps to the highest ground (HIGHEST), or only the prototype.
  stretch_walk stretch;
};

class big_walker : public enemy {
 public:
  static constexpr int STEP_TIMER = 0, DEATH_TIMER = 1, STUN_TIMER = 2, SHOT_TIMER = 3, SLOW_TIMER = 4;
  static constexpr int STEP_SOUND = 2;
  static constexpr int FIRST_WALK_FRAME = 1, LAST_WALK_FRAME = 4, STUN_FRAME = 5;
  static constexpr int STEP_SOUND_FRAME = 3;
  static constexpr int NEAR_DISTANCE = 150;  // the hero this close sideways makes it hurry
  static constexpr int SLOW_STEP_TICK = 8, FAST_STEP_TICK = 4;

  big_walker(const walker_kind& kind, const char* file, int startX, int startY, BITMAP* out, int shared,
             const big_walker* prototype);

  // Walking left from its start at frame 1, full energy, calm. The limits stay.
  void resetObj(bool on);
  void animSprite();
  // The prototype steps onto ground close above or below it.
  void platformSprite();
  // Placed and flagged from its frame; the step sound when a foot comes down on screen.
  void place(int scrollX, int scrollY);
  void drawSprite(int scrollX, int scrollY) const;
  // Fires the first idle bullet at the hero while a shot is pending.
  void shootBullet() {
    if (shotPending) shootAtHero(worldX, worldY);
  }
  void setMinX(int x) { minX = x; }
  void setMaxX(int x) { maxX = x; }
  // A stage spot's own values: its stretch of floor.
  void setSpotValues(int a, int b, int) {
    setMinX(a);
    setMaxX(b);
  }

  bool isWalking() const { return walking; }
  bool isAttacking() const { return attacking; }
  bool isStunned() const { return stunned; }
  bool isDying() const { return dying; }
  bool isDead() const { return dead; }
  bool isNear() const { return near; }
  int getDX() const { return dx; }

 private:
  void dieOnFrame();
  bool facesHero() const { return flip ? heroX() < worldX : heroX() > worldX; }
  void startAttack();
  void walk();
  void recover();
  void attack();
  void fireWhenDue();
  void turn();
  // Back inside its limits, whatever the hero does.
  void turnAtLimits();
  // Stunned by every strike; the last one starts its death.
  void reel(strike_result strike);
  bool followsGround() const { return kind.stretch == stretch_walk::HIGHEST || shared == 0; }

  const walker_kind& kind;
  int minX = 0, maxX = 0;  // walking range, world x
  int dx = 0;
  bool near = false, provoked = false;
  bool stunned = false, walking = false, shotPending = false, attacking = false;
  bool dead = false, dying = false;
  bool stepHeard = false;  // the step frame is on screen and its sound has played
};
