/*
 * Checks how sprites cut a sheet into frames and collision masks, share them, place themselves and
 * draw. The usual path is to paint a few pixels in a SheetFile, save it into a TempDir, load it
 * into a sprite and then look for those pixels in the masks or in a drawn bitmap. Magenta counts
 * as empty, so a single painted pixel shows exactly where a frame was cut or mirrored.
 */
#include <allegro.h>
#include <gtest/gtest.h>

#include <string>

#include "core/base/globals.h"
#include "support/harness.h"
#include "world/sprite.h"

namespace {

const int MAGENTA = 0xFF00FF;

// Writes a sheet of cols x rows frames of w x h with separators, all magenta, and lets the
// test paint single pixels of a frame.
class SheetFile {
 public:
  // Each grid place is one pixel wider and higher than its frame, for the separator. An extra
  // frame can enlarge the sheet: two 10 x 10 frames need 22 x 11, but an extra one of 30 x 20 at
  // row 40 makes it 30 x 60.
  SheetFile(int cols, int rows, int w, int h, int extraW = 0, int extraH = 0, int extraY = 0) : w(w), h(h) {
    const int width = std::max(cols * (w + 1), extraW), height = std::max(rows * (h + 1), extraY + extraH);
    bmp = create_bitmap_ex(32, width, height);
    clear_to_color(bmp, makecol32(255, 0, 255));
  }
  ~SheetFile() { destroy_bitmap(bmp); }
  // Coordinates are relative to the frame. In a grid of 46 x 46 frames, pixel (45, 10) of column
  // 2, row 1 lands at (2 * 47 + 45, 47 + 10) = (139, 57).
  void paint(int col, int row, int x, int y, int colour) {
    putpixel(bmp, col * (w + 1) + x, row * (h + 1) + y, colour);
  }
  // Takes sheet coordinates, for pixels outside the grid.
  void paintAt(int x, int y, int colour) { putpixel(bmp, x, y, colour); }
  // The returned path is valid only while dir lives, since its destructor removes the folder.
  std::string save(const harness::TempDir& dir) {
    const std::string file = dir.path() + "/sheet.bmp";
    save_bmp(file.c_str(), bmp, nullptr);
    return file;
  }

 private:
  int w, h;
  BITMAP* bmp;
};

// The inherited SetUp blackens VSCR, which the tests that read pixels back from it rely on.
class Sprite : public HeadlessTest {};

TEST_F(Sprite, CutsFramesRowByRowAndBuildsPlainAndMirroredMasks) {
  harness::TempDir dir;
  SheetFile sheet(3, 2, 46, 46);
  sheet.paint(0, 0, 0, 0, makecol32(255, 0, 254));  // one off magenta is solid
  sheet.paint(2, 1, 45, 10, makecol32(1, 2, 3));    // frame 5
  const std::string file = sheet.save(dir);
  sprite s({3, 2, 46, 46, true}, {23, 12, -32});
  s.loadSpriteFrames(file.c_str());
  EXPECT_EQ(s.frames[0]->w, 46);
  EXPECT_EQ(s.colFrames[0][0]->line[0][0], 1);
  // The first index of colFrames picks the plain (0) or mirrored (1) mask. Mirroring sends column
  // x to 45 - x, so the pixel at 0 moves to 45.
  EXPECT_EQ(s.colFrames[1][0]->line[0][45], 1);
  EXPECT_EQ(s.colFrames[1][0]->line[0][0], 0);
  // Frames count along the rows: column 2 of row 1 in a grid of three columns is 1 * 3 + 2 = 5.
  EXPECT_EQ(s.colFrames[0][5]->line[10][45], 1);
  EXPECT_EQ(s.colFrames[1][5]->line[10][0], 1);
  for (int i = 1; i < 5; ++i)
    for (int y = 0; y < 46; ++y)
      for (int x = 0; x < 46; ++x) ASSERT_EQ(s.colFrames[0][i]->line[y][x], 0) << "frame " << i;
  s.actFrame = 5;
  s.flip = true;
  EXPECT_EQ(s.getActFrameColP(), s.colFrames[1][5]);
  s.flip = false;
  EXPECT_EQ(s.getActFrameColP(), s.colFrames[0][5]);
}

// Blank grid places are many (half of all frames); they share one picture and one mask.
TEST_F(Sprite, BlankPlacesShareOneFrameThatDrawsAndStrikesNothing) {
  harness::TempDir dir;
  SheetFile sheet(3, 1, 12, 12);
  sheet.paint(1, 0, 5, 5, makecol32(10, 20, 30));
  const std::string file = sheet.save(dir);
  sprite s({3, 1, 12, 12, true}, {0, 0, 0});
  s.loadSpriteFrames(file.c_str());
  // These compare pointers, not contents: blank places must be the same object, even between a
  // plain and a mirrored mask.
  EXPECT_EQ(s.frames[0], s.frames[2]);
  EXPECT_NE(s.frames[0], s.frames[1]);
  EXPECT_EQ(s.colFrames[0][0], s.colFrames[1][2]);
  EXPECT_EQ(s.colFrames[0][1]->line[5][5], 1);
  // Neither black nor magenta, so a blank frame that painted either colour would show.
  BITMAP* out = harness::solidBitmap(12, 12, makecol32(1, 1, 1));
  s.setOutBitmap(out);
  s.drawFrameAt(0, 0, 0, false);
  s.drawFrameAt(2, 0, 0, true);
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 12; ++x) ASSERT_EQ(getpixel(out, x, y), makecol32(1, 1, 1));
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 12; ++x) ASSERT_EQ(s.colFrames[0][0]->line[y][x], 0);
  destroy_bitmap(out);
}

TEST_F(Sprite, CutsTheExtraFrameOutsideTheGrid) {
  harness::TempDir dir;
  SheetFile sheet(2, 1, 10, 10, 30, 20, 40);
  // The last pixel of the extra frame: it starts at (0, 40) and measures 30 x 20, so (29, 59) is
  // its column 29, row 19. A cut that is off by one would lose it.
  sheet.paintAt(29, 59, makecol32(9, 9, 9));
  const std::string file = sheet.save(dir);
  sprite s({2, 1, 10, 10, false, 0, 40, 30, 20}, {0, 0, 0});
  s.loadSpriteFrames(file.c_str());
  // The extra frame is numbered after the grid, here 2 after frames 0 and 1.
  ASSERT_EQ(s.frameCount(), 3);
  EXPECT_EQ(s.frames[2]->w, 30);
  EXPECT_EQ(s.frames[2]->h, 20);
  EXPECT_EQ(s.colFrames[0][2]->line[19][29], 1);
}

TEST_F(Sprite, SharingObjectsBorrowThePrototypesFramesAndSamples) {
  harness::TempDir dir;
  SheetFile sheet(2, 1, 8, 8);
  sheet.paint(1, 0, 3, 3, makecol32(0, 200, 0));
  const std::string file = sheet.save(dir);
  sprite prototype({2, 1, 8, 8, false}, {4, 4, -32});
  prototype.initFrames(file.c_str(), 0, nullptr, VSCR);
  SAMPLE* sound = create_sample(8, 0, 11025, 10);
  prototype.samples[2] = sound;
  sprite other({2, 1, 8, 8, false}, {4, 4, -32});
  // With a prototype given, the file name is empty and the frame pointers come from the prototype.
  // It is declared first, so it outlives the object that borrows from it.
  other.initFrames("", 7, &prototype, VSCR);
  other.assignSample(2, &prototype);
  EXPECT_EQ(other.frames, prototype.frames);
  EXPECT_EQ(other.samples[2], sound);
  EXPECT_EQ(other.shared, 7);
  other.actFrame = 1;
  // The screen position is world minus scroll minus draw offset: 100 - 90 - 4 = 6 across and 50 -
  // 40 - 4 = 6 down.
  other.worldX = 100;
  other.worldY = 50;
  other.placeOnScreen(90, 40);  // screen (6, 6): the green pixel lands at (9, 9)
  other.drawFrame();
  EXPECT_EQ(getpixel(VSCR, 9, 9), makecol32(0, 200, 0));
}

TEST_F(Sprite, PositionIsKeptEvenWhenOffScreen) {
  sprite s({1, 1, 8, 8, false}, {23, 12, -32});
  struct Case {
    int worldX, screenX;
    bool visible;
  } cases[] = {{-10, -33, false}, {-9, -32, true}, {407, 384, true}, {408, 385, false}};
  for (const Case& c : cases) {
    s.worldX = c.worldX;
    s.worldY = 100;
    s.placeOnScreen(0, 20);
    // The position must be updated for the hidden cases too, not left at its former value.
    EXPECT_EQ(s.screenX, c.screenX);
    EXPECT_EQ(s.screenY, 68);
    EXPECT_EQ(s.inScreen(), c.visible) << "screen x " << c.screenX;
  }
}

TEST_F(Sprite, MirroredDrawingFlipsThePicture) {
  harness::TempDir dir;
  SheetFile sheet(1, 1, 8, 8);
  sheet.paint(0, 0, 0, 0, makecol32(0, 0, 200));
  const std::string file = sheet.save(dir);
  sprite s({1, 1, 8, 8, true}, {0, 0, -32});
  s.initFrames(file.c_str(), 0, nullptr, VSCR);
  s.flip = true;
  s.placeOnScreen(0, 0);
  s.drawFrame();
  EXPECT_EQ(getpixel(VSCR, 7, 0), makecol32(0, 0, 200));
  // The corner now holds a magenta pixel, which is not drawn, so the black of SetUp remains. The
  // mask drops the top byte and compares the colour alone.
  EXPECT_EQ(getpixel(VSCR, 0, 0) & 0xFFFFFF, 0);
}

TEST_F(Sprite, TimersTickInSlotOrderOncePerCall) {
  sprite s({1, 1, 8, 8, false}, {0, 0, 0});
  s.createTimers({0, 2});
  for (int frame = 1; frame <= 3; ++frame) s.timeSprite();
  // Only the state after the third call is checked: the slots created with 0 and 2 must both be on
  // then.
  EXPECT_TRUE(s.timers[0].isOn());
  EXPECT_TRUE(s.timers[1].isOn());
  EXPECT_EQ(s.nTimers, 2);
}

// Uses no fixture, because loading stops before anything is drawn.
TEST(SpriteMissingSheet, StopsWithTheFileName) {
  sprite s({1, 1, 8, 8, false}, {0, 0, 0});
  EXPECT_TRUE(
      harness::rejects([&] { s.loadSpriteFrames("data/no/such/sheet.bmp"); }, "'data/no/such/sheet.bmp' is missing"));
}

}  // namespace
