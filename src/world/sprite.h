// The drawn-object component. Every drawn kind (hero, weapons, bonuses, platforms, each
// enemy kind) derives from `sprite` without virtual operations: it holds the frames and
// collision masks cut from the kind's sheet, the sounds, the timers, the current frame,
// facing, world anchor and screen position. Object 0 of a kind loads and owns the frames
// and samples (the prototype); the others borrow its pointers (a flyweight).
#pragma once
#include <allegro.h>

#include <initializer_list>

#include "core/base/sheets.h"
#include "core/base/view_size.h"
#include "core/base/timer.h"

// Where a kind draws relative to its anchor and how far left it may stand and still draw.
struct sprite_placement {
  int dx, dy;
  int marginLeft;
};
// The placement of a sheet's frames (core/base/sheets.h: how a kind's sheet is cut).
constexpr sprite_placement placementOf(const sheet_file& sheet, int marginLeft) {
  return {sheet.dx, sheet.dy, marginLeft};
}

class sprite {
 public:
  static const int MAX_TIMERS = 10;
  static const int MAX_SAMPLES = 16;

  sprite(const sheet_layout& layout, const sprite_placement& placement);
  ~sprite();
  sprite(const sprite&) = delete;
  sprite& operator=(const sprite&) = delete;

  // The constructor's common first steps: own or borrow the frames, then the bitmap drawn on.
  void initFrames(const char* file, int shared, const sprite* prototype, BITMAP* out);
  void createTimers(std::initializer_list<int> ticks);

  void loadSpriteFrames(const char* file);
  void assignSpriteFrame(const sprite* prototype);
  void loadSample(const char* file, int slot);
  void assignSample(int slot, const sprite* prototype);
  void setOutBitmap(BITMAP* out) { outBitmap = out; }
  void timeSprite();
  // As new at a game start: every timer restarted and no screen place left from the last
  // game (where an object was last drawn decides, through its screen window, what it does).
  void startAsNew();

  // Plays a sound slot the way every effect of the game is played.
  void playSample(int slot) const;

  BITMAP* getActFrameColP() const { return colFrames[layout.mirrored && flip ? 1 : 0][actFrame]; }
  // The columns a kind is drawn in: from its left margin to the screen's right edge. Kinds
  // with a window of their own give it another name (a flyer's inWindow, a lurker's
  // inView), so that the component's drawing and theirs never mix one up for the other.
  bool inScreen() const { return placement.marginLeft <= screenX && screenX <= VIEW_W; }
  // The screen a thrown weapon or a bullet flies in, with a margin; leaving it ends the flight.
  bool inFlightWindow() const { return -32 <= screenX && screenX <= VIEW_W && -39 <= screenY && screenY < VIEW_H; }
  // screenX/Y = anchor - scroll - draw offset.
  void placeOnScreen(int scrollX, int scrollY);
  // Draws the current frame at the screen position, mirrored when facing left, if visible.
  void drawFrame() const;
  // Draws any frame of the kind at a screen position (impact pictures, extra parts).
  void drawFrameAt(int frame, int x, int y, bool mirrored) const;

  int getPosX() const { return screenX; }
  int getPosY() const { return screenY; }
  int getWorldX() const { return worldX; }
  int getWorldY() const { return worldY; }
  int getActFrame() const { return actFrame; }
  bool getFlip() const { return flip; }
  int frameCount() const { return layout.frameCount(); }

  sheet_layout layout;
  sprite_placement placement;
  BITMAP** frames = nullptr;
  BITMAP** colFrames[2] = {nullptr, nullptr};
  int shared = 0;
  BITMAP* outBitmap = nullptr;
  timer timers[MAX_TIMERS];
  int nTimers = 0;
  SAMPLE* samples[MAX_SAMPLES] = {};
  int actFrame = 0;
  bool flip = false;
  int worldX = 0, worldY = 0;
  int screenX = 0, screenY = 0;

 private:
  void cutFrame(BITMAP* sheet, int index, int x, int y, int w, int h);
  // Sheets hold many unused grid places; their frames all share one blank picture and mask.
  void shareBlankFrame(int index);

  BITMAP* blankFrame = nullptr;
  BITMAP* blankMask = nullptr;
};
