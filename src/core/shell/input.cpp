#include "core/shell/input.h"

#include <allegro.h>

#include "core/shell/screen_scale.h"

namespace {

// The keyboard as the player holds it, kept apart from key[], where play also sets keys
// back to up after acting on them.
volatile char physicalKeys[KEY_MAX];
input_memory memory = {};

void watchKey(int scancode) { physicalKeys[scancode & 0x7F] = (scancode & 0x80) ? 0 : 1; }
END_OF_FUNCTION(watchKey)

// The gamepad on an action whose game key the keyboard still drives itself.
void addPad(int action, bool padHeld, const volatile char* physical, input_memory* memory, volatile char* gameKeys) {
  const int gameKey = CONTROL_ACTION[action].gameKey;
  if (padHeld && !memory->padHeld[action]) gameKeys[gameKey] = 1;
  if (!padHeld && memory->padHeld[action] && !physical[gameKey]) gameKeys[gameKey] = 0;
  memory->padHeld[action] = padHeld;
}

// An action on another key than its game key: this step alone drives the game key, and
// the game key's own physical key no longer counts.
void feedMoved(int action, bool held, input_memory* memory, volatile char* gameKeys) {
  const int gameKey = CONTROL_ACTION[action].gameKey;
  if (held && !memory->held[action]) gameKeys[gameKey] = 1;
  if (!held) gameKeys[gameKey] = 0;
  memory->held[action] = held;
}

}  // namespace

void installInput() {
  LOCK_VARIABLE(physicalKeys);
  LOCK_FUNCTION(watchKey);
  keyboard_lowlevel_callback = watchKey;
}

void readInput(input_mode mode) {
  takeScreenKeys(mode == PLAY_INPUT);
  mapInput(physicalKeys, readGamepad(), CONTROLS, mode, &memory, key);
}

void mapInput(const volatile char* physical, const pad_state& pad, const controls& keys, input_mode mode,
              input_memory* memory, volatile char* gameKeys) {
  for (int a = 0; a < CONTROL_ACTIONS; ++a) {
    const int chosen = keys.key[a];
    if (mode == MENU_INPUT || chosen == CONTROL_ACTION[a].gameKey) {
      addPad(a, pad.holds[a], physical, memory, gameKeys);
      memory->held[a] = false;
    } else {
      feedMoved(a, physical[chosen] || pad.holds[a], memory, gameKeys);
      memory->padHeld[a] = false;
    }
  }
}
