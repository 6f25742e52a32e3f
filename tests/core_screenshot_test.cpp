// F12 saves the picture as a numbered PNG in screenshots/ and never overwrites one.
#include <allegro.h>
#include <gtest/gtest.h>
#include <loadpng.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/shell/display.h"
#include "core/program/frame.h"
#include "core/base/globals.h"
#include "support/harness.h"

namespace {

class Screenshot : public HeadlessTest {
 protected:
  void pressF12() {
    key[KEY_F12] = 1;
    rePaint(MFPS);
  }
  harness::TempDir dir;
};

TEST_F(Screenshot, F12WritesTheNextFreeNumberAsAReadablePng) {
  clear_to_color(VSCR, makecol32(10, 20, 30));
  putpixel(VSCR, 383, 223, makecol32(250, 128, 1));
  pressF12();
  EXPECT_EQ(key[KEY_F12], 0) << "one picture per press";
  BITMAP* shot = load_png("screenshots/vexmire-0001.png", nullptr);
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->w, G_RESX);
  EXPECT_EQ(shot->h, G_RESY);
  EXPECT_EQ(getpixel(shot, 0, 0) & 0xFFFFFF, makecol32(10, 20, 30) & 0xFFFFFF);
  EXPECT_EQ(getpixel(shot, 383, 223) & 0xFFFFFF, makecol32(250, 128, 1) & 0xFFFFFF);
  destroy_bitmap(shot);

  std::ofstream("screenshots/vexmire-0002.png") << "the player's own";
  pressF12();
  EXPECT_EQ(harness::readFile("screenshots/vexmire-0002.png"), "the player's own");
  EXPECT_TRUE(std::filesystem::exists("screenshots/vexmire-0003.png"));
}

}  // namespace
