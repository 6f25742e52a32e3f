/*
 * Plays each stage with its king struck until he dies, and checks that he pays 500 in all and
 * leaves the exit key at his own x.
 */
#include <gtest/gtest.h>

#include "core/game/flow.h"
#include "core/base/globals.h"
#include "core/game/roster.h"
#include "core/game/enemy_pass.h"
#include "hero/bonus.h"
#include "support/game.h"

namespace {

class KingOfTheStage : public GameTest {
 protected:
  // GAME_OVER is a global and would otherwise carry over into the next test.
  void TearDown() override { GAME_OVER = 0; }
};

// What finishes a stage: its king, struck down where he stands, leaves the stage's key.
TEST_F(KingOfTheStage, EveryStagesKingDropsTheExitKeyWhereHisDeathEnds) {
  for (int stage = 0; stage < STAGES; ++stage) {
    initGame(stage, 3);
    READY_GO = 0;
    red_vexmire_king& king = *ENEMIES<red_vexmire_king>[0];
    ASSERT_TRUE(king.isActive()) << "stage " << stage;
    EXPECT_FALSE(KEY->isActive()) << "stage " << stage;
    int paid = 0, frames = 0;
    while (!king.isDone() && frames++ < 1000) {
      // No strike is registered once he is dying, so paid sums just the strikes of his life;
      // Enemies() then handles each one.
      if (!king.isDying()) {
        king.setHitted(true);
        paid += king.getScore();
      }
      Enemies();
    }
    ASSERT_TRUE(king.isDone()) << "stage " << stage;
    EXPECT_EQ(paid, 500) << "stage " << stage;
    EXPECT_TRUE(KEY->isActive()) << "stage " << stage;
    EXPECT_EQ(KEY->getType(), bonus::EXIT_KEY) << "stage " << stage;
    EXPECT_EQ(*KEY->getPosXP(), king.worldX) << "stage " << stage;
    EXPECT_EQ(king.worldX, king.getStartX()) << "stage " << stage << ": struck from his sleep, he never moved";
  }
}

}  // namespace
