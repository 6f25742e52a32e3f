#include "core/program/startup.h"

#include <allegro.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "core/base/globals.h"
#include "core/base/helpers.h"
#include "core/game/roster.h"
#include "core/shell/config.h"
#include "core/shell/controls.h"
#include "core/shell/gamepad.h"
#include "core/shell/input.h"
#include "core/shell/patches.h"
#include "core/shell/screen_scale.h"
#include "core/shell/sound_settings.h"

void init() {
  initEnv();
  // Without a display the library cannot start, and nothing after this could work. The
  // library gives no reason then: the likely one is said in words.
  if (install_allegro(SYSTEM_AUTODETECT, &errno, atexit) != 0) {
    const char* display = getenv("DISPLAY");
    if (!display || !*display)
      fprintf(stderr, "vexmire: no display: is DISPLAY set?\n");
    else
      fprintf(stderr, "vexmire: no display: cannot open DISPLAY %s%s%s\n", display, *allegro_error ? ": " : "",
              allegro_error);
    exit(1);
  }
  // The library's timer plays the songs and repeats keys; the game's clock needs none of it.
  install_timer();
  install_keyboard();
  installMixer(DIGI_AUTODETECT, MIDI_AUTODETECT);
  reportUnusablePatches();
  applyVolumes(readSoundSettings());
  VSCR = create_bitmap_ex(SCREEND, G_RESX, G_RESY);
  // A full screen the display refuses still leaves the window of the same picture size.
  if (!openScreen(FSCREEN) && !(FSCREEN && openScreen(false))) {
    writeConf(3, 0, false, false, false);
    writeScaleSetting(SCALE_VIDEO_MODE);
    exit(0);
  }
  installInput();
  installGamepad();
  CONTROLS = readControls();
  startLiveClock();
  STAGE = 0;
  initObjects();
}

bool initHeadless() {
  if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) return false;
  set_color_depth(32);
  set_color_conversion(COLORCONV_TOTAL);
  VSCR = create_bitmap_ex(32, G_RESX, G_RESY);
  screen = create_bitmap_ex(32, SCREENX, SCREENY);
  VSYNC = false;
  WAIT_TICK = count;
  return true;
}
