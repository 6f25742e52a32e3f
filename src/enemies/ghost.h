// The ghost haunts one stretch of the stage: while the hero is inside it, ghosts appear at
// the left or right edge of the view, drift towards him, stop to gather themselves and
// then fly straight at him; two strikes. A ghost that dies or leaves the view comes back
// as long as the hero stays in the stretch.
#pragma once
#include "enemies/enemy.h"

class ghost : public enemy {
 public:
  static constexpr roster_row ROW = {
      .name = "ghost",
      .sheet = sheets::GHOST,
      .count = 12,
      .sounds = {data_files::fx::HIT, data_files::fx::DEATH},
      .followsHero = true,
      .needsMap = false,
      .walksOnGround = false,
      .carriesVases = false,
  };

  static constexpr int FRAME_TIMER = 0, DEATH_TIMER = 1, WAIT_TIMER = 2, ATTACK_TIMER = 3;

  // The haunted stretch is the hero's x from startX to startX + startY.
  ghost(const char* file, int startX, int startY, BITMAP* out, int shared, ghost* prototype);

  void resetObj(bool on);
  void animSprite();
  // Placed and flagged from its frame; drawn while in its window.
  void place(int scrollX, int scrollY);
  void drawSprite(int scrollX, int scrollY) const;
  // The ghost's view is much wider than the screen, and also counts a band of heights.
  bool inWindow() const;

  bool isIdle() const { return idle; }
  bool isWaiting() const { return waiting; }
  bool isDrifting() const { return drift; }
  bool isCharging() const { return charge; }
  bool isChasing() const { return chase; }
  bool isDying() const { return dying; }
  int getDX() const { return dx; }
  int getDY() const { return dy; }
  int getSpeed() const { return speed; }

 private:
  void backToIdle();
  bool heroInStretch() const;
  void appear();
  void haunt();
  void drifting();
  void charging();
  void chasing();
  void answerStrike(strike_result strike);
  void dieOnFrame();

  int speed = 1;
  int dx = 0, dy = 0;
  bool waiting = false, chase = false, charge = false, drift = false, idle = false, dying = false;
};
