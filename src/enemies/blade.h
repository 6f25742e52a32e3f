// The falling blade: hangs at its start height, drops at regular intervals, faster and
// faster, down to its lowest point, strikes it with a sound and climbs slowly back. It
// cannot be struck; every active blade hurts on contact, whatever it is doing.
#pragma once
#include "enemies/enemy.h"

class blade : public enemy {
 public:
  static constexpr roster_row ROW = {
      .name = "blade",
      .sheet = sheets::BLADE,
      .count = 7,
      .sounds = {data_files::fx::CHOP},
      .followsHero = false,
      .needsMap = false,
      .walksOnGround = false,
      .carriesVases = false,
      .contact = {.weapon = weapon_meets::STOP, .magicPasses = true, .hurtsWhileActive = true},
      .ground = ground_under::LOWEST_POINT,
      .seen = seen_from::WAITING,
  };

  static constexpr int DROP_TIMER = 0;
  // Firings of the drop timer from one drop to the next.
  static constexpr int DROP_EVERY = 10;

  // The last slot is drawn with the sheet's other look (frame 1), the others with frame 0.
  blade(const char* file, int startX, int startY, BITMAP* out, int shared, blade* prototype);

  // Both take effect at the next resetObj. `count`: where the drop counter starts, so that
  // neighbouring blades drop at different moments.
  void setMaxY(int y) { maxY = y; }
  void setCount(int c) { count = c; }
  // A stage spot's own values: its lowest point and where its drop counter starts.
  void setSpotValues(int a, int b, int) {
    setMaxY(a);
    setCount(b);
  }

  void resetObj(bool on);
  void animSprite();

  bool isDropping() const { return drop; }
  bool isLifting() const { return lift; }
  int getDY() const { return dy; }

 private:
  // The end of a drop: the climb back begins.
  void strikeBottom();

  int maxY = 0, count = 0;
  int look;  // the sheet frame it is drawn with
  int bottomY = 0, topY = 0;
  int dy = 0;
  int stepCount = 0;
  bool lift = false, drop = false;
};
