// config.cfg: five positional settings (video mode, scan lines, full screen, stretch, debug).
#pragma once

struct video_mode {
  int width, height;
  const char* menuText;
};
const int VIDEO_MODES = 7;
extern const video_mode VIDEO_MODE[VIDEO_MODES];

void initEnv();
void readConf(int* screenres, int* scanlines, bool* fscreen, bool* stretch, bool* debug);
void writeConf(int screenres, int scanlines, bool fscreen, bool stretch, bool debug);
