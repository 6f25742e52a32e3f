// A translucent fog band that drifts one pixel a frame and fades in as its left edge
// passes the view's left edge and out as its right edge nears the view's middle.
#pragma once
#include "effects/sfx.h"

class fog : public sfx {
 public:
  static const int MAX_ALPHA = 180;

  fog(int startX, int startY, BITMAP* out, int shared, fog* prototype);

  void resetSFX(bool on);
  // The band as loaded: its drift goes on from try to try, but a game starts afresh.
  void startGame() { band.restart(); }
  void animSFX();
  // Placed, and its band turned a column while it shows.
  void placeSFX(int scrollX, int scrollY);
  void drawSFX(int scrollX, int scrollY) const;

  int alpha = 0;
  rolling_picture band;
};
