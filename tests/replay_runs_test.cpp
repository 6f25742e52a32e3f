// The five recorded runs: each takes its stage's key from the stage's start and replays to
// its recorded hashes, also when it is replayed after another run in the same process.
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>

#include "core/base/globals.h"
#include "core/game/replay.h"
#include "core/game/stages.h"
#include "support/game.h"
#include "core/program/launch.h"

namespace {

using harness::recordedRunFile;

class RecordedRuns : public GameTest, public ::testing::WithParamInterface<int> {
 protected:
  void TearDown() override { GAME_OVER = 0; }
  // Replays a stage's run and checks every hash, every frame and the key at the end.
  void replayRun(int stage) {
    replay_log run;
    std::string error;
    if (access(recordedRunFile(stage).c_str(), F_OK) != 0)
      GTEST_SKIP() << recordedRunFile(stage) << ": the play bot has not found this stage's run yet";
    ASSERT_TRUE(readReplay(recordedRunFile(stage), &run, &error)) << error;
    EXPECT_EQ(run.stage, stage) << recordedRunFile(stage);
    const headless_result result = replayHeadless(run);
    EXPECT_EQ(result.drift.frame, -1) << recordedRunFile(stage) << ": " << describeDrift(result.drift);
    EXPECT_EQ(result.framesPlayed, run.frames()) << recordedRunFile(stage);
    EXPECT_TRUE(result.keyTaken) << recordedRunFile(stage) << " ends without the stage's key";
  }
};

TEST_P(RecordedRuns, TakesTheStageKeyWithItsRecordedHashes) { replayRun(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Stages, RecordedRuns, ::testing::Range(0, STAGES),
                         [](const ::testing::TestParamInfo<int>& stage) {
                           return "stage" + std::to_string(stage.param + 1);
                         });

// What an earlier run leaves behind must not change the next one: where an enemy was last
// drawn once decided whether it took a vase, and a start an earlier game gave the big crab
// held it there through the next game's "Ready Go". Every run, each after the one before.
TEST_F(RecordedRuns, EachRunReplaysTheSameAfterTheOthers) {
  for (int stage = STAGES - 1; stage >= 0; --stage)
    if (access(recordedRunFile(stage).c_str(), F_OK) == 0) replayRun(stage);
}

}  // namespace
