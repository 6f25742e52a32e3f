// Rain and snow: particles falling across the view once the hero has reached the start x,
// thickening by one particle every fourth frame. They live in screen space (they do not
// follow the scroll); the back object is drawn behind the main tiles, the front one over
// the top tiles.
#pragma once
#include "effects/sfx.h"

class shower : public sfx {
 public:
  enum kind_t { RAIN, SNOW };

  // count is the number of particles (the constructor's start y as well).
  shower(kind_t kind, int startX, int count, BITMAP* out, int shared);
  ~shower();
  shower(const shower&) = delete;
  shower& operator=(const shower&) = delete;

  // layer 0: the back object; any other value: the front one.
  void resetSFX(bool on, int layer);
  // Placed; the shower starts once the hero reaches its start. Each drop is then shown
  // where it is and falls on, and one more joins on the ramp's timer.
  void placeSFX(int scrollX, int scrollY);
  void drawSFX(int scrollX, int scrollY) const;

  kind_t kind;
  int dropCount;
  int activeDrops = 0;
  bool started = false;
  bool layer = false;
  int* dropX;
  int* dropY;
  int* dropSpeed;
  // Where the drops are drawn this frame: where they were before they fell on.
  int shownDrops = 0;
  int* shownX;
  int* shownY;
  BITMAP* work;  // shared by every shower, drawn anew each time
  int maskColour = 0;
  int colours[3] = {};

 private:
  static const int RAMP = 0;  // timer slot

  void placeDrop(int i);
  void drawDrop(int x, int y) const;
  void fall(int i);
};

class rain : public shower {
 public:
  rain(int startX, int count, BITMAP* out, int shared, rain*) : shower(RAIN, startX, count, out, shared) {}
};

class snow : public shower {
 public:
  snow(int startX, int count, BITMAP* out, int shared, snow*) : shower(SNOW, startX, count, out, shared) {}
};
