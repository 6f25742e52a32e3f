/*
 * Checks hitTestFast8() with small hand-made masks, in which a non-zero pixel is solid. The two
 * masks come first, then their positions, the sampling step and the horizontal and vertical
 * insets. Each test creates its own masks and frees them at the end.
 */
#include <allegro.h>
#include <gtest/gtest.h>

#include "core/base/hittest.h"
#include "support/harness.h"

namespace {

// An 8-bit mask with the rectangle [x0, x1) x [y0, y1) solid.
BITMAP* mask(int w, int h, int x0 = 0, int y0 = 0, int x1 = -1, int y1 = -1) {
  BITMAP* m = create_bitmap_ex(8, w, h);
  clear_to_color(m, 0);
  // A negative end means the full size, so mask(10, 10) is solid throughout. An end of 0 is kept,
  // which is how a test gets an empty mask.
  if (x1 < 0) x1 = w;
  if (y1 < 0) y1 = h;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) m->line[y][x] = 1;
  return m;
}

class HitTest : public HeadlessTest {};

TEST_F(HitTest, BoxesAndInsets) {
  BITMAP* a = mask(10, 10);
  BITMAP* b = mask(10, 10);
  struct Case {
    // With bx 9 the boxes share just one column, and an inset of 1 is enough to take it away.
    int bx, by, step, insetX, insetY;
    bool hit;
    const char* what;
  } cases[] = {
      {10, 0, 1, 0, 0, false, "edge to edge"},
      {0, 10, 1, 0, 0, false, "edge to edge below"},
      {9, 0, 1, 0, 0, true, "one column of overlap"},
      {9, 0, 1, 1, 0, false, "one column lost to the inset"},
      {-9, 0, 1, 0, 0, true, "overlap on the left"},
      {0, -9, 1, 0, 1, false, "one row lost to the inset"},
      {0, 0, 1, 0, 0, true, "same place"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(hitTestFast8(a, b, 0, 0, c.bx, c.by, c.step, c.insetX, c.insetY, false), c.hit) << c.what;
  destroy_bitmap(a);
  destroy_bitmap(b);
}

TEST_F(HitTest, StepSamplesOnlyTheFirstMask) {
  BITMAP* a = mask(10, 10);
  BITMAP* column9 = mask(1, 10);
  BITMAP* column8 = mask(1, 10);
  // With step 4 the samples fall on columns 0, 4 and 8 of the first mask, so a partner at column 9
  // is missed and one at column 8 is met.
  EXPECT_FALSE(hitTestFast8(a, column9, 0, 0, 9, 0, 4, 0, 0, false));
  EXPECT_TRUE(hitTestFast8(a, column8, 0, 0, 8, 0, 4, 0, 0, false));
  // Swapped, the thin mask is sampled and meets the solid one.
  EXPECT_TRUE(hitTestFast8(column9, a, 9, 0, 0, 0, 4, 0, 0, false));
  destroy_bitmap(a);
  destroy_bitmap(column9);
  destroy_bitmap(column8);
}

TEST_F(HitTest, EmptyPixelsAndMarginsNeverHit) {
  BITMAP* solid = mask(10, 10);
  BITMAP* empty = mask(10, 10, 0, 0, 0, 0);
  BITMAP* rim = mask(10, 10);  // solid only in a one-pixel margin
  for (int y = 1; y < 9; ++y)
    for (int x = 1; x < 9; ++x) rim->line[y][x] = 0;
  EXPECT_FALSE(hitTestFast8(empty, solid, 0, 0, 0, 0, 1, 0, 0, false));
  EXPECT_FALSE(hitTestFast8(solid, empty, 0, 0, 0, 0, 1, 0, 0, false));
  // The inset of 1 skips the whole solid rim and leaves only the hollow middle to test.
  EXPECT_FALSE(hitTestFast8(rim, solid, 0, 0, 0, 0, 1, 1, 1, false));
  EXPECT_TRUE(hitTestFast8(rim, solid, 0, 0, 0, 0, 1, 0, 0, false));
  destroy_bitmap(solid);
  destroy_bitmap(empty);
  destroy_bitmap(rim);
}

TEST_F(HitTest, MasksOfDifferentSizesAtOffsets) {
  BITMAP* dot = mask(3, 3, 1, 1, 2, 2);  // one solid pixel in the middle
  BITMAP* big = mask(46, 46, 20, 20, 21, 21);
  // The solid pixels meet exactly: 100 + 1 and 81 + 20 are both 101, and 50 + 1 and 31 + 20 are
  // both 51. One step to the right parts them.
  EXPECT_TRUE(hitTestFast8(dot, big, 100, 50, 81, 31, 1, 0, 0, false));
  EXPECT_FALSE(hitTestFast8(dot, big, 101, 50, 81, 31, 1, 0, 0, false));
  destroy_bitmap(dot);
  destroy_bitmap(big);
}

}  // namespace
