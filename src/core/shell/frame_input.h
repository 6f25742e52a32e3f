// The play keys as a frame's key mask, and the clock that play reads. Play reads key[], fed
// by readInput (core/shell/input.h); the frame's input step (readFrameInput,
// core/game/replay.h) records these masks or writes recorded ones into key[].
#pragma once

#include "core/base/play_keys.h"

// The mask of the play keys that key[] holds down now.
unsigned playKeysDown();
// Sets the play keys of key[] from a mask: down as the library sets them, up as 0.
void setPlayKeys(unsigned keys);

// While set, the stage clock advances by one frame's budget per frame of play instead of
// following the millisecond tick, so that a run plays the same at any speed: recording,
// replaying, the demo and headless play.
extern bool CLOCK_LOCKED;
// The milliseconds the stage clock reads.
int playClock();
// A game start: the clock from 0 when locked.
void startPlayClock();
// One frame's budget more on the locked clock; the frame's input step calls it.
void advancePlayClock();
