// Fog, water and fire, and effects switched off.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/base/globals.h"
#include "effects/fire.h"
#include "effects/flash.h"
#include "effects/fog.h"
#include "effects/shower.h"
#include "effects/thunder.h"
#include "effects/water.h"
#include "effects_support.h"
#include "support/harness.h"

namespace {

const int BLACK = makecol32(0, 0, 0);
const int FOG_COLOUR = makecol32(200, 200, 200), WATER_COLOUR = makecol32(0, 0, 250);

// Runs in a folder of its own whose data/sfx holds a fog band 768 pixels wide, like the
// game's, and a 192 x 40 water picture; column 0 of the fog is marked red.
class SurfaceEffects : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    // The relative path lands in the test's own folder because gtest constructs the fixture, and
    // dir with it, before calling SetUp.
    std::filesystem::create_directories("data/sfx");
    BITMAP* band = harness::solidBitmap(768, 224, FOG_COLOUR);
    vline(band, 0, 0, 223, makecol32(255, 0, 0));
    save_bmp("data/sfx/fog.bmp", band, nullptr);
    destroy_bitmap(band);
    BITMAP* surface = harness::solidBitmap(192, 40, WATER_COLOUR);
    save_bmp("data/sfx/water.bmp", surface, nullptr);
    destroy_bitmap(surface);
  }

  harness::TempDir dir;
};

TEST_F(SurfaceEffects, FogFadesInPastTheLeftEdgeAndOutAsItsRightEdgeNearsTheMiddle) {
  fog f(2300, 448, VSCR, 0, nullptr);
  // Past the left edge alpha equals the distance gone, at most 180, until the right edge takes
  // over. At -300 the right edge stands at 768 - 300 = 468, and 468 - 370 gives 98; at -218 it
  // stands at 550, the last place that still allows 180; at -398 it is at 370 and alpha is 0.
  const int cases[][2] = {{10, 0},     {0, 0},     {-100, 100}, {-180, 180}, {-217, 180},
                          {-218, 180}, {-300, 98}, {-398, 0},   {-500, 0}};
  for (const auto& c : cases) {
    f.placeSFX(2300 - c[0], 448);
    f.drawSFX(2300 - c[0], 448);  // the band's left edge at x = c[0] of the view
    f.animSFX();
    EXPECT_EQ(f.alpha, c[1]) << "left edge at " << c[0];
  }
}

TEST_F(SurfaceEffects, FogDriftsAColumnAFrameOnlyWhileVisible) {
  fog f(2300, 448, VSCR, 0, nullptr);
  const int red = makecol32(255, 0, 0);
  playFrame(f, 2300, 448);  // left edge at 0: invisible
  EXPECT_EQ(getpixel(f.band.picture, 0, 0), red);
  EXPECT_EQ(pixelsNot(VSCR, BLACK), 0);
  playFrame(f, 2400, 448);  // a frame that finds it 100 pixels in
  // playFrame animates before it places, so the frame before this one still faded by the old
  // position. This one is the first to animate the band 100 pixels in, and it drifts a single
  // column: the red column wraps from 0 to 767.
  playFrame(f, 2400, 448);
  EXPECT_EQ(getpixel(f.band.picture, 767, 0), red);
  // Translucent: grey 200 over black at opacity 100 of 255.
  const int drawn = getr(getpixel(VSCR, 10, 0));
  // 200 * 100 / 255 is about 78; the bounds leave room for rounding in the blend.
  EXPECT_GT(drawn, 60);
  EXPECT_LT(drawn, 100);
}

TEST_F(SurfaceEffects, StillWaterSitsOnePixelDownWhateverTheWaveTimer) {
  water w(2300, 448, VSCR, 0, nullptr);
  w.setWaveSpeed(0);
  int lowest = 99, highest = -99;
  for (int frame = 0; frame < 60; ++frame) {
    playFrame(w, 2300 - 128, 348);
    lowest = std::min(lowest, w.waveOffset);
    highest = std::max(highest, w.waveOffset);
  }
  EXPECT_EQ(lowest, -2);
  EXPECT_EQ(highest, 4);
  w.setWaveSpeed(-1);
  w.setWaterLen(1);
  for (int frame = 0; frame < 60; ++frame) {
    clear_to_color(VSCR, BLACK);
    playFrame(w, 2300 - 128, 348);  // copy 0 at (0, 100 + offset)
    ASSERT_EQ(w.waveOffset, 1);
  }
  EXPECT_EQ(getpixel(VSCR, 5, 100), BLACK);
  EXPECT_NE(getpixel(VSCR, 5, 101), BLACK);
  // The picture's last pixel: column 191 of 192, and the last of 40 rows, 101 + 39 = 140.
  EXPECT_NE(getpixel(VSCR, 191, 140), BLACK);
  EXPECT_EQ(getpixel(VSCR, 192, 120), BLACK);  // one copy only
  w.resetSFX(true);
  EXPECT_TRUE(w.waveOn);
}

TEST_F(SurfaceEffects, FireSeedsFadeTowardTheRight) {
  fire f(2300, 448, VSCR, 0, nullptr);
  f.setPower(130);
  int hottestRight = 0, hottestLeft = 0;
  for (int frame = 0; frame < 400; ++frame) {
    playFrame(f);
    hottestRight = std::max(hottestRight, f.heatAt(219, 79));
    hottestLeft = std::max(hottestLeft, f.heatAt(0, 79));
  }
  EXPECT_LE(hottestRight, 117);  // 130 - 219 / 16
  EXPECT_GT(hottestRight, 100);
  EXPECT_LE(hottestLeft, 130);
  EXPECT_GT(hottestLeft, 117);
}

TEST_F(SurfaceEffects, FireWeakerThanItsFadeStaysColdAtTheRight) {
  fire f(2300, 448, VSCR, 0, nullptr);
  f.setPower(5);
  for (int frame = 0; frame < 20; ++frame) playFrame(f);
  // 5 - 219 / 16 is 5 - 13, below zero: the heat has to stop at 0 instead of turning negative.
  EXPECT_EQ(f.heatAt(219, 79), 0);
}

TEST_F(SurfaceEffects, EffectsSwitchedOffDrawNothing) {
  int heroX = 9999, heroY = 9999;
  flash fl(0, 0, VSCR, 0, nullptr);
  thunder th(200, 0, VSCR, 0, nullptr);
  fog fo(100, 0, VSCR, 0, nullptr);
  water wa(100, 0, VSCR, 0, nullptr);
  fire fi(0, 0, VSCR, 0, nullptr);
  rain ra(0, 400, VSCR, 0, nullptr);
  snow sn(0, 500, VSCR, 0, nullptr);
  fl.resetSFX(false);
  th.resetSFX(false);
  fo.resetSFX(false);
  wa.resetSFX(false);
  fi.resetSFX(false);
  ra.resetSFX(false, 0);
  sn.resetSFX(false, 1);
  // The casts give the list one element type, since three different pointer types would not
  // deduce. heroX and heroY are declared before the effects and so outlive them.
  for (sfx* e : {static_cast<sfx*>(&fl), static_cast<sfx*>(&ra), static_cast<sfx*>(&sn)}) {
    e->setCtrlXP(&heroX);
    e->setCtrlYP(&heroY);
  }
  th.setScrollSpeed(0);
  // Not black, so that pixels drawn black count as drawing too.
  const int background = makecol32(1, 2, 3);
  clear_to_color(VSCR, background);
  for (int frame = 0; frame < 300; ++frame) {
    playFrame(fl);
    playFrame(th);
    // Scroll 200 puts the fog's left edge at 100 - 200 = -100, where a fog switched on would reach
    // alpha 100.
    playFrame(fo, 200);
    playFrame(wa);
    playFrame(fi);
    playFrame(ra);
    playFrame(sn);
  }
  EXPECT_EQ(pixelsNot(VSCR, background), 0);
}

}  // namespace
