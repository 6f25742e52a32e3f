// A branching lightning bolt in the far background: every few seconds a new bolt is drawn
// and fades out over nine frames. It sits in the half-speed back layer.
#pragma once
#include "effects/sfx.h"

class thunder : public sfx {
 public:
  static const int BOLT_SIZE = 180;

  thunder(int startX, int startY, BITMAP* out, int shared, thunder* prototype);
  ~thunder();
  thunder(const thunder&) = delete;
  thunder& operator=(const thunder&) = delete;

  void resetSFX(bool on);
  void animSFX();
  void drawSFX(int scrollX, int scrollY) const;
  void setDeep(int d) { deep = d; }
  // The tick of the strike timer.
  void setScrollSpeed(int tick) { timers[STRIKE].setTick(tick); }

  // 0 idle, 1 strike, 2 fading.
  int state = 0;
  int deep = 3;
  int alpha = 255;
  BITMAP* bolt;

 private:
  static const int STRIKE = 0;  // timer slot

  void clearBolt();
  // One bolt from (x0, y0) down in steps of stepY until margin above the bottom; thick
  // (outer and middle lines) above limitOuter and limitMiddle; three branches of one depth less.
  void drawThunder(int x0, int y0, int depth, int drift, int stepY, int margin, int limitOuter, int limitMiddle);
};
