/*
 * Runs the red vexmire and its king through the same checks by way of their common type vexmire,
 * and separately where their dives, deaths or loads differ. The usual path is place, which resets
 * a demon with its attack clocks muted, or awaken, which also wakes it and puts it back at a known
 * spot; then fireNext opens one clock and frame plays the result. The hero's place and the scroll
 * are fixture values that the tests change between frames. A strike is registered with setHitted,
 * priced by getScore and handled by the next frame, in that order.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "enemies/red_vexmire.h"
#include "enemies/red_vexmire_king.h"
#include "enemy_kind_fixture.h"
#include "hero/bonus.h"

namespace {

const sheet_layout VEXMIRE_SHEET = sheets::RED_VEXMIRE.grid;
const sheet_layout KING_SHEET = sheets::RED_VEXMIRE_KING.grid;
const sheet_layout BONUS_SHEET = sheets::BONUS.grid;

class Vexmire : public KindTest {
 protected:
  void SetUp() override {
    KindTest::SetUp();
    rv = make<red_vexmire>(VEXMIRE_SHEET, 200, 200);
    rk = make<red_vexmire_king>(KING_SHEET, 200, 200);
    writeSolidSheet("bonus.bmp", BONUS_SHEET);
    item = std::make_unique<bonus>("bonus.bmp", 0, 0, VSCR, 0, 0, nullptr);
    // The bonus starts inactive and without a kind, so a later change to either comes from the
    // demon under test.
    item->resetObj(false, bonus::NOTHING);
  }
  // Holds a reference into the fixture, so copying a subject in a loop still drives the same
  // demon. The energy is also the number of strikes to the kill, and the points are what that last
  // one pays.
  struct subject {
    const char* name;
    vexmire& obj;
    int energy, points;
  };
  std::vector<subject> both() { return {{"red vexmire", *rv, 5, 300}, {"king", *rk, 12, 500}}; }

  // Reset at (x, y) with the slow attack clocks shut, the hero at (hx, hy).
  void place(vexmire& e, int x, int y, int hx, int hy) {
    // The start position is set before the reset, so that the reset already works with the new
    // place.
    e.setStartX(x);
    e.setStartY(y);
    e.resetObj(true);
    mute(e, vexmire::DIVE_TIMER);
    mute(e, vexmire::DASH_TIMER);
    heroX = hx;
    heroY = hy;
  }
  // Woken by the hero close beside it, then put back at (x, y) with the hero at (hx, hy).
  void awaken(vexmire& e, int x, int y, int hx, int hy) {
    // A hero 50 pixels to the side is inside the waking box. The waking frame may move the demon,
    // so its position is written again afterwards, and only then does the hero go where the test
    // wants him.
    place(e, x, y, x + 50, y);
    frame(e);
    ASSERT_TRUE(e.isAwake());
    e.worldX = x;
    e.worldY = y;
    heroX = hx;
    heroY = hy;
  }

  std::unique_ptr<red_vexmire> rv;
  std::unique_ptr<red_vexmire_king> rk;
  std::unique_ptr<bonus> item;
};

TEST_F(Vexmire, SleepsStillAndHarmfulUntilTheHeroComesWithinItsWakingBox) {
  struct wake_case {
    int dx, dy;
    bool wakes;
  };
  // The box is open at its edges: the hero must be less than 100 pixels away across and less than
  // 80 up or down. At 99, 79 he wakes it; at exactly 100 or 80 he does not.
  const wake_case cases[] = {{99, 79, true},   {-99, -79, true}, {0, 0, true},    {100, 0, false},
                             {-100, 0, false}, {0, 80, false},   {0, -80, false}, {120, 100, false}};
  for (subject s : both())
    for (const wake_case& c : cases) {
      place(s.obj, 200, 200, 200 + c.dx, 200 + c.dy);
      frame(s.obj);
      EXPECT_EQ(s.obj.isSleep(), !c.wakes) << s.name << " hero at " << c.dx << ", " << c.dy;
      EXPECT_EQ(s.obj.isAwake(), c.wakes) << s.name << " hero at " << c.dx << ", " << c.dy;
      if (c.wakes) continue;
      play(s.obj, 20);
      EXPECT_EQ(s.obj.worldX, 200) << s.name;
      EXPECT_EQ(s.obj.worldY, 200) << s.name;
      EXPECT_EQ(s.obj.getActFrame(), vexmire::SLEEP_FRAME) << s.name;
      EXPECT_TRUE(s.obj.canHit()) << s.name;
      EXPECT_TRUE(s.obj.isHittable()) << s.name;
    }
}

TEST_F(Vexmire, AStruckSleeperWakesAndHangsStunnedUntilTheFourthFrame) {
  for (subject s : both()) {
    // The hero stands 700 pixels away, far outside the waking box, so only the strike can wake the
    // demon.
    place(s.obj, 200, 200, 900, 200);
    frame(s.obj);
    s.obj.setHitted(true);
    EXPECT_EQ(s.obj.getScore(), 0) << s.name;
    frame(s.obj);
    EXPECT_TRUE(s.obj.isAwake()) << s.name;
    EXPECT_FALSE(s.obj.isSleep()) << s.name;
    EXPECT_EQ(s.obj.getEnergy(), s.energy - 1) << s.name;
    EXPECT_EQ(s.obj.getActFrame(), vexmire::STUN_FRAME) << s.name;
    for (int after = 1; after <= 4; ++after) {
      // The stun is read before each frame, so it must hold on entry to all four and be over after
      // the fourth, although that fourth frame still shows the stun picture and does not move.
      EXPECT_TRUE(s.obj.isStunned()) << s.name << " frame " << after;
      frame(s.obj);
      EXPECT_EQ(s.obj.worldX, 200) << s.name << " frame " << after;
      EXPECT_EQ(s.obj.getActFrame(), vexmire::STUN_FRAME) << s.name;
    }
    EXPECT_FALSE(s.obj.isStunned()) << s.name;
    frame(s.obj);
    // The hero is far to the right: it closes in.
    EXPECT_EQ(s.obj.worldX, 201) << s.name;
  }
}

TEST_F(Vexmire, HoversAboveTheHeroAtADistanceAndDashesAcrossHimWhenClose) {
  struct hover_case {
    int ddx, ddy;  // the hero's place from the demon
    int dx, dy;
    bool dash;
  };
  // Across, 119 pixels is too close (step away), 130 to 150 is held and 151 is too far (step
  // closer). Downwards, 60 makes it rise, 61 to 130 is held and 131 makes it sink. With the hero
  // at +151, +131 the demon therefore goes from 1000, 1000 to 1001, 1003.
  const hover_case cases[] = {
      {50, 0, -1, -3, false},     {-50, 0, 1, -3, false},   // backs away, rises
      {119, 60, -1, -3, false},   {130, 61, 0, 0, false},   // edges of both bands
      {150, 130, 0, 0, false},    {151, 131, 1, 3, false},  // closes in, sinks
      {-200, -200, -1, 3, false},                           // far below the hero it still sinks
      {17, 0, 3, -3, true},       {-10, 30, -3, -3, true},  // rushes across him
  };
  for (subject s : both())
    for (const hover_case& c : cases) {
      awaken(s.obj, 1000, 1000, 1000 + c.ddx, 1000 + c.ddy);
      frame(s.obj);
      const char* what = s.name;
      EXPECT_EQ(s.obj.getDX(), c.dx) << what << " hero at " << c.ddx << ", " << c.ddy;
      EXPECT_EQ(s.obj.getDY(), c.dy) << what << " hero at " << c.ddx << ", " << c.ddy;
      EXPECT_EQ(s.obj.isDashing(), c.dash) << what << " hero at " << c.ddx << ", " << c.ddy;
      EXPECT_EQ(s.obj.worldX, 1000 + c.dx) << what;
      EXPECT_EQ(s.obj.worldY, 1000 + c.dy) << what;
      EXPECT_EQ(s.obj.getFlip(), c.ddx < 0) << what << " faces the hero";
    }
}

TEST_F(Vexmire, ADashKeepsItsStepsUntilMoreThan140PixelsPastTheHero) {
  for (subject s : both()) {
    awaken(s.obj, 1000, 1000, 1010, 1000);
    int frames = 0;
    do {
      frame(s.obj);
      ASSERT_EQ(s.obj.getDX(), 3) << s.name;
      ASSERT_EQ(s.obj.getDY(), -3) << s.name;
    } while (s.obj.isDashing() && ++frames < 200);
    // The dash is judged by the place before the step, so the last step of 3 is taken off again.
    // From 1000 with the hero at 1010, x = 1150 is exactly 140 past him and the dash goes on; x =
    // 1153 is 143 past, and the step from there is the last.
    const int past = s.obj.worldX - 3 - heroX;
    EXPECT_GT(past, 140) << s.name;
    EXPECT_LE(past, 143) << s.name;
  }
}

TEST_F(Vexmire, ItsDashClockSendsItAtTheHeroAndFiringsDuringAnAttackAreLost) {
  for (subject s : both())
    for (int side : {-1, 1}) {
      // At 130 pixels the demon would hover without moving sideways, so a dash from here can only
      // come from its clock.
      awaken(s.obj, 1000, 1000, 1000 + side * 130, 1000);
      fireNext(s.obj, vexmire::DASH_TIMER);
      frame(s.obj);
      EXPECT_TRUE(s.obj.isDashing()) << s.name;
      EXPECT_EQ(s.obj.getDX(), 3 * side) << s.name;
      // The dive clock opening during the dash is not remembered for later.
      mute(s.obj, vexmire::DASH_TIMER);
      fireNext(s.obj, vexmire::DIVE_TIMER);
      frame(s.obj);
      mute(s.obj, vexmire::DIVE_TIMER);
      EXPECT_FALSE(s.obj.isDiving()) << s.name;
      while (s.obj.isDashing()) frame(s.obj);
      // One frame beyond the dash, because a remembered firing would start its dive only now.
      frame(s.obj);
      EXPECT_FALSE(s.obj.isDiving()) << s.name;
    }
}

TEST_F(Vexmire, TheDiveStepOfEachKind) {
  struct dive_case {
    bool king;
    int x, y, hx, hy;
    int dx, dy;
  };
  // The ratio is a whole-number division and the sign across comes from the hero's side. From 200,
  // 200 with the hero at 500, 300: 500 / 200 = 2 gives 2 * 2 + 2 = 6, and 300 / 200 = 1 gives 4.
  // With the hero at 100, 180 both ratios are 0, so the step is -2 across and still 2 down, though
  // he is higher. On a diagonal the king's 6 pixels split into 4.24 each way, kept as 4.
  const dive_case cases[] = {
      // The red vexmire: twice the ratio of the hero's coordinate to its own, plus 2.
      {false, 200, 200, 500, 300, 6, 4},
      {false, 200, 200, 650, 450, 8, 6},
      {false, 400, 200, 380, 300, -2, 4},
      {false, 200, 200, 100, 180, -2, 2},
      // At coordinate 0 there is no ratio: the smallest step.
      {false, 0, 200, 40, 300, 2, 4},
      {false, 300, 0, 340, 40, 4, 2},
      // The king: straight at the hero, 6 pixels long.
      {true, 200, 200, 300, 200, 6, 0},
      {true, 200, 200, 200, 400, 0, 6},
      {true, 200, 200, 100, 300, -4, 4},
      {true, 200, 200, 260, 260, 4, 4},
  };
  for (const dive_case& c : cases) {
    // The cast gives both arms of the choice the common type vexmire, so that e can refer to
    // either demon.
    vexmire& e = c.king ? static_cast<vexmire&>(*rk) : *rv;
    awaken(e, c.x, c.y, c.hx, c.hy);
    fireNext(e, vexmire::DIVE_TIMER);
    frame(e);
    EXPECT_EQ(e.getDX(), c.dx) << (c.king ? "king" : "red vexmire") << " at " << c.x << ", " << c.y;
    EXPECT_EQ(e.getDY(), c.dy) << (c.king ? "king" : "red vexmire") << " at " << c.x << ", " << c.y;
    EXPECT_EQ(e.worldX, c.x + c.dx);
    EXPECT_EQ(e.worldY, c.y + c.dy);
  }
}

TEST_F(Vexmire, ADiveEndsOnceTheDemonHasPassedBelowTheHero) {
  struct end_case {
    vexmire& obj;
    const char* name;
    int depth;  // how far below the hero's anchor the dive ends
  };
  const end_case cases[] = {{*rv, "red vexmire", 0}, {*rk, "king", 16}};
  for (const end_case& c : cases) {
    awaken(c.obj, 200, 200, 260, 300);
    fireNext(c.obj, vexmire::DIVE_TIMER);
    frame(c.obj);
    mute(c.obj, vexmire::DIVE_TIMER);
    const int dy = c.obj.getDY();
    int frames = 0;
    // Each frame looks at where the demon stood before its step.
    while (c.obj.isDiving() && frames++ < 200) {
      frame(c.obj);
      EXPECT_EQ(c.obj.getDY(), dy) << c.name;
      if (c.obj.isDiving()) {
        EXPECT_LE(c.obj.worldY - dy, heroY + c.depth) << c.name;
      }
    }
    // The red vexmire dives here with a step of 4 down (300 / 200 = 1, doubled, plus 2). A step
    // that begins at y = 300, level with the hero, does not end the dive; the one that begins at
    // 304 does. A dive that never started also fails here.
    EXPECT_GT(c.obj.worldY - dy, heroY + c.depth) << c.name;
  }
}

TEST_F(Vexmire, DiesOnItsLastEnergyPaysOnceAndHangsInItsLastFrame) {
  for (subject s : both()) {
    place(s.obj, 200, 200, 230, 200);
    int paid = 0;
    for (int strike = 1; strike <= s.energy; ++strike) {
      // This frame handles the strike of the round before, so the killing strike is still
      // unhandled when the loop ends and needs the frame after it.
      frame(s.obj);
      ASSERT_TRUE(s.obj.isHittable()) << s.name << " strike " << strike;
      s.obj.setHitted(true);
      const int points = s.obj.getScore();
      EXPECT_EQ(points, strike == s.energy ? s.points : 0) << s.name << " strike " << strike;
      paid += points;
    }
    EXPECT_EQ(paid, s.points) << s.name;
    frame(s.obj);
    ASSERT_TRUE(s.obj.isDying()) << s.name;
    const int x = s.obj.worldX, y = s.obj.worldY;
    int frames = 0;
    while (!s.obj.isDone() && frames++ < 200) frame(s.obj);
    EXPECT_EQ(s.obj.getActFrame(), vexmire::DEAD_FRAME) << s.name;
    play(s.obj, 50);
    EXPECT_TRUE(s.obj.isActive()) << s.name;
    EXPECT_EQ(s.obj.worldX, x) << s.name;
    EXPECT_EQ(s.obj.worldY, y) << s.name;
    EXPECT_EQ(s.obj.getActFrame(), vexmire::DEAD_FRAME) << s.name;
    EXPECT_FALSE(s.obj.canHit()) << s.name;
    EXPECT_FALSE(s.obj.isHittable()) << s.name;
  }
}

TEST_F(Vexmire, TheKingPlacesTheExitKeyAboveWhereHisDeathEnds) {
  rk->setExitKeyP(item.get());
  place(*rk, 300, 250, 900, 250);
  rk->resetObj(true);
  frame(*rk);
  // He wakes from the first strike and drifts towards the hero while he is struck.
  for (int strike = 0; strike < 12; ++strike) {
    rk->setHitted(true);
    frame(*rk);
  }
  ASSERT_TRUE(rk->isDying());
  // The key must stay inactive as long as the demon is dying, and the very frame that ends the
  // death has to place it.
  while (rk->isDying()) {
    EXPECT_FALSE(item->isActive()) << "the key before frame " << rk->getActFrame();
    frame(*rk);
  }
  EXPECT_TRUE(item->isActive());
  EXPECT_EQ(item->getType(), bonus::EXIT_KEY);
  EXPECT_EQ(*item->getPosXP(), rk->worldX);
  EXPECT_EQ(*item->getPosYP(), rk->worldY - 10);
  // A reset does not place it again.
  item->resetObj(false, bonus::NOTHING);
  rk->resetObj(true);
  play(*rk, 30);
  EXPECT_FALSE(item->isActive());
}

TEST_F(Vexmire, TakesAVaseOnlyAsleepAndOffScreenAndDropsItOnTheKillingStrike) {
  // Stops at the first offer that is taken and tells whether there was one among the n.
  auto offers = [&](int n) {
    for (int i = 0; i < n && !rv->getHaveVase(); ++i) rv->attachVase(item.get());
    return rv->getHaveVase();
  };
  place(*rv, 200, 200, 2000, 200);
  frame(*rv);
  EXPECT_FALSE(offers(20000)) << "asleep on screen";
  // Moving the scroll puts the demon off screen without moving it or the hero, so it is still
  // asleep for the second round of offers.
  scrollX = 1000;
  frame(*rv);
  ASSERT_TRUE(offers(20000)) << "asleep off screen";
  EXPECT_TRUE(item->isAttached());
  EXPECT_EQ(item->getType(), bonus::VASE);
  for (int strike = 1; strike <= 5; ++strike) {
    rv->setHitted(true);
    rv->getScore();
    // Read before the frame, so it shows that the vase comes loose in getScore and not when the
    // strike is handled.
    EXPECT_EQ(item->isAttached(), strike < 5) << "strike " << strike;
    frame(*rv);
  }
  EXPECT_FALSE(rv->getHaveVase());
  // Awake, off screen: no more vases.
  item->resetObj(false, bonus::NOTHING);
  place(*rv, 200, 200, 2000, 200);
  rv->setHitted(true);
  frame(*rv);
  EXPECT_FALSE(offers(20000)) << "awake off screen";
}

}  // namespace
