#include "core/shell/screen_scale.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/shell/config.h"
#include "core/shell/controls.h"
#include "core/base/globals.h"
#include "core/base/helpers.h"
#include "core/base/paths.h"
#include "core/shell/pause.h"
#include "core/base/quit.h"
#include "core/base/safe_save.h"

const char* const SCALE_WORD[SCALE_SETTINGS] = {"auto", "1x", "2x", "3x", "4x", "mode"};
const char* const SCALE_MENU_TEXT[SCALE_SETTINGS] = {
    "Picture size:   Auto", "Picture size:   1x", "Picture size:   2x",
    "Picture size:   3x",   "Picture size:   4x", "Picture size:   Mode"};

namespace {

const char* const SCALE_FILE = "scale.cfg";
// A desktop that does not tell its size is taken for the smallest usual one.
const int UNKNOWN_DESKTOP_W = 1024, UNKNOWN_DESKTOP_H = 768;

int setting = -1;  // read from scale.cfg at the first openScreen
bool opened = false;
bool fullScreen = false;
screen_layout shown;
screen_layout modeLayout;
BITMAP* scaled = nullptr;  // the picture at the layout's factor, when above 1
int desktopW = 0, desktopH = 0;

void findDesktop() {
  if (desktopW > 0) return;
  if (get_desktop_resolution(&desktopW, &desktopH) != 0 || desktopW <= 0 || desktopH <= 0) {
    desktopW = UNKNOWN_DESKTOP_W;
    desktopH = UNKNOWN_DESKTOP_H;
  }
}

bool altIsPlayKey() {
  return actionOnKey(CONTROLS, KEY_ALT) >= 0 || actionOnKey(CONTROLS, KEY_ALTGR) >= 0;
}

// The screen keys never reach the key buffer, so that no "any key" (the intro, a replay,
// the demo) takes them for its own.
int dropScreenKeys(int pressed) {
  const int scancode = pressed >> 8;
  if (scancode == KEY_F11) return 0;
  if (scancode == KEY_ENTER && (key_shifts & KB_ALT_FLAG) && !altIsPlayKey()) return 0;
  return pressed;
}
END_OF_FUNCTION(dropScreenKeys)

// A fresh screen forgets the window's title and callbacks.
void dressScreen() {
  LOCK_FUNCTION(dropScreenKeys);
  keyboard_callback = dropScreenKeys;
  set_window_title("Vexmire");
  installCloseButton();
  installPause();
}

bool setMode(bool full, const screen_layout& layout) {
  set_color_depth(SCREEND);
  const int card = full ? GFX_AUTODETECT_FULLSCREEN : GFX_AUTODETECT_WINDOWED;
  if (set_gfx_mode(card, layout.screenW, layout.screenH, 0, 0) != 0) return false;
  setScreenLayout(layout);
  fullScreen = full;
  SCREENX = layout.screenW;
  SCREENY = layout.screenH;
  clear_to_color(screen, makecol(0, 0, 0));
  dressScreen();
  return true;
}

void toggleFullScreen() {
  const screen_layout before = shown;
  const bool wasFull = fullScreen;
  if (openScreen(!wasFull)) return;
  // The other kind of screen is refused: back to the one we had.
  fprintf(stderr, "vexmire: cannot switch to %s: %s\n", wasFull ? "a window" : "full screen", allegro_error);
  if (!setMode(wasFull, before)) {
    writeConf(3, 0, false, false, false);
    exit(0);
  }
}

}  // namespace

int readScaleSetting() {
  FILE* f = fopen(userFile(SCALE_FILE).c_str(), "r");
  if (!f) return SCALE_AUTO;
  char key[16] = "", word[16] = "";
  const bool read = fscanf(f, "%15s%15s", key, word) == 2 && strcmp(key, "[scale]") == 0;
  fclose(f);
  if (!read) return SCALE_AUTO;
  for (int s = 0; s < SCALE_SETTINGS; ++s)
    if (strcmp(word, SCALE_WORD[s]) == 0) return s;
  return SCALE_AUTO;
}

void writeScaleSetting(int value) {
  if (value < 0 || value >= SCALE_SETTINGS) return;
  saveFile(userFile(SCALE_FILE), std::string("[scale]\n") + SCALE_WORD[value] + "\n");
}

int fittingFactor(int w, int h) {
  const int across = w / G_RESX, down = h / G_RESY;
  const int factor = across < down ? across : down;
  return factor > 1 ? factor : 1;
}

screen_layout layoutFor(int value, bool full, int deskW, int deskH, int modeW, int modeH, bool stretch) {
  if (value == SCALE_VIDEO_MODE) return {modeW, modeH, 1, (modeW - G_RESX) / 2, (modeH - G_RESY) / 2, stretch};
  const int fits = fittingFactor(deskW, deskH);
  if (full) return {deskW, deskH, fits, (deskW - G_RESX * fits) / 2, (deskH - G_RESY * fits) / 2, false};
  // A window larger than the desktop cannot be seen whole: the asked size is a most.
  const int factor = value == SCALE_AUTO || value > fits ? fits : value;
  return {G_RESX * factor, G_RESY * factor, factor, 0, 0, false};
}

const screen_layout& screenLayout() {
  if (opened) return shown;
  modeLayout = {SCREENX, SCREENY, 1, (SCREENX - G_RESX) / 2, (SCREENY - G_RESY) / 2, STRETCH};
  return modeLayout;
}

void setScreenLayout(const screen_layout& layout) {
  if (scaled) destroy_bitmap(scaled);
  scaled = layout.factor > 1 ? create_bitmap_ex(32, G_RESX * layout.factor, G_RESY * layout.factor) : nullptr;
  shown = layout;
  opened = true;
}

void forgetScreenLayout() {
  if (scaled) destroy_bitmap(scaled);
  scaled = nullptr;
  opened = false;
}

bool openScreen(bool full) {
  if (setting < 0) setting = readScaleSetting();
  findDesktop();
  const video_mode& mode = VIDEO_MODE[SCREENRES];
  return setMode(full, layoutFor(setting, full, desktopW, desktopH, mode.width, mode.height, STRETCH));
}

bool fullScreenNow() { return fullScreen; }

void takeScreenKeys(bool inPlay) {
  bool toggle = keyPressedOnce(KEY_F11);
  if (inPlay && !altIsPlayKey() && (key_shifts & KB_ALT_FLAG) && keyPressedOnce(KEY_ENTER)) toggle = true;
  if (toggle && opened) toggleFullScreen();
}

void showPicture(BITMAP* picture, int scanlines) {
  const screen_layout& l = screenLayout();
  if (l.stretch) {
    stretch_blit(picture, screen, 0, 0, G_RESX, G_RESY, 0, 0, l.screenW, l.screenH);
  } else if (l.factor == 1 || !scaled) {
    blit(picture, screen, 0, 0, l.x, l.y, l.screenW, l.screenH);
  } else {
    stretch_blit(picture, scaled, 0, 0, G_RESX, G_RESY, 0, 0, scaled->w, scaled->h);
    if (scanlines != 0) darkenEveryRow(scaled, l.factor, scanlines);
    blit(scaled, screen, 0, 0, l.x, l.y, scaled->w, scaled->h);
  }
}

void darkenEveryRow(BITMAP* bmp, int rowHeight, int strength) {
  if (strength < 1 || strength > 3 || rowHeight < 1) return;
  // As the plain filter: c - (c >> shift) on the three components at once, the mask
  // keeping each shifted component inside its own byte.
  const int shift = 4 - strength;
  const uint32_t low = 0xFFu >> shift;
  const uint32_t mask = (low << 16) | (low << 8) | low;
  for (int y = rowHeight - 1; y < bmp->h; y += rowHeight) {
    uint32_t* row = reinterpret_cast<uint32_t*>(bmp->line[y]);
    for (int x = 0; x < bmp->w; ++x) {
      const uint32_t c = row[x] & 0xFFFFFFu;
      row[x] = c - ((c >> shift) & mask);
    }
  }
}
