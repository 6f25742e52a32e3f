// The enemy family: what all eighteen kinds share. Every kind derives from `enemy` (no
// virtual operations); the passes call each kind through its own array (templates over the
// kind), so a kind gives its own `resetObj`, `animSprite`, `platformSprite`, `place` or
// `drawSprite` where it behaves, and inherits the quiet defaults below where it does not yet.
// Nothing here calls those five: the component's own operations (the contact flags, the strike
// handling, the vase, the bullets) are not hidden by any kind. A kind's own file holds its
// row, its constants, its state machine and its drawing details.
#pragma once
#include <allegro.h>

#include <initializer_list>
#include <stdexcept>

#include "core/base/sheets.h"
#include "enemies/bullet.h"
#include "enemies/kind_row.h"
#include "world/sprite.h"

class bonus;
class map;

// The projectiles an object owns: how many, the lent frames they cycle through, their
// mode and how many of the owner's frames they are lent.
struct gun_layout {
  int count = 0;
  int firstFrame = 0, lastFrame = 0;
  int mode = 0;
  int lentFrames = 0;
};

// Frames first to last inclusive, as the kinds give the frames in which they hurt, can be
// struck or are hard; an empty range (first > last) holds none.
struct frame_range {
  int first, last;
  bool holds(int frame) const { return first <= frame && frame <= last; }
};

// A timer's tick as an object is built: `least`, and when `randomUpTo` is above 0 a random
// part from 0 to it on top, so that each object of the kind keeps a pace of its own.
struct tick_draw {
  int least = 0;
  int randomUpTo = 0;
};
// The tick as drawn for one object: a random part comes from the play stream.
int drawnTick(const tick_draw& tick);

// A timer that a kind names: its slot (a constant of the kind or of its machine, which the
// kind's code reads as `timers[SLOT]`) and its tick.
struct named_timer {
  int slot;
  tick_draw tick;
};

// An enemy kind's timers by slot. Every enemy has SLOTS of them, and the state hash counts
// each one's phase, whether the kind paces anything with it or not: a kind names the slots
// it sets, spares too (a spare paces nothing of the kind but keeps the tick that the
// recorded runs know), and a slot it does not name ticks at 0. A slot out of range or named
// twice is refused.
class timer_ticks {
 public:
  static constexpr int SLOTS = 5;

  constexpr timer_ticks() = default;
  constexpr timer_ticks(std::initializer_list<named_timer> named) {
    for (const named_timer& t : named) {
      if (t.slot < 0 || t.slot >= SLOTS || given[t.slot])
        throw std::logic_error("an enemy timer slot out of range or named twice");
      bySlot[t.slot] = t.tick;
      given[t.slot] = true;
    }
  }
  constexpr const tick_draw& of(int slot) const { return bySlot[slot]; }

 private:
  tick_draw bySlot[SLOTS] = {};
  bool given[SLOTS] = {};
};

// What sets a kind apart at family level.
struct enemy_kind {
  sheet_layout sheet;          // the grid of the kind's sheet (core/base/sheets.h)
  sprite_placement placement;  // its draw offset and how far left it may stand and still draw
  int energy;                  // strikes to kill; 1 for the kinds that die from any strike
  int points;                  // what the killing strike is worth
  gun_layout gun = {};         // its bullets; none by default
  timer_ticks timers = {};     // its timers' ticks, by the slots its code names
  // Every strike kills it without a hit sound and leaves its energy whole, so that each of
  // its lives pays its points (the undead, whose sound slot 0 is their rising).
  bool diesAtEveryStrike = false;
};

// What the strike handling found: no strike registered, a strike the object survives, or
// the one that kills it.
enum class strike_result { NONE, HURT, KILLED };

class enemy : public sprite {
 public:
  // Where the kinds that rise at random places (the undead, the lurkers) are put by a reset
  // or a respawn: a random x from 0 to this; the stage checker reads it from their rows.
  static constexpr int PLACE_RANGE = 2300;
  static const int MAX_BULLETS = 8;
  // The sound slots that the strike handling plays.
  static constexpr int HIT_SOUND = 0, DEATH_SOUND = 1;

  // Owns or borrows the frames, stores the start position and creates the bullets and the
  // kind's timers; the kind's constructor then calls its own resetObj(true).
  enemy(const enemy_kind& kind, const char* file, int startX, int startY, BITMAP* out, int shared,
        const enemy* prototype);
  ~enemy();

  void setPlatformMap(map* m) { platformMap = m; }
  void setHightMap(map* m) { hightMap = m; }
  void setBackgroundMap(map* m) { backgroundMap = m; }
  void setStartX(int x) { startX = x; }
  void setStartY(int y) { startY = y; }
  void setCtrlXP(int* x) { ctrlX = x; }
  void setCtrlYP(int* y) { ctrlY = y; }

  // Back to the start values: anchor at the start position, frame 0, every flag off,
  // full energy, no vase (an attached vase is not released), bullets idle.
  void resetObj(bool on);
  void animSprite() {}
  void platformSprite() {}
  // Before anything is drawn: the screen position (and a kind's contact flags of its frame),
  // and its bullets'.
  void place(int scrollX, int scrollY);
  // The current frame and the bullets in flight, where placed; drawing changes nothing.
  void drawSprite(int scrollX, int scrollY) const;
  // After drawing: the bullets fly on (timed and moved), each from where it was drawn.
  void moveBullets();
  // What the strike just registered is worth; called before the object handles it, so
  // `energy` still counts that strike. A carrier that pays lets its vase fall.
  int getScore();
  void setHitted(bool h) { hitted = h; }

  bool isHitted() const { return hitted; }
  bool canHit() const { return harmful; }
  // The contact flags of the current frame, from the kind's contact frames: harmful while
  // the frame lies in one of `harmful`, hittable while it lies in one of `hittable`.
  void flagContacts(std::initializer_list<frame_range> harmfulFrames,
                    std::initializer_list<frame_range> hittableFrames);
  bool isHittable() const { return hittable; }
  bool isActive() const { return active; }
  int getPlatYPos() const { return platY; }
  int* getPosXP() { return &worldX; }
  int* getPosYP() { return &worldY; }
  int getEnergy() const { return energy; }
  // Strikes taken since its energy was last full.
  int getWounds() const { return startEnergy - energy; }
  int getStartX() const { return startX; }

  void setHaveVase(bool h) { haveVase = h; }
  bool getHaveVase() const { return haveVase; }

  int getNBullet() const { return nBullets; }
  bullet* getBullet(int i) { return bullets[i]; }

  void debug();

 protected:
  // The carrier's part of attachVase, once the kind has checked its state and that it is
  // off screen: takes the vase with a chance of one in chance + 1 if active and carrying none.
  void takeVase(bonus* v, int chance, int offsetX, int offsetY);
  void releaseVase();
  // Takes the strike registered since the object last moved: clears it, plays the hit
  // sound, spends one energy and with the last one plays the death sound. The kind answers
  // HURT or KILLED in its own machine.
  strike_result takeStrike();
  // One frame of a looped animation: a step when the timer opens, then back to `first`
  // once past `last` (a frame below `first` is left to count up into the loop).
  void loopFrames(int slot, int first, int last) {
    if (timers[slot].isOn()) ++actFrame;
    if (actFrame > last) actFrame = first;
  }
  // One step of a one-way animation, such as a death, when the timer opens; true once
  // `endFrame` is reached.
  bool stepTowardFrame(int slot, int endFrame) {
    if (timers[slot].isOn()) ++actFrame;
    return actFrame >= endFrame;
  }
  // Where the hero stands, through the pointers given at start-up.
  int heroX() const { return *ctrlX; }
  int heroY() const { return *ctrlY; }
  // The kind's full energy, as a reset gives it.
  void restoreEnergy() { energy = startEnergy; }
  // Shoots the first idle bullet from (x, y) at the hero (7 pixels below his anchor).
  void shootAtHero(int x, int y);
  // The same from 23 pixels ahead of the anchor in the facing direction, 7 pixels lower.
  void shootAheadAtHero() { shootAtHero(worldX + (flip ? -23 : 23), worldY + 7); }
  // A step of `speed` pixels from the anchor toward the hero's anchor.
  step aimAtHero(int speed) const { return aimedStep(worldX, worldY, *ctrlX, *ctrlY, speed); }
  void placeBullets(int scrollX, int scrollY);
  void drawBullets() const;

  int startX = 0, startY = 0;
  int platY = 0;
  int energy = 0;
  bool harmful = false, hittable = false, active = false, hitted = false;
  bool haveVase = false;
  bonus* vase = nullptr;
  int* ctrlX = nullptr;
  int* ctrlY = nullptr;
  map* platformMap = nullptr;
  map* hightMap = nullptr;
  map* backgroundMap = nullptr;

 private:
  void createBullets(const gun_layout& gun, BITMAP* out);
  // Every slot's timer, in slot order: the random parts are drawn in that order.
  void createTimers(const timer_ticks& ticks);

  int startEnergy, points;
  bool diesAtEveryStrike;
  bullet* bullets[MAX_BULLETS] = {};
  int nBullets = 0;
};
