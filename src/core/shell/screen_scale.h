// The picture on the real screen. By default it is shown as a whole multiple of the
// 384 x 224 picture, so that every pixel comes out square and the same size: in a window of
// that multiple, or full screen at the desktop's own resolution, scaled by the largest
// whole number that fits and centred on black. The setting is kept in scale.cfg beside
// config.cfg (which stays as it is); its last choice shows config.cfg's video mode as
// written. F11, in every screen, switches between window and full screen with the game
// going on; in play Alt+Enter does too, when Alt is no play key.
#pragma once
#include <allegro.h>

enum scale_setting { SCALE_AUTO, SCALE_1X, SCALE_2X, SCALE_3X, SCALE_4X, SCALE_VIDEO_MODE, SCALE_SETTINGS };
// Each setting's word in scale.cfg and its line on the Video page.
extern const char* const SCALE_WORD[SCALE_SETTINGS];
extern const char* const SCALE_MENU_TEXT[SCALE_SETTINGS];

// scale.cfg's setting; Auto when the file is missing or damaged.
int readScaleSetting();
void writeScaleSetting(int setting);

// Where the picture goes on a screen of screenW x screenH: `factor` times as big with its
// top-left at (x, y), or stretched over the whole screen.
struct screen_layout {
  int screenW, screenH;
  int factor;
  int x, y;
  bool stretch;
};
// The largest whole multiple of the picture that fits w x h; 1 when none does.
int fittingFactor(int w, int h);
// The screen a setting asks for, given the desktop's size and config.cfg's video mode and
// stretch (which only the video-mode setting reads).
screen_layout layoutFor(int setting, bool fullScreen, int desktopW, int desktopH, int modeW, int modeH, bool stretch);

// The layout shown now. Until openScreen it is config.cfg's video mode, centred or
// stretched as that file says (what headless tests draw on).
const screen_layout& screenLayout();
// Shows the picture so from now on (on whatever `screen` is); forgetScreenLayout goes back
// to config.cfg's video mode.
void setScreenLayout(const screen_layout& layout);
void forgetScreenLayout();

// Opens the window or the full screen of scale.cfg's setting (read at the first call);
// false when the library can set neither the asked screen nor a window of the same layout.
bool openScreen(bool fullScreen);
bool fullScreenNow();
// F11 in any screen, Alt+Enter in play (`inPlay`) when no play key is on Alt: the other of
// window and full screen. The key is taken, so that nothing else acts on it.
void takeScreenKeys(bool inPlay);

// Copies `picture` to the screen as the layout says; a scaled picture gets scan lines of
// strength `scanlines` (1 to 3), one dark screen row at the foot of every picture row.
void showPicture(BITMAP* picture, int scanlines);
// Darkens the last row of every `rowHeight` rows of `bmp` with the scan-line strength.
void darkenEveryRow(BITMAP* bmp, int rowHeight, int strength);
