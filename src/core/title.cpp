/*
 * Repaints the title screen until Enter is down and then calls initGame; Escape ends the whole
 * program from inside the loop, so Title never returns then.
 */
#include "core/title.h"

#include <allegro.h>

#include <cstdlib>

#include "core/flow.h"
#include "core/frame.h"
#include "core/globals.h"

void Intro() {}

void Title() {
  clear_keybuf();
  while (!key[KEY_ENTER]) {
    if (key[KEY_ESC]) exit(0);
    clear_to_color(VSCR, makecol(0, 0, 0));
    textprintf_centre_ex(VSCR, font, G_RESX / 2, 100, makecol(255, 220, 120), -1, "VEXMIRE");
    textprintf_centre_ex(VSCR, font, G_RESX / 2, 130, makecol(200, 200, 200), -1, "Press Enter");
    rePaint(MFPS);
  }
  initGame(0, 3);
}
