/*
 * Draws into pictures, cuts pieces out of them and writes them as BMP or PNG files. Drawing goes
 * through `set` and cutting through `get`, which clip at the edges, so areas partly or wholly
 * outside need no checks here. The writers read `px` directly instead and rely on it holding w * h
 * pixels, row by row from the top. Each writer has its pixel bytes complete in memory before its
 * file is opened.
 */
#include "image.h"

#include <png.h>

#include <cstdio>
#include <stdexcept>

#include "bytes.h"

namespace common {

void image::fill(int x, int y, int fw, int fh, colour c) {
  for (int j = y; j < y + fh; ++j)
    for (int i = x; i < x + fw; ++i) set(i, j, c);
}

void image::paste(const image& src, int x, int y) {
  for (int j = 0; j < src.h; ++j)
    for (int i = 0; i < src.w; ++i) {
      colour c = src.px[size_t(j) * src.w + i];
      if (c != CLEAR) set(x + i, y + j, c);
    }
}

image image::crop(int x, int y, int cw, int ch) const {
  image out(cw, ch);
  for (int j = 0; j < ch; ++j)
    for (int i = 0; i < cw; ++i) out.px[size_t(j) * cw + i] = get(x + i, y + j);
  return out;
}

void writeBmp(const image& img, const std::string& file) {
  // BMP rows are padded to a multiple of four bytes: a width of 3 gives 9 bytes, and (9 + 3) & ~3
  // makes 12.
  const uint32_t rowBytes = (uint32_t(img.w) * 3 + 3) & ~3u;
  const uint32_t dataSize = rowBytes * uint32_t(img.h);
  Bytes b;
  b.reserve(54 + dataSize);
  putText(b, "BM");
  putLittle(b, 54 + dataSize, 4);
  putLittle(b, 0, 4);
  putLittle(b, 54, 4);  // where the pixels start
  putLittle(b, 40, 4);  // size of the info header
  putLittle(b, uint32_t(img.w), 4);
  putLittle(b, uint32_t(img.h), 4);
  putLittle(b, 1, 2);   // planes
  putLittle(b, 24, 2);  // bits per pixel
  putLittle(b, 0, 4);   // not compressed
  putLittle(b, dataSize, 4);
  putLittle(b, 2835, 4);  // 72 dots per inch, both ways
  putLittle(b, 2835, 4);
  putLittle(b, 0, 4);
  putLittle(b, 0, 4);
  // A positive height in the header means the bottom row is stored first.
  for (int y = img.h - 1; y >= 0; --y) {
    const size_t start = b.size();
    // The lowest three bytes of 0xRRGGBB, lowest first, come out as blue, green, red, the order
    // BMP expects.
    for (int x = 0; x < img.w; ++x) putLittle(b, img.px[size_t(y) * img.w + x], 3);
    b.resize(start + rowBytes, 0);
  }
  writeFile(file, b);
}

namespace {

// libpng leaves through longjmp on a fault, so this part holds nothing with a destructor.
bool writePngRows(png_structp png, png_infop info, const image& img, png_bytep pixels, int channels) {
  // Returns 0 when first called; a libpng fault further down jumps back here with another value,
  // and the caller then cleans up.
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_IHDR(png, info, png_uint_32(img.w), png_uint_32(img.h), 8,
               channels == 4 ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_filter(png, 0, PNG_FILTER_NONE);  // flat pictures pack smaller unfiltered
  png_write_info(png, info);
  for (int y = 0; y < img.h; ++y) png_write_row(png, pixels + size_t(y) * img.w * channels);
  png_write_end(png, nullptr);
  return true;
}

}  // namespace

void writePng(const image& img, const std::string& file, png_clear clear) {
  const int channels = clear == png_clear::see_through ? 4 : 3;
  std::vector<png_byte> pixels(size_t(img.w) * channels * img.h);
  for (size_t i = 0; i < img.px.size(); ++i) {
    png_byte* p = &pixels[i * channels];
    p[0] = png_byte(red(img.px[i]));
    p[1] = png_byte(green(img.px[i]));
    p[2] = png_byte(blue(img.px[i]));
    if (channels == 4) p[3] = img.px[i] == CLEAR ? 0 : 255;
  }
  FILE* out = std::fopen(file.c_str(), "wb");
  if (!out) throw std::runtime_error(file + ": cannot be written");
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  bool written = false;
  if (info) {
    png_init_io(png, out);
    written = writePngRows(png, info, img, pixels.data(), channels);
  }
  png_destroy_write_struct(&png, &info);
  // Closed even after a failed write. Buffered bytes may reach the disk only now, so a failure
  // here counts as well.
  const bool closed = std::fclose(out) == 0;
  if (!written || !closed) throw std::runtime_error(file + ": cannot be written");
}

}  // namespace common
