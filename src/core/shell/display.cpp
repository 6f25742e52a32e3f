#include "core/shell/display.h"

#include "core/base/globals.h"
#include "core/base/helpers.h"
#include "core/shell/input.h"
#include "core/base/quit.h"
#include "core/shell/screenshot.h"
#include "core/shell/screen_scale.h"

void (*PICTURE_SHOWN)(BITMAP*) = nullptr;

void rePaint(int framesPerSecond) {
  // A picture shown larger gets its scan lines at the screen's scale instead.
  if (SCANLINES != 0 && screenLayout().factor == 1) _scanline(VSCR, SCANLINES);
  showFrame(framesPerSecond);
}

void showFrame(int framesPerSecond) {
  drawScreenshotNote(VSCR);
  if (PICTURE_SHOWN) PICTURE_SHOWN(VSCR);
  showPicture(VSCR, SCANLINES);
  // A window has no retrace of its own: the library would only poll the one it makes up,
  // every millisecond, while the pacing below sleeps until the frame is due anyway.
  if (VSYNC && !is_windowed_mode()) vsync();
  if (AR_Clock() >= MS + 1193) {
    MS = AR_Clock();
    fps = FPS;
    FPS = 0;
  }
  ++FPS;
  if (keyPressedOnce(KEY_F12)) saveScreenshot(VSCR);
  const int delay = 1193 / framesPerSecond - (AR_Clock() - OMS);
  if (delay > 0) wait(delay);
  OMS = AR_Clock();
  quitIfCloseRequested();
}

void fadeOnVirtualScreen(BITMAP* picture, int srcX) {
  for (int step = 0; step < 18; ++step) {
    fade32(picture);
    blit(picture, VSCR, srcX, 0, 0, 0, G_RESX, G_RESY);
    rePaint(MFPS);
  }
}
