// The little devil: waits unseen and, while the hero is in its stretch of the stage, rises
// from below him and darts around him in short flights, ignoring platforms and walls. One
// strike; a vase carrier. Its bullets never fly. While the prototype is in play it writes
// one trace line per frame to standard output.
#pragma once
#include "enemies/lurker.h"

class little_devil : public lurker {
 public:
  static constexpr roster_row ROW = {
      .name = "little devil",
      .sheet = sheets::LITTLE_DEVIL,
      .count = 6,
      .sounds = {data_files::fx::HIT, data_files::fx::DEATH, data_files::fx::SPRING},
      .followsHero = true,
      .needsMap = true,
      .walksOnGround = false,
      .carriesVases = true,
      // Small, it is touched only 2 pixels inside its mask's edges.
      .contact = {.weapon = weapon_meets::STRIKE_UNLESS_HARD, .magicTest = {4, 4, 2}, .touchTest = {7, 2, 2}},
      .risesUpTo = PLACE_RANGE,
  };

  // The states of its machine.
  static constexpr int WAITING = 0, DRIFT_UP = 1, DRIFT_DOWN = 2, DASH_DOWN = 3, DASH_UP = 4, HOVER = 5, RISING = 6,
                       DYING = 7;

  static constexpr int WING_TIMER = 0, MOVE_TIMER = 1, COURSE_TIMER = 4;
  static constexpr int SPARE_TIMER_3 = 3;  // paces nothing of the little devil's (see timer_ticks)

  little_devil(const char* file, int startX, int startY, BITMAP* out, int shared, little_devil* prototype);

  void animSprite();
  // Takes the vase with a chance of one in 501, only while rising.
  void attachVase(bonus* v);

 private:
  void trace() const;
  void wait();
  void rise();
  void hover();
  void drift(int step);
  void dash(int step);
  void dying();
  // The wing beat of hovering and rising.
  void beatWings() { loopFrames(WING_TIMER, FIRST_HOVER_FRAME, LAST_HOVER_FRAME); }
  // A new flight toward the hero, in a random course, for a random time.
  void changeCourse();

  static constexpr int FIRST_HOVER_FRAME = 4, LAST_HOVER_FRAME = 6;
};
