/*
 * Runs the intro picture and the title screen with its option pages. Title loops once a frame: it
 * reads the input, copies the title picture to VSCR, lets title_menu draw the current page over it
 * and act on the keys, and shows the result, until Start, Exit or the wait for the demo ends the
 * loop. The pages share `page` and `cursor`, and opening or leaving a page is a change of these.
 * Settings are written to their files when they change, while the chosen stage and lives go back
 * to the caller in the title_choice.
 */
#include "core/game/title.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "core/shell/config.h"
#include "core/base/data_files.h"
#include "core/game/flow.h"
#include "core/shell/display.h"
#include "core/shell/gamepad.h"
#include "core/base/globals.h"
#include "core/base/helpers.h"
#include "core/shell/input.h"
#include "core/base/resources.h"
#include "core/shell/screen_scale.h"

namespace {

const int ITEM_X = 155;
const int NOTE_X = 1;

int red() { return makecol32(255, 0, 0); }
int yellow() { return makecol32(255, 255, 0); }

// On the option pages one press of Left or Right makes one change.
void releaseLeftRight() {
  // Clearing the entries in key[] spends the press, so a page calls this after its last look at
  // Left and Right. It also keeps a page opened in the same frame from acting on the press that
  // opened it.
  key[KEY_LEFT] = 0;
  key[KEY_RIGHT] = 0;
}

bool choosePressed() { return key[KEY_SPACE] || key[KEY_ENTER] || key[KEY_LCONTROL] || key[KEY_ALT]; }

void drawNote(BITMAP* out, int y, const char* text) { textout_ex(out, font, text, NOTE_X, y, red(), -1); }

// Right goes one step slower, Left one step faster.
int nextGameSpeed(int speed, bool faster, bool slower) {
  // The search stops at the last entry without testing it, so a speed that is not in the list
  // counts as the last one, and is returned as that even with no key down.
  int i = 0;
  while (i < GAME_SPEED_COUNT - 1 && GAME_SPEEDS[i] != speed) ++i;
  if (faster && i > 0) --i;
  if (slower && i < GAME_SPEED_COUNT - 1) ++i;
  return GAME_SPEEDS[i];
}

// Right goes one step kinder (off, once a try, mending), Left one step back.
spare_armour nextSpareArmour(spare_armour spare, bool back, bool on) {
  // isSpareArmour guards the upper end, so a further value in the enum is reached without a change
  // here, but it then needs a text in assistPage's spareLines.
  int value = static_cast<int>(spare);
  if (back && value > 0) --value;
  if (on && isSpareArmour(value + 1)) ++value;
  return static_cast<spare_armour>(value);
}

void drawRestartNote(BITMAP* out) {
  drawNote(out, 201, "You must restart");
  drawNote(out, 213, "to apply changes");
}

}  // namespace

title_menu::title_menu() {
  // The members take the running values first and readConf gets their addresses, so a value that
  // it leaves alone keeps the one in force. No page changes debug; it is held because saveSettings
  // has to write it back with the others.
  screenres = SCREENRES;
  scanlines = SCANLINES;
  fscreen = FSCREEN;
  stretch = STRETCH;
  debug = DEBUG;
  readConf(&screenres, &scanlines, &fscreen, &stretch, &debug);
  volumes = readSoundSettings();
  scale = readScaleSetting();
  assists = readAssists();
}

title_menu::action title_menu::frame(BITMAP* out, BITMAP* cursorPicture) {
  // Pages are handled in number order, so a page opened by an earlier one is drawn on top.
  if (page == MAIN) {
    // Start or Exit leaves at once, before another page is looked at. A page that goes back to an
    // earlier one, such as Sound to Options, has its target drawn in the next frame.
    const action chosen = mainPage(out, cursorPicture);
    if (chosen != STAY) return chosen;
  }
  if (page == OPTIONS) optionsPage(out, cursorPicture);
  if (page == GAME) gamePage(out, cursorPicture);
  if (page == VIDEO) videoPage(out, cursorPicture);
  if (page == SOUND) soundPage(out, cursorPicture);
  if (page == ASSIST) assistPage(out, cursorPicture);
  if (page == CONTROLS && !controlsMenu.frame(out, cursorPicture)) {
    page = OPTIONS;
    cursor = 0;
  }
  return STAY;
}

void title_menu::drawLines(BITMAP* out, const char* const* lines, int count, BITMAP* cursorPicture) const {
  for (int n = 0; n < count; ++n) textout_ex(out, font, lines[n], ITEM_X, 165 + 12 * n, yellow(), -1);
  if (cursorPicture) draw_sprite(out, cursorPicture, 136, 162 + 12 * cursor);
}

// `lastLine` is an index, one less than the count given to drawLines; the two must change together
// when a page gains a line. The cursor stops at both ends and does not wrap.
void title_menu::moveCursor(int lastLine) {
  if (keyPressedOnce(KEY_DOWN) && cursor < lastLine) ++cursor;
  if (keyPressedOnce(KEY_UP) && cursor > 0) --cursor;
}

void title_menu::saveSettings() const { writeConf(screenres, scanlines, fscreen, stretch, debug); }

title_menu::action title_menu::mainPage(BITMAP* out, BITMAP* cursorPicture) {
  static const char* const lines[] = {"Options >>> ", "Start game  ", "Exit        "};
  drawLines(out, lines, 3, cursorPicture);
  textout_ex(out, font, "Made with allegro library", 1, 216, red(), -1);
  textprintf_ex(out, font, 328, 216, red(), -1, "V. %s", VEX_VERSION);
  moveCursor(2);
  // The Options line opens with Right alone, and the choose keys work on the other two lines. The
  // cursor is 0 to 2 here, so what is neither 0 nor 1 is Exit.
  if (cursor == 0) {
    if (key[KEY_RIGHT]) page = OPTIONS;
    key[KEY_RIGHT] = 0;
  } else if (choosePressed()) {
    return cursor == 1 ? START : EXIT;
  }
  return STAY;
}

void title_menu::optionsPage(BITMAP* out, BITMAP* cursorPicture) {
  static const char* const lines[] = {"<<< Back    ", "Game  options >>", "Video options >>", "Sound options >>",
                                      "Controls      >>"};
  drawNote(out, 165, "(Options menu)");
  drawLines(out, lines, 5, cursorPicture);
  moveCursor(4);
  if (cursor == 0 && key[KEY_LEFT]) {
    page = MAIN;
  } else if (cursor > 0 && key[KEY_RIGHT]) {
    static const int next[] = {OPTIONS, GAME, VIDEO, SOUND, CONTROLS};
    page = next[cursor];
    cursor = 0;
  }
  releaseLeftRight();
}

void title_menu::gamePage(BITMAP* out, BITMAP* cursorPicture) {
  char stageLine[32], livesLine[32];
  snprintf(stageLine, sizeof stageLine, "Starting stage: 0%d   ", stage + 1);
  snprintf(livesLine, sizeof livesLine, "Lives:           %d   ", lives);
  const char* const lines[] = {"<<< Back    ", stageLine, livesLine, "Assists       >>"};
  drawNote(out, 165, "(Game menu)");
  drawLines(out, lines, 4, cursorPicture);
  moveCursor(3);
  const bool left = key[KEY_LEFT], right = key[KEY_RIGHT];
  if (cursor == 0 && left) page = OPTIONS;
  if (cursor == 3 && right) {
    page = ASSIST;
    cursor = 0;
  }
  // Limits are tested before the step. The stage runs from 0 to 4 and is shown one higher, as 01
  // to 05; lives go by two, so from 3 Right gives 5, then 7, then no change.
  if (cursor == 1 && left && stage > 0) --stage;
  if (cursor == 1 && right && stage < 4) ++stage;
  if (cursor == 2 && left && lives > 3) lives -= 2;
  if (cursor == 2 && right && lives < 7) lives += 2;
  releaseLeftRight();
}

void title_menu::videoPage(BITMAP* out, BITMAP* cursorPicture) {
  static const char* const scanlineText[] = {"Scanlines:      None", "Scanlines:      Soft", "Scanlines:      Normal",
                                             "Scanlines:      Hard"};
  const char* const lines[] = {"<<< Back    ", VIDEO_MODE[screenres].menuText, scanlineText[scanlines],
                               fscreen ? "Fullscreen:     On" : "Fullscreen:     Off",
                               stretch ? "Fit resolution: On" : "Fit resolution: Off", SCALE_MENU_TEXT[scale]};
  drawNote(out, 165, "(Video menu)");
  drawRestartNote(out);
  drawLines(out, lines, 6, cursorPicture);
  moveCursor(5);
  const bool left = key[KEY_LEFT], right = key[KEY_RIGHT];
  // Holds the four values that this page changes for config.cfg. A further one has to go into both
  // `before` and `after`, and into the count given to std::equal, or its change is not saved. The
  // picture size is left out because changeScale saves it.
  const int before[] = {screenres, scanlines, fscreen, stretch};
  switch (cursor) {
    case 0:
      if (left) page = OPTIONS;
      break;
    case 1:
      if (left && screenres > 0) --screenres;
      if (right && screenres < VIDEO_MODES - 1) ++screenres;
      break;
    case 2:
      if (left && scanlines > 0) --scanlines;
      if (right && scanlines < 3) ++scanlines;
      break;
    case 3:
      if (left) fscreen = false;
      if (right) fscreen = true;
      break;
    case 4:
      if (left) stretch = false;
      if (right) stretch = true;
      break;
    case 5:
      changeScale(left, right);
      break;
  }
  // config.cfg is written when a value changes, not every frame.
  const int after[] = {screenres, scanlines, fscreen, stretch};
  if (!std::equal(before, before + 4, after)) saveSettings();
  releaseLeftRight();
}

// The picture size has a file of its own, kept as soon as it changes.
void title_menu::changeScale(bool lower, bool higher) {
  const int before = scale;
  if (lower && scale > 0) --scale;
  if (higher && scale < SCALE_SETTINGS - 1) ++scale;
  if (scale != before) writeScaleSetting(scale);
}

// The volumes act at once (the title theme plays on while they change) and are kept in
// sound.cfg as soon as they change.
void title_menu::soundPage(BITMAP* out, BITMAP* cursorPicture) {
  char musicLine[32], effectsLine[32];
  snprintf(musicLine, sizeof musicLine, "Music volume:   %d", volumes.music);
  snprintf(effectsLine, sizeof effectsLine, "Effects volume: %d", volumes.effects);
  const char* const lines[] = {"<<< Back    ", musicLine, effectsLine};
  drawNote(out, 165, "(Sound menu)");
  drawLines(out, lines, 3, cursorPicture);
  moveCursor(2);
  const bool left = key[KEY_LEFT], right = key[KEY_RIGHT];
  if (cursor == 0 && left) page = OPTIONS;
  if (cursor == 1) changeVolume(&volumes.music, left, right);
  if (cursor == 2) changeVolume(&volumes.effects, left, right);
  releaseLeftRight();
}

// Kinder play for a newcomer; each change is kept in assists.cfg at once, and a game played
// with any of them on is marked.
void title_menu::assistPage(BITMAP* out, BITMAP* cursorPicture) {
  char speedLine[32];
  snprintf(speedLine, sizeof speedLine, "Game speed:     %d%%", assists.speed);
  // Indexed by the value of spare_armour, so the texts must keep the order of that enum.
  const char* const spareLines[] = {"Spare armour:   Off", "Spare armour:   On", "Spare armour:   Mends"};
  const char* const lines[] = {"<<< Back    ", assists.grace ? "Grace time:     On" : "Grace time:     Off", speedLine,
                               spareLines[static_cast<int>(assists.spareArmour)]};
  drawNote(out, 165, "(Assists)");
  drawNote(out, 201, "Assisted games");
  drawNote(out, 213, "are marked");
  drawLines(out, lines, 4, cursorPicture);
  moveCursor(3);
  const bool left = key[KEY_LEFT], right = key[KEY_RIGHT];
  // A copy of the whole struct, so that one comparison at the end covers the three settings and
  // the file is written just when one has changed.
  const assist_settings before = assists;
  if (cursor == 0 && left) page = GAME;
  if (cursor == 1 && (left || right)) assists.grace = right;
  if (cursor == 2) assists.speed = nextGameSpeed(assists.speed, left, right);
  if (cursor == 3) assists.spareArmour = nextSpareArmour(assists.spareArmour, left, right);
  if (!(assists == before)) writeAssists(assists);
  releaseLeftRight();
}

// `step` must point into `volumes`: the new value is stored through it, and then the whole struct
// is applied and saved. At either end of the range nothing changes, and the return skips both.
void title_menu::changeVolume(int* step, bool lower, bool higher) {
  const int before = *step;
  if (lower && *step > 0) --*step;
  if (higher && *step < VOLUME_STEPS) ++*step;
  if (*step == before) return;
  applyVolumes(volumes);
  writeSoundSettings(volumes);
}

namespace {

// The 640 x 480 intro picture keeps its shape on any screen: as large as the screen holds,
// centred on black (a 4 : 3 mode it fills whole, as it always did).
void showIntroPicture(BITMAP* picture) {
  // Tries the full width first and falls back to the full height. On 1920 x 1080 the height would
  // be 1440, which is too much, so it becomes 1080 with a width of 1440 and a border of 240 on
  // each side.
  int w = SCREENX, h = SCREENX * 480 / 640;
  if (h > SCREENY) {
    h = SCREENY;
    w = SCREENY * 640 / 480;
  }
  stretch_blit(picture, screen, 0, 0, 640, 480, (SCREENX - w) / 2, (SCREENY - h) / 2, w, h);
}

}  // namespace

void Intro() {
  BITMAP* picture = requireBitmap(data_files::pictures::INTRO);
  MIDI* song = requireMidi(data_files::songPath(data_files::TITLE_SONG));
  playMusic(song, false);
  clear_to_color(screen, makecol(0, 0, 0));  // the loading screen, where the picture leaves a border
  showIntroPicture(picture);
  textout_ex(screen, font, "press any key...", (SCREENX - 96) >> 1, SCREENY - 24, makecol32(50, 50, 50), -1);
  // Drops keys typed while the picture and the song were loading, which would otherwise end the
  // wait at once.
  clear_keybuf();
  // Asleep until the next frame would be due, not woken every millisecond.
  while (!keypressed() && !padHeldAny()) wait(FRAME_MS);
  for (int step = 0; step < 18; ++step) {
    fade32(picture);
    showIntroPicture(picture);
    vsync();
  }
  clear_to_color(screen, makecol(0, 0, 0));
  destroy_bitmap(picture);
  destroy_midi(song);
  // Tested after the picture and the song are freed, so that both ways out release them.
  if (key[KEY_ESC]) exit(0);
}

namespace {

// Any key of key[] down.
bool anyKeyDown() {
  for (int k = 1; k < KEY_MAX; ++k)
    if (key[k]) return true;
  return false;
}

}  // namespace

title_choice Title(bool demoWaiting) {
  title_menu menu;
  BITMAP* picture = requireBitmap(data_files::pictures::TITLE);
  BITMAP* cursor = requireBitmap(data_files::pictures::CURSOR);
  MIDI* song = requireMidi(data_files::songPath(data_files::TITLE_SONG));
  playMusic(song, false);
  clear_keybuf();
  title_menu::action chosen = title_menu::STAY;
  int lastKeyAt = AR_Clock();
  bool demo = false;
  while (chosen == title_menu::STAY && !demo) {
    readInput(MENU_INPUT);
    // Has to come before menu.frame, because the pages clear Left and Right in key[] and those
    // presses would then not count as activity.
    if (anyKeyDown()) lastKeyAt = AR_Clock();
    demo = demoWaiting && AR_Clock() - lastKeyAt >= DEMO_AFTER_MS;
    // Copied afresh for each frame, since the menu text has no background of its own and the last
    // frame's text would show under the new one.
    blit(picture, VSCR, 0, 0, 0, 0, G_RESX, G_RESY);
    chosen = menu.frame(VSCR, cursor);
    rePaint(MFPS);
  }
  // The fade takes the title picture, so it must run before the bitmap is destroyed. Exit skips
  // it.
  if (chosen == title_menu::START || demo) fadeOnVirtualScreen(picture, 0);
  destroy_bitmap(picture);
  destroy_bitmap(cursor);
  destroy_midi(song);
  if (chosen == title_menu::EXIT) exit(0);
  clear_to_color(screen, makecol(0, 0, 0));
  return {demo, menu.stage, menu.lives};
}
