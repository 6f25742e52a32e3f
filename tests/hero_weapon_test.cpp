// The hero's thrown weapons: pool bands, flight per kind, fire bombs, strikes and the floor
// strike, on a flat stage whose floor surface is at y 192.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/base/globals.h"
#include "hero/weapon.h"
#include "small_worlds.h"
#include "support/harness.h"

namespace {

// The top of row 6 in cells of 32 pixels: 6 * 32.
const int FLOOR = 192;

// Slots are created from one prototype that loads the sheet, and they point to it, to the stage
// and to heroX and heroY. The pool is declared after the prototype and the stage, so it is
// destroyed before them.
class Weapons : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    small_worlds::writeSheet("weapon.bmp", sheets::WEAPON.grid);
    stage = small_worlds::flatStage(40, 7, {6});
    prototype = std::make_unique<weapon>("weapon.bmp", VSCR, 0, nullptr);
  }

  // A pool slot holding `kind`, as the hero sets it up.
  weapon& slot(int index, int kind, bool powered) {
    // Every call makes a separate weapon, even for an index used before. The pool holds pointers,
    // so references returned earlier stay valid when the vector grows.
    auto w = std::make_unique<weapon>("", VSCR, 1, prototype.get());
    w->setIndex(index);
    w->setActWeapon(kind, powered);
    w->setPlatformMap(stage.get());
    w->setPlayerXP(&heroX);
    w->setPlayerYP(&heroY);
    pool.push_back(std::move(w));
    return *pool.back();
  }
  // One frame as the loop runs it: drawn first, then moved.
  static void frame(weapon& w) {
    w.place(0, 0);
    w.drawSprite(0, 0);
    w.timeSprite();
    w.animSprite();
  }
  static int x(weapon& w) { return *w.getPosXP(); }
  static int y(weapon& w) { return *w.getPosYP(); }

  harness::TempDir dir;
  std::unique_ptr<map> stage;
  std::unique_ptr<weapon> prototype;
  std::vector<std::unique_ptr<weapon>> pool;
  int heroX = 100, heroY = 100;
};

TEST_F(Weapons, TheBandsOfAllKindsShareOutThePoolWithoutOverlapAndHoldWholeVolleys) {
  weapon& w = slot(0, 0, false);
  // Records which band claimed each slot, as kind * 2 + powered: kind 3 powered is 7, and -1 is a
  // free slot.
  std::vector<int> owner(weapon::POOL_SIZE, -1);
  for (int kind = 0; kind < weapon::KINDS; ++kind)
    for (bool powered : {false, true}) {
      // setActWeapon() also selects the kind, so getMulti() has to be read after it.
      const int slots = w.setActWeapon(kind, powered), first = w.minIndex(kind, powered);
      const int multi = w.getMulti();
      SCOPED_TRACE(testing::Message() << "kind " << kind << " powered " << powered);
      ASSERT_GE(first, 0);
      // Has to stop the test, because the loop below indexes `owner` with these bounds.
      ASSERT_LE(first + slots, weapon::POOL_SIZE);
      // A kind may report 0 here, which must not become a divisor.
      if (multi > 0) {
        EXPECT_EQ(slots % multi, 0);
      }
      for (int i = first; i < first + slots; ++i) {
        EXPECT_EQ(owner[i], -1) << "slot " << i << " already belongs to band " << owner[i];
        owner[i] = kind * 2 + powered;
      }
    }
  // With the overlap check above, this proves that each slot belongs to exactly one band.
  for (int i = 0; i < weapon::POOL_SIZE; ++i) EXPECT_NE(owner[i], -1) << "slot " << i << " unused";
}

TEST_F(Weapons, EachKindStartsWithItsPictureFliesItsCourseAndTakesItsStrikes) {
  enum { F = weapon::FORWARD, U = weapon::UPWARD, D = weapon::DOWNWARD };
  struct throw_case {
    int kind;
    bool powered;
    int index, dir;
    bool left;
    int frame, dx, dy, strikes;
  } cases[] = {
      {0, false, 0, F, false, 1, 6, 0, 1},   {0, true, 2, F, true, 45, -7, 0, 2},
      {0, false, 1, U, false, 2, 0, -6, 1},  {0, false, 1, D, false, 3, 0, 6, 1},
      {1, false, 5, F, false, 4, 8, 0, 1},   {1, true, 9, U, false, 33, 0, -10, 1},
      {2, false, 13, F, false, 7, 6, -3, 4}, {2, true, 14, U, true, 8, 3, -6, 4},
      {3, false, 16, F, false, 15, 0, 0, 2}, {3, true, 17, F, false, 15, 0, 0, 6},
      {3, true, 18, F, true, 36, -6, 0, 1},  {4, false, 21, F, false, 29, 6, -1, 1},
      {4, false, 22, F, false, 20, 6, 0, 1}, {4, true, 26, F, false, 54, 8, -3, 1},
      {4, true, 27, F, false, 70, 8, 0, 1},  {4, true, 25, D, true, 56, 1, 8, 1},
  };
  for (const throw_case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " slot " << c.index);
    weapon& w = slot(c.index, c.kind, c.powered);
    w.shoot(150, 100, c.left, c.dir, 1, false, c.dir == U, c.dir == D, c.powered);
    EXPECT_EQ(w.getActFrame(), c.frame);
    // The first frame is left out of the measurement; the move is the difference across the
    // second. The first case, a plain forward throw in slot 0, must show frame 1 and move by (6,
    // 0).
    frame(w);
    const int x0 = x(w), y0 = y(w);
    frame(w);
    EXPECT_EQ(x(w) - x0, c.dx);
    EXPECT_EQ(y(w) - y0, c.dy);
    int strikes = 0;
    // Counts how many soft strikes the projectile takes before it ends. The limit of 10 makes one
    // that never ends fail the comparison instead of hanging the test.
    while (w.isFired() && strikes < 10) {
      w.hitSoft();
      ++strikes;
    }
    EXPECT_EQ(strikes, c.strikes);
  }
}

TEST_F(Weapons, AProjectileCannotHitInTheFrameOfItsThrowNorTwiceWhileFlying) {
  weapon& w = slot(0, 0, false);
  w.shoot(150, 100, false, weapon::FORWARD, 1, false, false, false, false);
  EXPECT_FALSE(w.canHit());
  frame(w);
  EXPECT_TRUE(w.canHit());
  const int x0 = x(w);
  // Everything about this second throw differs from the first: place, side and direction. Had it
  // been accepted, x would not end exactly 6 pixels to the right of x0.
  w.shoot(300, 50, true, weapon::UPWARD, 1, false, true, false, false);
  frame(w);
  EXPECT_EQ(x(w), x0 + 6) << "a throw while in flight is ignored";
}

TEST_F(Weapons, AHardStrikeEndsEveryProjectileButTheSwungBlade) {
  struct hard_case {
    int kind;
    bool powered;
    int index;
    bool survives;
  } cases[] = {
      {0, false, 0, false}, {2, false, 13, false}, {3, false, 16, true}, {3, true, 18, false}, {5, false, 34, false}};
  // Slots 16 and 18 are both kind 3, yet only 16 survives: 18 is the powered one that flies off by
  // itself. The survivor stays fired but can no longer hit.
  for (const hard_case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " slot " << c.index);
    weapon& w = slot(c.index, c.kind, c.powered);
    w.shoot(150, 100, false, weapon::FORWARD, 1, false, false, false, c.powered);
    frame(w);
    w.hitHard();
    EXPECT_EQ(w.isFired(), c.survives);
    EXPECT_FALSE(w.canHit()) << "a struck projectile strikes no more";
  }
}

TEST_F(Weapons, TheBladeIsDrawnBesideTheHeroAndMirroredWhenHeFacesLeft) {
  weapon& right = slot(16, 3, false);
  weapon& left = slot(16, 3, false);
  right.shoot(150, 100, false, weapon::FORWARD, 1, false, false, false, false);
  left.shoot(150, 100, true, weapon::FORWARD, 1, false, false, false, false);
  right.place(0, 0);
  right.drawSprite(0, 0);
  left.place(0, 0);
  left.drawSprite(0, 0);
  // The blade takes its place from the hero and not from the point given to shoot(): 100 - 9 = 91
  // facing right and 109 facing left, although both were thrown at 150.
  EXPECT_EQ(right.getX(), heroX - 9);
  EXPECT_EQ(left.getX(), heroX + 9);
  EXPECT_EQ(right.getY(), heroY - 13);
  // The swing lasts 6 frames standing.
  int frames = 0;
  // The drawing above did not advance the time, so all 6 frames are counted here.
  while (right.isFired() && frames < 20) {
    frame(right);
    ++frames;
  }
  EXPECT_EQ(frames, 6);
}

// Runs a thrown fire bomb until it has landed; answers the frames flown.
int flyUntilLanded(weapon& w, int burnFirst) {
  // Landing is recognised by the first burning picture, and the frame that shows it is counted.
  // The answer is -1 if 119 frames pass without it.
  for (int frames = 1; frames < 120; ++frames) {
    w.place(0, 0);
    w.drawSprite(0, 0);
    w.timeSprite();
    w.animSprite();
    if (w.getActFrame() == burnFirst) return frames;
  }
  return -1;
}

TEST_F(Weapons, AFireBombArcsLandsOnTheFloorAndBurnsInPlaceForItsTime) {
  struct bomb_case {
    bool powered;
    int index, burnFirst, burnLast, burnFrames;
  } cases[] = {{false, 34, 80, 89, 36}, {true, 40, 102, 120, 56}};
  for (const bomb_case& c : cases) {
    SCOPED_TRACE(testing::Message() << "slot " << c.index);
    weapon& w = slot(c.index, 5, c.powered);
    // The second round reuses the same weapon after its fire has gone out, so anything left over
    // from the first landing would show up here.
    for (int throwNo = 0; throwNo < 2; ++throwNo) {  // a slot thrown again lands again
      w.shoot(60, 150, false, weapon::FORWARD, 1, false, false, false, c.powered);
      int lowest = 150;
      for (int i = 0; i < 5; ++i) {
        frame(w);
        // y grows downwards, so the smallest value is the highest point of the climb.
        lowest = std::min(lowest, y(w));
      }
      EXPECT_LT(lowest, 150) << "it climbs first";
      ASSERT_GT(flyUntilLanded(w, c.burnFirst), 0);
      EXPECT_EQ(y(w), FLOOR);
      const int landedX = x(w);
      // The landing frame was already the first burning one, so 35 more make the 36 of the plain
      // bomb, and 55 more the 56 of the powered one. The frame after the loop must then end it.
      for (int i = 1; i < c.burnFrames; ++i) {
        frame(w);
        ASSERT_TRUE(w.isFired()) << "burning frame " << i;
        EXPECT_GE(w.getActFrame(), c.burnFirst);
        EXPECT_LE(w.getActFrame(), c.burnLast);
        EXPECT_TRUE(w.canHit());
      }
      EXPECT_EQ(x(w), landedX);
      EXPECT_EQ(y(w), FLOOR);
      frame(w);
      EXPECT_FALSE(w.isFired());
    }
  }
}

TEST_F(Weapons, APoweredVolleyOfFireBombsSpreadsItsFiresByTheSlotsSpeeds) {
  std::vector<int> landings;
  for (int index = 41; index <= 45; ++index) {  // index mod 5: 1, 2, 3, 4, then the lead bomb
    weapon& w = slot(index, 5, true);
    w.shoot(20, 150, false, weapon::FORWARD, 1, false, false, false, true);
    ASSERT_GT(flyUntilLanded(w, 102), 0) << "slot " << index;
    landings.push_back(x(w));
  }
  // Strictly growing, so no two fires of the volley may share a place, and the slot whose index is
  // divisible by 5 must land farthest.
  for (size_t i = 1; i < landings.size(); ++i) EXPECT_GT(landings[i], landings[i - 1]);
}

TEST_F(Weapons, AForwardThrowThatSinksIntoTheFloorOfItsOwnLayerStrikesIt) {
  // Floor (layer 1) at row 6 everywhere, a ledge (layer 2) at row 3 over the first 8 columns.
  stage = small_worlds::flatStage(40, 7, {6}, 3, 8);
  // Row 3 times 32 pixels. The stage was replaced before any slot was made, so slot() hands out
  // the new one.
  const int ledge = 96;
  struct sink_case {
    int layer, depth;
    bool struck;
  } cases[] = {{2, 10, false}, {2, 11, true}, {1, 11, false}, {0, 200, false}};
  // Depth is how far the test point lies below the ledge. For depth 11 the throw starts at y 96 +
  // 11 + 12 = 119, which puts the point at (100, 107), over the ledge's columns. Depth 10 is still
  // tolerated and 11 strikes. On layer 1 the same point is far above the floor at 192, and on
  // layer 0 even a point below both surfaces strikes nothing.
  for (const sink_case& c : cases) {
    SCOPED_TRACE(testing::Message() << "layer " << c.layer << " depth " << c.depth);
    weapon& w = slot(0, 0, false);
    // The test point is 3 pixels left of and 12 above the anchor.
    w.shoot(103, ledge + c.depth + 12, false, weapon::FORWARD, c.layer, false, false, false, false);
    // Placed and drawn but not advanced in time, so strikeFloor() judges the exact position of the
    // throw.
    w.place(0, 0);
    w.drawSprite(0, 0);
    w.strikeFloor(0, 0);
    EXPECT_EQ(w.isFired(), !c.struck);
  }
}

}  // namespace
