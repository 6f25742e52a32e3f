/*
 * Runs the key-assignment page one frame at a time. A frame either waits for a key for the chosen
 * action or moves the cursor, and draws afterwards, so the picture already shows that frame's
 * change. A new key is tried on the working copy first and reaches CONTROLS and the saved settings
 * only once setControl has accepted it.
 */
#include "core/game/controls_page.h"

#include <cstdarg>
#include <cstdio>

#include "core/base/helpers.h"
#include "core/shell/gamepad.h"

namespace {

const int LINES = CONTROL_ACTIONS + 1;  // Back, then one line per action
// Eight lines do not fit below the other pages' first line: this page starts higher.
const int TOP = 117;
const int ITEM_X = 155;
// One row below the last action: with eight lines, 117 + 96 = 213.
const int NOTE_Y = TOP + 12 * LINES;
// The gamepad's part of each action, beside its key (the pad's buttons are fixed).
const int PAD_X = 328;

int red() { return makecol32(255, 0, 0); }
int yellow() { return makecol32(255, 255, 0); }
int orange() { return makecol32(255, 170, 60); }

// Key names come from the keyboard driver; without one (headless) the scan code stands in.
void keyName(int scancode, char* out, int size) {
  if (keyboard_driver)
    snprintf(out, size, "%s", scancode_to_name(scancode));
  else
    snprintf(out, size, "KEY %d", scancode);
}

// The first key down, or 0.
int keyDown() {
  // Starts at 1 because 0 means no key; if several are down, the lowest scan code wins.
  for (int k = 1; k < KEY_MAX; ++k)
    if (key[k]) return k;
  return 0;
}

}  // namespace

controls_page::controls_page() : keys(CONTROLS) {}

void controls_page::setNote(const char* format, ...) {
  va_list args;
  va_start(args, format);
  vsnprintf(note, sizeof note, format, args);
  va_end(args);
}

bool controls_page::frame(BITMAP* out, BITMAP* cursorPicture) {
  if (waitingForKey) {
    takeKey();
  } else {
    if (keyPressedOnce(KEY_DOWN) && cursor < LINES - 1) ++cursor;
    if (keyPressedOnce(KEY_UP) && cursor > 0) --cursor;
    if (cursor > 0 && (keyPressedOnce(KEY_ENTER) || keyPressedOnce(KEY_SPACE))) {
      waitingForKey = true;
      setNote("Press a key (Esc: keep)");
    }
  }
  draw(out, cursorPicture);
  const bool back = !waitingForKey && cursor == 0 && key[KEY_LEFT];
  key[KEY_LEFT] = 0;
  key[KEY_RIGHT] = 0;
  if (back) note[0] = 0;
  return !back;
}

void controls_page::takeKey() {
  const int pressed = keyDown();
  if (pressed == 0) return;
  // The press is used up here, so later reads of key do not act on it as well.
  key[pressed] = 0;
  waitingForKey = false;
  if (pressed == KEY_ESC)
    note[0] = 0;
  else
    give(cursor - 1, pressed);
}

void controls_page::give(int action, int scancode) {
  // Looked up before the change is tried, so that a refusal can name the action holding the key; a
  // negative owner means that no action has it.
  const int owner = actionOnKey(keys, scancode);
  if (!setControl(&keys, action, scancode)) {
    if (owner >= 0)
      setNote("Refused: %s has that key", CONTROL_ACTION[owner].word);
    else
      setNote("Refused: the game keeps that key");
    return;
  }
  note[0] = 0;
  CONTROLS = keys;
  writeControls(keys);
}

void controls_page::draw(BITMAP* out, BITMAP* cursorPicture) const {
  textout_ex(out, font, "(Controls menu)", 1, TOP, red(), -1);
  textout_ex(out, font, "<<< Back    ", ITEM_X, TOP, yellow(), -1);
  for (int a = 0; a < CONTROL_ACTIONS; ++a) {
    char name[32];
    keyName(keys.key[a], name, sizeof name);
    const bool waiting = waitingForKey && cursor == a + 1;
    textprintf_ex(out, font, ITEM_X, TOP + 12 * (a + 1), yellow(), -1, "%s%s", CONTROL_ACTION[a].label,
                  waiting ? "..." : name);
    padInputName(a, name, sizeof name);
    textout_ex(out, font, name, PAD_X, TOP + 12 * (a + 1), orange(), -1);
  }
  textout_ex(out, font, note, 1, NOTE_Y, red(), -1);
  // Cursor 2 gives y = 117 - 3 + 24 = 138, three pixels above that line's text at 141.
  if (cursorPicture) draw_sprite(out, cursorPicture, ITEM_X - 19, TOP - 3 + 12 * cursor);
}
