// The program's skeleton: start-up, the fixed-order frame of play, the drawing layers and
// the copy of the virtual screen to the real one with frame pacing.
#pragma once
#include <allegro.h>

class player;

void init();
// One frame of play in its fixed order; returns false when the game has ended (GAME_OVER
// set by checkGame), in which case nothing was drawn or moved.
bool playFrame();
// Frames of play until Escape is down at the top of a frame or the game is over.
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
void rePaint(int framesPerSecond);
// The screens' fade-out: eighteen darkening steps of `picture`, shown from column srcX.
void fadeOnVirtualScreen(BITMAP* picture, int srcX);
