/*
 * Checks how the 384 x 224 picture reaches the desktop: layoutFor picks the factor and offset,
 * setScreenLayout puts them in force, and rePaint draws VSCR into screen with them. It also checks
 * that scale.cfg keeps the setting and that the title's Video page changes it. The painting test
 * replaces the global screen and sets SCANLINES, so its fixture cleans both up afterwards.
 */
#include <allegro.h>
#include <gtest/gtest.h>

#include "core/shell/display.h"
#include "core/base/globals.h"
#include "core/shell/screen_scale.h"
#include "core/game/title.h"
#include "support/harness.h"

namespace {

TEST(ScreenLayout, WholeMultiplesThatFitTheDesktop) {
  // With the auto setting the factor is the largest whole number that fits both ways, and at least
  // 1. On 1920 x 1080 that is 4, since 1080 / 224 is 4.8; full screen then centres 1536 x 896 at
  // (1920 - 1536) / 2 = 192 and (1080 - 896) / 2 = 92. On 320 x 200 the same sum gives -32 and
  // -12, so the picture's edges fall outside.
  struct Case {
    int setting;
    bool full;
    int deskW, deskH;
    screen_layout expected;
  } cases[] = {
      {SCALE_AUTO, false, 1920, 1080, {1536, 896, 4, 0, 0, false}},
      {SCALE_AUTO, true, 1920, 1080, {1920, 1080, 4, 192, 92, false}},
      {SCALE_AUTO, false, 1366, 768, {1152, 672, 3, 0, 0, false}},
      {SCALE_2X, false, 1920, 1080, {768, 448, 2, 0, 0, false}},
      {SCALE_2X, true, 1920, 1080, {1920, 1080, 4, 192, 92, false}},  // full screen takes all it can
      {SCALE_4X, false, 1366, 768, {1152, 672, 3, 0, 0, false}},      // no larger than the desktop
      {SCALE_AUTO, false, 640, 400, {384, 224, 1, 0, 0, false}},
      {SCALE_AUTO, true, 320, 200, {320, 200, 1, -32, -12, false}},   // smaller than the picture
      {SCALE_AUTO, true, 3840, 2160, {3840, 2160, 9, 192, 72, false}},
      {SCALE_VIDEO_MODE, false, 1920, 1080, {400, 300, 1, 8, 38, true}},
      {SCALE_VIDEO_MODE, true, 1920, 1080, {400, 300, 1, 8, 38, true}},
  };
  for (const Case& c : cases) {
    // The 400 x 300 mode and the stretch flag are passed for every case, yet only SCALE_VIDEO_MODE
    // may use them.
    const screen_layout got = layoutFor(c.setting, c.full, c.deskW, c.deskH, 400, 300, true);
    const screen_layout& e = c.expected;
    EXPECT_TRUE(got.screenW == e.screenW && got.screenH == e.screenH && got.factor == e.factor && got.x == e.x &&
                got.y == e.y && got.stretch == e.stretch)
        << SCALE_WORD[c.setting] << (c.full ? " full screen on " : " window on ") << c.deskW << "x" << c.deskH
        << ": " << got.screenW << "x" << got.screenH << " x" << got.factor << " at " << got.x << "," << got.y;
  }
}

TEST(ScaleFile, MissingOrDamagedIsAutoAndEachWordReadsBack) {
  harness::TempDir dir;
  EXPECT_EQ(readScaleSetting(), SCALE_AUTO);
  for (int s = 0; s < SCALE_SETTINGS; ++s) {
    writeScaleSetting(s);
    EXPECT_EQ(readScaleSetting(), s) << SCALE_WORD[s];
  }
  for (const char* damaged : {"", "[scale]\n", "[scale]\n5x\n", "[size]\n2x\n", "\x01\x02garbage"}) {
    harness::writeFile("scale.cfg", damaged);
    EXPECT_EQ(readScaleSetting(), SCALE_AUTO) << damaged;
  }
  EXPECT_EQ(harness::readFile("config.cfg"), "") << "config.cfg is not touched";
}

class ScaledPicture : public HeadlessTest {
 protected:
  // A test of this fixture must have put a bitmap of its own in screen: this destroys it before
  // the saved one returns.
  void TearDown() override {
    forgetScreenLayout();
    SCANLINES = 0;
    destroy_bitmap(screen);
    screen = saved;
  }
  BITMAP* saved = screen;
};

// Scaled by two, each picture pixel is a 2 x 2 square; scan lines darken the second screen
// row of every picture row, and nothing else.
TEST_F(ScaledPicture, EveryPixelIsASquareAndScanLinesFollowThePictureRows) {
  screen = create_bitmap_ex(32, 800, 500);
  clear_to_color(screen, makecol32(0, 0, 0));
  // 800 x 500 gives factor 2 with the picture at 16, 26, so picture pixel 40, 20 starts at screen
  // pixel 96, 66.
  setScreenLayout(layoutFor(SCALE_AUTO, true, 800, 500, 400, 300, false));
  ASSERT_EQ(screenLayout().factor, 2);
  const int grey = makecol32(200, 200, 200), white = makecol32(255, 255, 255);
  clear_to_color(VSCR, grey);
  putpixel(VSCR, 40, 20, white);
  rePaint(60);
  const int x = screenLayout().x + 80, y = screenLayout().y + 40;
  for (int dy = 0; dy < 2; ++dy)
    for (int dx = 0; dx < 2; ++dx) EXPECT_EQ(getpixel(screen, x + dx, y + dy), white);
  EXPECT_EQ(getpixel(screen, x + 2, y), grey);
  EXPECT_EQ(getpixel(screen, 0, 0) & 0xFFFFFF, 0) << "black around the picture";

  SCANLINES = 2;
  rePaint(60);
  EXPECT_EQ(getpixel(screen, x, y), white) << "a picture row's first screen row stays";
  EXPECT_EQ(getpixel(screen, x, y + 1), makecol32(192, 192, 192)) << "its second is darkened";
  EXPECT_EQ(getpixel(screen, x + 2, y + 2), grey);
  EXPECT_EQ(getpixel(VSCR, 40, 21), grey) << "the picture itself keeps no scan lines";
}

TEST(ScanLineRows, OneDarkRowAtTheFootOfEachPictureRow) {
  BITMAP* bmp = harness::solidBitmap(4, 9, makecol32(160, 80, 240));
  darkenEveryRow(bmp, 3, 3);  // hard: half
  // Rows 2, 5 and 8 come out at half of each channel; the other six stay as they were.
  for (int y = 0; y < 9; ++y)
    EXPECT_EQ(getpixel(bmp, 1, y), y % 3 == 2 ? makecol32(80, 40, 120) : makecol32(160, 80, 240)) << y;
  destroy_bitmap(bmp);
}

class VideoPageScale : public HeadlessTest {
 protected:
  void press(title_menu& menu, int scancode) {
    key[scancode] = 1;
    menu.frame(VSCR, nullptr);
    key[scancode] = 0;
  }
  harness::TempDir dir;
};

TEST_F(VideoPageScale, PictureSizeLineStepsThroughTheSettingsAndKeepsThemAtOnce) {
  title_menu menu;
  // Right opens Options, two Downs and Right open Video, and five Downs reach the picture size
  // line.
  for (int k : {KEY_RIGHT, KEY_DOWN, KEY_DOWN, KEY_RIGHT, KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_DOWN}) press(menu, k);
  ASSERT_EQ(menu.page, title_menu::VIDEO);
  ASSERT_EQ(menu.cursor, 5);
  EXPECT_EQ(menu.scale, SCALE_AUTO);
  // Seven presses end on SCALE_VIDEO_MODE; the single Left after them shows that 4x is the step
  // before it.
  for (int i = 0; i < 7; ++i) press(menu, KEY_RIGHT);
  EXPECT_EQ(menu.scale, SCALE_VIDEO_MODE);
  EXPECT_EQ(readScaleSetting(), SCALE_VIDEO_MODE);
  press(menu, KEY_LEFT);
  EXPECT_EQ(readScaleSetting(), SCALE_4X);
  EXPECT_EQ(harness::readFile("scale.cfg"), "[scale]\n4x\n");
}

}  // namespace
