/*
 * Checks the small helpers against values worked out by hand: the interval timer, random numbers,
 * angles, fading, scan lines, the progress bar and the wait. The timer, random and angle tests
 * need no fixture. DrawingHelpers builds on HeadlessTest because its tests use bitmaps, the screen
 * or the clock.
 */
#include <allegro.h>
#include <gtest/gtest.h>

#include <vector>

#include "core/base/globals.h"
#include "core/base/helpers.h"
#include "core/base/timer.h"
#include "support/harness.h"

namespace {

// Calls are numbered from 1 within each use of this function, not from the timer's creation.
std::vector<int> openCalls(timer& t, int calls) {
  std::vector<int> open;
  for (int call = 1; call <= calls; ++call) {
    t.time();
    if (t.isOn()) open.push_back(call);
  }
  return open;
}

TEST(Timer, OpensOnTickPlusOneThenEveryTickPlusTwo) {
  // Tick 2 first opens on call 2 + 1 = 3 and then every 2 + 2 = 4 calls, so on 7. Tick -1 gives
  // steps of one and is open on every call.
  struct Case {
    int tick;
    std::vector<int> open;
  } cases[] = {
      {0, {1, 3, 5, 7, 9}},
      {2, {3, 7}},
      {3, {4, 9}},
      {-1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
  };
  for (const Case& c : cases) {
    timer t(c.tick);
    EXPECT_EQ(openCalls(t, 10), c.open) << "tick " << c.tick;
  }
}

TEST(Timer, ResetRestartsTheCountWithoutOpening) {
  timer t(2);
  openCalls(t, 3);  // open on call 3
  t.reset();
  EXPECT_FALSE(t.isOn());
  EXPECT_EQ(openCalls(t, 4), (std::vector<int>{3}));
}

TEST(Timer, SetTickActsOnTheRunningInterval) {
  timer t(10);
  openCalls(t, 3);
  // The three calls already counted are kept, so the shorter interval is over on the very next
  // call.
  t.setTick(1);
  t.time();  // clock 4, mark 0: 4 > 1
  EXPECT_TRUE(t.isOn());
  EXPECT_EQ(t.Clock(), 4);
}

TEST(Random, StaysInsideZeroToN) {
  for (int n : {0, 1, 9}) {
    // random(n) can return n itself, so n 9 needs ten places.
    bool seen[10] = {};
    for (int i = 0; i < 2000; ++i) {
      const int r = random(n);
      ASSERT_GE(r, 0);
      ASSERT_LE(r, n);
      seen[r] = true;
    }
    for (int v = 0; v <= n; ++v) EXPECT_TRUE(seen[v]) << v << " never drawn for n " << n;
  }
}

TEST(Angle2P, CompassPointsAndTheLowDownRightQuarter) {
  struct Case {
    // A full turn has 256 steps and runs anticlockwise on the screen, where y grows downward:
    // right is 0 and up is 64. Down right gives 223, and two equal points give 64.
    int x2, y2, angle;
  } cases[] = {
      {10, 0, 0},     {0, -10, 64},   {-10, 0, 128}, {0, 10, 192}, {10, -10, 32},
      {-10, -10, 96}, {-10, 10, 160}, {10, 10, 223}, {0, 0, 64},
  };
  for (const Case& c : cases) EXPECT_EQ(angle2P(0, 0, c.x2, c.y2), c.angle) << "to (" << c.x2 << ", " << c.y2 << ")";
}

class DrawingHelpers : public HeadlessTest {};

TEST_F(DrawingHelpers, Fade32StepsTowardBlackAndStopsThere) {
  BITMAP* bmp = harness::solidBitmap(2, 1, makecol32(255, 30, 10));
  putpixel(bmp, 1, 0, makecol32(0, 0, 0));
  fade32(bmp);
  const int faded = getpixel(bmp, 0, 0);
  // One step takes 20 from each channel and stops at 0: 255 becomes 235, 30 becomes 10 and 10
  // becomes 0.
  EXPECT_EQ(getr32(faded), 235);
  EXPECT_EQ(getg32(faded), 10);
  EXPECT_EQ(getb32(faded), 0);
  EXPECT_EQ(getpixel(bmp, 1, 0) & 0xFFFFFF, 0);
  // With the first step this makes 18, while 255 needs only 13 to reach 0. The extra steps show
  // that a channel does not wrap round.
  for (int i = 0; i < 17; ++i) fade32(bmp);
  EXPECT_EQ(getpixel(bmp, 0, 0) & 0xFFFFFF, 0);
  destroy_bitmap(bmp);
}

TEST_F(DrawingHelpers, ScanlineDarkensOnlyEvenRowsByMode) {
  struct Case {
    int mode, even;
  } cases[] = {{1, 224}, {2, 192}, {3, 128}};
  for (const Case& c : cases) {
    BITMAP* bmp = harness::solidBitmap(4, 4, makecol32(255, 255, 255));
    _scanline(bmp, c.mode);
    for (int y = 0; y < 4; ++y) {
      const int expected = y % 2 == 0 ? c.even : 255;
      EXPECT_EQ(getr32(getpixel(bmp, 3, y)), expected) << "mode " << c.mode << " row " << y;
      EXPECT_EQ(getb32(getpixel(bmp, 0, y)), expected) << "mode " << c.mode << " row " << y;
    }
    destroy_bitmap(bmp);
  }
}

TEST_F(DrawingHelpers, ScanlineIgnoresUnknownModes) {
  BITMAP* bmp = harness::solidBitmap(2, 2, makecol32(255, 255, 255));
  _scanline(bmp, 7);
  EXPECT_EQ(getpixel(bmp, 0, 0) & 0xFFFFFF, 0xFFFFFF);
  destroy_bitmap(bmp);
}

TEST_F(DrawingHelpers, DrawBarFillsItsShareOfTheWidth) {
  const int yellow = makecol32(255, 255, 0);
  drawBar(50, yellow, 400);
  EXPECT_EQ(getpixel(screen, 3, 3), yellow);
  // Half of 400 is 200, so the fill ends at column 199.
  EXPECT_EQ(getpixel(screen, 199, 13), yellow);
  EXPECT_NE(getpixel(screen, 200, 8), yellow);
  EXPECT_EQ(getpixel(screen, 398, 8), yellow);  // the outline's right edge
  EXPECT_NE(getpixel(screen, 2, 14), yellow);   // between outline and fill
}

TEST_F(DrawingHelpers, WaitSpinsUntilTheClockHasAdvanced) {
  counter = 100;
  wait(14);
  EXPECT_EQ(AR_Clock(), 114);
  // Waits of zero or less must return at once and leave the clock at 114.
  wait(0);
  wait(-5);
  EXPECT_EQ(AR_Clock(), 114);
}

}  // namespace
