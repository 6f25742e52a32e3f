#include <gtest/gtest.h>

#include "enemies/blade.h"
#include "enemy_kind_fixture.h"

namespace {

const sheet_layout BLADE_SHEET = sheets::BLADE.grid;
// The drop clock opens every 18th frame; a drop starts on its tenth firing.
const int CLOCK = 18;

class Blade : public KindTest {
 protected:
  // As the stage population places one: the values first, then switched on. Slot 0 loads
  // the sheet; a later slot borrows its frames.
  std::unique_ptr<blade> hang(int startY, int maxY, int count, int slot = 0) {
    writeSolidSheet("blade.bmp", BLADE_SHEET);
    prototype = std::make_unique<blade>("blade.bmp", 100, startY, VSCR, 0, nullptr);
    auto b = slot == 0 ? std::move(prototype) : std::make_unique<blade>("", 100, startY, VSCR, slot, prototype.get());
    b->setMaxY(maxY);
    b->setCount(count);
    b->resetObj(true);
    return b;
  }
  std::unique_ptr<blade> prototype;
  // Frames until the blade starts to move, at most `limit`.
  int untilDrop(blade& b, int limit) {
    int frames = 0;
    while (!b.isDropping() && frames < limit) {
      frame(b);
      ++frames;
    }
    return frames;
  }
};

TEST_F(Blade, ItsCountSetsThePhaseOfItsDrops) {
  struct phase_case {
    int count, firstDrop;
  };
  // The clock's first firing comes on frame 17.
  const phase_case cases[] = {{9, 17}, {8, 17 + CLOCK}, {5, 17 + 4 * CLOCK}, {2, 17 + 7 * CLOCK}, {0, 17 + 9 * CLOCK}};
  for (const phase_case& c : cases) {
    auto b = hang(100, 200, c.count);
    EXPECT_EQ(untilDrop(*b, 1000), c.firstDrop) << "count " << c.count;
  }
}

TEST_F(Blade, DropsFasterAndFasterToItsBottomThenClimbsBackAPixelAFrame) {
  auto b = hang(100, 200, 9, blade::ROW.count - 1);
  EXPECT_EQ(b->getActFrame(), 1) << "the last slot's look";
  untilDrop(*b, 100);
  int lastY = b->worldY, lastStep = 0, frames = 0;
  while (b->isDropping() && frames++ < 200) {
    frame(*b);
    // The frame that meets the bottom does not move.
    if (!b->isDropping()) break;
    const int step = b->worldY - lastY;
    EXPECT_GE(step, lastStep) << "at " << b->worldY;
    lastStep = step;
    lastY = b->worldY;
  }
  EXPECT_EQ(b->worldY, lastY);
  const int bottom = b->worldY;
  EXPECT_GE(bottom, 200);
  EXPECT_LT(bottom - lastStep, 200) << "it ends on the first frame at or below its bottom";
  EXPECT_GT(lastStep, 3);
  EXPECT_TRUE(b->isLifting());
  while (b->isLifting() && frames++ < 500) {
    frame(*b);
    if (b->isLifting()) {
      EXPECT_EQ(b->worldY, --lastY);
    }
  }
  EXPECT_EQ(b->worldY, 100);
  EXPECT_EQ(b->getDY(), 0);
  play(*b, 50);
  EXPECT_EQ(b->worldY, 100) << "hangs again";
}

TEST_F(Blade, ADeepBladeDropsAgainBeforeItHasClimbedBack) {
  auto b = hang(100, 400, 9);
  untilDrop(*b, 100);
  int frames = 0;
  while (!b->isLifting() && frames++ < 200) frame(*b);
  while (b->isLifting() && frames++ < 1000) {
    EXPECT_GT(b->worldY, 100);
    frame(*b);
  }
  EXPECT_TRUE(b->isDropping());
  EXPECT_GT(b->worldY, 100);
}

TEST_F(Blade, ABladeWithoutRoomOrWithACountAboveTenNeverMoves) {
  struct still_case {
    int maxY, count;
    bool drops;
  };
  const still_case cases[] = {{100, 5, true}, {60, 5, true}, {200, 11, false}, {200, 25, false}};
  for (const still_case& c : cases) {
    auto b = hang(100, c.maxY, c.count);
    bool dropped = false;
    for (int i = 0; i < 1000; ++i) {
      frame(*b);
      dropped = dropped || b->isDropping() || b->isLifting();
      ASSERT_EQ(b->worldY, 100) << "max y " << c.maxY << ", count " << c.count;
    }
    EXPECT_EQ(dropped, c.drops) << "max y " << c.maxY << ", count " << c.count;
  }
}

TEST_F(Blade, ItsBottomAndCountTakeEffectAtTheNextReset) {
  auto b = hang(100, 200, 9);
  b->setMaxY(140);
  b->setCount(8);
  EXPECT_EQ(untilDrop(*b, 1000), 17);
  b->setStartY(120);
  b->resetObj(true);
  EXPECT_EQ(b->worldY, 120);
  // The clock is not reset with the blade: it opens 18 and 36 frames on.
  EXPECT_EQ(untilDrop(*b, 1000), 2 * CLOCK);
  int frames = 0;
  while (b->isDropping() && frames++ < 200) frame(*b);
  EXPECT_GE(b->worldY, 140);
  EXPECT_LT(b->worldY, 150);
}

}  // namespace
