#include "mobile.h"

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <vector>

#include "art.h"
#include "common/bytes.h"
#include "core/base/data_files.h"
#include "core/base/sheets.h"

namespace fs = std::filesystem;

namespace stagec {

namespace {

// The grid the game cuts the sheet by.
constexpr int FRAME_W = sheets::MOBILE.grid.w, FRAME_H = sheets::MOBILE.grid.h, COLS = sheets::MOBILE.grid.cols,
              ROWS = sheets::MOBILE.grid.rows, FRAMES = COLS * ROWS;
// The row of a frame that lies on the ground line under the anchor.
constexpr int GROUND_ROW = 52;

// Frame record: faces (columns from the frame's left and right edges), face heights,
// weapon insets and the height of the standing surface above the anchor.
struct frame_record {
  int wallLeft = 0, wallRight = 0, wallHLeft = -1, wallHRight = -1, hHit = 2, vHit = 2, mobileH = 0;
};

struct mobile_frame {
  image pic{FRAME_W, FRAME_H};
  frame_record rec;
};

// A solid object standing on the ground line: surface `height` above the anchor, faces
// `inset` columns in from the frame's sides. A hero more than 8 pixels below its top
// runs into its faces instead of stepping onto it.
frame_record solidRecord(int height, int inset) {
  frame_record r;
  r.mobileH = height;
  r.wallLeft = inset;
  r.wallRight = inset;
  r.wallHLeft = r.wallHRight = height - 9;
  return r;
}

// A lit, outlined slab: rows [top, bottom) and columns [left, right) of the frame.
void slab(image& img, int left, int top, int right, int bottom, const colour shade[4]) {
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) {
      int s = 2;
      if (y == top || x == left)
        s = 3;
      else if (y == bottom - 1 || x == right - 1)
        s = 0;
      else if (y == bottom - 2 || x == right - 2)
        s = 1;
      else if (hash2(x * 7 + top, y) % 9 == 0)
        s = 1;
      img.set(x, y, shade[s]);
    }
}

const colour STONE[4] = {0x23232e, 0x4a4a5c, 0x6e7084, 0x9a9eb4};
const colour WOOD[4] = {0x2a170b, 0x5a3618, 0x8a5a2c, 0xb88448};
const colour ICE[4] = {0x2a4a80, 0x5a8ac4, 0x8ec0ec, 0xd8f0ff};
const colour CHAR[4] = {0x1a0c0a, 0x3a1c14, 0x5e3020, 0x8a4a2a};
const colour CASTLE[4] = {0x1a1020, 0x3a2a44, 0x5a4668, 0x86709a};
const colour CAVE[4] = {0x0c1a24, 0x1e3a4a, 0x34606e, 0x5a90a0};

mobile_frame tomb(int height) {
  mobile_frame f;
  int top = GROUND_ROW - height;
  slab(f.pic, 1, top + 6, 47, GROUND_ROW, STONE);
  slab(f.pic, 0, top, 48, top + 7, STONE);
  for (int x = 10; x < 38; x += 9) f.pic.fill(x, top + 12, 4, height - 18, STONE[1]);
  f.pic.fill(22, top + 2, 4, 3, 0x34344a);
  f.rec = solidRecord(height, 0);
  return f;
}

mobile_frame planks(int height, int bob, const colour shade[4]) {
  mobile_frame f;
  int top = GROUND_ROW - height + bob;
  for (int k = 0; k < 3; ++k) slab(f.pic, k * 16, top + (k == 1 ? 1 : 0), k * 16 + 16, top + 14, shade);
  f.pic.fill(0, top + 4, 48, 2, STONE[0]);
  f.pic.fill(0, top + 10, 48, 2, STONE[0]);
  for (int x = 3; x < 48; x += 8) f.pic.set(x, top + 4, STONE[3]);
  f.rec = solidRecord(height - bob, 0);
  return f;
}

mobile_frame block(int height, int thickness, const colour shade[4], bool cap) {
  mobile_frame f;
  int top = GROUND_ROW - height;
  slab(f.pic, 0, top, 48, top + thickness, shade);
  if (cap) {
    f.pic.fill(0, top, 48, 3, shade[3]);
    f.pic.fill(0, top + 3, 48, 1, shade[0]);
  }
  for (int y = top + 6; y < top + thickness - 3; y += 8) f.pic.fill(4 + (y % 16), y, 10, 1, shade[1]);
  f.rec = solidRecord(height, 0);
  return f;
}

mobile_frame bridgePiece(int end) {
  // Rope bridge boards between two posts at the ends; `end` is -1 left, 0 middle, 1 right.
  mobile_frame f;
  int top = GROUND_ROW - 32;
  for (int x = 0; x < 48; x += 6) slab(f.pic, x, top, x + 6, top + 8, WOOD);
  f.pic.fill(0, top - 6, 48, 1, 0x8a7a5a);
  if (end) {
    int px = end < 0 ? 2 : 40;
    slab(f.pic, px, top - 14, px + 6, top + 20, WOOD);
  }
  f.rec = solidRecord(32, 0);
  f.rec.wallHLeft = f.rec.wallHRight = -1;  // boards to cross, never a barrier
  return f;
}

mobile_frame floe(int height) {
  mobile_frame f;
  int top = GROUND_ROW - height;
  for (int y = top; y < top + 22; ++y) {
    int inset = y < top + 2 ? 3 - (y - top) : (y > top + 14 ? (y - top - 14) * 2 : 0);
    for (int x = inset; x < 48 - inset; ++x) {
      colour c = y < top + 3 ? 0xffffff : x < inset + 3 ? ICE[3] : x > 44 - inset ? ICE[0] : ICE[2];
      if (y > top + 8 && hash2(x, y) % 11 == 0) c = ICE[1];
      f.pic.set(x, y, c);
    }
  }
  f.rec = solidRecord(height, 0);
  f.rec.wallHLeft = f.rec.wallHRight = -1;
  return f;
}

mobile_frame lift() {
  mobile_frame f = planks(16, 0, ICE);
  for (int y = 0; y < GROUND_ROW - 16; ++y) {
    colour c = (y / 3) % 2 ? 0x8a8a9a : 0x4a4a58;
    f.pic.set(4, y, c);
    f.pic.set(43, y, c);
  }
  return f;
}

mobile_frame pedestal() {
  mobile_frame f;
  int top = GROUND_ROW - 36;
  slab(f.pic, 0, top, 48, top + 6, CASTLE);
  slab(f.pic, 6, top + 6, 42, GROUND_ROW - 6, CASTLE);
  slab(f.pic, 0, GROUND_ROW - 6, 48, GROUND_ROW, CASTLE);
  f.pic.fill(20, top + 14, 8, 8, 0xc02030);
  f.pic.fill(21, top + 15, 3, 3, 0xff8060);
  f.rec = solidRecord(36, 0);
  return f;
}

mobile_frame grate() {
  mobile_frame f;
  int top = GROUND_ROW - 18;
  slab(f.pic, 0, top, 48, top + 4, STONE);
  for (int x = 2; x < 46; x += 6) slab(f.pic, x, top + 4, x + 3, GROUND_ROW, STONE);
  for (int x = 5; x < 44; x += 6) f.pic.fill(x, top + 8, 3, 8, 0xe85a10);
  f.rec = solidRecord(18, 0);
  return f;
}

// Chests: 32 x 26 in the middle of the frame, the base on the ground line.
constexpr int CHEST_H = 26, CHEST_L = 8, CHEST_R = 40;

void chestBody(image& img, int shown, bool cracked, int lidOpen) {
  image chest(48, CHEST_H);
  slab(chest, CHEST_L, 9, CHEST_R, CHEST_H, WOOD);
  for (int x : {CHEST_L + 4, CHEST_R - 7}) chest.fill(x, 9, 3, CHEST_H - 9, 0xc89a30);
  chest.fill(22, 11, 4, 5, 0xe8c040);
  chest.set(23, 13, 0x2a170b);
  if (cracked) {
    for (int k = 0; k < 10; ++k) chest.set(14 + k, 12 + (k * 7) % 10, 0x1a0c06);
    chest.fill(CHEST_L + 4, 15, 3, 3, WOOD[1]);
  }
  int lidTop = lidOpen > 0 ? 9 - lidOpen * 2 : 0;
  slab(chest, CHEST_L - 1, lidTop, CHEST_R + 1, lidTop + 9, WOOD);
  chest.fill(CHEST_L - 1, lidTop + 3, CHEST_R - CHEST_L + 2, 2, 0xc89a30);
  if (lidOpen > 0)
    for (int y = lidTop + 9; y < 11; ++y)
      for (int x = CHEST_L + 2; x < CHEST_R - 2; ++x) chest.set(x, y, lidOpen > 3 ? 0xfff0b0 : 0xffd060);
  outline(chest, 0, 0, 47, CHEST_H - 1, 0x120804);
  img.paste(chest.crop(0, CHEST_H - shown, 48, shown), 0, GROUND_ROW - shown);
}

mobile_frame chest(int shown, bool cracked, int lidOpen) {
  mobile_frame f;
  // A ring of loose earth around the spot where the chest lies buried.
  for (int x = 6; x < 42; x += 3) f.pic.set(x, GROUND_ROW - 1 - int(hash2(x, shown) % 2), 0x3a2a1c);
  if (shown > 0) chestBody(f.pic, shown, cracked, lidOpen);
  if (lidOpen >= 3)
    for (int k = 0; k < 6; ++k) f.pic.set(12 + k * 5, GROUND_ROW - CHEST_H - 4 - (k * 3) % 7, 0xfff6c0);
  f.rec = solidRecord(shown, CHEST_L);
  f.rec.wallRight = 48 - CHEST_R;
  f.rec.hHit = 4;
  f.rec.vHit = 2;
  return f;
}

std::vector<mobile_frame> allFrames() {
  std::vector<mobile_frame> f(FRAMES);
  f[1] = tomb(28);
  f[2] = tomb(40);
  f[3] = planks(16, 0, WOOD);
  f[4] = planks(16, 1, WOOD);
  f[5] = planks(16, 0, WOOD);
  f[22] = block(32, 32, CHAR, true);
  f[23] = block(16, 16, STONE, true);
  f[24] = grate();
  f[25] = block(32, 24, CAVE, false);
  f[26] = block(30, 24, CAVE, true);
  f[27] = bridgePiece(-1);
  f[28] = bridgePiece(0);
  f[29] = bridgePiece(1);
  const int bob[] = {34, 35, 36, 35, 34, 33};
  for (int k = 0; k < 6; ++k) f[32 + k] = floe(bob[k]);
  f[38] = lift();
  f[39] = block(32, 32, ICE, true);
  f[40] = pedestal();
  // Chests: 44 waiting in the ground, 45 to 49 rising, 50 cracked, 51 to 55 opening.
  const int rising[] = {0, 6, 11, 16, 21, CHEST_H};
  for (int k = 0; k < 6; ++k) f[44 + k] = chest(rising[k], false, 0);
  f[50] = chest(CHEST_H, true, 0);
  for (int k = 1; k <= 5; ++k) f[50 + k] = chest(CHEST_H, true, k);
  return f;
}

}  // namespace

void writeMobile(const std::string& dir) {
  std::vector<mobile_frame> frames = allFrames();
  image sheet(COLS * (FRAME_W + 1), ROWS * (FRAME_H + 1));
  std::ostringstream dat;
  dat << FRAMES << "\n";
  for (int i = 0; i < FRAMES; ++i) {
    sheet.paste(frames[i].pic, (i % COLS) * (FRAME_W + 1), (i / COLS) * (FRAME_H + 1));
    const frame_record& r = frames[i].rec;
    dat << r.wallLeft << " " << r.wallRight << " " << r.wallHLeft << " " << r.wallHRight << " " << r.hHit << " "
        << r.vHit << " " << r.mobileH << "\n";
  }
  common::writeFile((fs::path(dir) / fs::path(data_files::MOBILE_FRAMES).filename()).string(), dat.str());
  writeBmp(sheet, (fs::path(dir) / fs::path(sheets::MOBILE.path).filename()).string());
}

}  // namespace stagec
