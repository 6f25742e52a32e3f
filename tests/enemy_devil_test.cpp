/*
 * Follows a little_devil through its life: waiting below the hero, rising past him, flying around
 * him, dying and waiting again. The fixture builds a prototype and a second devil from it; the
 * second is the one switched on and played by frame(), while the prototype serves the trace test.
 * Both get the addresses of heroX and heroY, so writing these moves the hero. Tests either let the
 * devil enter by itself through framesToEnter() or force a state and position to measure one
 * course alone.
 */
#include <allegro.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <string>

#include "core/base/helpers.h"
#include "core/base/globals.h"
#include "enemies/little_devil.h"
#include "enemy_play.h"
#include "support/harness.h"

namespace {

using open_devil = opened<little_devil>;

// The devils fly without a platform map: they never ask for the ground.
class LittleDevil : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    // A fixed seed makes the devil's random choices repeat from run to run.
    seedRandomStreams(11);
    writeSolidSheet("little_devil.bmp", sheets::LITTLE_DEVIL.grid);
    prototype = std::make_unique<open_devil>("little_devil.bmp", 0, 0, VSCR, 0, nullptr);
    // The prototype writes its trace line; the tests watch a quiet one.
    devil = std::make_unique<open_devil>("", 0, 0, VSCR, 1, prototype.get());
    for (open_devil* d : {prototype.get(), devil.get()}) {
      d->setCtrlXP(&heroX);
      d->setCtrlYP(&heroY);
      // Both are switched off first; only the second is switched on below, so the prototype stays
      // out of play.
      d->resetObj(false);
    }
    devil->resetObj(true);
  }
  void frame() { playFrame(*devil, heroX - 192, heroY - 150); }
  // Returns the number of the frame in which the devil left WAITING, counted from 1, or -1 if it
  // still waits after `limit` frames. Callers therefore test for a result above 0.
  int framesToEnter(int limit) {
    for (int n = 1; n <= limit; ++n) {
      frame();
      if (devil->getState() != little_devil::WAITING) return n;
    }
    return -1;
  }

  harness::TempDir dir;
  // The devil is declared after its prototype and so is destroyed before it.
  std::unique_ptr<open_devil> prototype, devil;
  int heroX = 5000, heroY = 400;
};

TEST_F(LittleDevil, RisesFromBelowTheHeroOnlyInsideItsStretch) {
  struct range_case {
    int heroX;
    bool enters;
  };
  // Both ends are exclusive: at 4200 and 6300 it stays down, one pixel further in it enters.
  const range_case cases[] = {{4200, false}, {4201, true}, {6299, true}, {6300, false}};
  for (const range_case& c : cases) {
    heroX = c.heroX;
    devil->resetObj(true);
    const bool entered = framesToEnter(4000) > 0;
    EXPECT_EQ(entered, c.enters) << "hero x " << c.heroX;
    if (!entered) continue;
    EXPECT_EQ(devil->getState(), little_devil::RISING);
    EXPECT_LE(std::abs(devil->getWorldX() - heroX), 180);
    // With the hero at y 400 the entry height lies between 477 and 680, so it starts well below
    // him.
    EXPECT_GE(devil->getWorldY(), heroY + 80 - 3);
    EXPECT_LE(devil->getWorldY(), heroY + 280);
    int frames = 0;
    // The cap keeps a devil that never stops rising from hanging the test; the checks below then
    // fail instead.
    while (devil->getState() == little_devil::RISING && frames < 500) {
      frame();
      ++frames;
    }
    EXPECT_LE(devil->getWorldY(), heroY - 30) << "it rises above the hero";
    // These two checks rely on the order of the state values: whatever lies from DRIFT_UP to HOVER
    // counts as a course it may take after the rise.
    EXPECT_GE(devil->getState(), little_devil::DRIFT_UP);
    EXPECT_LE(devil->getState(), little_devil::HOVER);
  }
}

TEST_F(LittleDevil, DartsAroundTheHeroHarmfulInEveryFrameOfItsFlight) {
  ASSERT_GT(framesToEnter(4000), 0);
  std::set<int> courses;
  // Stops early if the devil goes back to waiting, since only its flight is examined.
  for (int i = 0; i < 6000 && devil->getState() != little_devil::WAITING; ++i) {
    frame();
    courses.insert(devil->getState());
    devil->place(heroX - 192, heroY - 150);
    devil->drawSprite(heroX - 192, heroY - 150);
    // It rises in its resting picture until its wings first beat.
    if (devil->getActFrame() == 0) continue;
    ASSERT_TRUE(devil->canHit() && devil->isHittable()) << "frame " << devil->getActFrame();
    ASSERT_FALSE(devil->isHard());
  }
  // The set has gathered each state seen; every value from DRIFT_UP up to and including RISING
  // must have turned up at least once.
  for (int s = little_devil::DRIFT_UP; s <= little_devil::RISING; ++s) EXPECT_TRUE(courses.count(s)) << "course " << s;
}

TEST_F(LittleDevil, DashesSidewaysEveryFrameAndDriftsOnlyWithItsMoveTimer) {
  struct course_case {
    const char* what;
    int state;
    int perFrameX;  // sideways steps every frame
    int timedX;     // sideways steps at every firing of the move timer
    int timedY;
  };
  const course_case cases[] = {
      {"dash down", little_devil::DASH_DOWN, 1, 0, 1},
      {"dash up", little_devil::DASH_UP, 1, 1, -1},
      {"drift down", little_devil::DRIFT_DOWN, 0, 1, 1},
      {"drift up", little_devil::DRIFT_UP, 0, 1, -1},
  };
  for (const course_case& c : cases) {
    devil->resetObj(true);
    devil->setState(c.state);
    // At most 20 frame steps and 20 timed steps to the left make 40 pixels, so from 50 to the
    // right it never reaches the hero's x.
    devil->worldX = heroX + 50;
    devil->worldY = heroY;
    devil->setMove(-1, 0);
    const int x = devil->getWorldX(), y = devil->getWorldY();
    int firings = 0;
    for (int i = 0; i < 20; ++i) {
      frame();
      // Read after the frame, this counts the firings that moved the devil, so the expected
      // distance needs no knowledge of the timer's period.
      firings += devil->timers[1].isOn();
    }
    ASSERT_EQ(devil->getState(), c.state) << c.what;
    EXPECT_GT(firings, 0) << c.what;
    // With 4 firings, a dash up ends 24 pixels to the left and 4 higher, a drift up 4 to the left
    // and 4 higher.
    EXPECT_EQ(devil->getWorldX() - x, -(20 * c.perFrameX + firings * c.timedX)) << c.what;
    EXPECT_EQ(devil->getWorldY() - y, firings * c.timedY) << c.what;
  }
}

TEST_F(LittleDevil, OneStrikeKillsItAndItWaitsAgainBelowTheHero) {
  ASSERT_GT(framesToEnter(4000), 0);
  devil->setHitted(true);
  // The score is asked for after the strike is set and before the frame that turns it into a
  // death.
  EXPECT_EQ(devil->getScore(), 50);
  frame();
  EXPECT_EQ(devil->getState(), little_devil::DYING);
  int frames = 0;
  while (devil->getState() == little_devil::DYING && frames < 500) {
    EXPECT_GE(devil->getActFrame(), 10);
    EXPECT_LE(devil->getActFrame(), 12);
    frame();
    ++frames;
  }
  EXPECT_EQ(devil->getState(), little_devil::WAITING);
  // With the hero at 5000, 400 the dead devil is put back at 4820, 680.
  EXPECT_EQ(devil->getWorldX(), heroX - 180);
  EXPECT_EQ(devil->getWorldY(), heroY + 280);
  // It waits with no energy; the strike it can take comes back only on the next entry.
  EXPECT_EQ(devil->getEnergy(), 0);
  ASSERT_GT(framesToEnter(4000), 0);
  EXPECT_EQ(devil->getEnergy(), 1) << "each entry gets its strike back";
}

TEST_F(LittleDevil, ThePrototypeTracesEveryActiveFrameOnlyWithTheDebugTextsOn) {
  struct trace_case {
    const char* what;
    open_devil* who;
    bool active;
    bool debugTexts;
    const char* line;
  };
  const trace_case cases[] = {
      {"prototype in play", prototype.get(), true, true, "py 123 | cy: 400 | Act:5\n"},
      {"prototype in play, debug texts off", prototype.get(), true, false, ""},
      {"prototype switched off", prototype.get(), false, true, ""},
      {"another devil", devil.get(), true, true, ""},
  };
  for (const trace_case& c : cases) {
    DBUG = c.debugTexts;
    c.who->resetObj(c.active);
    c.who->setState(little_devil::HOVER);
    c.who->worldX = heroX;
    c.who->worldY = 123;
    testing::internal::CaptureStdout();
    // Called alone, without the rest of a frame, so the captured output comes from this step only.
    c.who->animSprite();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), c.line) << c.what;
  }
}

}  // namespace
