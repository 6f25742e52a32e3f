// The falling blade: hangs at its start height, drops at regular intervals, faster and
// faster, down to its lowest point, strikes it with a sound and climbs slowly back. It
// cannot be struck; every active blade hurts on contact, whatever it is doing.
#pragma once
#include "enemies/enemy.h"

class blade : public enemy {
 public:
  static constexpr roster_row ROW = {
      .sheet = sheets::BLADE,
      .count = 7,
      .sounds = {data_files::fx::CHOP},
      .followsHero = false,
      .needsMap = false,
      .walksOnGround = false,
  };

  static constexpr int DROP_TIMER = 0;
  // Firings of the drop timer from one drop to the next.
  static constexpr int DROP_EVERY = 10;

  // `look`: the sheet frame it is drawn with (0 or 1). `count`: where the drop counter
  // starts, so that neighbouring blades drop at different moments.
  blade(const char* file, int startX, int startY, int maxY, int count, BITMAP* out, int look, int shared,
        blade* prototype);

  // Both take effect at the next resetObj.
  void setMaxY(int y) { maxY = y; }
  void setCount(int c) { count = c; }

  void resetObj(bool on);
  void animSprite();

  bool isDropping() const { return drop; }
  bool isLifting() const { return lift; }
  int getDY() const { return dy; }

 private:
  // The end of a drop: the climb back begins.
  void strikeBottom();

  int maxY, count;
  int look;
  int bottomY = 0, topY = 0;
  int dy = 0;
  int stepCount = 0;
  bool lift = false, drop = false;
};
