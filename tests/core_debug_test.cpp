/*
 * Feeds debug() one key at a time by writing Allegro's key array, then checks the globals it
 * changes: layer switches, scan lines, frame rate and the hero's weapon. One test goes through
 * playFrame() instead, because there DEBUG decides whether the keys have any effect. The switches
 * are globals that outlive a test, so TearDown sets them back.
 */
#include <allegro.h>
#include <gtest/gtest.h>

#include <vector>

#include "core/program/debug_overlay.h"
#include "core/game/flow.h"
#include "core/program/frame.h"
#include "core/base/globals.h"
#include "core/game/roster.h"
#include "hero/player.h"
#include "support/game.h"

namespace {

class DebugOverlay : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    initGame(0, 3);
    READY_GO = 0;
  }
  void TearDown() override {
    DEBUG = false;
    DBUG = false;
    L_0 = L_1 = L_S = L_H = L_OSD = L_B = true;
    SCANLINES = 0;
    MFPS = 60;
  }
  void press(int scancode) {
    key[scancode] = 1;
    debug(VSCR, 50);
  }
};

TEST_F(DebugOverlay, FunctionKeysToggleTheLayersOncePerPress) {
  struct Case {
    int scancode;
    bool* flag;
  } cases[] = {{KEY_F1, &L_0}, {KEY_F2, &L_1}, {KEY_F3, &L_S}, {KEY_F4, &L_H}, {KEY_F5, &L_OSD}, {KEY_F6, &L_B}};
  for (const Case& c : cases) {
    press(c.scancode);
    EXPECT_FALSE(*c.flag);
    EXPECT_EQ(key[c.scancode], 0) << "the key is released once acted on";
    debug(VSCR, 50);
    EXPECT_FALSE(*c.flag) << "a held key acts once";
    press(c.scancode);
    EXPECT_TRUE(*c.flag);
  }
}

TEST_F(DebugOverlay, F9CyclesTheScanLines) {
  std::vector<int> seen;
  for (int i = 0; i < 4; ++i) {
    press(KEY_F9);
    seen.push_back(SCANLINES);
  }
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 0}));
}

TEST_F(DebugOverlay, PageDownNeverTakesTheFrameRateToZero) {
  // Three presses from 2 would reach -1 without a lower limit. The rate stops at 1, and PGUP
  // counts on from there to 2.
  MFPS = 2;
  press(KEY_PGDN);
  press(KEY_PGDN);
  press(KEY_PGDN);
  EXPECT_EQ(MFPS, 1);
  press(KEY_PGUP);
  EXPECT_EQ(MFPS, 2);
}

TEST_F(DebugOverlay, NumberKeysGiveTheHeroAWeapon) {
  // Weapons are numbered from 0, so key 3 selects weapon 2.
  press(KEY_3);
  EXPECT_EQ(PL->getActWeapon(), 2);
  press(KEY_1);
  EXPECT_EQ(PL->getActWeapon(), 0);
}

TEST_F(DebugOverlay, NothingHappensWhileDebuggingIsOffInTheConfiguration) {
  DEBUG = false;
  key[KEY_F1] = 1;
  key[KEY_F9] = 1;
  playFrame();
  EXPECT_TRUE(L_0);
  EXPECT_EQ(SCANLINES, 0);
  DEBUG = true;
  playFrame();
  EXPECT_FALSE(L_0);
  EXPECT_EQ(SCANLINES, 1);
}

TEST_F(DebugOverlay, TextsAppearOnlyWithTheTextSwitch) {
  // Counts pure red pixels in the top twelve rows. VSCR is black beforehand, so whatever is
  // counted was drawn by debug().
  auto redPixels = [] {
    int n = 0;
    for (int y = 0; y < 12; ++y)
      for (int x = 0; x < G_RESX; ++x) n += getpixel(VSCR, x, y) == makecol32(255, 0, 0);
    return n;
  };
  clear_to_color(VSCR, 0);
  debug(VSCR, 50);
  EXPECT_EQ(redPixels(), 0);
  press(KEY_F8);
  EXPECT_GT(redPixels(), 0);
}

}  // namespace
