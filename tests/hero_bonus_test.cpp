// Bonuses: the pop-up and fall, when each type may be taken, the weapon and treasure items'
// frames, a taken treasure's value, and the carried vase that breaks and lets its content out.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include "core/base/globals.h"
#include "hero/bonus.h"
#include "small_worlds.h"
#include "support/harness.h"

namespace {

// The platform is row 6 of the flat stage, and 6 rows of 32 pixels put its surface at 192.
const int FLOOR = 192;

// Tests make bonuses with item() and step them by hand with frame(); there is no hero here, so
// taking, carrying and dropping are set directly on the bonus.
class Bonuses : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    small_worlds::writeSheet("bonus.bmp", sheets::BONUS.grid);
    stage = small_worlds::flatStage(40, 7, {6});
    prototype = make("bonus.bmp", 0, nullptr);
  }

  // The prototype is made with its own sheet and shared 0; the items pass an empty sheet name,
  // shared 1 and the prototype. All get the stage's platforms, without which there would be no
  // floor to land on.
  std::unique_ptr<bonus> make(const char* sheet, int shared, bonus* proto) {
    auto b = std::make_unique<bonus>(sheet, 0, 0, VSCR, 0, shared, proto);
    b->setPlatformMap(stage.get());
    return b;
  }
  // The reference stays valid when later calls add more objects, since the vector holds pointers.
  // Nothing is removed before the test ends, so a test may keep several items at once.
  bonus& item(int type, int x, int y) {
    objects.push_back(make("", 1, prototype.get()));
    bonus& b = *objects.back();
    b.setStartX(x);
    b.setStartY(y);
    b.resetObj(true, type);
    return b;
  }
  // The drawing layer, then the enemy pass's update of a chest item (a vase: platform first).
  static void frame(bonus& b) {
    b.place(0, 0);
    b.drawSprite(0, 0);
    b.timeSprite();
    if (b.getType() == bonus::VASE) {
      b.platformSprite();
      b.animSprite();
    } else {
      b.animSprite();
      b.platformSprite();
    }
  }
  static int y(bonus& b) { return *b.getPosYP(); }

  harness::TempDir dir;
  std::unique_ptr<map> stage;
  // Must stay above objects: members are destroyed in reverse order, so the prototype goes after
  // the items that were given it.
  std::unique_ptr<bonus> prototype;
  std::vector<std::unique_ptr<bonus>> objects;
};

TEST_F(Bonuses, AnItemPopsUpFallsOntoThePlatformAndOnlyATreasureWaitsForTheLanding) {
  struct pop_case {
    int type, startY;
    bool takebleInAir;
  } cases[] = {{bonus::ARMOUR, 150, true},         {bonus::WEAPON, 150, true},   {bonus::TREASURE, 150, false},
               {bonus::TRAP, 150, true},           {bonus::EXIT_KEY, 150, true}, {bonus::EXIT_KEY, FLOOR, true},
               {bonus::TREASURE, FLOOR - 1, false}};
  for (const pop_case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " from " << c.startY);
    bonus& b = item(c.type, 100, c.startY);
    int highest = c.startY;
    bool takebleInAir = true;
    // An item that starts on the floor already has y equal to FLOOR, so the second condition keeps
    // the loop going until it has risen. From 192 it climbs to 164, and the next time it is at 192
    // it has landed.
    for (int i = 0; i < 40 && (y(b) != FLOOR || highest == c.startY); ++i) {
      // Read before each step, the first time before the item has moved, so one refusal anywhere
      // in the air makes the result false. A landed item is checked separately below.
      takebleInAir = takebleInAir && b.isTakeble();
      frame(b);
      highest = std::min(highest, y(b));
    }
    // The rise is 28 pixels from wherever the item started: 150 gives 122, and 192 gives 164.
    EXPECT_EQ(highest, c.startY - 28);
    EXPECT_EQ(takebleInAir, c.takebleInAir);
    for (int i = 0; i < 10; ++i) frame(b);
    EXPECT_EQ(y(b), FLOOR) << "an item placed on the floor stays on it";
    EXPECT_TRUE(b.isTakeble());
  }
}

// Past its appearance point the pop-up goes on at its own speed: 8 pixels below, then 9,
// then falling from there. Only an item placed on a surface, which that speed would carry
// through it, stops where it comes back to the surface.
TEST_F(Bonuses, ThePopUpComesDownSmoothlyAndStopsOnTheSurfaceItWasPlacedOn) {
  // The third case starts 4 pixels inside the floor, at 196, and must come to rest on the surface
  // at 192 and not where it started.
  struct fall_case {
    int startY;
    bool sinksBelowStart;
  } cases[] = {{150, true}, {FLOOR, false}, {FLOOR + 4, false}};
  for (const fall_case& c : cases) {
    SCOPED_TRACE(testing::Message() << "from " << c.startY);
    bonus& b = item(bonus::ARMOUR, 100, c.startY);
    std::vector<int> path;
    for (int i = 0; i < 40; ++i) {
      frame(b);
      path.push_back(y(b));
    }
    // Y grows downwards, so the smallest value is the top of the jump. From there on no frame may
    // be higher than the one before, which would show as a jerk.
    const size_t peak = size_t(std::min_element(path.begin(), path.end()) - path.begin());
    for (size_t i = peak + 1; i < path.size(); ++i) EXPECT_GE(path[i], path[i - 1]) << "frame " << i;
    if (c.sinksBelowStart) {
      // From 150 the item passes 158 and must be at 159 one frame later. The way up stays above
      // 150, so the first 158 found belongs to the fall.
      const auto below = std::find(path.begin(), path.end(), c.startY + 8);
      ASSERT_NE(below, path.end());
      EXPECT_EQ(*(below + 1), c.startY + 9);
    } else {
      // Measured from the peak on, because an item placed inside the floor may still be below the
      // surface in its first frames.
      EXPECT_EQ(*std::max_element(path.begin() + long(peak), path.end()), FLOOR) << "never into the floor";
    }
    EXPECT_EQ(path.back(), FLOOR);
  }
}

TEST_F(Bonuses, AWeaponItemsKindAndATreasuresValueFollowTheirFrames) {
  std::set<int> kinds, values;
  // resetObj picks the kind and the value, so many items are made for each one to turn up; the
  // sets below fail both for a missing number and for one out of range.
  for (int i = 0; i < 200; ++i) {
    bonus& w = item(bonus::WEAPON, 100, 150);
    // Two frames a kind, from 50 to 60 for kinds 0 to 5. Treasures have four a value, so value 4
    // starts at 41.
    EXPECT_EQ(w.getActFrame(), 50 + 2 * w.getExtra());
    kinds.insert(w.getExtra());
    bonus& t = item(bonus::TREASURE, 100, 150);
    EXPECT_EQ(t.getActFrame(), 25 + 4 * t.getExtra());
    values.insert(t.getExtra());
  }
  EXPECT_EQ(kinds, (std::set<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(values, (std::set<int>{0, 1, 2, 3, 4}));
}

TEST_F(Bonuses, ATakenTreasureShowsItsValueThenVanishes) {
  bonus& t = item(bonus::TREASURE, 100, FLOOR);
  // Long enough for the pop-up and the landing, so that the treasure is at rest when it is taken.
  for (int i = 0; i < 30; ++i) frame(t);
  const int extra = t.getExtra(), first = 25 + 4 * extra;
  t.setTaked(true);
  // The second call must change nothing: the value read before is still there afterwards.
  t.setTaked(true);  // taken once only
  EXPECT_TRUE(t.isTaked());
  EXPECT_EQ(t.getExtra(), extra);
  int frames = 0;
  while (t.isActive() && frames < 300) {
    frame(t);
    // The last two of the treasure's four frames show the value: with value 2 the first is 33, and
    // the taken treasure alternates between 35 and 36.
    EXPECT_TRUE(t.getActFrame() == first + 2 || t.getActFrame() == first + 3);
    ++frames;
  }
  EXPECT_EQ(frames, 151);
}

TEST_F(Bonuses, ATypeWithoutAPictureKeepsTheFramesItHad) {
  bonus& b = item(bonus::SHIELD, 100, 150);
  // Type 9 has no frames of its own, so the 3 that SHIELD set just before must remain.
  b.resetObj(true, 9);
  EXPECT_EQ(b.getActFrame(), 3);
}

TEST_F(Bonuses, ACarriedVaseFollowsItsCarrierAndBreaksWhereItLandsReleasingItsContent) {
  bonus& vase = item(bonus::VASE, 0, 0);
  bonus& content = item(bonus::NOTHING, 0, 0);
  content.resetObj(false, bonus::NOTHING);
  vase.setInvaseP(&content);
  // The vase keeps the addresses of these two and reads them as it is stepped, so moving the
  // carrier is just a change to the variable.
  int carrierX = 120, carrierY = 100;
  vase.setVaseX(&carrierX);
  vase.setVaseY(&carrierY);
  vase.setVasepx(0);
  vase.setVasepy(-32);
  vase.setAttached(true);
  for (int i = 0; i < 5; ++i) {
    carrierX += 3;
    frame(vase);
    EXPECT_EQ(*vase.getPosXP(), carrierX);
    EXPECT_EQ(y(vase), carrierY - 32);
  }
  // From here the vase falls by itself from x 135, y 68, where the fifth step left it.
  vase.setAttached(false);
  std::vector<int> seen;
  for (int i = 0; i < 80 && vase.isActive(); ++i) {
    frame(vase);
    // The step that ends the vase is left out, so seen holds just the frames of a vase still
    // active.
    if (!vase.isActive()) break;
    // Noted only when it changes, which makes the list independent of how long each frame is held.
    if (seen.empty() || seen.back() != vase.getActFrame()) seen.push_back(vase.getActFrame());
    EXPECT_EQ(content.isActive(), vase.getActFrame() > 7) << "the content comes out at frame 8";
  }
  EXPECT_FALSE(vase.isActive());
  EXPECT_EQ(seen, (std::vector<int>{7, 8, 9, 10, 11}));
  EXPECT_NEAR(y(vase), FLOOR, 1) << "it broke on the floor";
  ASSERT_TRUE(content.isActive());
  EXPECT_TRUE(content.getType() == bonus::WEAPON || content.getType() == bonus::TREASURE);
  // The content is never stepped here, so it is still exactly where the vase let it out: x 135, y
  // 185.
  EXPECT_EQ(*content.getPosXP(), carrierX);
  EXPECT_EQ(y(content), FLOOR - 7);
}

}  // namespace
