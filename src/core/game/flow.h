// Stage flow: game start, restarts, the stage clock and checkpoint, "Ready Go", "GAME OVER",
// the stage map screen shown before every try, and the closing screen after the last stage.
#pragma once
#include <allegro.h>

#include "core/base/helpers.h"

// A new game: everything play depends on starts afresh, the play random stream from `seed`.
void initGame(int stage, int lives, unsigned seed = DEFAULT_PLAY_SEED);
void checkGame();
void restartStage(int);
void checkTimer();
void readyGo();
void gameOver();
void stageMap();
// Draws the mark of the coming stage on the stage map picture, over that stage's landmark.
void markComingStage(BITMAP* picture, BITMAP* mark, int stage);
// Shown once the key of the last stage has been taken; the game then returns to the title.
void gameCleared();
