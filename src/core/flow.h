// Stage flow: game start, restarts, the stage clock and checkpoint, "Ready Go", "GAME OVER",
// the stage map screen shown before every try, and the closing screen after the last stage.
#pragma once

void initGame(int stage, int lives);
void checkGame();
void restartStage(int);
void checkTimer();
void readyGo();
void gameOver();
void stageMap();
// Shown once the key of the last stage has been taken; the game then returns to the title.
void gameCleared();
