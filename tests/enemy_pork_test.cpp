/*
 * Follows the boar through its states: it patrols a stretch with pauses, recoils when struck, then
 * charges until the strike that kills it. A test brings it into play with enterAt(), sets heroX to
 * choose the side it turns to, and steps it with frame() or strike(). Since the boar reads the
 * hero through pointers and walks on the loaded layer, the fixture owns all of these for as long
 * as the boar lives.
 */
#include <allegro.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "core/base/globals.h"
#include "enemies/pork.h"
#include "enemy_play.h"
#include "support/harness.h"

namespace {

class Boar : public HeadlessTest {
 protected:
  static constexpr int MIN_X = 800, MAX_X = 1200;
  static constexpr int FLOOR = enemy_stage::FLOOR_Y;

  void SetUp() override {
    HeadlessTest::SetUp();
    writeSolidSheet("pork.bmp", sheets::PORK.grid);
    layer = stage.load();
    boar = std::make_unique<pork>("pork.bmp", 0, 0, VSCR, 0, nullptr);
    boar->setPlatformMap(layer.get());
    boar->setCtrlXP(&heroX);
    boar->setCtrlYP(&heroY);
  }
  // As the stage population does it: switched on, given its range, put at (x, FLOOR);
  // then its first update brings it into play.
  void enterAt(int x) {
    boar->resetObj(true);
    boar->setMinX(MIN_X);
    boar->setMaxX(MAX_X);
    *boar->getPosXP() = x;
    *boar->getPosYP() = FLOOR;
    // Needed before any strike: until this first update the boar cannot be hit.
    frame();
  }
  // The view moves with the boar, 200 pixels to its left, so it stays in view wherever it walks.
  void frame() { playFrame(*boar, boar->getWorldX() - 200, 0); }
  // A strike as the weapon pass registers it, handled in the next frame; its pay.
  int strike() {
    boar->setHitted(true);
    const int pay = boar->getScore();
    frame();
    return pay;
  }
  int framesUntilStateLeaves(int state, int limit) {
    int n = 0;
    // Gives 0 if the boar is not in the state to begin with, and the limit if it never leaves it.
    while (boar->getState() == state && n < limit) {
      frame();
      ++n;
    }
    return n;
  }

  harness::TempDir dir;
  enemy_stage stage;
  std::unique_ptr<::map> layer;
  // Declared after the layer it points to, so it is destroyed first.
  std::unique_ptr<pork> boar;
  int heroX = 0, heroY = FLOOR;
};

TEST_F(Boar, TakesTwelveStrikesAndPaysOnlyForTheLast) {
  boar->resetObj(true);
  boar->place(0, 0);
  boar->drawSprite(0, 0);
  // Right after the reset the energy is 2; the full pork::ENERGY strikes count from its first
  // update in play.
  EXPECT_EQ(boar->getEnergy(), 2);
  EXPECT_FALSE(boar->isHittable()) << "before it enters play";
  enterAt(1000);
  EXPECT_EQ(boar->getState(), pork::PATROL);
  int paid = 0;
  for (int i = 1; i <= pork::ENERGY; ++i) {
    paid += strike();
    // Compares two truths, so the boar must be dying at the last strike and at none before it.
    EXPECT_EQ(boar->getState() == pork::DYING, i == pork::ENERGY) << "strike " << i;
  }
  EXPECT_EQ(paid, 300);
  // Its first death frame still hurts and can be struck, for nothing.
  boar->place(0, 0);
  boar->drawSprite(0, 0);
  EXPECT_TRUE(boar->canHit() && boar->isHittable());
  EXPECT_EQ(strike(), 0);
  EXPECT_EQ(boar->getState(), pork::DYING);
  int frames = 0;
  while (boar->isActive() && frames < 500) {
    EXPECT_GE(boar->getActFrame(), 9);
    EXPECT_LE(boar->getActFrame(), 15);
    frame();
    ++frames;
  }
  EXPECT_FALSE(boar->isActive());
  EXPECT_EQ(boar->getActFrame(), 0);
}

TEST_F(Boar, RecoilsTowardTheHeroThenChargesForTheRestOfItsLife) {
  struct side_case {
    const char* what;
    int heroX;
    bool facesLeft;
  };
  const side_case cases[] = {{"hero to the left", 300, true}, {"hero to the right", 1700, false}};
  for (const side_case& c : cases) {
    enterAt(1000);
    heroX = c.heroX;
    const int x = boar->getWorldX();
    strike();
    EXPECT_EQ(boar->getState(), pork::RECOIL) << c.what;
    EXPECT_EQ(boar->getActFrame(), 9) << c.what;
    EXPECT_EQ(boar->getFlip(), c.facesLeft) << c.what;
    EXPECT_EQ(boar->getDX(), c.facesLeft ? -2 : 2) << c.what;
    // Its timer opens in the seventh frame, which already charges one step.
    EXPECT_EQ(framesUntilStateLeaves(pork::RECOIL, 50), 7) << c.what;
    EXPECT_EQ(boar->getState(), pork::CHARGE) << c.what;
    // Six of the seven frames stand still and the last takes one step: with the hero to the left,
    // x ends 2 lower.
    EXPECT_EQ(boar->getWorldX(), x + boar->getDX()) << c.what << ": it stands while it recoils";
    bool leftEnd = false, rightEnd = false;
    // At 2 pixels a frame the 400 pixel stretch takes about 200 frames, so 3000 cover many
    // crossings. An end may be overrun by one step, hence the margin of 2.
    for (int i = 0; i < 3000; ++i) {
      frame();
      ASSERT_EQ(boar->getState(), pork::CHARGE) << c.what << ": no pause, no patrol";
      ASSERT_EQ(std::abs(boar->getDX()), 2) << c.what;
      ASSERT_EQ(boar->getWorldY(), FLOOR) << c.what;
      leftEnd |= boar->getWorldX() <= MIN_X;
      rightEnd |= boar->getWorldX() >= MAX_X;
      ASSERT_GE(boar->getWorldX(), MIN_X - 2) << c.what;
      ASSERT_LE(boar->getWorldX(), MAX_X + 2) << c.what;
    }
    EXPECT_TRUE(leftEnd && rightEnd) << c.what;
  }
}

TEST_F(Boar, AStrikeDuringTheRecoilTurnsItButKeepsTheRecoilsClock) {
  enterAt(1000);
  heroX = 300;
  strike();
  for (int i = 0; i < 3; ++i) frame();
  heroX = 1700;
  strike();
  EXPECT_EQ(boar->getState(), pork::RECOIL);
  EXPECT_EQ(boar->getDX(), 2);
  EXPECT_FALSE(boar->getFlip());
  // The recoil lasts 7 frames after the first strike: 3 played above, 1 spent by the second strike
  // and these 3. A restarted clock would give 7 here.
  EXPECT_EQ(framesUntilStateLeaves(pork::RECOIL, 50), 3);
}

TEST_F(Boar, PatrolsItsStretchOnTheGroundAndPausesNowAndThen) {
  enterAt(1000);
  bool leftEnd = false, rightEnd = false;
  int pauses = 0;
  for (int i = 0; i < 6000; ++i) {
    const int x = boar->getWorldX();
    const bool pausing = boar->getState() == pork::PAUSE;
    frame();
    // Standing still is asked only when the pause covers both sides of the frame, as the boar may
    // step while entering or leaving it.
    if (pausing && boar->getState() == pork::PAUSE) {
      ASSERT_EQ(boar->getWorldX(), x) << "it stands while it pauses";
      ASSERT_EQ(boar->getActFrame(), 2);
    }
    // Counts entries into a pause, not the frames spent in it.
    pauses += !pausing && boar->getState() == pork::PAUSE;
    if (boar->getState() == pork::PATROL) {
      ASSERT_EQ(std::abs(boar->getDX()), 1);
      ASSERT_EQ(boar->getWorldY(), FLOOR);
    }
    leftEnd |= boar->getWorldX() <= MIN_X;
    rightEnd |= boar->getWorldX() >= MAX_X;
    ASSERT_GE(boar->getWorldX(), MIN_X - 1);
    ASSERT_LE(boar->getWorldX(), MAX_X + 1);
  }
  EXPECT_TRUE(leftEnd && rightEnd);
  EXPECT_GT(pauses, 0);
}

TEST_F(Boar, OutsideItsLimitsItHeadsBackWhateverTheHeroDoes) {
  struct outside_case {
    const char* what;
    int x;
    bool charging;  // struck first, with the hero on the far side
    int dx;
  };
  const outside_case cases[] = {
      {"patrol below minX", MIN_X - 300, false, 1},
      {"patrol above maxX", MAX_X + 300, false, -1},
      {"charge below minX", MIN_X - 300, true, 2},
      {"charge above maxX", MAX_X + 300, true, -2},
  };
  for (const outside_case& c : cases) {
    enterAt(c.x);
    if (c.charging) {
      // The hero stands beyond the boar on the side away from its stretch, so that facing him and
      // heading back are opposite directions.
      heroX = c.dx > 0 ? 0 : 2500;
      strike();
      framesUntilStateLeaves(pork::RECOIL, 50);
    }
    const int x = boar->getWorldX();
    for (int i = 0; i < 20; ++i) frame();
    EXPECT_EQ(boar->getDX(), c.dx) << c.what;
    EXPECT_EQ(boar->getFlip(), c.dx < 0) << c.what;
    // The product is positive when the boar moved the way dx points: a move of -40 with dx -2
    // gives 80.
    EXPECT_EQ((boar->getWorldX() - x) * c.dx > 0, true) << c.what;
  }
}

}  // namespace
