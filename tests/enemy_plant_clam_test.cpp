/*
 * Tests the plant and the clam through their common base, stationary_shooter, so that most cases
 * run over both with their own energy and pay. Two timers, the shot clocks, ask for shots; the
 * fixture keeps them shut and opens one for a chosen frame, which makes the moment of a shot
 * exact. From there the tests follow the opening frames, the bullet's course, the limit of three
 * bullets, and how strikes delay, cancel or restart shots. Each case begins with place(), which
 * resets the shooter, shuts the clocks and sets the hero.
 */
#include <gtest/gtest.h>

#include <vector>

#include "enemies/clam.h"
#include "enemies/plant_mk2.h"
#include "enemy_kind_fixture.h"

namespace {

// The plant and the clam are cut alike.
const sheet_layout SHOOTER_SHEET = sheets::PLANT.grid;
using shooter = stationary_shooter;

class Shooter : public KindTest {
 protected:
  void SetUp() override {
    KindTest::SetUp();
    p2 = make<plant_mk2>(SHOOTER_SHEET, 200, 100);
    cl = make<clam>(SHOOTER_SHEET, 200, 100);
  }
  // Pairs a shooter with what the tests expect of it: the strikes it takes and the points its
  // death pays. It refers to the fixture's object, so state carries over between cases until
  // place() resets it.
  struct subject {
    const char* name;
    shooter& obj;
    int energy, points;
  };
  std::vector<subject> both() { return {{"plant", *p2, 3, 200}, {"clam", *cl, 6, 300}}; }

  // Reset with both shot clocks shut and the hero at (hx, hy).
  void place(shooter& e, int hx, int hy) {
    e.resetObj(true);
    mute(e, shooter::FIRST_SHOT_TIMER);
    mute(e, shooter::SECOND_SHOT_TIMER);
    heroX = hx;
    heroY = hy;
  }
  // One frame in which the given shot clock opens.
  void shotFrame(shooter& e, int slot) {
    // Shutting the clock again right after the frame matters: with a tick of 0 it would reopen two
    // frames later and add a shot.
    fireNext(e, slot);
    frame(e);
    mute(e, slot);
  }
  static int inFlight(shooter& e) {
    int n = 0;
    // Bullet slots are reused, so the flag of each slot is asked instead of counting shots.
    for (int i = 0; i < e.getNBullet(); ++i) n += e.getBullet(i)->isFired() ? 1 : 0;
    return n;
  }

  std::unique_ptr<plant_mk2> p2;
  std::unique_ptr<clam> cl;
};

TEST_F(Shooter, EitherShotClockOpensItAndTheShotLeavesAtOnceFromTheAnchor) {
  for (subject s : both())
    for (int slot : {shooter::FIRST_SHOT_TIMER, shooter::SECOND_SHOT_TIMER}) {
      place(s.obj, 300, 93);
      frame(s.obj);
      shotFrame(s.obj, slot);
      EXPECT_EQ(s.obj.getActFrame(), shooter::FIRST_OPEN_FRAME) << s.name;
      ASSERT_EQ(inFlight(s.obj), 1) << s.name << " clock " << slot;
      bullet& b = *s.obj.getBullet(0);
      // The bullet is still exactly at the anchor because frame() moves bullets before the update
      // that fires this one.
      EXPECT_EQ(*b.getPosXP(), 200) << s.name;
      EXPECT_EQ(*b.getPosYP(), 100) << s.name;
      // Aimed 7 pixels below the hero's anchor: level with the shooter.
      EXPECT_EQ(b.getDX(), 3) << s.name;
      EXPECT_EQ(b.getDY(), 0) << s.name;
      // Records a frame number when it changes, so the list gives the order of the pictures and
      // not how long each stays.
      std::vector<int> shown = {s.obj.getActFrame()};
      for (int f = 0; f < 100 && s.obj.isOpening(); ++f) {
        frame(s.obj);
        if (s.obj.getActFrame() != shown.back()) shown.push_back(s.obj.getActFrame());
      }
      const std::vector<int> expected = {25, 26, 2};
      EXPECT_EQ(shown, expected) << s.name << " opens, then goes back into its idle loop";
      EXPECT_TRUE(s.obj.isIdleLoop()) << s.name;
      EXPECT_EQ(inFlight(s.obj), 1) << s.name;
    }
}

TEST_F(Shooter, ThePlantAimsFreelyAndTheClamAlwaysShootsTheWayItFaces) {
  struct aim_case {
    bool isClam, side;
    int hx, hy;
    int dx, dy;
  };
  // The aim point is 7 below the hero: with him at (300, -7) it is (300, 0), 100 right of and 100
  // above the shooter, hence (2, -2). The clam keeps the sign of dx its side gives. For a hero at
  // (100, 93), behind it, it still fires (3, 0), and for one straight above it uses dx 2 where the
  // plant would use 0.
  const aim_case cases[] = {
      {false, false, 100, 93, -3, 0}, {false, false, 200, 193, 0, 3}, {false, false, 300, -7, 2, -2},
      {true, false, 100, 93, 3, 0},   {true, true, 300, 93, -3, 0},   {true, false, 200, -100, 2, -3},
      {true, true, 200, 300, -2, 3},  {true, true, 100, -7, -2, -2},
  };
  for (const aim_case& c : cases) {
    shooter& e = c.isClam ? static_cast<shooter&>(*cl) : *p2;
    cl->setSide(c.side);
    place(e, c.hx, c.hy);
    frame(e);
    shotFrame(e, shooter::FIRST_SHOT_TIMER);
    ASSERT_EQ(inFlight(e), 1);
    EXPECT_EQ(e.getBullet(0)->getDX(), c.dx) << (c.isClam ? "clam" : "plant") << " hero at " << c.hx << ", " << c.hy;
    EXPECT_EQ(e.getBullet(0)->getDY(), c.dy) << (c.isClam ? "clam" : "plant") << " hero at " << c.hx << ", " << c.hy;
  }
}

TEST_F(Shooter, ThePlantTurnsToTheHeroAndTheClamKeepsItsSideThroughResets) {
  struct face_case {
    int hx;
    bool flip;
  };
  // The shooter stands at x 200, and a hero at exactly that x counts as being to the right.
  const face_case cases[] = {{199, true}, {200, false}, {201, false}};
  for (const face_case& c : cases) {
    place(*p2, c.hx, 100);
    EXPECT_TRUE(p2->getFlip()) << "a reset turns it left";
    frame(*p2);
    EXPECT_EQ(p2->getFlip(), c.flip) << "hero at " << c.hx;
  }
  // The hero is put on either side of the clam in turn, and neither the reset nor five frames of
  // play may turn it.
  for (bool side : {false, true}) {
    cl->setSide(side);
    for (int hx : {0, 400}) {
      place(*cl, hx, 100);
      play(*cl, 5);
      EXPECT_EQ(cl->getFlip(), side) << "hero at " << hx;
    }
  }
}

TEST_F(Shooter, WithAllThreeBulletsInFlightItOpensWithoutFiringAndTheShotIsLost) {
  for (subject s : both()) {
    place(s.obj, 380, 93);
    // Shots one to three fill the slots; the fourth finds none free, yet the opening still starts
    // over.
    for (int shot = 1; shot <= 4; ++shot) {
      shotFrame(s.obj, shooter::FIRST_SHOT_TIMER);
      EXPECT_EQ(s.obj.getActFrame(), shooter::FIRST_OPEN_FRAME) << s.name << " shot " << shot;
      EXPECT_EQ(inFlight(s.obj), shot < 3 ? shot : 3) << s.name << " shot " << shot;
    }
    // The fourth shot is dropped and not kept waiting, so it cannot leave later when a slot comes
    // free.
    EXPECT_FALSE(s.obj.isShotPending()) << s.name;
    // Once the first has left the screen the next shot takes its place.
    int frames = 0;
    while (s.obj.getBullet(0)->isFired() && frames++ < 500) frame(s.obj);
    // The three shots left in successive frames, so the other two are still on their way when slot
    // 0 empties.
    EXPECT_EQ(inFlight(s.obj), 2) << s.name;
    shotFrame(s.obj, shooter::FIRST_SHOT_TIMER);
    EXPECT_TRUE(s.obj.getBullet(0)->isFired()) << s.name;
  }
}

TEST_F(Shooter, AStrikeDelaysAShotAndTheKillingStrikeCancelsIt) {
  for (subject s : both()) {
    place(s.obj, 300, 93);
    frame(s.obj);
    s.obj.setHitted(true);
    // Strike and shot fall in the same frame: the strike is handled and the shot stays pending.
    shotFrame(s.obj, shooter::FIRST_SHOT_TIMER);
    EXPECT_EQ(inFlight(s.obj), 0) << s.name;
    EXPECT_TRUE(s.obj.isShotPending()) << s.name;
    frame(s.obj);
    EXPECT_EQ(inFlight(s.obj), 1) << s.name << " fired in the next frame without a strike";
    // Brings the energy down to 1. The plant starts with 3, lost one above and loses one here; the
    // clam starts with 6 and loses four here.
    for (int strike = 2; strike < s.energy; ++strike) {
      s.obj.setHitted(true);
      frame(s.obj);
    }
    ASSERT_EQ(s.obj.getEnergy(), 1) << s.name;
    s.obj.setHitted(true);
    shotFrame(s.obj, shooter::SECOND_SHOT_TIMER);
    EXPECT_TRUE(s.obj.isDying()) << s.name;
    // 200 frames also let the earlier bullet leave the screen, so a bullet found now could only
    // come from the cancelled shot.
    play(s.obj, 200);
    EXPECT_EQ(inFlight(s.obj), 0) << s.name << " a shot pending at the death";
    EXPECT_FALSE(s.obj.isShotPending()) << s.name;
  }
}

TEST_F(Shooter, BothClocksAtOnceGiveOneShot) {
  // Both requests are taken in one update and merge into a single shot.
  for (subject s : both()) {
    place(s.obj, 300, 93);
    fireNext(s.obj, shooter::FIRST_SHOT_TIMER);
    fireNext(s.obj, shooter::SECOND_SHOT_TIMER);
    frame(s.obj);
    EXPECT_EQ(inFlight(s.obj), 1) << s.name;
  }
}

TEST_F(Shooter, TheSecondClockAndEveryStrikeRestartTheFirstClock) {
  enum event { NOTHING, SECOND_CLOCK, STRIKE };
  struct restart_case {
    const char* name;
    event atFrame5;
    std::vector<int> shots;  // frames, counted from the reset, in which a shot leaves
  };
  // The first clock opens on frame 11 unless something at frame 5 restarts it.
  const restart_case cases[] = {
      {"nothing", NOTHING, {11}}, {"the second clock", SECOND_CLOCK, {5, 16}}, {"a strike", STRIKE, {16}}};
  for (subject s : both())
    for (const restart_case& c : cases) {
      place(s.obj, 380, 93);
      // A clock opens one frame after its tick has run out, here on frame 11. Restarted in frame 5
      // it needs 11 more, so it opens on 5 + 11 = 16.
      s.obj.timers[shooter::FIRST_SHOT_TIMER].setTick(10);
      std::vector<int> shots;
      for (int f = 1; f <= 20; ++f) {
        if (f == 5 && c.atFrame5 == SECOND_CLOCK) fireNext(s.obj, shooter::SECOND_SHOT_TIMER);
        if (f == 5 && c.atFrame5 == STRIKE) s.obj.setHitted(true);
        // Comparing the counts around the frame shows a new shot, provided that no bullet leaves
        // the screen in that same frame.
        const int before = inFlight(s.obj);
        frame(s.obj);
        // Keeps the second clock to its single opening in frame 5.
        mute(s.obj, shooter::SECOND_SHOT_TIMER);
        if (inFlight(s.obj) > before) shots.push_back(f);
      }
      EXPECT_EQ(shots, c.shots) << s.name << " after " << c.name;
    }
}

TEST_F(Shooter, DiesAfterItsStrikesPayingOnceAndLeavesRemainsThatStopWeapons) {
  for (subject s : both()) {
    place(s.obj, 380, 93);
    frame(s.obj);
    shotFrame(s.obj, shooter::FIRST_SHOT_TIMER);
    int paid = 0;
    for (int strike = 1; strike <= s.energy; ++strike) {
      s.obj.setHitted(true);
      // Asked before the frame handles the strike. The sum over all strikes equals the points
      // once, so the earlier strikes pay nothing.
      paid += s.obj.getScore();
      frame(s.obj);
    }
    EXPECT_EQ(paid, s.points) << s.name;
    EXPECT_TRUE(s.obj.isDying()) << s.name;
    EXPECT_EQ(s.obj.getActFrame(), shooter::FIRST_DEATH_FRAME) << s.name;
    const int x = *s.obj.getBullet(0)->getPosXP();
    int frames = 0;
    while (!s.obj.isDead() && frames++ < 500) frame(s.obj);
    EXPECT_EQ(s.obj.getActFrame(), shooter::REMAINS_FRAME) << s.name;
    // One more frame places and draws the remains before their contact flags are read.
    frame(s.obj);
    EXPECT_FALSE(s.obj.canHit()) << s.name;
    EXPECT_TRUE(s.obj.isHittable()) << s.name;
    EXPECT_GT(*s.obj.getBullet(0)->getPosXP(), x) << s.name << " its shot flies on";
    s.obj.setHitted(true);
    EXPECT_EQ(s.obj.getScore(), 0) << s.name;
    play(s.obj, 20);
    EXPECT_EQ(s.obj.getActFrame(), shooter::REMAINS_FRAME) << s.name;
    s.obj.resetObj(true);
    EXPECT_EQ(s.obj.getActFrame(), shooter::FIRST_IDLE_FRAME) << s.name;
    EXPECT_EQ(s.obj.getEnergy(), s.energy) << s.name;
    EXPECT_EQ(inFlight(s.obj), 0) << s.name << " a reset clears the shots";
  }
}

TEST_F(Shooter, ContactFlagsFollowTheFrame) {
  struct flag_case {
    int frame;
    bool harmful, hittable;
  };
  // The rows take the edges of each run: 1 to 4 and 25 to 26 hurt and can be struck, 5 to 24 and
  // 27 do neither, and 0 can be struck without hurting.
  const flag_case cases[] = {{0, false, true},  {1, true, true},    {4, true, true},
                             {5, false, false}, {10, false, false}, {24, false, false},
                             {25, true, true},  {26, true, true},   {27, false, false}};
  for (subject s : both())
    for (const flag_case& c : cases) {
      // The frame is set by hand and then placed and drawn without an update, which could move the
      // animation on.
      s.obj.actFrame = c.frame;
      s.obj.place(0, 0);
      s.obj.drawSprite(0, 0);
      EXPECT_EQ(s.obj.canHit(), c.harmful) << s.name << " frame " << c.frame;
      EXPECT_EQ(s.obj.isHittable(), c.hittable) << s.name << " frame " << c.frame;
    }
}

}  // namespace
