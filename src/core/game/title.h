// The intro picture, the title screen and its option menus.
#pragma once
#include <allegro.h>

#include "core/shell/sound_settings.h"
#include "core/game/controls_page.h"
#include "core/shell/assists.h"

void Intro();

// After this long without a key the title plays a demo or shows the best scores.
const int DEMO_AFTER_MS = 20000;

struct title_choice {
  bool demo;  // left alone: play a demo or show the best scores, then come back
  int stage, lives;
};
// Returns when the player starts a game (its stage and lives) or, when there is something
// to show the idle title (a demo, the best scores), the title has been left alone long
// enough for it.
title_choice Title(bool demoWaiting);

// The title screen's pages and working state, one frame at a time, so that the menus can be
// driven without the screen's own loop.
class title_menu {
 public:
  enum page_id { MAIN, OPTIONS, GAME, VIDEO, SOUND, CONTROLS, ASSIST };
  enum action { STAY, START, EXIT };

  // Working copies of the settings are read from config.cfg, the volumes from sound.cfg,
  // the picture size from scale.cfg, the assists from assists.cfg.
  title_menu();
  // Draws the pages on `out` (cursor picture `cursor`) and handles this frame's keys.
  action frame(BITMAP* out, BITMAP* cursor);

  int page = MAIN;
  int cursor = 0;
  int stage = 0;
  int lives = 3;
  int screenres, scanlines;
  bool fscreen, stretch, debug;
  int scale;  // scale.cfg's picture size
  sound_volumes volumes;
  assist_settings assists;
  controls_page controlsMenu;

 private:
  action mainPage(BITMAP* out, BITMAP* cursorPicture);
  void optionsPage(BITMAP* out, BITMAP* cursorPicture);
  void gamePage(BITMAP* out, BITMAP* cursorPicture);
  void videoPage(BITMAP* out, BITMAP* cursorPicture);
  void soundPage(BITMAP* out, BITMAP* cursorPicture);
  void assistPage(BITMAP* out, BITMAP* cursorPicture);
  void changeVolume(int* step, bool lower, bool higher);
  void changeScale(bool lower, bool higher);
  void drawLines(BITMAP* out, const char* const* lines, int count, BITMAP* cursorPicture) const;
  void moveCursor(int lastLine);
  void saveSettings() const;
};
