/*
 * Starts a game by filling the shared globals; both checks are empty.
 */
#include "core/flow.h"

#include "core/globals.h"

void initGame(int stage, int lives) {
  STAGE = stage;
  LIVES = lives;
  SCORE = 0;
  GAME_OVER = 0;
}

void checkGame() {}

void checkTimer() {}
