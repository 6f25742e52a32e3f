// A tick gate counted in calls of time(), that is in frames: with tick t it opens on
// call t + 1 and then on every (t + 2)-th call after an open one.
#pragma once

class timer {
 public:
  explicit timer(int tick = 0) : tick(tick) {}
  int Clock() const { return clock; }
  bool isOn() const { return on; }
  void time() {
    ++clock;
    if (on) mark = clock;
    on = clock - mark > tick;
  }
  void reset() {
    mark = clock;
    on = false;
  }
  void setTick(int t) { tick = t; }

 private:
  bool on = false;
  int mark = 0;
  int tick;
  int clock = 0;
};
