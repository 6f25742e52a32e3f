// Stage flow: game start, restarts, the stage clock, "Ready Go" and "GAME OVER".
#pragma once

void initGame(int stage, int lives);
void checkGame();
void checkTimer();
