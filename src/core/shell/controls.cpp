#include "core/shell/controls.h"

#include <allegro.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/base/paths.h"
#include "core/base/play_keys.h"
#include "core/base/safe_save.h"

// The play actions keep the game's own keys by default.
const control_action_info CONTROL_ACTION[CONTROL_ACTIONS] = {
    {"walk_left", "Walk left:  ", PLAY_KEY_SCANCODES[PLAY_LEFT]},
    {"walk_right", "Walk right: ", PLAY_KEY_SCANCODES[PLAY_RIGHT]},
    {"climb", "Climb:      ", PLAY_KEY_SCANCODES[PLAY_UP]},
    {"crouch", "Crouch:     ", PLAY_KEY_SCANCODES[PLAY_DOWN]},
    {"jump", "Jump:       ", PLAY_KEY_SCANCODES[PLAY_JUMP]},
    {"throw", "Throw:      ", PLAY_KEY_SCANCODES[PLAY_FIRE]},
    {"pause", "Pause:      ", KEY_P},
};

controls CONTROLS = defaultControls();

namespace {

// Beside config.cfg, in the player's folder.
const char* const CONTROLS_FILE = "controls.cfg";

// Escape ends a game and F12 takes screenshots wherever the player is: no action takes them.
bool validKey(int scancode) { return scancode > 0 && scancode < KEY_MAX && scancode != KEY_ESC && scancode != KEY_F12; }

// One line: the action's key word and its scan code; false when the line is not exactly that.
bool readBinding(FILE* f, int action, int* scancode) {
  char word[32];
  if (fscanf(f, "%31s %d", word, scancode) != 2) return false;
  return strcmp(word, CONTROL_ACTION[action].word) == 0 && validKey(*scancode);
}

}  // namespace

controls defaultControls() {
  controls c;
  for (int a = 0; a < CONTROL_ACTIONS; ++a) c.key[a] = CONTROL_ACTION[a].gameKey;
  return c;
}

int actionOnKey(const controls& c, int scancode) {
  for (int a = 0; a < CONTROL_ACTIONS; ++a)
    if (c.key[a] == scancode) return a;
  return -1;
}

bool setControl(controls* c, int action, int scancode) {
  const int owner = actionOnKey(*c, scancode);
  if (!validKey(scancode) || (owner >= 0 && owner != action)) return false;
  c->key[action] = scancode;
  return true;
}

controls readControls() {
  FILE* f = fopen(userFile(CONTROLS_FILE).c_str(), "r");
  if (!f) return defaultControls();
  // Actions not read yet have no key, so a clash is one with an earlier line.
  controls read = {};
  bool whole = true;
  for (int a = 0; a < CONTROL_ACTIONS && whole; ++a) {
    int scancode;
    whole = readBinding(f, a, &scancode) && setControl(&read, a, scancode);
  }
  fclose(f);
  return whole ? read : defaultControls();
}

void writeControls(const controls& c) {
  std::string text;
  for (int a = 0; a < CONTROL_ACTIONS; ++a) text += std::string(CONTROL_ACTION[a].word) + " " + std::to_string(c.key[a]) + "\n";
  // As with config.cfg: the old keys stay whole when the new ones cannot be written.
  if (!saveFile(userFile(CONTROLS_FILE), text))
    fprintf(stderr, "vexmire: %s cannot be written (%s)\n", userFile(CONTROLS_FILE).c_str(), strerror(errno));
}
