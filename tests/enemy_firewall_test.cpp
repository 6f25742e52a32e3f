/*
 * Times the cycle of a firewall column: waiting at the foot, rising, waiting at the top and
 * sinking. place() sets the values and switches the column on, then framesWhile() plays frames
 * until a phase is over and returns how many it took. The tests call it once per phase in cycle
 * order, because each call starts where the last one stopped. The numbers expected at the foot
 * depend on a counter that keeps stepping while the column moves.
 */
#include <allegro.h>
#include <gtest/gtest.h>

#include <memory>

#include "core/base/globals.h"
#include "enemies/firewall.h"
#include "enemy_play.h"
#include "support/harness.h"

namespace {

class FireColumn : public HeadlessTest {
 protected:
  static constexpr int FOOT = 480, HEIGHT = 100;
  // The counter steps once every 18 frames, the first time in the 17th.
  static int framesForSteps(int steps) { return steps == 0 ? 1 : 17 + 18 * (steps - 1); }

  void SetUp() override {
    HeadlessTest::SetUp();
    writeSolidSheet("firewall.bmp", sheets::FIREWALL.grid);
    column = std::make_unique<firewall>("firewall.bmp", 0, 0, VSCR, 0, nullptr);
  }
  // As the stage population does it: the values first, then switched on.
  void place(int count, int maxCount) {
    column->setStartX(1000);
    column->setStartY(FOOT);
    column->setMaxY(HEIGHT);
    column->setCount(count);
    // With 0 the setter is not called and the column keeps its own limit; the second case, 29
    // steps from count 1, shows that it acts like 30.
    if (maxCount > 0) column->setMaxCount(maxCount);
    column->resetObj(true);
  }
  void frame() {
    column->place(800, 300);
    column->drawSprite(800, 300);
    column->timeSprite();
    column->animSprite();
  }
  // Frames until `phase` of the column is over.
  template <class Phase>
  int framesWhile(Phase phase) {
    // The phase is asked before each frame, so a phase that is not running gives 0. The cap of
    // 5000 ends a phase that never finishes.
    int n = 0;
    while ((column.get()->*phase)() && n < 5000) {
      frame();
      ++n;
    }
    return n;
  }

  harness::TempDir dir;
  std::unique_ptr<firewall> column;
};

TEST_F(FireColumn, ItsCountAndMaxCountSetWhenItFirstRises) {
  struct phase_case {
    const char* what;
    int count, maxCount;  // maxCount 0: never set
    int steps;            // counter steps before the first rise
  };
  const phase_case cases[] = {
      {"from 0 to 30", 0, 30, 30},
      {"maxCount never set", 1, 0, 29},
      {"count 16, maxCount 18", 16, 18, 2},
      {"count already at maxCount", 5, 5, 0},
  };
  for (const phase_case& c : cases) {
    // A new column for each case, since the frame counts hold only for a clock that starts from
    // the beginning.
    column = std::make_unique<firewall>("firewall.bmp", 0, 0, VSCR, 0, nullptr);
    place(c.count, c.maxCount);
    EXPECT_EQ(framesWhile(&firewall::isWaitingAtBottom), framesForSteps(c.steps)) << c.what;
    EXPECT_TRUE(column->isRising()) << c.what;
  }
}

TEST_F(FireColumn, RisesWaitsAtTheTopSinksAndWaitsAgainForEver) {
  place(0, 30);
  framesWhile(&firewall::isWaitingAtBottom);
  for (int cycle = 0; cycle < 3; ++cycle) {
    // 100 pixels take 50 frames on the way up but 100 frames on the way down.
    EXPECT_EQ(framesWhile(&firewall::isRising), HEIGHT / 2) << "cycle " << cycle;
    EXPECT_EQ(column->getWorldY(), FOOT - HEIGHT);
    const int atTop = framesWhile(&firewall::isWaitingAtTop);
    // Ten counter steps at the top: nine full ones make 162 frames, and the tenth falls between
    // frame 163 and frame 180, depending on where the clock stood on arrival.
    EXPECT_GE(atTop, 163) << "cycle " << cycle;
    EXPECT_LE(atTop, 180) << "cycle " << cycle;
    EXPECT_EQ(column->getWorldY(), FOOT - HEIGHT + 1) << "it has started to sink";
    EXPECT_EQ(framesWhile(&firewall::isFalling), HEIGHT) << "cycle " << cycle;
    EXPECT_EQ(column->getWorldY(), FOOT);
    // The counter ran on from the top: the wait at the foot is what is left of 30 steps.
    const int atFoot = framesWhile(&firewall::isWaitingAtBottom);
    // Ten steps went at the top and between four and seven on the way down, which leaves 13 to 16
    // of the 30, hence more than 234 and fewer than 288 frames.
    EXPECT_GT(atFoot, 18 * (30 - 10 - 7)) << "cycle " << cycle;
    EXPECT_LT(atFoot, 18 * (30 - 10 - 4)) << "cycle " << cycle;
    EXPECT_EQ(column->getWorldY(), FOOT - 2) << "the rise has begun";
  }
}

TEST_F(FireColumn, AColumnWhoseCycleIsShorterThanItsWayDownRisesOnReachingTheFoot) {
  // Of the 12 steps ten pass at the top and the last two during the 100 frames of sinking, so the
  // foot is left after a single frame.
  place(0, 12);
  framesWhile(&firewall::isWaitingAtBottom);
  framesWhile(&firewall::isRising);
  framesWhile(&firewall::isWaitingAtTop);
  framesWhile(&firewall::isFalling);
  EXPECT_EQ(framesWhile(&firewall::isWaitingAtBottom), 1);
  EXPECT_TRUE(column->isRising());
}

}  // namespace
