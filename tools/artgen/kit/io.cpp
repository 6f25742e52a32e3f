/*
 * Encodes a canvas as BMP or PNG in memory, then writes the bytes in one go. Both encoders replace
 * clear pixels by clearAs, as neither output carries alpha. The helpers append integers low byte
 * first for BMP and high byte first for PNG. A failure to compress or write throws
 * std::runtime_error with the path.
 */
#include "kit/io.h"

#include <zlib.h>

#include <cstdio>
#include <stdexcept>
#include <vector>

namespace art {

namespace {

void put16(std::vector<uint8_t>& b, uint32_t v) {
  b.push_back(v & 0xFF);
  b.push_back((v >> 8) & 0xFF);
}
void put32(std::vector<uint8_t>& b, uint32_t v) {
  put16(b, v & 0xFFFF);
  put16(b, v >> 16);
}
void putBE32(std::vector<uint8_t>& b, uint32_t v) {
  b.push_back((v >> 24) & 0xFF);
  b.push_back((v >> 16) & 0xFF);
  b.push_back((v >> 8) & 0xFF);
  b.push_back(v & 0xFF);
}

void save(const std::string& path, const std::vector<uint8_t>& bytes) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) throw std::runtime_error("cannot write " + path);
  const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // fclose stands first in the test so that the file is closed even after a short write; it also
  // reports buffered bytes that could not be flushed.
  if (std::fclose(f) != 0 || !ok) throw std::runtime_error("cannot write " + path);
}

// The length counts the data alone, but the checksum covers type and data, hence the joined body.
// Exactly four characters of type are read.
void chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
  putBE32(out, static_cast<uint32_t>(data.size()));
  std::vector<uint8_t> body(type, type + 4);
  body.insert(body.end(), data.begin(), data.end());
  out.insert(out.end(), body.begin(), body.end());
  putBE32(out, static_cast<uint32_t>(crc32(0, body.data(), static_cast<uInt>(body.size()))));
}

}  // namespace

void writeBmp(const std::string& path, const Canvas& c, Colour clearAs) {
  // BMP rows are padded to a multiple of four bytes: width 5 gives 15 bytes, and (15 + 3) & ~3 =
  // 16.
  const uint32_t rowBytes = (static_cast<uint32_t>(c.w) * 3 + 3) & ~3u;
  const uint32_t dataSize = rowBytes * static_cast<uint32_t>(c.h);
  std::vector<uint8_t> b;
  b.reserve(54 + dataSize);
  b.push_back('B');
  b.push_back('M');
  put32(b, 54 + dataSize);
  put32(b, 0);
  put32(b, 54);
  put32(b, 40);
  put32(b, static_cast<uint32_t>(c.w));
  put32(b, static_cast<uint32_t>(c.h));
  put16(b, 1);
  put16(b, 24);
  put32(b, 0);
  put32(b, dataSize);
  put32(b, 2835);
  put32(b, 2835);
  put32(b, 0);
  put32(b, 0);
  // A positive height in the header means that rows are stored bottom up.
  for (int y = c.h - 1; y >= 0; --y) {
    uint32_t n = 0;
    for (int x = 0; x < c.w; ++x, n += 3) {
      const Colour p = c.solid(x, y) ? c.get(x, y) : clearAs;
      b.push_back(p.b);
      b.push_back(p.g);
      b.push_back(p.r);
    }
    for (; n < rowBytes; ++n) b.push_back(0);
  }
  save(path, b);
}

void writePng(const std::string& path, const Canvas& c, Colour clearAs) {
  std::vector<uint8_t> raw;
  raw.reserve(static_cast<size_t>(c.h) * (c.w * 3 + 1));
  for (int y = 0; y < c.h; ++y) {
    // Each PNG row starts with a filter byte; 0 means unfiltered.
    raw.push_back(0);
    for (int x = 0; x < c.w; ++x) {
      const Colour p = c.solid(x, y) ? c.get(x, y) : clearAs;
      raw.push_back(p.r);
      raw.push_back(p.g);
      raw.push_back(p.b);
    }
  }
  // zlen goes in as the buffer's capacity and comes back as the compressed size, so z must be cut
  // to it before chunk measures it.
  uLongf zlen = compressBound(static_cast<uLong>(raw.size()));
  std::vector<uint8_t> z(zlen);
  if (compress2(z.data(), &zlen, raw.data(), static_cast<uLong>(raw.size()), 6) != Z_OK)
    throw std::runtime_error("cannot compress " + path);
  z.resize(zlen);
  std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  std::vector<uint8_t> ihdr;
  putBE32(ihdr, static_cast<uint32_t>(c.w));
  putBE32(ihdr, static_cast<uint32_t>(c.h));
  ihdr.insert(ihdr.end(), {8, 2, 0, 0, 0});
  chunk(out, "IHDR", ihdr);
  chunk(out, "IDAT", z);
  chunk(out, "IEND", {});
  save(path, out);
}

}  // namespace art
