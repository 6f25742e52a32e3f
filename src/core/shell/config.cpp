#include "core/shell/config.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "core/base/globals.h"
#include "core/base/view_size.h"
#include "core/base/paths.h"
#include "core/base/safe_save.h"

const video_mode VIDEO_MODE[VIDEO_MODES] = {
    {320, 200, "Video mode:     320x200"}, {320, 240, "Video mode:     320x240"}, {384, 224, "Video mode:     384x224"},
    {400, 300, "Video mode:     400x300"}, {512, 384, "Video mode:     512x384"}, {640, 480, "Video mode:     640x480"},
    {768, 448, "Video mode:     768x448"},
};

namespace {
const char* const CONFIG_FILE = "config.cfg";
const int DEFAULT_SCREENRES = 3;
const int DEFAULT_SCANLINES = 0;

// One key word (at most 75 characters, so the 76-byte buffer never overruns) and its number.
bool readSetting(FILE* f, int* value) {
  char word[76];
  return fscanf(f, "%75s%d", word, value) == 2;
}

}  // namespace

void initEnv() {
  MFPS = 60;
  G_RESX = VIEW_W;
  G_RESY = VIEW_H;
  SCREENRES = DEFAULT_SCREENRES;
  SCANLINES = DEFAULT_SCANLINES;
  FSCREEN = false;
  STRETCH = false;
  DEBUG = false;
  readConf(&SCREENRES, &SCANLINES, &FSCREEN, &STRETCH, &DEBUG);
  SCREENX = VIDEO_MODE[SCREENRES].width;
  SCREENY = VIDEO_MODE[SCREENRES].height;
  SCREEND = 32;
}

void readConf(int* screenres, int* scanlines, bool* fscreen, bool* stretch, bool* debug) {
  FILE* f = fopen(userFile(CONFIG_FILE).c_str(), "r");
  if (!f) {
    writeConf(*screenres, *scanlines, *fscreen, *stretch, *debug);
    return;
  }
  // Reading stops at the first pair it cannot read: what follows keeps its current value.
  int value[5];
  int read = 0;
  while (read < 5 && readSetting(f, &value[read])) ++read;
  fclose(f);
  // Values nobody can show (no such mode or filter) fall back to the defaults.
  if (read > 0) *screenres = value[0] >= 0 && value[0] < VIDEO_MODES ? value[0] : DEFAULT_SCREENRES;
  if (read > 1) *scanlines = value[1] >= 0 && value[1] <= 3 ? value[1] : DEFAULT_SCANLINES;
  if (read > 2) *fscreen = value[2] != 0;
  if (read > 3) *stretch = value[3] != 0;
  if (read > 4) *debug = value[4] != 0;
}

void writeConf(int screenres, int scanlines, bool fscreen, bool stretch, bool debug) {
  char text[160];
  snprintf(text, sizeof text, "[screenres]\n%d\n[scanlines]\n%d\n[fscreen]\n%d\n[stretch]\n%d\n[debug]\n%d", screenres,
           scanlines, fscreen ? 1 : 0, stretch ? 1 : 0, debug ? 1 : 0);
  // A file that cannot be written keeps the old settings whole; the new ones do not survive.
  if (!saveFile(userFile(CONFIG_FILE), text))
    fprintf(stderr, "vexmire: %s cannot be written (%s)\n", userFile(CONFIG_FILE).c_str(), strerror(errno));
}
