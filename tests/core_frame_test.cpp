/*
 * Checks what rePaint() does to the picture and the clock, and when playFrame() and playGame()
 * stop. RePaint tests draw into VSCR, call rePaint() and read back the screen, the clock or the
 * frame counters. FrameLoop starts a game and then sets the clock to zero, so a clock still at
 * zero proves that no frame was paced.
 */
#include <allegro.h>
#include <gtest/gtest.h>

#include "core/shell/display.h"
#include "core/program/frame.h"
#include "core/base/globals.h"
#include "core/base/helpers.h"
#include "core/game/flow.h"
#include "core/game/roster.h"
#include "hero/bonus.h"
#include "support/game.h"

namespace {

// Points the library's screen at a bitmap of one video mode's size for one test.
class ScreenOfSize {
 public:
  // The initialisers store the old screen and size before the body replaces them.
  ScreenOfSize(int w, int h) : saved(screen), savedX(SCREENX), savedY(SCREENY) {
    screen = create_bitmap_ex(32, w, h);
    clear_to_color(screen, makecol32(0, 0, 0));
    SCREENX = w;
    SCREENY = h;
  }
  ~ScreenOfSize() {
    // screen still points to the bitmap made by the constructor, so it is freed before the saved
    // one returns.
    destroy_bitmap(screen);
    screen = saved;
    SCREENX = savedX;
    SCREENY = savedY;
  }

 private:
  BITMAP* saved;
  int savedX, savedY;
};

class RePaint : public HeadlessTest {
 protected:
  void TearDown() override {
    STRETCH = false;
    SCANLINES = 0;
  }
  // Marks one pixel of VSCR so that its place on the screen can be found.
  void markPixel() {
    clear_to_color(VSCR, makecol32(10, 10, 10));
    putpixel(VSCR, 40, 20, white);
  }
  const int white = makecol32(255, 255, 255);
};

TEST_F(RePaint, CentresOrCropsTheVirtualScreen) {
  struct Case {
    // The corner is half the difference to the virtual screen of 384 by 224: for 320 by 200 that
    // is -32 and -12. The marked pixel (40, 20) then lands on (8, 8), still visible after
    // cropping.
    int w, h, left, top;
  } cases[] = {{320, 200, -32, -12}, {320, 240, -32, 8}, {384, 224, 0, 0}, {768, 448, 192, 112}};
  for (const Case& c : cases) {
    ScreenOfSize mode(c.w, c.h);
    markPixel();
    rePaint(60);
    EXPECT_EQ(getpixel(screen, c.left + 40, c.top + 20), white) << c.w << "x" << c.h;
    if (c.left > 0) {
      EXPECT_EQ(getpixel(screen, c.left - 1, c.top) & 0xFFFFFF, 0) << "black frame";
    }
  }
}

TEST_F(RePaint, StretchScalesOverTheWholeScreen) {
  ScreenOfSize mode(768, 448);
  STRETCH = true;
  markPixel();
  rePaint(60);
  // At twice the size, pixel (40, 20) covers columns 80 and 81 and rows 40 and 41.
  EXPECT_EQ(getpixel(screen, 80, 40), white);
  EXPECT_EQ(getpixel(screen, 81, 41), white);
  EXPECT_NE(getpixel(screen, 82, 42), white);
}

TEST_F(RePaint, ScanLinesDarkenTheVirtualScreenItself) {
  SCANLINES = 3;
  clear_to_color(VSCR, white);
  rePaint(60);
  EXPECT_EQ(getr32(getpixel(VSCR, 5, 0)), 128);
  EXPECT_EQ(getr32(getpixel(VSCR, 5, 1)), 255);
}

TEST_F(RePaint, PacesEachFrameToTheBudgetFromTheLastOne) {
  struct Case {
    // The budget is 1193 / 60 = 19 ticks. A frame that took 5 waits until 19, while one that took
    // 25 is already late and does not wait.
    int frameTook, endsAt;
  } cases[] = {{5, 19}, {19, 19}, {25, 25}};
  for (const Case& c : cases) {
    harness::resetScreenAndClock();
    counter = c.frameTook;
    rePaint(60);
    EXPECT_EQ(AR_Clock(), c.endsAt) << "frame of " << c.frameTook << " ms";
    EXPECT_EQ(OMS, c.endsAt);
  }
}

TEST_F(RePaint, CountsFramesPerWindowOf1193Ticks) {
  for (int frame = 0; frame < 62; ++frame) {
    rePaint(60);
    if (frame == 0) {
      EXPECT_EQ(fps, 0);
    }
  }
  // 62 frames of 19 ticks: the first window closes after frame 63 at tick 1197.
  EXPECT_EQ(fps, 0);
  // This 63rd call begins at tick 1178, still inside the window. Only the 64th finds it over,
  // publishes 63 and becomes the first frame of the new count.
  rePaint(60);
  rePaint(60);
  EXPECT_EQ(fps, 63);
  EXPECT_EQ(FPS, 1);
}

TEST_F(RePaint, OneFramePerSecondNeverDividesByZero) {
  rePaint(1);
  EXPECT_EQ(AR_Clock(), 1193);
}

class FrameLoop : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    initGame(0, 3);
    // Both are reset together, because rePaint() measures a frame from OMS to the present clock.
    counter = 0;
    OMS = 0;
  }
  void TearDown() override {
    GAME_OVER = 0;
    L_B = true;
  }
};

TEST_F(FrameLoop, GameOverStopsBeforeAnythingIsDrawn) {
  clear_to_color(VSCR, makecol32(200, 0, 0));
  GAME_OVER = 1;
  EXPECT_FALSE(playFrame());
  EXPECT_EQ(getr32(getpixel(VSCR, 10, 10)), 200);
  EXPECT_EQ(AR_Clock(), 0);
}

TEST_F(FrameLoop, BackgroundLayerClearsTheScreenOnlyWhenSwitchedOn) {
  clear_to_color(VSCR, makecol32(200, 0, 0));
  L_B = false;
  EXPECT_TRUE(playFrame());
  EXPECT_EQ(getr32(getpixel(VSCR, 10, 10)), 200);
  L_B = true;
  playFrame();
  EXPECT_EQ(getpixel(VSCR, 10, 10) & 0xFFFFFF, 0);
}

TEST_F(FrameLoop, EscapeEndsTheGameAtTheTopOfAFrame) {
  key[KEY_ESC] = 1;
  playGame();
  EXPECT_EQ(AR_Clock(), 0);
}

// Start-up loads the chop once and every item, chest, vase, key and shield, breaks with it.
class StartUp : public GameTest {};

TEST_F(StartUp, EveryItemBreaksWithTheChestsOneChop) {
  // Pointers are compared, so the items must share one loaded sample and not hold equal copies.
  const SAMPLE* chop = BONUSB[0]->samples[0];
  ASSERT_NE(chop, nullptr);
  forEachItem([&](bonus* item) { EXPECT_EQ(item->samples[0], chop); });
}

}  // namespace
