// The flash, the thunder bolts, rain and snow.
#include <gtest/gtest.h>

#include <vector>

#include "core/base/globals.h"
#include "effects/flash.h"
#include "effects/shower.h"
#include "effects/thunder.h"
#include "effects_support.h"
#include "support/harness.h"
#include "core/base/view_size.h"

namespace {

// Set before any test runs; with all channels 0 the value is the same whatever Allegro's channel
// order turns out to be.
const int BLACK = makecol32(0, 0, 0);

class SkyEffects : public HeadlessTest {};

// The lit band's grey level, frame after frame, from the first frame of a flash to its end.
std::vector<int> oneFlash(flash& f) {
  // Recording begins on the first lit frame, and the frame on which the flash goes out is recorded
  // too, so a full run ends in 0. If no flash starts within 1000 frames, the list comes back
  // empty.
  std::vector<int> levels;
  for (int frame = 0; frame < 1000; ++frame) {
    playFrame(f);
    if (f.isOn() || !levels.empty()) levels.push_back(getr(getpixel(VSCR, 10, 100)));
    if (!f.isOn() && !levels.empty()) break;
  }
  return levels;
}

TEST_F(SkyEffects, FlashIsWhiteWithTwoFlickersThenFadesThroughGrey) {
  int heroX = 5570, heroY = 520;
  flash f(5570, 520, VSCR, 0, nullptr);
  f.setCtrlXP(&heroX);
  f.setCtrlYP(&heroY);
  clear_to_color(VSCR, makecol32(9, 9, 9));
  std::vector<int> levels = oneFlash(f);
  ASSERT_FALSE(levels.empty());
  // The white frames before the first flicker depend on the flicker timer's phase.
  size_t i = 0;
  while (i < levels.size() && levels[i] == 255) ++i;
  // From the first dark flicker on, the sequence is fixed: ten flicker levels, 21 steps from 250
  // down to 50, and the closing 0, 32 in all.
  std::vector<int> rest(levels.begin() + i, levels.end());
  std::vector<int> expected = {0, 255, 255, 255, 255, 0, 255, 255, 255, 255};
  for (int v = 250; v >= 50; v -= 10) expected.push_back(v);
  expected.push_back(0);
  EXPECT_EQ(rest, expected);
  EXPECT_EQ(getpixel(VSCR, 10, 69), makecol32(9, 9, 9));  // the band starts at row 70
}

TEST_F(SkyEffects, FlashWaitsTwoHundredAndOneFramesAfterTheLast) {
  int heroX = 6000, heroY = 600;
  flash f(5570, 520, VSCR, 0, nullptr);
  f.setCtrlXP(&heroX);
  f.setCtrlYP(&heroY);
  oneFlash(f);
  // oneFlash already used up the frame on which the flash went out. The count includes the frame
  // that lights the next one: 200 dark frames and then the lit one make 201.
  int frames = 0;
  while (!f.isOn() && frames < 1000) {
    playFrame(f);
    ++frames;
  }
  EXPECT_EQ(frames, 201);
}

TEST_F(SkyEffects, FlashStaysDarkOutsideItsZoneButFinishesAFlashBegun) {
  // One column left of the zone and one row above it. The 500 frames are well over the wait of 201
  // between flashes, so a flash would have had time to start.
  const int outside[][2] = {{5569, 600}, {6000, 519}};
  for (const auto& at : outside) {
    int heroX = at[0], heroY = at[1];
    flash f(5570, 520, VSCR, 0, nullptr);
    f.setCtrlXP(&heroX);
    f.setCtrlYP(&heroY);
    for (int frame = 0; frame < 500; ++frame) {
      playFrame(f);
      ASSERT_FALSE(f.isOn()) << "hero at " << heroX << ", " << heroY;
      ASSERT_EQ(getpixel(VSCR, 10, 100), BLACK);
    }
  }
  int heroX = 5570, heroY = 520;
  flash f(5570, 520, VSCR, 0, nullptr);
  f.setCtrlXP(&heroX);
  f.setCtrlYP(&heroY);
  while (!f.isOn()) playFrame(f);
  heroX = 0;
  int frames = 0;
  while (f.isOn() && frames < 100) {
    playFrame(f);
    ++frames;
  }
  EXPECT_GT(frames, 20);
  EXPECT_FALSE(f.isOn());
}

// The brightest channel drawn on a black screen, frame after frame.
std::vector<int> boltBrightness(thunder& t, int frames) {
  // Each frame is drawn on a cleared screen so that no earlier one adds to it. Only red is read,
  // which of the bolt's three colours the white core alone contains.
  std::vector<int> brightness;
  for (int frame = 0; frame < frames; ++frame) {
    clear_to_color(VSCR, BLACK);
    playFrame(t);
    int brightest = 0;
    for (int y = 0; y < thunder::BOLT_SIZE; ++y)
      for (int x = 0; x < VIEW_W; ++x) brightest = std::max(brightest, getr(getpixel(VSCR, x, y)));
    brightness.push_back(brightest);
  }
  return brightness;
}

TEST_F(SkyEffects, BoltFadesOutOverNineFrames) {
  thunder t(200, 0, VSCR, 0, nullptr);  // drawn at x = 100 of the back layer
  t.setScrollSpeed(0);
  std::vector<int> brightness = boltBrightness(t, 10);
  for (int frame = 0; frame < 9; ++frame) {
    EXPECT_GT(brightness[frame], 0) << "frame " << frame;
    if (frame > 0) {
      EXPECT_LT(brightness[frame], brightness[frame - 1]) << "frame " << frame;
    }
  }
  EXPECT_EQ(brightness[9], 0);
}

TEST_F(SkyEffects, BoltThicknessFollowsItsDepth) {
  const int outer = makecol32(0, 146, 198), middle = makecol32(0, 211, 247);
  const int core = makecol32(255, 255, 255);
  for (int deep : {2, 3}) {
    thunder t(200, 0, VSCR, 0, nullptr);
    t.setDeep(deep);
    t.setScrollSpeed(0);
    playFrame(t);
    // pixelsNot counts the pixels unlike the given colour, so a count under 180 * 180 means that
    // the colour occurs. The outer blue must occur at depth 3 only, the other two at both depths.
    EXPECT_EQ(pixelsNot(t.bolt, outer) < 180 * 180, deep == 3) << "depth " << deep;
    EXPECT_LT(pixelsNot(t.bolt, middle), 180 * 180) << "depth " << deep;
    EXPECT_LT(pixelsNot(t.bolt, core), 180 * 180) << "depth " << deep;
  }
}

TEST_F(SkyEffects, ShowersStartWhenTheHeroReachesTheirStartAndStayOn) {
  int heroX = 2299;
  rain back(2300, 400, VSCR, 0, nullptr);
  snow front(2300, 200, VSCR, 0, nullptr);
  front.resetSFX(true, 1);
  back.setCtrlXP(&heroX);
  front.setCtrlXP(&heroX);
  auto drawnPixels = [&](int frames) {
    clear_to_color(VSCR, BLACK);
    for (int frame = 0; frame < frames; ++frame) {
      playFrame(back);
      playFrame(front);
    }
    return pixelsNot(VSCR, BLACK);
  };
  EXPECT_EQ(drawnPixels(300), 0);
  heroX = 2300;
  drawnPixels(300);
  heroX = 0;  // back left of the start: the shower goes on
  EXPECT_GT(drawnPixels(1), 0);
  EXPECT_GT(back.activeDrops, 0);
  // 601 frames have been played by now, and at one drop every fourth frame that gives 151 at the
  // most.
  EXPECT_LE(back.activeDrops, 600 / 4 + 1);  // one more particle every fourth frame
  // The hero is at 0 now, left of both starts, so after the reset nothing sets the showers going
  // again.
  back.resetSFX(true, 0);
  front.resetSFX(true, 1);
  EXPECT_EQ(drawnPixels(10), 0);
}

}  // namespace
