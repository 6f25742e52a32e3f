/*
 * Fills, pastes and crops rectangles of pixels, and encodes a picture as a 24-bit BMP or a
 * truecolour PNG. Both writers build the entire file in a string in memory, using small helpers
 * that append integers in the byte order each format wants. The finished bytes then go to disk in
 * one write, and a failure there is thrown as a runtime_error naming the file.
 */
#include "image.h"

#include <zlib.h>

#include <fstream>
#include <stdexcept>

namespace stagec {

void image::fill(int x, int y, int fw, int fh, colour c) {
  for (int j = y; j < y + fh; ++j)
    for (int i = x; i < x + fw; ++i) set(i, j, c);
}

// Source pixels equal to CLEAR are skipped, so what is already drawn shows through them.
void image::paste(const image& src, int x, int y) {
  for (int j = 0; j < src.h; ++j)
    for (int i = 0; i < src.w; ++i) {
      colour c = src.px[size_t(j) * src.w + i];
      if (c != CLEAR) set(x + i, y + j, c);
    }
}

// Unlike paste, this copies CLEAR pixels too, so a cropped piece keeps its see-through parts when
// pasted later.
image image::crop(int x, int y, int cw, int ch) const {
  image out(cw, ch);
  for (int j = 0; j < ch; ++j)
    for (int i = 0; i < cw; ++i) out.px[size_t(j) * cw + i] = get(x + i, y + j);
  return out;
}

namespace {

void put16(std::string& s, uint32_t v) {
  s += char(v & 0xFF);
  s += char((v >> 8) & 0xFF);
}
// Low half first, so the four bytes come out little-endian as BMP needs; PNG takes put32be
// instead.
void put32(std::string& s, uint32_t v) {
  put16(s, v & 0xFFFF);
  put16(s, v >> 16);
}
void put32be(std::string& s, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) s += char((v >> shift) & 0xFF);
}

void writeFile(const std::string& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary);
  out.write(bytes.data(), std::streamsize(bytes.size()));
  // A failed open also ends here, because writing to an unopened stream sets its error state.
  if (!out) throw std::runtime_error(file + ": cannot write");
}

// `type` must have four characters. The length counts the data alone, while the checksum covers
// type and data together.
void pngChunk(std::string& png, const char* type, const std::string& data) {
  put32be(png, uint32_t(data.size()));
  std::string body = std::string(type, 4) + data;
  png += body;
  put32be(png, uint32_t(crc32(0, reinterpret_cast<const Bytef*>(body.data()), uInt(body.size()))));
}

}  // namespace

void writeBmp(const image& img, const std::string& file) {
  // BMP rows are padded to a multiple of four bytes: a width of 5 gives 15 bytes, rounded up to
  // 16.
  int rowBytes = (img.w * 3 + 3) & ~3;
  uint32_t dataSize = uint32_t(rowBytes) * img.h;
  std::string s;
  s += "BM";
  // Pixels start after 54 bytes, the 14-byte file header plus the 40-byte info header.
  put32(s, 54 + dataSize);
  put32(s, 0);
  put32(s, 54);
  put32(s, 40);
  put32(s, img.w);
  put32(s, img.h);
  put16(s, 1);
  put16(s, 24);
  put32(s, 0);
  put32(s, dataSize);
  put32(s, 2835);
  put32(s, 2835);
  put32(s, 0);
  put32(s, 0);
  // A positive height in the header means the bottom row is stored first.
  for (int y = img.h - 1; y >= 0; --y) {
    size_t start = s.size();
    for (int x = 0; x < img.w; ++x) {
      colour c = img.px[size_t(y) * img.w + x];
      s += char(c & 0xFF);
      s += char((c >> 8) & 0xFF);
      s += char((c >> 16) & 0xFF);
    }
    s.append(start + rowBytes - s.size(), '\0');
  }
  writeFile(file, s);
}

void writePng(const image& img, const std::string& file) {
  std::string raw;
  raw.reserve(size_t(img.w * 3 + 1) * img.h);
  for (int y = 0; y < img.h; ++y) {
    // Each PNG row begins with its filter type; 0 leaves the row's bytes unfiltered.
    raw += '\0';
    for (int x = 0; x < img.w; ++x) {
      colour c = img.px[size_t(y) * img.w + x];
      raw += char((c >> 16) & 0xFF);
      raw += char((c >> 8) & 0xFF);
      raw += char(c & 0xFF);
    }
  }
  // Starts as the worst-case size; compress2 replaces it with the real one, to which the buffer is
  // then cut.
  uLongf packedSize = compressBound(uLong(raw.size()));
  std::string packed(packedSize, '\0');
  compress2(reinterpret_cast<Bytef*>(&packed[0]), &packedSize, reinterpret_cast<const Bytef*>(raw.data()),
            uLong(raw.size()), 6);
  packed.resize(packedSize);
  std::string header;
  put32be(header, uint32_t(img.w));
  put32be(header, uint32_t(img.h));
  header += char(8);  // bits per channel
  header += char(2);  // truecolour
  // Compression method, filter method and no interlacing, all zero.
  header += std::string(3, '\0');
  std::string png = "\x89PNG\r\n\x1a\n";
  pngChunk(png, "IHDR", header);
  pngChunk(png, "IDAT", packed);
  pngChunk(png, "IEND", "");
  writeFile(file, png);
}

}  // namespace stagec
