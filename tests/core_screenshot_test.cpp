// F12 saves the picture as a numbered PNG in screenshots/ and never overwrites one.
#include <allegro.h>
#include <gtest/gtest.h>
#include <loadpng.h>
#include <png.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/shell/display.h"
#include "core/program/frame.h"
#include "core/base/globals.h"
#include "core/base/safe_save.h"
#include "support/harness.h"

namespace {

class Screenshot : public HeadlessTest {
 protected:
  void pressF12() {
    // The key is set by hand and not released here, so the cleared flag expected below can come
    // only from the frame itself.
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
  // The mask drops the top byte, which is not part of the colour, so only red, green and blue are
  // compared.
  EXPECT_EQ(getpixel(shot, 0, 0) & 0xFFFFFF, makecol32(10, 20, 30) & 0xFFFFFF);
  EXPECT_EQ(getpixel(shot, 383, 223) & 0xFFFFFF, makecol32(250, 128, 1) & 0xFFFFFF);
  destroy_bitmap(shot);

  // Plain text takes number 2, so the second press has to go by the file's existence, skip to 3
  // and leave these bytes alone.
  std::ofstream("screenshots/vexmire-0002.png") << "the player's own";
  pressF12();
  EXPECT_EQ(harness::readFile("screenshots/vexmire-0002.png"), "the player's own");
  EXPECT_TRUE(std::filesystem::exists("screenshots/vexmire-0003.png"));
}

// Every pixel of a screenshot is opaque, as libpng reads it: the virtual screen's alpha
// bytes are 0, which a viewer would show as a transparent picture.
TEST_F(Screenshot, APictureIsOpaque) {
  clear_to_color(VSCR, makecol32(10, 20, 30));
  pressF12();
  png_image image = {};
  image.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_file(&image, "screenshots/vexmire-0001.png")) << image.message;
  EXPECT_EQ(image.format & PNG_FORMAT_FLAG_ALPHA, 0u) << "a picture without an alpha channel";
  image.format = PNG_FORMAT_RGBA;
  std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
  ASSERT_TRUE(png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) << image.message;
  size_t transparent = 0;
  for (size_t i = 3; i < pixels.size(); i += 4) transparent += pixels[i] != 255;
  EXPECT_EQ(transparent, 0u);
  EXPECT_EQ(pixels[0], 10);
}

// A full disk: no file is left (not even an empty one), the number stays free, and the
// picture says so for a moment.
TEST_F(Screenshot, AFullFolderLeavesNoFileAndSaysSoOnThePicture) {
  clear_to_color(VSCR, makecol32(0, 0, 200));
  SAVE_SPACE_LEFT = 100;
  pressF12();
  SAVE_SPACE_LEFT = -1;
  EXPECT_TRUE(std::filesystem::is_empty("screenshots")) << "no empty or partial picture";
  rePaint(MFPS);
  const auto noteShown = [] {
    for (int x = 0; x < G_RESX; ++x)
      if (getr(getpixel(VSCR, x, G_RESY - 17)) == 255) return true;
    return false;
  };
  EXPECT_TRUE(noteShown()) << "SCREENSHOT NOT SAVED over the picture";
  for (int frame = 0; frame < 200; ++frame) {
    clear_to_color(VSCR, makecol32(0, 0, 200));
    rePaint(MFPS);
  }
  EXPECT_FALSE(noteShown()) << "only for a moment";
  pressF12();
  EXPECT_TRUE(std::filesystem::exists("screenshots/vexmire-0001.png")) << "the number was not used up";
}

}  // namespace
