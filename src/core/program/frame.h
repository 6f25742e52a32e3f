// The frame loop: one frame of play in its fixed order of steps, and the game's loop of
// input step, pause and frames.
#pragma once

#include <span>

// A frame of play after checkGame is these steps in this order (the benchmark times them).
struct play_step {
  const char* name;
  void (*run)();
};
std::span<const play_step> playSteps();
// One frame of play in its fixed order; returns false when the game has ended (GAME_OVER
// set by checkGame), in which case nothing was drawn or moved.
bool playFrame();
// One step of the game's loop: the input step, then a frame of play, or while play is
// paused a frame of the pause screen; false as playFrame.
bool gameStep();
// Steps until Escape is down at the top of a step or the game is over.
void playGame();
