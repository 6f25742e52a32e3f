// A plain 24-bit picture in memory, with magenta as the see-through colour, and its
// writers: BMP for the files the game loads, PNG for the review pictures.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace common {

using colour = uint32_t;  // 0xRRGGBB
constexpr colour CLEAR = 0xFF00FF;

constexpr colour pack(int r, int g, int b) { return colour(r) << 16 | colour(g) << 8 | colour(b); }
constexpr int red(colour c) { return (c >> 16) & 0xFF; }
constexpr int green(colour c) { return (c >> 8) & 0xFF; }
constexpr int blue(colour c) { return c & 0xFF; }

struct image {
  int w = 0, h = 0;
  std::vector<colour> px;

  image() = default;
  image(int width, int height, colour fill = CLEAR) : w(width), h(height), px(size_t(width) * height, fill) {}
  bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }
  colour get(int x, int y) const { return inside(x, y) ? px[size_t(y) * w + x] : CLEAR; }
  void set(int x, int y, colour c) {
    if (inside(x, y)) px[size_t(y) * w + x] = c;
  }
  void fill(int x, int y, int fw, int fh, colour c);
  // Copies `src` with its top-left at (x, y), skipping see-through pixels.
  void paste(const image& src, int x, int y);
  // The w x h piece at (x, y); outside pixels come back see-through.
  image crop(int x, int y, int cw, int ch) const;
};

// What a PNG does with see-through pixels: keeps them magenta, or makes them transparent
// (icons, which desktops draw over any background).
enum class png_clear { magenta, see_through };

// Both throw std::runtime_error naming the file when it cannot be written.
void writeBmp(const image& img, const std::string& file);
void writePng(const image& img, const std::string& file, png_clear clear = png_clear::magenta);

}  // namespace common
