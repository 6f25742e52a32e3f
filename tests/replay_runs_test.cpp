// The five recorded runs: each takes its stage's key from the stage's start and replays to
// its recorded hashes, also when it is replayed after another run in the same process, and
// with any drawing layer switched off (drawing changes nothing of play). A missing run fails.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "core/base/globals.h"
#include "core/game/replay.h"
#include "core/game/roster.h"
#include "core/game/stages.h"
#include "core/program/launch.h"
#include "hero/player.h"
#include "support/game.h"

namespace {

using harness::recordedRunFile;

class RecordedRuns : public GameTest, public ::testing::WithParamInterface<int> {
 protected:
  void TearDown() override { GAME_OVER = 0; }
  // Replays a stage's run and checks every hash, every frame and the key at the end.
  void replayRun(int stage) {
    replay_log run;
    std::string error;
    ASSERT_TRUE(readReplay(recordedRunFile(stage), &run, &error)) << error << " (make replays writes the runs)";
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
  for (int stage = STAGES - 1; stage >= 0; --stage) replayRun(stage);
}

// The layer switches of the debug overlay, put back after each case.
class LayersOff {
 public:
  explicit LayersOff(std::initializer_list<bool*> layers) : layers(layers) {
    for (bool* layer : layers) *layer = false;
  }
  ~LayersOff() {
    for (bool* layer : layers) *layer = true;
  }

 private:
  std::vector<bool*> layers;
};

TEST_P(RecordedRuns, ReplaysTheSameWithEveryLayerSwitchedOff) {
  LayersOff off({&L_B, &L_0, &L_1, &L_S, &L_H, &L_OSD});
  replayRun(GetParam());
}

// Each layer alone, over the run of stage 4: with the sprites' layer off the hero once
// ended 361 pixels lower after 600 frames, and no enemy could be struck.
TEST_F(RecordedRuns, ReplaysTheSameWithAnyOneLayerSwitchedOff) {
  struct layer_case {
    const char* name;
    bool* layer;
  };
  const layer_case cases[] = {{"back", &L_B}, {"layer 0", &L_0},  {"layer 1", &L_1},
                              {"sprites", &L_S}, {"top", &L_H}, {"display", &L_OSD}};
  for (const layer_case& c : cases) {
    SCOPED_TRACE(c.name);
    LayersOff off({c.layer});
    replayRun(3);
  }
}

// In the window a replay does not stop on the frame that takes the key: the stage clear is
// shown to its end, and the replay ends before the next stage's map.
TEST_F(RecordedRuns, AWindowReplayShowsTheStageClearToItsEnd) {
  replay_log run;
  std::string error;
  if (access(recordedRunFile(0).c_str(), F_OK) != 0) GTEST_SKIP() << recordedRunFile(0) << ": no run yet";
  ASSERT_TRUE(readReplay(recordedRunFile(0), &run, &error)) << error;
  EXPECT_EQ(playReplayInWindow(recordedRunFile(0), run), 0);
  EXPECT_TRUE(PL->getKeyTaked());
  EXPECT_TRUE(PL->getReadyGo()) << "the hero has left the cleared stage";
  EXPECT_EQ(STAGE, run.stage) << "the next stage is not opened";
}

}  // namespace
