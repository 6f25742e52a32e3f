// The head-up display: texts, life icons, the weapon box and the magic gauge, read from
// the generated display sheet, whose frames each show a block of their own colour.
#include <allegro.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hero_player_world.h"

namespace {

// This is the value of makecol32(0, 0, 0), which draw() clears VSCR to, so a pixel that reads
// BLACK was left undrawn.
const int BLACK = 0;

// Tests set the fields inherited from HeroWorld, which the display reads through the pointers it
// got in build(), then call draw() and check pixels of VSCR. No hero frame has to run in between.
class Hud : public HeroWorld {
 protected:
  void SetUp() override {
    HeroWorld::SetUp();
    build(hero_stage(12), 100, hero_stage::FLOOR_Y);
  }
  void draw() {
    // The display blends translucently, so without this clear a second draw() in one test would
    // mix with the first picture.
    clear_to_color(VSCR, makecol32(0, 0, 0));
    display->timeOSD();
    display->drawOSD(0, 0);
  }
  int hudBlockAt(int x, int y) const { return getpixel(VSCR, x + OSD_BLOCK, y + OSD_BLOCK); }
  // The colour a display frame's block shows with, drawn translucently over black or over
  // the colour under it.
  int shown(int frame, int under = BLACK) const {
    // The expected colour comes from blending the real frame rather than from a formula, so
    // rounding agrees exactly. The whole bitmap takes the colour `under`, which lets calls be
    // chained: shown(54, shown(23)) is frame 54 over frame 23 over black.
    BITMAP* b = create_bitmap_ex(32, 32, 30);
    clear_to_color(b, under);
    drawing_mode(DRAW_MODE_TRANS, nullptr, 0, 0);
    set_trans_blender(0, 0, 0, 180);
    draw_trans_sprite(b, display->frames[frame], 0, 0);
    // Drawing mode is global in Allegro, so it is put back before anything else draws.
    solid_mode();
    const int c = getpixel(b, OSD_BLOCK, OSD_BLOCK);
    destroy_bitmap(b);
    return c;
  }
  // Whether VSCR shows the text in the colour at (x, y), pixel for pixel.
  ::testing::AssertionResult showsText(const std::string& text, int x, int y, int colour) const {
    const int w = text_length(font, text.c_str()), h = text_height(font);
    BITMAP* want = create_bitmap_ex(32, w, h);
    clear_to_color(want, makecol32(0, 0, 0));
    textout_ex(want, font, text.c_str(), 0, 0, colour, -1);
    for (int py = 0; py < h; ++py)
      for (int px = 0; px < w; ++px) {
        const bool inked = getpixel(want, px, py) != BLACK;
        // Fails both ways: an inked pixel lacking the colour, and a pixel of that colour where the
        // text has no ink.
        if (inked != (getpixel(VSCR, x + px, y + py) == colour)) {
          destroy_bitmap(want);
          return ::testing::AssertionFailure() << "\"" << text << "\" differs at " << px << "," << py;
        }
      }
    destroy_bitmap(want);
    return ::testing::AssertionSuccess();
  }
  void wearGold(int gauge) {
    *hero->getMagicpwP() = true;
    *hero->getMagicGaugeP() = gauge;
  }
  int grey() const { return makecol32(200, 200, 200); }
  int red() const { return makecol32(255, 0, 0); }
};

struct time_case {
  int minutes, seconds;
  const char* text;
};

class HudTime : public Hud, public ::testing::WithParamInterface<time_case> {};

TEST_P(HudTime, TheTimeShowsMinutesAndTwoDigitSeconds) {
  minutes = GetParam().minutes;
  seconds = GetParam().seconds;
  draw();
  EXPECT_TRUE(showsText(GetParam().text, 16, 35, grey()));
  EXPECT_TRUE(showsText("Time", 16, 24, red()));
}

INSTANTIATE_TEST_SUITE_P(Clock, HudTime,
                         ::testing::Values(time_case{2, 5, "2:05"}, time_case{2, 30, "2:30"}, time_case{0, 0, "0:00"},
                                           time_case{10, 59, "10:59"}));

TEST_F(Hud, TheScoreShowsUnderThePlayerLabel) {
  score = 12300;
  draw();
  EXPECT_TRUE(showsText("Player 1", 8, 0, red()));
  EXPECT_TRUE(showsText("12300", 16, 12, grey()));
}

struct lives_case {
  int lives;
  int icons;
};

// Lives count the one being played: 3 lives give icons at x 362 and 344 and none at 326, while 0
// lives must give none rather than a negative count.
class HudLives : public Hud, public ::testing::WithParamInterface<lives_case> {};

TEST_P(HudLives, OneIconPerSpareLifeFromTheRightEdge) {
  lives = GetParam().lives;
  draw();
  for (int i = 0; i < 6; ++i) {
    const bool icon = hudBlockAt(362 - 18 * i, 208) == shown(1);
    EXPECT_EQ(icon, i < GetParam().icons) << "icon " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Spares, HudLives,
                         ::testing::Values(lives_case{0, 0}, lives_case{1, 0}, lives_case{3, 2}, lives_case{7, 6}));

TEST_F(Hud, TheWeaponBoxShowsTheIconOfTheKindAndItsPoweredUpIcon) {
  display->setActWeapon(2, false);
  draw();
  EXPECT_EQ(hudBlockAt(178, 201), shown(8));
  display->setActWeapon(2, true);
  draw();
  EXPECT_EQ(hudBlockAt(178, 201), shown(41));
  // Kind 9 must leave frame 41 from the call before, so this step depends on the order of the
  // calls.
  display->setActWeapon(9, true);
  draw();
  EXPECT_EQ(hudBlockAt(178, 201), shown(41)) << "an unknown kind keeps the icon";
}

TEST_F(Hud, WithoutGoldArmourTheGaugeIsNotDrawn) {
  *hero->getMagicGaugeP() = 50;
  draw();
  for (int x : {15, 47, 79, 111, 143}) EXPECT_EQ(hudBlockAt(x, 204), BLACK) << x;
}

// Which frames lie on top of each other, in drawing order, at a place of the bar.
struct gauge_case {
  int gauge, x;
  std::vector<int> frames;
};

class HudGauge : public Hud, public ::testing::WithParamInterface<gauge_case> {};

TEST_P(HudGauge, TheGaugeFillsPieceByPiece) {
  wearGold(GetParam().gauge);
  draw();
  int colour = BLACK;
  // Each frame is blended over the result so far, so the list runs from bottom to top. An empty
  // list leaves BLACK, meaning nothing is drawn there.
  for (int f : GetParam().frames) colour = shown(f, colour);
  EXPECT_EQ(hudBlockAt(GetParam().x, 204), colour);
}

// The bar's base frames 23 to 27 stand 32 pixels apart from x 15 on, and the fill pieces lie over
// them. The pairs at 73 and 74 pin the value at which frame 65 appears.
INSTANTIATE_TEST_SUITE_P(Pieces, HudGauge,
                         ::testing::Values(gauge_case{0, 15, {23}}, gauge_case{1, 15, {23, 54}},
                                           gauge_case{0, 143, {27}}, gauge_case{45, 47, {24, 55, 56, 57, 58}},
                                           gauge_case{45, 79, {25, 59}}, gauge_case{45, 111, {26}},
                                           gauge_case{65, 111, {26, 62, 29}}, gauge_case{70, 143, {27, 31}},
                                           gauge_case{74, 143, {27, 31, 64}}, gauge_case{74, 175, {65}},
                                           gauge_case{73, 175, {}}));

TEST_F(Hud, AFullGaugeMakesTheWeaponBoxBlinkOnOneFrameInThree) {
  wearGold(76);
  display->setActWeapon(1, false);
  int blinks = 0;
  // Thirty draws are ten whole cycles of three, so the count is 10 whichever phase the blink
  // starts in.
  for (int i = 0; i < 30; ++i) {
    draw();
    const int glow = hudBlockAt(176, 201);
    EXPECT_TRUE(glow == shown(2) || glow == shown(35));
    blinks += glow == shown(35);
    // The box's block covers x 178 to 181 and the icon's 180 to 183. Reading at 183 therefore sees
    // the icon without the glow beneath, just as 178 above sees the glow without the icon.
    EXPECT_EQ(hudBlockAt(178 + 3, 201), shown(66 + 7, shown(7))) << "over the plain icon";
  }
  EXPECT_EQ(blinks, 10);
}

}  // namespace
