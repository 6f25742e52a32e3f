/*
 * Checks pictures, sounds and songs byte by byte before Allegro's loaders see them, and throws a
 * data_file_error at the first thing wrong. requireBitmap, requireSample and requireMidi run their
 * check, then have the library open the file again and still test for null. A picture needs only
 * the head of its file, which goes from readHead through parseHeader and checkHeader to the
 * optional checkSize, while sounds and songs are read whole and walked chunk by chunk. No state is
 * kept between calls, and what the loaders return belongs to the caller.
 */
#include "core/base/resources.h"

#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

const int FILE_HEADER = 14;
const int CORE_HEADER = 12;  // the oldest info header: 16-bit sizes, 3-byte palette entries
const int INFO_HEADER = 40;  // and every later one, which starts the same way
const int MAX_SIDE = 16384;  // no picture of the game comes near this
const uint32_t BI_RGB = 0, BI_BITFIELDS = 3;

// Joining the bytes by hand makes the result independent of the host's byte order and of p's
// alignment: 0x34 0x12 gives 0x1234.
uint32_t le16(const uint8_t* p) { return p[0] | p[1] << 8; }
uint32_t le32(const uint8_t* p) { return le16(p) | le16(p + 2) << 16; }
// MIDI stores its numbers high byte first, unlike BMP and WAV.
uint32_t be16(const uint8_t* p) { return p[0] << 8 | p[1]; }
uint32_t be32(const uint8_t* p) { return be16(p) << 16 | be16(p + 2); }

// The sizes are signed 64-bit values, so adding up 32-bit fields from the file cannot wrap and a
// negative height stays negative until checkHeader refuses it.
struct bmp_header {
  int64_t fileSize;
  int64_t declaredSize, pixelOffset, infoSize;
  int64_t w, h;
  int bitsPerPixel, planes;
  uint32_t compression;
  int64_t colours;  // palette entries
  int64_t paletteBytes() const { return colours * (infoSize == CORE_HEADER ? 3 : 4); }
  // Rows are padded to a multiple of four bytes: 10 pixels of 8 bits are 80 bits, (80 + 31) / 32 =
  // 3 words, so 12 bytes a row.
  int64_t pixelBytes() const { return (w * bitsPerPixel + 31) / 32 * 4 * h; }
};

// The file's first bytes (header and palette need no more); the whole size beside them.
std::vector<uint8_t> readHead(const char* file, int64_t* fileSize) {
  requireRegularFile(file);
  FILE* f = fopen(file, "rb");
  if (!f) dataFileError(file, "is missing or unreadable");
  // Room for the file header, the longest info header accepted (124) and 256 four-byte palette
  // entries, 1162 bytes in all. The resize leaves just what was read, so parseHeader can tell a
  // short file by size().
  std::vector<uint8_t> head(FILE_HEADER + 124 + 256 * 4);
  head.resize(fread(head.data(), 1, head.size(), f));
  fseek(f, 0, SEEK_END);
  *fileSize = ftell(f);
  fclose(f);
  return head;
}

bmp_header parseHeader(const char* file, const std::vector<uint8_t>& b, int64_t fileSize) {
  // These 26 bytes cover the reads at offsets 2, 10 and 14; anything further waits until infoSize
  // is known.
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
    // Both are signed in this header. A top-down picture has a negative height, which checkHeader
    // turns away.
    h.w = int32_t(le32(info + 4));
    h.h = int32_t(le32(info + 8));
    h.planes = le16(info + 12);
    h.bitsPerPixel = le16(info + 14);
    h.compression = le32(info + 16);
    h.colours = le32(info + 32);
  }
  // A count of zero means the full palette, 16 entries for 4 bits. The core header has no count,
  // so its pictures of up to 8 bits always take this path.
  if (h.bitsPerPixel <= 8 && h.colours == 0) h.colours = int64_t(1) << h.bitsPerPixel;
  return h;
}

void checkHeader(const char* file, const bmp_header& h) {
  const auto reject = [&](const char* text) { dataFileError(file, text); };
  // Bounding the sides first keeps pixelBytes() within 16384 x 16384 x 4 bytes, 1 GiB.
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
  // After a 40-byte info header the three 4-byte colour masks stand on their own and push the
  // pixels back.
  const int64_t masks = h.compression == BI_BITFIELDS && h.infoSize == INFO_HEADER ? 12 : 0;
  // An 8-bit picture with a 40-byte info header and 256 colours must start its pixels at byte 14 +
  // 40 + 1024 = 1078 or later.
  if (h.pixelOffset < FILE_HEADER + h.infoSize + masks + (bits <= 8 ? h.paletteBytes() : 0))
    reject("has a BMP header whose pixels start inside the header or palette");
  const int64_t needed = h.pixelOffset + h.pixelBytes();
  // The file must reach both the end of its pixels and the size it declares; the message names the
  // larger. Bytes beyond both are accepted.
  if (h.fileSize < needed || h.fileSize < h.declaredSize) {
    char problem[200];
    snprintf(problem, sizeof problem, "is cut short: %lld bytes, where its BMP header needs %lld",
             static_cast<long long>(h.fileSize),
             static_cast<long long>(needed > h.declaredSize ? needed : h.declaredSize));
    reject(problem);
  }
}

// Width and height are judged apart: with a separator allowed, a 100 x 50 sheet may also be 101 x
// 50, 100 x 51 or 101 x 51.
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

// The whole of a (small) data file.
std::vector<uint8_t> readData(const char* file) {
  // Comes before fopen, which on a named pipe would wait for a writer.
  requireRegularFile(file);
  FILE* f = fopen(file, "rb");
  if (!f) dataFileError(file, "is missing or unreadable");
  std::vector<uint8_t> data;
  uint8_t buffer[65536];
  for (size_t n; (n = fread(buffer, 1, sizeof buffer, f)) > 0;) data.insert(data.end(), buffer, buffer + n);
  fclose(f);
  return data;
}

// The parameters turn every number into long long, so a format may use only %lld, at most twice;
// with one, b is ignored.
[[noreturn]] void rejectf(const char* file, const char* format, long long a, long long b = 0) {
  char problem[200];
  snprintf(problem, sizeof problem, format, a, b);
  dataFileError(file, problem);
}

const int PCM = 1;

struct wav_format {
  int channels = 0, bits = 0;
  int blockAlign() const { return channels * bits / 8; }
};

// The caller has made sure that `length` bytes of body lie in the file. The 16 asked for here
// cover the fields read, the last of which ends at byte 16.
wav_format readWavFormat(const char* file, const uint8_t* body, uint32_t length) {
  if (length < 16) dataFileError(file, "has a WAV format chunk too short to describe its samples");
  wav_format f{int(le16(body + 2)), int(le16(body + 14))};
  if (le16(body) != PCM) dataFileError(file, "is not a PCM WAV sample");
  if (f.channels != 1 && f.channels != 2) rejectf(file, "has %lld channels, where the game plays mono or stereo", f.channels);
  if (f.bits != 8 && f.bits != 16) rejectf(file, "has %lld-bit samples, where the game plays 8 or 16 bits", f.bits);
  const uint32_t rate = le32(body + 4);
  if (rate != uint32_t(data_files::EFFECT_RATE))
    rejectf(file, "plays at %lld Hz, where the game's sounds play at %lld Hz", rate, data_files::EFFECT_RATE);
  // Stereo at 16 bits makes frames of 2 * 16 / 8 = 4 bytes, so the byte rate must be four times
  // the sample rate.
  if (le16(body + 12) != uint32_t(f.blockAlign()) || le32(body + 8) != rate * f.blockAlign())
    dataFileError(file, "has a WAV format chunk whose sizes disagree with its channels and bits");
  return f;
}

void checkWav(const char* file) {
  const std::vector<uint8_t> b = readData(file);
  const uint64_t size = b.size();
  if (size < 12 || memcmp(&b[0], "RIFF", 4) != 0 || memcmp(&b[8], "WAVE", 4) != 0)
    dataFileError(file, "is not a WAV sample");
  // The RIFF size leaves out its own 8-byte header, so a file of 1000 bytes must say 992.
  if (le32(&b[4]) != size - 8) rejectf(file, "is %lld bytes, where its RIFF header says %lld", size, le32(&b[4]) + 8ll);
  // Zero channels marks that no format chunk has been met, as readWavFormat returns only 1 or 2.
  wav_format format;
  bool samples = false;
  // Chunks other than format and samples are stepped over. Each pass moves on by at least 8 bytes
  // and never past the end, so the loop finishes with `at` equal to size.
  for (uint64_t at = 12; at < size;) {
    if (size - at < 8) dataFileError(file, "is cut short inside a chunk header");
    const uint32_t length = le32(&b[at + 4]);
    // At least 8 bytes are known to remain, so the subtraction cannot wrap.
    if (length > size - at - 8) rejectf(file, "has a chunk of %lld bytes at byte %lld, past the file's end", length, at);
    const uint8_t* id = &b[at];
    // A chunk's name is four printable characters: a data length cut short by a flipped
    // byte leaves samples where the next chunk's header would be.
    for (int i = 0; i < 4; ++i)
      if (id[i] < ' ' || id[i] > '~') rejectf(file, "has no chunk at byte %lld, where one should start", at);
    if (memcmp(id, "fmt ", 4) == 0) {
      if (format.channels != 0 || samples) dataFileError(file, "has a second format chunk, or one after its samples");
      format = readWavFormat(file, id + 8, length);
    } else if (memcmp(id, "data", 4) == 0) {
      if (format.channels == 0) dataFileError(file, "has samples before their format chunk");
      if (samples) dataFileError(file, "has a second chunk of samples");
      // The format is known by now, so blockAlign() is not zero. With 4-byte frames, 10 bytes are
      // refused and 12 pass.
      if (length == 0 || length % format.blockAlign() != 0)
        rejectf(file, "has %lld bytes of samples, not a whole number of %lld-byte frames", length, format.blockAlign());
      samples = true;
    }
    at += 8 + uint64_t(length);  // the library's loader reads no pad byte after an odd chunk
  }
  if (!samples) dataFileError(file, "holds no samples");
}

void checkMidi(const char* file) {
  const std::vector<uint8_t> b = readData(file);
  const uint64_t size = b.size();
  if (size < 14 || memcmp(&b[0], "MThd", 4) != 0) dataFileError(file, "is not a MIDI song");
  if (be32(&b[4]) != 6) rejectf(file, "has a MIDI header of %lld bytes, where a song's has 6", be32(&b[4]));
  if (be16(&b[8]) != uint32_t(data_files::SONG_FORMAT))
    rejectf(file, "is a MIDI song of format %lld, where the game's are of format %lld", be16(&b[8]),
            data_files::SONG_FORMAT);
  const int tracks = int(be16(&b[10]));
  // MIDI_TRACKS is the number of track slots in Allegro's MIDI structure.
  if (tracks < 1 || tracks > MIDI_TRACKS) rejectf(file, "has %lld tracks, where a song has 1 to %lld", tracks, MIDI_TRACKS);
  if (be16(&b[12]) != uint32_t(data_files::SONG_TICKS_PER_BEAT))
    rejectf(file, "counts %lld ticks to the beat, where the game's songs count %lld", be16(&b[12]),
            data_files::SONG_TICKS_PER_BEAT);
  uint64_t at = 14;
  static const uint8_t END_OF_TRACK[] = {0xff, 0x2f, 0x00};
  for (int t = 1; t <= tracks; ++t) {
    // The tracks must follow each other directly; unlike in checkWav, a chunk of another kind is
    // refused.
    if (size - at < 8 || memcmp(&b[at], "MTrk", 4) != 0) rejectf(file, "has no track %lld of its %lld", t, tracks);
    const uint32_t length = be32(&b[at + 4]);
    if (length > size - at - 8) rejectf(file, "has track %lld of %lld bytes, past the file's end", t, length);
    at += 8 + uint64_t(length);
    // `at` already stands past the track, so its last three bytes begin at at - 3. Testing the
    // length first keeps the comparison inside this track's own data.
    if (length < 3 || memcmp(&b[at - 3], END_OF_TRACK, 3) != 0) rejectf(file, "has track %lld without its end", t);
  }
  if (at != size) rejectf(file, "holds %lld bytes after its last track", size - at);
}

BITMAP* loadChecked(const char* file) {
  BITMAP* bmp = load_bmp(file, nullptr);
  if (!bmp) dataFileError(file, "is missing or is not a readable BMP picture");
  return bmp;
}

}  // namespace

// The message reads "data file 'x.wav' holds no samples", so a problem text starts with its verb.
data_file_error::data_file_error(const std::string& file, const std::string& problem)
    : std::runtime_error("data file '" + file + "' " + problem), file(file) {}

void dataFileError(const char* file, const char* problem) { throw data_file_error(file, problem); }

void stopOnDataFault(const data_file_error& fault) {
  // gfx_driver is null until a graphics mode is set, so an earlier fault goes straight to the
  // message.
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

// trailingSeparator keeps its default of false here, so the size must match exactly.
BITMAP* requireBitmap(const data_files::picture_file& picture) {
  return requireBitmap(picture.path, {picture.w, picture.h});
}

void requireRegularFile(const char* file) {
  struct stat st;
  // stat follows symbolic links, so a link to a regular file passes.
  if (stat(file, &st) != 0) dataFileError(file, "is missing or unreadable");
  if (!S_ISREG(st.st_mode)) dataFileError(file, "is not a regular file");
}

SAMPLE* requireSample(const char* file) {
  checkWav(file);
  SAMPLE* sample = load_sample(file);
  if (!sample) dataFileError(file, "is missing or is not a readable WAV sample");
  return sample;
}

MIDI* requireMidi(const char* file) {
  checkMidi(file);
  MIDI* midi = load_midi(file);
  if (!midi) dataFileError(file, "is missing or is not a readable MIDI song");
  return midi;
}
