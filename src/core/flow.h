// Stage flow: game start, restarts, the stage clock and checkpoint, "Ready Go", "GAME OVER",
// the stage map screen shown before every try, and the closing screen after the last stage.
#pragma once
#include <allegro.h>

void initGame(int stage, int lives);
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
