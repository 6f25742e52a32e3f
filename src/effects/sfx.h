// What every atmospheric effect shares: its start and world position, the screen position
// worked out before drawing, the on switch, the hero's position it may watch, five timers
// and the bitmap it draws on. Effects touch nothing of play (the flash also plays a sound);
// one that is off does nothing in any of its operations. A frame: timeSFX, animSFX and
// placeSFX before anything is drawn, then drawSFX, which only draws.
#pragma once
#include <allegro.h>

#include <initializer_list>

#include "core/base/data_files.h"
#include "core/base/timer.h"

class sfx {
 public:
  static const int TIMERS = 5;

  sfx(int startX, int startY, BITMAP* out, int shared);

  void timeSFX();
  // Most effects have no logic of their own between ticking and drawing.
  void animSFX() {}
  // Its screen position; an effect that turns its picture does it here.
  void placeSFX(int scrollX, int scrollY) {
    if (enabled) placeOnScreen(scrollX, scrollY);
  }

  void setStartX(int x) { startX = x; }
  void setStartY(int y) { startY = y; }
  void setCtrlXP(int* p) { ctrlX = p; }
  void setCtrlYP(int* p) { ctrlY = p; }
  void setOutBitmap(BITMAP* out) { outBitmap = out; }
  int getPosX() const { return screenX; }
  int getPosY() const { return screenY; }
  int* getPosXP() { return &worldX; }
  int* getPosYP() { return &worldY; }

  int startX, startY;
  int worldX = 0, worldY = 0;
  int screenX = 0, screenY = 0;
  bool enabled = false;
  int* ctrlX;
  int* ctrlY;
  timer timers[TIMERS];
  BITMAP* outBitmap;
  int shared;

 protected:
  // The reset's common part: the switch, and the world position from the start values.
  void resetPlace(bool on);
  // The ticks of the five timers, slot by slot; the slots not named get tick 0.
  void createTimers(std::initializer_list<int> ticks);
  void placeOnScreen(int scrollX, int scrollY);
};

// Translucent drawing with the given opacity (0 to 255) between begin and end; end puts the
// blender back to opaque and the drawing mode back to solid.
void beginTranslucent(int alpha);
void endTranslucent();

// A picture of the data tree (32-bit, ready for translucent drawing) that scrolls by
// rotating its columns in place rather than being drawn twice: fog and water.
class rolling_picture {
 public:
  explicit rolling_picture(const data_files::picture_file& file);
  ~rolling_picture();
  rolling_picture(const rolling_picture&) = delete;
  rolling_picture& operator=(const rolling_picture&) = delete;

  // Every column one to the left, column 0 to the right edge.
  void rotateLeft();
  // Back as loaded: a game start shows what the program's first game showed.
  void restart();

  BITMAP* picture;
  BITMAP* column;  // work column, 1 x the picture's height

 private:
  int turned = 0;  // columns rotated since loaded, less whole turns
};
