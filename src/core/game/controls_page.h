// The title's Controls page: one line per action of play with its key. Enter or Space on
// a line waits for the next key pressed and gives it to the action, unless another action
// has it (refused, with a note); Escape gives up waiting. Each change is saved in
// controls.cfg and takes effect at once.
#pragma once
#include <allegro.h>

#include "core/shell/controls.h"

class controls_page {
 public:
  // The working copy starts as the keys in use.
  controls_page();
  // Draws the page on `out` (cursor picture `cursor`) and handles this frame's keys;
  // false when the player goes back (Left on the Back line).
  bool frame(BITMAP* out, BITMAP* cursorPicture);

  controls keys;
  int cursor = 0;
  bool waitingForKey = false;
  char note[48] = "";

 private:
  void draw(BITMAP* out, BITMAP* cursorPicture) const;
  void takeKey();
  void give(int action, int scancode);
  void setNote(const char* format, ...) __attribute__((format(printf, 2, 3)));
};
