#include "core/shell/frame_input.h"

#include <allegro.h>

#include "core/base/globals.h"
#include "core/base/helpers.h"
#include "core/shell/assists.h"

bool CLOCK_LOCKED = false;

namespace {

int playMs = 0;

}  // namespace

void advancePlayClock() {
  if (CLOCK_LOCKED) playMs += FRAME_MS;
}

unsigned playKeysDown() {
  unsigned keys = 0;
  for (int k = 0; k < PLAY_KEYS; ++k)
    if (key[PLAY_KEY_SCANCODES[k]]) keys |= 1u << k;
  return keys;
}

void setPlayKeys(unsigned keys) {
  for (int k = 0; k < PLAY_KEYS; ++k) key[PLAY_KEY_SCANCODES[k]] = (keys >> k) & 1u ? -1 : 0;
}

// Unlocked it counts the game's time: at a slower game speed, the real time scaled down.
int playClock() { return CLOCK_LOCKED ? playMs : gameMsOf(AR_Clock(), ASSISTS); }

void startPlayClock() {
  playMs = 0;
  TIME_MS = playClock();
}
