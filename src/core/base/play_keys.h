// The game's own keys of play: the key state entries the hero reads for each action. The
// player's chosen keys (core/shell/controls.h) are fed into these entries every frame, and a
// recorded run stores them as the bits of a key mask, so these are also the default controls.
#pragma once

#include <allegro.h>

// The keys play reads, as the bits of a frame's key mask.
enum play_key { PLAY_LEFT, PLAY_RIGHT, PLAY_UP, PLAY_DOWN, PLAY_JUMP, PLAY_FIRE, PLAY_KEYS };
constexpr int PLAY_KEY_SCANCODES[PLAY_KEYS] = {KEY_LEFT, KEY_RIGHT, KEY_UP, KEY_DOWN, KEY_ALT, KEY_LCONTROL};

// Whether the game key of `k` is down in key[].
inline bool playKeyHeld(play_key k) { return key[PLAY_KEY_SCANCODES[k]] != 0; }
// Lets go of the game key of `k`, so that holding it acts once.
inline void releasePlayKey(play_key k) { key[PLAY_KEY_SCANCODES[k]] = 0; }
