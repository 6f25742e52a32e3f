/*
 * Keeps the best scores in memory, asks for a name when a finished game earns a place, and shows
 * the table over the title picture. A finished score is first given a place; if it has one, the
 * name screen runs frame by frame until confirmed, and the entry is inserted, saved and shown
 * highlighted. Both screens run their own loops and return only when they are over. The table must
 * be loaded before a score is offered, since the whole table is saved afterwards.
 */
#include "core/game/score_screens.h"

#include <cstring>

#include "core/base/data_files.h"
#include "core/base/globals.h"
#include "core/base/helpers.h"
#include "core/base/resources.h"
#include "core/shell/display.h"
#include "core/shell/gamepad.h"
#include "core/shell/input.h"
#include "core/shell/screen_scale.h"

namespace {

const char LETTERS[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ.";
// Leaves out the closing null: 26 letters and the full stop make 27.
const int LETTER_COUNT = sizeof LETTERS - 1;
// How long the table stands on the title when nobody touches a key.
const int TABLE_SHOWN_MS = 10000;
const int ROW_Y = 44, ROW_STEP = 14;

score_table table;

int gold() { return makecol32(255, 220, 96); }
int white() { return makecol32(255, 255, 255); }
int grey() { return makecol32(150, 150, 150); }

// Asks about all four keys without stopping at the first hit; several pressed together still make
// one confirm.
bool confirmPressed() {
  bool pressed = false;
  for (int k : {KEY_ENTER, KEY_SPACE, KEY_LCONTROL, KEY_ALT}) pressed |= keyPressedOnce(k);
  return pressed;
}

// A letter key pressed this frame: its letter, or 0.
char typedLetter() {
  // Relies on Allegro numbering its letter keys in a row. If two are pressed in the same frame,
  // the one nearer A wins.
  for (int k = KEY_A; k <= KEY_Z; ++k)
    if (keyPressedOnce(k)) return static_cast<char>('A' + (k - KEY_A));
  return 0;
}

// Black at 215 of 255 lets about a sixth of the picture show through. The solid mode must be put
// back, or later shapes would be blended too.
void darkBand(BITMAP* out, int top, int bottom) {
  drawing_mode(DRAW_MODE_TRANS, nullptr, 0, 0);
  set_trans_blender(0, 0, 0, 215);
  rectfill(out, 40, top, G_RESX - 41, bottom, makecol32(0, 0, 0));
  set_trans_blender(0, 0, 0, 255);
  drawing_mode(DRAW_MODE_SOLID, nullptr, 0, 0);
}

// Clears both the key states and the waiting key presses; a press left in the buffer would close
// the score table as soon as it opened.
void releaseKeys() {
  for (int k = 0; k < KEY_MAX; ++k) key[k] = 0;
  clear_keybuf();
}

}  // namespace

void loadBestScores() { table = loadScoreTable(); }

const score_table& bestScores() { return table; }

name_entry::name_entry(const score_entry& finished, int at) : entry(finished), place(at) {
  // Copies the closing null as well, so the starting name must have exactly SCORE_NAME_LENGTH
  // letters.
  memcpy(entry.name, "AAA", SCORE_NAME_LENGTH + 1);
}

// Adding LETTER_COUNT keeps the remainder from going negative: from A, a step of -1 gives (0 - 1 +
// 27) % 27 = 26, the full stop, and a step of 1 from there returns to A. A character not in the
// list counts as A.
void name_entry::turnLetter(int step) {
  const char* at = strchr(LETTERS, entry.name[cursor]);
  const int index = at ? static_cast<int>(at - LETTERS) : 0;
  entry.name[cursor] = LETTERS[(index + step + LETTER_COUNT) % LETTER_COUNT];
}

// Changes the letter before moving on, so a typed letter lands in the place the cursor showed.
// Returns true once the name is confirmed.
bool name_entry::frame(BITMAP* out) {
  if (keyPressedOnce(KEY_UP)) turnLetter(1);
  if (keyPressedOnce(KEY_DOWN)) turnLetter(-1);
  if (keyPressedOnce(KEY_LEFT) && cursor > 0) --cursor;
  const char typed = typedLetter();
  if (typed) entry.name[cursor] = typed;
  const bool right = keyPressedOnce(KEY_RIGHT), confirm = confirmPressed();
  bool done = false;
  // The place is tested once a frame, so the confirm that moves onto the last letter does not also
  // finish the name. On the last letter, Right and typing leave the cursor where it is.
  if (cursor < SCORE_NAME_LENGTH - 1) {
    if (right || confirm || typed) ++cursor;
  } else {
    done = confirm;
  }
  draw(out);
  return done;
}

void name_entry::draw(BITMAP* out) const {
  clear_to_color(out, makecol32(0, 0, 0));
  textout_centre_ex(out, font, "A NEW BEST SCORE", G_RESX / 2, 40, gold(), -1);
  textprintf_centre_ex(out, font, G_RESX / 2, 60, white(), -1, "Place %d    Score %d    Stage %d", place + 1,
                       entry.score, entry.stage);
  textout_centre_ex(out, font, "Enter your name", G_RESX / 2, 92, white(), -1);
  const int left = G_RESX / 2 - 24;
  for (int i = 0; i < SCORE_NAME_LENGTH; ++i) {
    const int x = left + 20 * i;
    textprintf_ex(out, font, x + 4, 116, i == cursor ? gold() : white(), -1, "%c", entry.name[i]);
    if (i == cursor) hline(out, x + 2, 127, x + 13, gold());
  }
  textout_centre_ex(out, font, "Up / Down: letter    Left / Right: move", G_RESX / 2, 164, grey(), -1);
  textout_centre_ex(out, font, "Enter, Space or a pad button: next", G_RESX / 2, 178, grey(), -1);
}

void offerBestScore(const score_entry& finished) {
  const int place = placeFor(table, finished.score);
  // A negative place means the score did not make the table, and no screen is shown.
  if (place < 0) return;
  releaseKeys();
  name_entry asking(finished, place);
  for (;;) {
    readInput(MENU_INPUT);
    const bool done = asking.frame(VSCR);
    rePaint(MFPS);
    if (done) break;
  }
  insertScore(&table, asking.entry);
  saveScoreTable(table);
  showBestScores(place);
}

// `highlight` is a row index from 0; a value outside the rows, such as -1, highlights none. Rows
// past the count show dots, and the note on assists appears only if a listed entry needs it.
void drawScoreTable(BITMAP* out, const score_table& shown, int highlight) {
  darkBand(out, ROW_Y - 26, ROW_Y + ROW_STEP * SCORE_TABLE_SIZE + 14);
  textout_centre_ex(out, font, "BEST SCORES", G_RESX / 2, ROW_Y - 18, gold(), -1);
  bool anyAssisted = false;
  for (int i = 0; i < SCORE_TABLE_SIZE; ++i) {
    const int y = ROW_Y + ROW_STEP * i, colour = i == highlight ? gold() : white();
    textprintf_right_ex(out, font, 84, y, colour, -1, "%d.", i + 1);
    if (i >= shown.count) {
      textout_ex(out, font, "...", 100, y, grey(), -1);
      continue;
    }
    const score_entry& e = shown.entries[i];
    textout_ex(out, font, e.name, 100, y, colour, -1);
    textprintf_right_ex(out, font, 224, y, colour, -1, "%d", e.score);
    if (e.cleared)
      textout_ex(out, font, "all won", 240, y, colour, -1);
    else
      textprintf_ex(out, font, 240, y, colour, -1, "stage %d", e.stage);
    if (e.assisted) textout_ex(out, font, "A", 312, y, colour, -1);
    anyAssisted |= e.assisted;
  }
  if (anyAssisted)
    textout_centre_ex(out, font, "A: played with assists", G_RESX / 2, ROW_Y + ROW_STEP * SCORE_TABLE_SIZE + 2, grey(),
                      -1);
}

void showBestScores(int highlight) {
  BITMAP* picture = requireBitmap(data_files::pictures::TITLE);
  // Must come before the loop, which ends on any waiting key press.
  releaseKeys();
  const int until = AR_Clock() + TABLE_SHOWN_MS;
  while (AR_Clock() < until && !keypressed() && !padHeldAny()) {
    takeScreenKeys(false);
    blit(picture, VSCR, 0, 0, 0, 0, G_RESX, G_RESY);
    drawScoreTable(VSCR, table, highlight);
    rePaint(MFPS);
  }
  // The fade still draws from the picture, so it has to come before the picture is destroyed.
  fadeOnVirtualScreen(picture, 0);
  destroy_bitmap(picture);
  // Drops the key press that closed the table, so that it is not left waiting for the next screen.
  releaseKeys();
}
