// The program's skeleton: start-up, the fixed-order frame of play, the drawing layers and
// the copy of the virtual screen to the real one with frame pacing.
#pragma once
#include <allegro.h>

class player;

void init();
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
// Scan lines, then showFrame.
void rePaint(int framesPerSecond);
// Copies VSCR as it is to the screen, counts the frame, saves a screenshot on F12 and paces.
void showFrame(int framesPerSecond);
// The screens' fade-out: eighteen darkening steps of `picture`, shown from column srcX.
void fadeOnVirtualScreen(BITMAP* picture, int srcX);
