// The per-frame input step. Every part of the game reads the game's own key state (key[])
// for the keys it was written for; this step feeds those entries from the keys chosen on
// the Controls page and from the gamepad, once at the top of every frame of play and of
// every menu frame.
#pragma once
#include "core/shell/controls.h"
#include "core/shell/gamepad.h"

// In play the chosen keys count; in the menus the keyboard keeps its own keys (so that a
// player can always find his way back) and only the gamepad is added.
enum input_mode { PLAY_INPUT, MENU_INPUT };

// Starts watching the physical keys (the game's key state is not theirs once keys move).
void installInput();
void readInput(input_mode mode);

// What the mapping remembers between frames: the actions held at the last step.
struct input_memory {
  bool held[CONTROL_ACTIONS];
  bool padHeld[CONTROL_ACTIONS];
};

// The mapping itself, over given physical key states and pad. A held action presses its
// game key once when it starts, the way the keyboard does, so that code which sets a key
// back to up after acting on it acts once per press; a released one lets it up.
void mapInput(const volatile char* physical, const pad_state& pad, const controls& keys, input_mode mode,
              input_memory* memory, volatile char* gameKeys);
