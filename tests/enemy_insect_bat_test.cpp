/*
 * Checks when the insect and the bat take off, which way they fly, what a strike does to them and
 * when they are armed again after a death. Both flyers hold the addresses of heroX and heroY, so a
 * test steers them by writing those fields, and holdView with viewX and viewY keeps the view apart
 * from the hero. A test resets a flyer, plays frames until it flies, then reads its position,
 * course and state. Launch places vary between flights, so several checks accept a span instead of
 * one value.
 */
#include <allegro.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "core/base/helpers.h"
#include "core/base/globals.h"
#include "enemies/bat.h"
#include "enemies/insect.h"
#include "enemy_play.h"
#include "support/harness.h"
#include "core/base/view_size.h"

namespace {

// The flyers need no stage: they never ask for the ground.
class Flyers : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    // The fixed seed comes before the flyers are built, so that the launches repeat from run to
    // run.
    seedRandomStreams(3);
    writeSolidSheet("insect.bmp", sheets::INSECT.grid);
    writeSolidSheet("bat.bmp", sheets::BAT.grid);
    // The insect's 1900 and 1200 act as start and width of its range: the hero arms it from x 1900
    // to 1900 + 1200 = 3100.
    bug = std::make_unique<insect>("insect.bmp", 1900, 1200, VSCR, 0, nullptr);
    flier = std::make_unique<bat>("bat.bmp", 0, 6000, VSCR, 0, nullptr);
    for (flyer* f : {static_cast<flyer*>(bug.get()), static_cast<flyer*>(flier.get())}) {
      f->setCtrlXP(&heroX);
      f->setCtrlYP(&heroY);
    }
  }
  // The view follows the hero unless a test holds it.
  template <class F>
  void frame(F& f) {
    // Unheld, the view keeps the hero 192 right of and 150 below its corner: a hero at (2000, 200)
    // gives a view at (1808, 50).
    playFrame(f, holdView ? viewX : heroX - 192, holdView ? viewY : heroY - 150);
  }
  template <class F>
  bool untilFlying(F& f, int limit) {
    // A flyer already in the air gets no frame here, so callers reset it first. False means it
    // stayed down for the whole limit.
    for (int i = 0; i < limit && !f.isFlying(); ++i) frame(f);
    return f.isFlying();
  }
  template <class F>
  int strike(F& f) {
    f.setHitted(true);
    // The pay is read between registering the strike and the frame that handles it; afterwards the
    // strike is spent.
    const int pay = f.getScore();
    frame(f);
    return pay;
  }
  template <class F>
  void untilDead(F& f) {
    for (int i = 0; i < 500 && f.isDying(); ++i) frame(f);
  }

  harness::TempDir dir;
  std::unique_ptr<insect> bug;
  std::unique_ptr<bat> flier;
  int heroX = 2000, heroY = 200;
  bool holdView = false;
  int viewX = 0, viewY = 0;
};

TEST_F(Flyers, TheInsectArmsOnlyWhileTheHeroIsInItsRange) {
  struct range_case {
    int heroX;
    bool arms;
  };
  const range_case cases[] = {{1899, false}, {1900, true}, {3100, true}, {3101, false}};
  for (const range_case& c : cases) {
    heroX = c.heroX;
    bug->resetObj(true);
    EXPECT_EQ(untilFlying(*bug, 1200), c.arms) << "hero x " << c.heroX;
  }
}

TEST_F(Flyers, TheInsectSwoopsFromBesideTheHeroNoLowerThanItsCap) {
  struct height_case {
    int heroY;
    int top, bottom;  // of the launch height
  };
  // The launch height spans the 80 pixels above the hero, 120 to 200 for a hero at 200. A hero at
  // 600 would give 520 to 600, but the cap holds the span at 260 to 340.
  const height_case cases[] = {{200, 120, 200}, {600, 260, 340}};
  for (const height_case& c : cases) {
    heroY = c.heroY;
    for (int launch = 0; launch < 10; ++launch) {
      bug->resetObj(true);
      ASSERT_TRUE(untilFlying(*bug, 1200));
      const int offset = bug->getWorldX() - heroX;
      EXPECT_GE(std::abs(offset), VIEW_W - 3) << "hero y " << c.heroY;
      EXPECT_LE(std::abs(offset), VIEW_W) << "hero y " << c.heroY;
      // A positive offset puts the insect right of the hero, so it must fly left, flipped.
      EXPECT_EQ(bug->getDX(), offset > 0 ? -2 : 2) << "toward the hero";
      EXPECT_EQ(bug->getFlip(), offset > 0);
      EXPECT_GE(bug->getWorldY(), c.top - 2) << "hero y " << c.heroY;
      EXPECT_LE(bug->getWorldY(), c.bottom + 2) << "hero y " << c.heroY;
    }
  }
}

TEST_F(Flyers, TheBatWaitsOutsideItsWindowAndLaunchesOnlyInsideIt) {
  struct window_case {
    const char* what;
    int viewX, viewY;  // the bat waits at (0, 6000)
    bool launches;
  };
  // The outcome turns on x alone: the first view misses the bat's y of 6000 and still launches it,
  // while the third covers that y and does not.
  const window_case cases[] = {
      {"its x in the window", 0, 300, true},
      {"x and y outside", 500, 300, false},
      {"x outside, its y on the window's rows", 500, 5400, true},
  };
  heroX = 500;
  holdView = true;
  for (const window_case& c : cases) {
    viewX = c.viewX;
    viewY = c.viewY;
    flier->resetObj(true);
    EXPECT_EQ(untilFlying(*flier, 1500), c.launches) << c.what;
  }
}

TEST_F(Flyers, TheBatFliesOneOfEightCoursesTowardWhereTheHeroStood) {
  struct course_case {
    int heroY;  // the bat launches between y 368 and 652
    int dy;
  };
  // These heights lie outside the launch span on either side, so the sign of dy is certain
  // wherever the bat starts.
  const course_case cases[] = {{200, -1}, {1000, 1}};
  heroX = 500;
  for (const course_case& c : cases) {
    heroY = c.heroY;
    for (int launch = 0; launch < 10; ++launch) {
      flier->resetObj(true);
      // Set again for each launch, because the check of the held course below lets the view go.
      holdView = true;  // the bat's start in view, so it arms
      viewX = 0;
      viewY = 300;
      ASSERT_TRUE(untilFlying(*flier, 1500));
      EXPECT_EQ(flier->getDX(), flier->getWorldX() < heroX ? 1 : -1) << "hero y " << c.heroY;
      EXPECT_EQ(flier->getDY(), c.dy) << "hero y " << c.heroY;
      // The course holds when the hero moves on.
      const int dx = flier->getDX(), dy = flier->getDY();
      const int standing = heroY;
      // Mirrors the hero about y 600, 200 to 1000 or back, which would reverse dy if the bat still
      // aimed at him.
      heroY = 600 - (heroY - 600);
      holdView = false;
      for (int i = 0; i < 5; ++i) frame(*flier);
      EXPECT_EQ(flier->getDX(), dx);
      EXPECT_EQ(flier->getDY(), dy);
      heroY = standing;
    }
  }
}

TEST_F(Flyers, TheBatFliesOnAfterItsFirstStrikeAndDiesOfTheSecond) {
  heroX = 500;
  holdView = true;
  viewY = 300;
  flier->resetObj(true);
  ASSERT_TRUE(untilFlying(*flier, 1500));
  holdView = false;
  const int dx = flier->getDX(), dy = flier->getDY();
  const int x = flier->getWorldX();
  EXPECT_EQ(strike(*flier), 0);
  EXPECT_EQ(flier->getWorldX(), x) << "it does not move as it takes the strike";
  EXPECT_TRUE(flier->isFlying());
  frame(*flier);
  EXPECT_EQ(flier->getWorldX(), x + dx);
  EXPECT_EQ(flier->getDY(), dy);
  EXPECT_EQ(strike(*flier), 100);
  EXPECT_TRUE(flier->isDying());
  EXPECT_EQ(flier->getActFrame(), 3);
}

TEST_F(Flyers, ADeadInsectIsArmedAgainAtOnceABatOnlyInsideItsWindow) {
  struct rearm_case {
    const char* what;
    bool isBat;
    int viewShift;  // the view moves this far away after the death
    bool armed;
  };
  const rearm_case cases[] = {
      {"insect in view", false, 0, true},
      {"insect out of view", false, 3000, true},
      {"bat in view", true, 0, true},
      {"bat out of view", true, 3000, false},
  };
  for (const rearm_case& c : cases) {
    flyer& f = c.isBat ? static_cast<flyer&>(*flier) : static_cast<flyer&>(*bug);
    heroX = c.isBat ? 500 : 2000;
    heroY = 200;
    holdView = true;
    viewX = c.isBat ? 0 : heroX - 192;
    viewY = 300;
    f.resetObj(true);
    auto run = [&](int n) {
      // The shared checks go through the base reference f, while frame is handed the concrete
      // flyer.
      for (int i = 0; i < n; ++i) c.isBat ? frame(*flier) : frame(*bug);
    };
    for (int i = 0; i < 1500 && !f.isFlying(); ++i) run(1);
    ASSERT_TRUE(f.isFlying()) << c.what;
    // Killed where the view still sees it.
    viewX = f.getWorldX() - 192;
    viewY = f.getWorldY() - 150;
    // Two strikes suffice for either kind, since the bat survives its first; the loop stops as
    // soon as the flyer is dying.
    for (int strikes = 0; strikes < 2 && !f.isDying(); ++strikes) {
      f.setHitted(true);
      run(1);
    }
    ASSERT_TRUE(f.isDying()) << c.what;
    for (int i = 0; i < 500 && f.isDying(); ++i) run(1);
    ASSERT_TRUE(f.isWaiting()) << c.what;
    viewX += c.viewShift;
    run(3);
    EXPECT_EQ(f.isReady(), c.armed) << c.what;
  }
}

TEST_F(Flyers, AWaitingFlyerCanBeStruckButDoesNotHurt) {
  for (flyer* f : {static_cast<flyer*>(bug.get()), static_cast<flyer*>(flier.get())}) {
    // Reset, placed and drawn without an update, the flyer is still waiting when its flags are
    // read.
    f->resetObj(true);
    f->place(0, 5800);
    f->drawSprite(0, 5800);
    EXPECT_EQ(f->getActFrame(), 0);
    EXPECT_TRUE(f->isHittable());
    EXPECT_FALSE(f->canHit());
  }
}

}  // namespace
