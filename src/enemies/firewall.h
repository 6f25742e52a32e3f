// The fire column: rises out of the floor, stays up a while, sinks back and waits, in an
// endless cycle whose phase each column's count sets. It cannot be struck; every active
// column hurts on contact and stops weapons.
#pragma once
#include "enemies/enemy.h"

class firewall : public enemy {
 public:
  static constexpr roster_row ROW = {
      .name = "fire column",
      .sheet = sheets::FIREWALL,
      .count = 10,
      .sounds = {data_files::fx::FIRE_UP},
      .followsHero = false,
      .needsMap = false,
      .walksOnGround = false,
      .carriesVases = false,
      // Weapons meet it 10 rows inside its top and bottom.
      .contact = {.weapon = weapon_meets::STOP,
                  .weaponTest = {4, 0, 10},
                  .magicPasses = true,
                  .hurtsWhileActive = true},
      .seen = seen_from::WAITING,
  };

  static constexpr int TOP_WAIT = 10;  // counter steps spent at the top

  firewall(const char* file, int startX, int startY, BITMAP* out, int shared, firewall* prototype);

  // At the foot, waiting, its counter at `count`.
  void resetObj(bool on);
  void animSprite();
  void setMaxY(int y) { maxY = y; }
  void setCount(int c) { count = c; }
  // The counter value at which a waiting column rises.
  void setMaxCount(int c) { maxCount = c; }
  // A stage spot's own values: its height, where its counter starts and where it rises.
  void setSpotValues(int a, int b, int c) {
    setMaxY(a);
    setCount(b);
    setMaxCount(c);
  }

  bool isWaitingAtBottom() const { return bottomWait; }
  bool isRising() const { return rising; }
  bool isWaitingAtTop() const { return topWait; }
  bool isFalling() const { return falling; }

 private:
  void rise();
  void turn();

  int maxY = 0, count = 0;
  int maxCount = 30;
  int bottomY = 0, topY = 0;  // the low and high turning points of the anchor
  int dy = 0;
  int stepCount = 0;
  bool topWait = false, rising = false, falling = false, bottomWait = true;
};
