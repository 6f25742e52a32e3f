// A tick gate counted in calls of time(), that is in frames: with tick t it opens on
// call t + 1 and then on every (t + 2)-th call after an open one.
#pragma once

class timer {
 public:
  explicit timer(int tick = 0) : tick(tick), builtTick(tick) {}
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
  // As new: a game start leaves no trace of the timer's earlier count, nor of a pace that
  // play set since.
  void restart() {
    clock = mark = 0;
    on = false;
    tick = builtTick;
  }
  void setTick(int t) { tick = t; }
  // What decides when the gate opens next (for the state hash).
  int phase() const { return (clock - mark) * 2 + (on ? 1 : 0); }

 private:
  bool on = false;
  int mark = 0;
  int tick;
  int builtTick;
  int clock = 0;
};
