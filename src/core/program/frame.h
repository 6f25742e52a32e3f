// The program's skeleton: start-up, the fixed-order frame of play and the drawing layers.
#pragma once
#include <allegro.h>

#include <span>

class player;

void init();
// A frame of play after checkGame is these steps in this order (the benchmark times them).
struct play_step {
  const char* name;
  void (*run)();
};
std::span<const play_step> playSteps();
// The library without a display for the headless tools, tests and benchmark: VSCR and the
// library's screen are memory bitmaps, no pacing to the screen, and wait() ticks the clock
// itself as it spins. False when the library does not start.
bool initHeadless();
// One frame of play in its fixed order; returns false when the game has ended (GAME_OVER
// set by checkGame), in which case nothing was drawn or moved.
bool playFrame();
// One step of the game's loop: the input step, then a frame of play, or while play is
// paused a frame of the pause screen; false as playFrame.
bool gameStep();
// Steps until Escape is down at the top of a step or the game is over.
void playGame();

// The drawing step of a frame: every layer whose switch is on.
void drawLayers();
void layer_back();
void layer_0();
void layer_1();
void layer_s();
void layer_h();
void layer_OSD(int);
void Player();
// The hero's step of a frame for the given hero: his weapons, his magic, then himself; the
// keyboard only once "Ready Go" is over.
void runHero(player& hero);
void Scroll();
void Collision();
