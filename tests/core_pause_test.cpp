// Pausing: play stands still while paused, whatever time passes, and goes on exactly as if
// nothing had happened; losing the window's focus pauses until the player goes on.
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/game/flow.h"
#include "core/program/frame.h"
#include "core/shell/frame_input.h"
#include "core/base/globals.h"
#include "core/base/helpers.h"
#include "core/shell/pause.h"
#include "core/game/roster.h"
#include "core/game/state_hash.h"
#include "hero/player.h"
#include "support/game.h"

namespace {

class Pause : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    installPause();
    seedRandomStreams(5);
    initGame(0, 3);
    counter = OMS = MS = 0;
    TIME_MS = 0;
  }
  void TearDown() override {
    if (gamePaused()) pressAndStep(KEY_P);
    harness::releaseAllKeys();
  }
  void steps(int n) {
    for (int i = 0; i < n; ++i) gameStep();
  }
  void pressAndStep(int scancode) {
    key[scancode] = 1;
    gameStep();
    key[scancode] = 0;
  }
};

TEST_F(Pause, PlayStandsStillWhilePausedAndTheStageClockLosesNoTime) {
  key[KEY_RIGHT] = 1;
  steps(150);
  pressAndStep(KEY_PAUSE);
  const state_hash frozen = hashState();
  const int secondsLeft = MIN * 60 + SEC, heroX = PL->getWorldX();
  steps(400);  // more than seven seconds
  EXPECT_TRUE(gamePaused());
  // The flow part holds the stage clock's count, which goes on with the millisecond tick.
  for (int part = 0; part < STATE_PARTS; ++part) {
    if (part != FLOW_PART) {
      EXPECT_EQ(hashState().part[part], frozen.part[part]) << STATE_PART_NAMES[part];
    }
  }
  pressAndStep(KEY_P);
  EXPECT_FALSE(gamePaused());
  steps(26);  // half a second of play
  EXPECT_GE(MIN * 60 + SEC, secondsLeft - 1) << "the time paused is not play time";
  EXPECT_GT(PL->getWorldX(), heroX) << "play goes on";
}

// Frame-locked, as a replay is: a game paused for a while and one never paused, given the
// same keys in play, are the same game.
TEST_F(Pause, PlayGoesOnAsIfNeverPaused) {
  const bool wasLocked = CLOCK_LOCKED;
  CLOCK_LOCKED = true;
  auto walkRightThenThrow = [&](bool withPause) {
    initGame(0, 3, 5);
    key[KEY_RIGHT] = 1;
    steps(150);
    if (withPause) {
      pressAndStep(KEY_P);
      steps(400);
      pressAndStep(KEY_P);
    }
    key[KEY_LCONTROL] = 1;
    steps(200);
    harness::releaseAllKeys();
    return hashState();
  };
  const state_hash paused = walkRightThenThrow(true), unpaused = walkRightThenThrow(false);
  CLOCK_LOCKED = wasLocked;
  const int part = paused.firstDifference(unpaused);
  EXPECT_EQ(part, STATE_PARTS) << "the " << STATE_PART_NAMES[part % STATE_PARTS] << " part differs";
}

TEST_F(Pause, ShowsPausedOverTheFrozenPicture) {
  key[KEY_RIGHT] = 1;
  steps(100);
  const int corner = getpixel(VSCR, 5, 200);
  pressAndStep(KEY_P);
  steps(30);
  int yellow = 0;
  for (int y = G_RESY / 2 - 10; y < G_RESY / 2 + 14; ++y)
    for (int x = G_RESX / 2 - 40; x < G_RESX / 2 + 40; ++x)
      if (getpixel(VSCR, x, y) == makecol32(255, 255, 0)) ++yellow;
  EXPECT_GT(yellow, 40) << "the word PAUSED";
  EXPECT_EQ(getpixel(VSCR, 5, 200), corner) << "the picture of the last frame stays";
}

TEST_F(Pause, LosingTheFocusPausesUntilThePlayerGoesOn) {
  steps(100);
  onFocusLost();
  gameStep();
  EXPECT_TRUE(gamePaused());
  steps(200);
  EXPECT_TRUE(gamePaused()) << "no going on by itself";
  pressAndStep(KEY_P);
  EXPECT_FALSE(gamePaused());
}

// A try's first moments are a time to pause too: "Ready Go" waits while paused.
TEST_F(Pause, PausesDuringReadyGo) {
  steps(10);
  ASSERT_GT(READY_GO, 0);
  const int readyGoLeft = READY_GO;
  pressAndStep(KEY_P);
  EXPECT_TRUE(gamePaused());
  steps(200);
  EXPECT_EQ(READY_GO, readyGoLeft);
  pressAndStep(KEY_P);
  EXPECT_FALSE(gamePaused());
  steps(readyGoLeft);
  EXPECT_EQ(READY_GO, 0);
}

TEST_F(Pause, EscapeEndsTheGameFromThePause) {
  steps(100);
  pressAndStep(KEY_P);
  key[KEY_ESC] = 1;
  playGame();
  EXPECT_FALSE(gamePaused());
}

}  // namespace
