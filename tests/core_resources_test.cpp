// Pictures are checked before the library's loader reads them: a file cut short, a header
// that contradicts itself or a sheet of another size than the game cuts is rejected by name.
#include <allegro.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/base/resources.h"
#include "support/harness.h"
#include "world/sprite.h"

namespace {

using bytes = std::vector<uint8_t>;

bytes readAll(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return bytes(std::istreambuf_iterator<char>(in), {});
}

void writeAll(const std::string& file, const bytes& b) {
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), b.size());
}

void put32(bytes& b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = (v >> (8 * i)) & 0xFF;
}

// A whole 24-bit picture of w x h as the library writes it.
bytes goodBmp(int w, int h) {
  BITMAP* picture = harness::solidBitmap(w, h, makecol32(10, 20, 30));
  save_bmp("good.bmp", picture, nullptr);
  destroy_bitmap(picture);
  return readAll("good.bmp");
}

TEST(Pictures, AWholePictureLoads) {
  harness::TempDir dir;
  goodBmp(30, 20);
  BITMAP* picture = requireBitmap("good.bmp");
  EXPECT_EQ(picture->w, 30);
  destroy_bitmap(picture);
}

TEST(Pictures, ADamagedPictureIsRejectedBeforeItIsRead) {
  struct damage {
    const char* what;
    bytes (*apply)(bytes);
    const char* message;
  } cases[] = {
      {"cut to half",
       [](bytes b) {
         b.resize(b.size() / 2);
         return b;
       },
       "is cut short: 947 bytes, where its BMP header needs 1894"},
      {"the header alone",
       [](bytes b) {
         b.resize(54);
         return b;
       },
       "is cut short"},
      {"one byte short",
       [](bytes b) {
         b.pop_back();
         return b;
       },
       "is cut short"},
      {"cut in the header",
       [](bytes b) {
         b.resize(40);
         return b;
       },
       "is shorter than its BMP header"},
      {"no BMP",
       [](bytes b) {
         b[0] = 'P';
         return b;
       },
       "is not a BMP picture"},
      {"empty", [](bytes) { return bytes(); }, "is not a BMP picture"},
      {"size larger than the file",
       [](bytes b) {
         put32(b, 2, uint32_t(b.size() + 1));
         return b;
       },
       "is cut short"},
      {"pixels after the end",
       [](bytes b) {
         put32(b, 10, 1000);
         return b;
       },
       "is cut short"},
      {"pixels inside the header",
       [](bytes b) {
         put32(b, 10, 20);
         return b;
       },
       "pixels start inside the header"},
      {"odd header size",
       [](bytes b) {
         put32(b, 14, 30);
         return b;
       },
       "header of a size"},
      {"no width",
       [](bytes b) {
         put32(b, 18, 0);
         return b;
       },
       "picture size"},
      {"huge height",
       [](bytes b) {
         put32(b, 22, 0x7FFFFFFF);
         return b;
       },
       "picture size"},
      {"two planes",
       [](bytes b) {
         b[26] = 2;
         return b;
       },
       "colour plane"},
      {"7 bits a pixel",
       [](bytes b) {
         b[28] = 7;
         return b;
       },
       "pixel size"},
      {"compressed",
       [](bytes b) {
         put32(b, 30, 1);
         return b;
       },
       "compressed"},
  };
  for (const damage& d : cases) {
    harness::TempDir dir;
    writeAll("bad.bmp", d.apply(goodBmp(30, 20)));
    EXPECT_TRUE(
        harness::rejects([] { destroy_bitmap(requireBitmap("bad.bmp")); }, std::string("'bad.bmp' .*") + d.message))
        << d.what;
  }
}

// A sheet is its grid of frames with separators between them, and may end on a separator.
TEST(Pictures, ASheetOfAnotherSizeThanItsGridIsRejected) {
  const sheet_layout layout = {3, 2, 10, 8, false};  // 32 x 17
  struct sheet_case {
    int w, h;
    bool fits;
  } cases[] = {{32, 17, true}, {33, 18, true}, {31, 17, false}, {34, 17, false}, {32, 19, false}};
  for (const sheet_case& c : cases) {
    harness::TempDir dir;
    goodBmp(c.w, c.h);
    sprite s(layout, {0, 0, 0});
    if (c.fits)
      s.loadSpriteFrames("good.bmp");
    else
      EXPECT_TRUE(harness::rejects([&] { s.loadSpriteFrames("good.bmp"); },
                                   "'good.bmp' is [0-9]+ x [0-9]+ pixels, where the game cuts 32 x 17"))
          << c.w << " x " << c.h;
  }
}

TEST(Pictures, AnExtraFrameWidensTheSheet) {
  const sheet_layout hero = {25, 7, 46, 46, true, 0, 541, 104, 59};
  EXPECT_EQ(hero.sheetW(), 1174);
  EXPECT_EQ(hero.sheetH(), 600);
  const sheet_layout wide = {1, 1, 10, 10, false, 0, 11, 40, 5};
  EXPECT_EQ(wide.sheetW(), 40);
  EXPECT_EQ(wide.sheetH(), 16);
}

}  // namespace
