#include "core/base/resources.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

const int FILE_HEADER = 14;
const int CORE_HEADER = 12;  // the oldest info header: 16-bit sizes, 3-byte palette entries
const int INFO_HEADER = 40;  // and every later one, which starts the same way
const int MAX_SIDE = 16384;  // no picture of the game comes near this
const uint32_t BI_RGB = 0, BI_BITFIELDS = 3;

uint32_t le16(const uint8_t* p) { return p[0] | p[1] << 8; }
uint32_t le32(const uint8_t* p) { return le16(p) | le16(p + 2) << 16; }

struct bmp_header {
  int64_t fileSize;
  int64_t declaredSize, pixelOffset, infoSize;
  int64_t w, h;
  int bitsPerPixel, planes;
  uint32_t compression;
  int64_t colours;  // palette entries
  int64_t paletteBytes() const { return colours * (infoSize == CORE_HEADER ? 3 : 4); }
  int64_t pixelBytes() const { return (w * bitsPerPixel + 31) / 32 * 4 * h; }
};

// The file's first bytes (header and palette need no more); the whole size beside them.
std::vector<uint8_t> readHead(const char* file, int64_t* fileSize) {
  FILE* f = fopen(file, "rb");
  if (!f) dataFileError(file, "is missing or unreadable");
  std::vector<uint8_t> head(FILE_HEADER + 124 + 256 * 4);
  head.resize(fread(head.data(), 1, head.size(), f));
  fseek(f, 0, SEEK_END);
  *fileSize = ftell(f);
  fclose(f);
  return head;
}

bmp_header parseHeader(const char* file, const std::vector<uint8_t>& b, int64_t fileSize) {
  if (b.size() < FILE_HEADER + CORE_HEADER || b[0] != 'B' || b[1] != 'M') dataFileError(file, "is not a BMP picture");
  bmp_header h{};
  h.fileSize = fileSize;
  h.declaredSize = le32(&b[2]);
  h.pixelOffset = le32(&b[10]);
  h.infoSize = le32(&b[14]);
  if (h.infoSize != CORE_HEADER && (h.infoSize < INFO_HEADER || h.infoSize > 124))
    dataFileError(file, "has a BMP header of a size no BMP picture has");
  if (int64_t(b.size()) < FILE_HEADER + h.infoSize) dataFileError(file, "is shorter than its BMP header");
  const uint8_t* info = &b[FILE_HEADER];
  if (h.infoSize == CORE_HEADER) {
    h.w = le16(info + 4);
    h.h = le16(info + 6);
    h.planes = le16(info + 8);
    h.bitsPerPixel = le16(info + 10);
  } else {
    h.w = int32_t(le32(info + 4));
    h.h = int32_t(le32(info + 8));
    h.planes = le16(info + 12);
    h.bitsPerPixel = le16(info + 14);
    h.compression = le32(info + 16);
    h.colours = le32(info + 32);
  }
  if (h.bitsPerPixel <= 8 && h.colours == 0) h.colours = int64_t(1) << h.bitsPerPixel;
  return h;
}

void checkHeader(const char* file, const bmp_header& h) {
  const auto reject = [&](const char* text) { dataFileError(file, text); };
  if (h.w < 1 || h.h < 1 || h.w > MAX_SIDE || h.h > MAX_SIDE)
    reject("has a BMP header whose picture size is not one the game can use");
  if (h.planes != 1) reject("has a BMP header with other than one colour plane");
  const int bits = h.bitsPerPixel;
  if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
    reject("has a BMP header with a pixel size no BMP picture has");
  if (h.compression != BI_RGB && !(h.compression == BI_BITFIELDS && (bits == 16 || bits == 32)))
    reject("is a compressed BMP picture; the game reads only uncompressed ones");
  if (bits <= 8 && h.colours > (int64_t(1) << bits))
    reject("has a BMP header with more palette colours than its pixels can name");
  const int64_t masks = h.compression == BI_BITFIELDS && h.infoSize == INFO_HEADER ? 12 : 0;
  if (h.pixelOffset < FILE_HEADER + h.infoSize + masks + (bits <= 8 ? h.paletteBytes() : 0))
    reject("has a BMP header whose pixels start inside the header or palette");
  const int64_t needed = h.pixelOffset + h.pixelBytes();
  if (h.fileSize < needed || h.fileSize < h.declaredSize) {
    char problem[200];
    snprintf(problem, sizeof problem, "is cut short: %lld bytes, where its BMP header needs %lld",
             static_cast<long long>(h.fileSize),
             static_cast<long long>(needed > h.declaredSize ? needed : h.declaredSize));
    reject(problem);
  }
}

void checkSize(const char* file, const bmp_header& h, const picture_size& size) {
  const int extra = size.trailingSeparator ? 1 : 0;
  const bool wOk = h.w == size.w || h.w == size.w + extra;
  const bool hOk = h.h == size.h || h.h == size.h + extra;
  if (wOk && hOk) return;
  char problem[200];
  snprintf(problem, sizeof problem, "is %lld x %lld pixels, where the game cuts %d x %d", static_cast<long long>(h.w),
           static_cast<long long>(h.h), size.w, size.h);
  dataFileError(file, problem);
}

bmp_header checkedHeader(const char* file) {
  int64_t fileSize = 0;
  const std::vector<uint8_t> head = readHead(file, &fileSize);
  const bmp_header h = parseHeader(file, head, fileSize);
  checkHeader(file, h);
  return h;
}

BITMAP* loadChecked(const char* file) {
  BITMAP* bmp = load_bmp(file, nullptr);
  if (!bmp) dataFileError(file, "is missing or is not a readable BMP picture");
  return bmp;
}

}  // namespace

data_file_error::data_file_error(const std::string& file, const std::string& problem)
    : std::runtime_error("data file '" + file + "' " + problem), file(file) {}

void dataFileError(const char* file, const char* problem) { throw data_file_error(file, problem); }

void stopOnDataFault(const data_file_error& fault) {
  if (gfx_driver) set_gfx_mode(GFX_TEXT, 0, 0, 0, 0);
  fprintf(stderr, "vexmire: %s\n", fault.what());
  exit(1);
}

BITMAP* requireBitmap(const char* file) {
  checkedHeader(file);
  return loadChecked(file);
}

BITMAP* requireBitmap(const char* file, const picture_size& size) {
  checkSize(file, checkedHeader(file), size);
  return loadChecked(file);
}

SAMPLE* requireSample(const char* file) {
  SAMPLE* sample = load_sample(file);
  if (!sample) dataFileError(file, "is missing or is not a readable WAV sample");
  return sample;
}

MIDI* requireMidi(const char* file) {
  MIDI* midi = load_midi(file);
  if (!midi) dataFileError(file, "is missing or is not a readable MIDI song");
  return midi;
}
