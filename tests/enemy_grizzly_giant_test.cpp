/*
 * Puts a fire_grizzly and a giant through the same tests as big_walker objects: pace, turning,
 * shooting, being stunned and dying, with their differences kept in walker_case. Most tests take
 * the pair from both(), or from eachFresh() where the frame counts need clocks that start anew.
 * startAt() must come before any frame, and a test then moves the hero by writing heroX, whose
 * address each walker was given. The last test adds a second giant, because only the prototype
 * giant climbs to higher ground.
 */
#include <allegro.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/base/globals.h"
#include "enemies/fire_grizzly.h"
#include "enemies/giant.h"
#include "enemy_play.h"
#include "support/harness.h"

namespace {

// What tells the two big walkers apart, as seen from outside.
struct walker_case {
  const char* name;
  // An attack shows attackFrame and the picture after it. Deaths run from firstDeathFrame up to
  // but not including deathEndFrame: 8 to 14 for the grizzly, 6 to 11 for the giant.
  int attackFrame, firstDeathFrame, deathEndFrame;
  // Energy is the number of strikes it takes to kill; points is what all of them pay together.
  int energy, points;
};
const walker_case GRIZZLY = {"fire grizzly", 6, 8, 15, 20, 500};
const walker_case GIANT = {"giant", 25, 6, 12, 16, 400};

class BigWalker : public HeadlessTest {
 protected:
  static constexpr int FLOOR = enemy_stage::FLOOR_Y, LEDGE = enemy_stage::UPPER_Y;
  static constexpr int MIN_X = 800, MAX_X = 1200;

  void SetUp() override {
    HeadlessTest::SetUp();
    writeSolidSheet("fire_grizzly.bmp", sheets::FIRE_GRIZZLY.grid);
    writeSolidSheet("giant.bmp", sheets::GIANT.grid);
    // A ledge one row above the floor from x 1600 on.
    for (int c = 50; c < enemy_stage::COLS; ++c) stage.upper.push_back(c);
    // The ledge has to be listed before this call, which makes the layer the walkers stand on.
    layer = stage.load();
    build();
  }
  // Fresh objects: their clocks start again.
  void build() {
    grizzly = std::make_unique<fire_grizzly>("fire_grizzly.bmp", 0, 0, VSCR, 0, nullptr);
    bigGiant = std::make_unique<giant>("giant.bmp", 0, 0, VSCR, 0, nullptr);
    // Built from bigGiant, so it has to come after it.
    otherGiant = std::make_unique<giant>("", 0, 0, VSCR, 1, bigGiant.get());
    for (big_walker* w : {static_cast<big_walker*>(grizzly.get()), static_cast<big_walker*>(bigGiant.get()),
                          static_cast<big_walker*>(otherGiant.get())}) {
      w->setPlatformMap(layer.get());
      w->setCtrlXP(&heroX);
      w->setCtrlYP(&heroY);
      // The limits are set anew with every build, so a test that widens them does not affect the
      // next object.
      w->setMinX(MIN_X);
      w->setMaxX(MAX_X);
    }
  }
  // Holds references, so a subject must not be used after the next build(), which replaces the
  // walkers.
  struct subject {
    const walker_case& kind;
    big_walker& obj;
  };
  std::vector<subject> both() { return {{GRIZZLY, *grizzly}, {GIANT, *bigGiant}}; }
  // Each kind built afresh, its clocks at their start: f(subject).
  template <class F>
  void eachFresh(F f) {
    for (std::size_t k = 0; k < 2; ++k) {
      build();
      // both() is called after build() so that its references lead to the new walkers; k picks the
      // grizzly for 0 and the giant for 1.
      f(both()[k]);
    }
  }
  // Switched on at (x, FLOOR), facing left.
  void startAt(big_walker& w, int x) {
    w.setStartX(x);
    w.setStartY(FLOOR);
    // Switched on last, when its start is already set.
    w.resetObj(true);
  }
  // The view follows the walker, not the hero, so it stays on screen however far away he is.
  static void frame(big_walker& w) { playFrame(w, w.getWorldX() - 192, w.getWorldY() - 150); }
  static int strike(big_walker& w) {
    w.setHitted(true);
    // The pay is read between the strike and the frame that deals with it. The call therefore also
    // moves the walker on by one frame.
    const int pay = w.getScore();
    frame(w);
    return pay;
  }
  static int firedBullets(big_walker& w) {
    int n = 0;
    for (int i = 0; i < w.getNBullet(); ++i) n += w.getBullet(i)->isFired();
    return n;
  }
  // Runs until the shot clock starts an attack; false if none within `limit` frames.
  static bool untilAttacking(big_walker& w, int limit) {
    // The state is checked before each frame, so a walker that already attacks is not moved on and
    // stands in its first attack frame.
    for (int i = 0; i < limit && !w.isAttacking(); ++i) frame(w);
    return w.isAttacking();
  }
  // At x 1000 with the hero far to its left and no limit that side, until it attacks.
  bool attackingLeft(big_walker& w) {
    // Without this it would turn back at x 800.
    w.setMinX(-100000);
    startAt(w, 1000);
    heroX = 0;
    return untilAttacking(w, 250);
  }

  harness::TempDir dir;
  enemy_stage stage;
  std::unique_ptr<::map> layer;
  std::unique_ptr<fire_grizzly> grizzly;
  std::unique_ptr<giant> bigGiant, otherGiant;
  int heroX = 5000, heroY = FLOOR;
};

TEST_F(BigWalker, WalksSlowlyWhileTheHeroIsAwayAndAtFullPaceNearHim) {
  struct pace_case {
    const char* what;
    int heroOffset;  // from the walker, which walks left toward him
    int pixels;      // in 30 frames
  };
  // In 30 frames it makes 10 pixels when he is away, one every third frame, and 30 when he is
  // near. It ends 110 from the near hero, still short of him.
  const pace_case cases[] = {{"hero away", -400, 10}, {"hero near", -140, 30}};
  for (const pace_case& c : cases)
    eachFresh([&](subject s) {
      startAt(s.obj, 1000);
      heroX = 1000 + c.heroOffset;
      for (int i = 0; i < 30; ++i) frame(s.obj);
      EXPECT_EQ(1000 - s.obj.getWorldX(), c.pixels) << s.kind.name << ", " << c.what;
    });
}

TEST_F(BigWalker, PacesItsStretchAndTurnsBackBeyondItsLimits) {
  heroX = 9000;
  for (subject s : both()) {
    startAt(s.obj, 1000);
    bool leftEnd = false, rightEnd = false;
    for (int i = 0; i < 6000; ++i) {
      frame(s.obj);
      leftEnd |= s.obj.getWorldX() < MIN_X;
      rightEnd |= s.obj.getWorldX() > MAX_X;
      // It may step one pixel past a limit before it turns, so x stays between 799 and 1201, and
      // both ends must be reached.
      ASSERT_GE(s.obj.getWorldX(), MIN_X - 1) << s.kind.name;
      ASSERT_LE(s.obj.getWorldX(), MAX_X + 1) << s.kind.name;
    }
    EXPECT_TRUE(leftEnd && rightEnd) << s.kind.name;
  }
}

TEST_F(BigWalker, TurnsTowardTheHeroOnlyAwayFromHimAndFromItsLimits) {
  struct turn_case {
    const char* what;
    int x;
    bool facesLeft;  // before the frame
    int heroX;
    bool turnsToLeft;  // after the frame
  };
  // It turns to a near hero 100 pixels away but not to one 30 away, nor when it stands 60 from a
  // limit. Beyond a limit it turns back inside even if the hero is on the other side.
  const turn_case cases[] = {
      {"near hero 100 to the right", 1000, true, 1100, false},
      {"near hero 30 to the right", 1000, true, 1030, true},
      {"near hero, 60 inside maxX", 1140, true, 1240, true},
      {"near hero 100 to the left", 1000, false, 900, true},
      {"near hero, 60 inside minX", 860, false, 760, false},
      {"beyond maxX, hero beyond it", 1210, false, 1300, true},
      {"beyond minX, hero beyond it", 790, true, 700, false},
      {"placed left of minX, hero away", 700, true, 5000, false},
  };
  for (const turn_case& c : cases)
    for (subject s : both()) {
      startAt(s.obj, c.x);
      // Set after startAt(), which leaves the walker facing left.
      s.obj.flip = c.facesLeft;
      heroX = c.heroX;
      frame(s.obj);
      EXPECT_EQ(s.obj.getFlip(), c.turnsToLeft) << s.kind.name << ", " << c.what;
    }
}

TEST_F(BigWalker, ShootsOnTheSecondAttackFrameOnlyWhileFacingTheHero) {
  struct shot_case {
    const char* what;
    int heroOffset;  // the walker faces left
    bool shoots;
  };
  const shot_case cases[] = {{"facing the hero", -1000, true}, {"facing away", 1000, false}};
  for (const shot_case& c : cases)
    eachFresh([&](subject s) {
      // Limits this wide never turn it, so it faces left for the whole test.
      s.obj.setMinX(-100000);
      s.obj.setMaxX(100000);
      startAt(s.obj, 1000);
      heroX = 1000 + c.heroOffset;
      EXPECT_EQ(untilAttacking(s.obj, 250), c.shoots) << s.kind.name << ", " << c.what;
      if (!c.shoots) {
        // Facing away, it must pass all 250 frames without an attack and without a bullet.
        EXPECT_EQ(firedBullets(s.obj), 0) << s.kind.name << ", " << c.what;
        return;
      }
      EXPECT_EQ(s.obj.getActFrame(), s.kind.attackFrame) << s.kind.name;
      EXPECT_EQ(firedBullets(s.obj), 0) << s.kind.name << ": not on the first attack frame";
      while (s.obj.getActFrame() == s.kind.attackFrame) frame(s.obj);
      EXPECT_EQ(s.obj.getActFrame(), s.kind.attackFrame + 1) << s.kind.name;
      EXPECT_EQ(firedBullets(s.obj), 1) << s.kind.name;
      EXPECT_LT(s.obj.getBullet(0)->getDX(), 0) << s.kind.name << ": at the hero";
      while (s.obj.isAttacking()) frame(s.obj);
      // The count is taken again after the attack to show that its end adds no second bullet.
      EXPECT_EQ(firedBullets(s.obj), 1) << s.kind.name << ": one shot per attack";
      EXPECT_EQ(s.obj.getActFrame(), 1) << s.kind.name;
    });
}

TEST_F(BigWalker, AnAttackWithAllBulletsInFlightFiresNothing) {
  eachFresh([&](subject s) {
    ASSERT_TRUE(attackingLeft(s.obj)) << s.kind.name;
    const int x = s.obj.getWorldX(), y = s.obj.getWorldY();
    // Aimed at a point with the same x and 100 higher, so each bullet flies straight up and keeps
    // its x.
    for (int i = 0; i < s.obj.getNBullet(); ++i) s.obj.getBullet(i)->shoot(x, y, x, y - 100, false);
    while (s.obj.isAttacking()) frame(s.obj);
    // Every bullet still on its way straight up.
    for (int i = 0; i < s.obj.getNBullet(); ++i) EXPECT_EQ(*s.obj.getBullet(i)->getPosXP(), x) << s.kind.name;
  });
}

TEST_F(BigWalker, AStrikeStunsItCancelsTheShotAndKeepsItAtFullPace) {
  eachFresh([&](subject s) {
    ASSERT_TRUE(attackingLeft(s.obj)) << s.kind.name;
    // The walker is still in its first attack frame and the shot comes with the second, so the
    // strike arrives just before it.
    strike(s.obj);
    EXPECT_TRUE(s.obj.isStunned()) << s.kind.name;
    EXPECT_EQ(s.obj.getActFrame(), 5) << s.kind.name;
    int frames = 0;
    // The limit of 100 frames turns an endless stun into a failed isWalking() below.
    while (s.obj.isStunned() && frames < 100) {
      frame(s.obj);
      ++frames;
      ASSERT_EQ(s.obj.getDX(), 0) << s.kind.name;
    }
    EXPECT_EQ(firedBullets(s.obj), 0) << s.kind.name << ": the strike cancelled the shot";
    EXPECT_TRUE(s.obj.isWalking()) << s.kind.name;
    // The hero is far away, yet it hurries.
    const int x = s.obj.getWorldX();
    for (int i = 0; i < 10; ++i) frame(s.obj);
    EXPECT_TRUE(s.obj.isNear()) << s.kind.name;
    // One pixel a frame is the pace for a near hero, though he stands at x 0; the slow pace would
    // make only 3 or 4.
    EXPECT_EQ(x - s.obj.getWorldX(), 10) << s.kind.name;
  });
}

TEST_F(BigWalker, DiesAfterItsStrikesAndLeavesRemainsThatPayNothing) {
  heroX = 9000;
  for (subject s : both()) {
    startAt(s.obj, 1000);
    int paid = 0;
    // The pay is added up over all strikes: 20 must bring 500 for the grizzly, 16 must bring 400
    // for the giant.
    for (int i = 0; i < s.kind.energy; ++i) paid += strike(s.obj);
    EXPECT_EQ(paid, s.kind.points) << s.kind.name;
    EXPECT_TRUE(s.obj.isDying()) << s.kind.name;
    int frames = 0;
    while (s.obj.isDying() && frames < 500) {
      EXPECT_GE(s.obj.getActFrame(), s.kind.firstDeathFrame) << s.kind.name;
      EXPECT_LT(s.obj.getActFrame(), s.kind.deathEndFrame) << s.kind.name;
      frame(s.obj);
      ++frames;
    }
    EXPECT_TRUE(s.obj.isDead()) << s.kind.name;
    const int x = s.obj.getWorldX();
    for (int i = 0; i < 100; ++i) frame(s.obj);
    EXPECT_EQ(s.obj.getWorldX(), x) << s.kind.name << ": the remains lie still";
    EXPECT_EQ(s.obj.getActFrame(), 0) << s.kind.name;
    // The remains stay active and can still be struck, which is why the pay of one more strike is
    // checked below.
    EXPECT_TRUE(s.obj.isActive() && s.obj.isHittable()) << s.kind.name;
    EXPECT_EQ(strike(s.obj), 0) << s.kind.name;
  }
}

TEST_F(BigWalker, ThePrototypeGiantAndEveryGrizzlyStandOnTheHighestGroundOtherGiantsKeepTheirHeight) {
  struct ground_case {
    const char* what;
    big_walker* obj;
    int y;
  };
  // All three start at floor height under the ledge, which begins at x 1600. Twenty steps from
  // 1700 go no further than 1680, so the ledge is above them throughout.
  const ground_case cases[] = {{"grizzly", grizzly.get(), LEDGE},
                               {"prototype giant", bigGiant.get(), LEDGE},
                               {"another giant", otherGiant.get(), FLOOR}};
  heroX = 1700;  // near: a step every frame
  for (const ground_case& c : cases) {
    c.obj->setMinX(0);
    c.obj->setMaxX(5000);
    startAt(*c.obj, 1700);
    for (int i = 0; i < 20; ++i) frame(*c.obj);
    EXPECT_EQ(c.obj->getWorldY(), c.y) << c.what;
  }
}

}  // namespace
