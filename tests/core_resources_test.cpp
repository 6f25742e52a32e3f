// Data files are checked before the library's loaders read them: a picture cut short, with
// a header that contradicts itself or of another size than the game cuts or draws, a sound
// or a song whose header fields say something else than the generator wrote, and anything
// that is not a regular file, are rejected by name.
#include <allegro.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/base/data_files.h"
#include "core/base/number_file.h"
#include "core/base/resources.h"
#include "support/harness.h"
#include "world/sprite.h"

namespace {

using bytes = std::vector<uint8_t>;

bytes readAll(const std::string& file) {
  // Binary mode matters on both ways, since a translated line end would change the byte count the
  // checks rely on.
  std::ifstream in(file, std::ios::binary);
  return bytes(std::istreambuf_iterator<char>(in), {});
}

void writeAll(const std::string& file, const bytes& b) {
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), b.size());
}

void put32(bytes& b, size_t at, uint32_t v) {
  // Lowest byte first, the order in which BMP headers store their numbers. The vector must already
  // reach at + 4 bytes.
  for (int i = 0; i < 4; ++i) b[at + i] = (v >> (8 * i)) & 0xFF;
}

// A whole 24-bit picture of w x h as the library writes it.
bytes goodBmp(int w, int h) {
  BITMAP* picture = harness::solidBitmap(w, h, makecol32(10, 20, 30));
  // The file stays in the working directory, so callers set up a scratch folder first; some use
  // the file and ignore the returned bytes.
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
  // Each case starts from a sound 30 x 20 picture of 1894 bytes: 54 of header and 20 rows of 92,
  // because 90 bytes of pixels are padded to a multiple of 4. The damage works on its own copy of
  // them.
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
         // The opening letters survive, so the complaint is about length, unlike the empty file,
         // which fails as no BMP at all.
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
         // The file is whole, but its size field claims 1895 bytes.
         put32(b, 2, uint32_t(b.size() + 1));
         return b;
       },
       "is cut short"},
      {"pixels after the end",
       [](bytes b) {
         // Offset 1000 lies inside the file, yet the 1840 bytes of rows would then run to 2840.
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
         // The largest signed 32-bit value; multiplied by the row size it would overflow 32 bits,
         // so the height must be refused for itself.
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
    // The message is the tail of a pattern that also demands the file's name. The picture is freed
    // in case it loads after all, when the check fails.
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
  // The grid is 25 * 46 + 24 = 1174 wide and 7 * 46 + 6 = 328 high. The extra frame starts at row
  // 541 and is 59 high, so the sheet reaches 600.
  const sheet_layout hero = {25, 7, 46, 46, true, 0, 541, 104, 59};
  EXPECT_EQ(hero.sheetW(), 1174);
  EXPECT_EQ(hero.sheetH(), 600);
  // Here the extra frame sets both sizes: 40 is wider than the grid's 10, and 11 + 5 = 16.
  const sheet_layout wide = {1, 1, 10, 10, false, 0, 11, 40, 5};
  EXPECT_EQ(wide.sheetW(), 40);
  EXPECT_EQ(wide.sheetH(), 16);
}

// One byte of a file changed: what the damage matrix does to a header.
struct byte_change {
  const char* what;
  size_t at;
  uint8_t flip;  // xor'ed in
  const char* message;
};

void expectRejected(const char* file, const bytes& whole, const byte_change& c, void (*load)(const char*)) {
  bytes b = whole;
  ASSERT_LT(c.at, b.size()) << c.what;
  b[c.at] ^= c.flip;
  writeAll(file, b);
  EXPECT_TRUE(harness::rejects([&] { load(file); }, std::string("'") + file + "' .*" + c.message)) << c.what;
}

void loadSample(const char* file) { destroy_sample(requireSample(file)); }
void loadMidi(const char* file) { destroy_midi(requireMidi(file)); }
void loadPicture(const char* file) { destroy_bitmap(requireBitmap(file)); }
void readNumbers(const char* file) { number_file{file}.next(); }

// Every screen picture is drawn at its size: one of another size (a flipped height byte
// gave 640 x 287 for 640 x 480) would be drawn past its end.
TEST(Pictures, AScreenPictureOfAnotherSizeIsRejected) {
  using namespace data_files::pictures;
  for (const data_files::picture_file& p : {LOADING, INTRO, TITLE, CURSOR, STAGE_MAP, STAGE_MARK, FOG, WATER}) {
    harness::TempDir dir;
    mkdir("data", 0755);
    mkdir("data/sfx", 0755);
    for (const auto& [w, h] : {std::pair{p.w, p.h - 1}, std::pair{p.w + 1, p.h}}) {
      writeAll(p.path, goodBmp(w, h));
      EXPECT_TRUE(harness::rejects([&] { destroy_bitmap(requireBitmap(p)); },
                                   std::string("'") + p.path + "' is [0-9]+ x [0-9]+ pixels, where the game cuts " +
                                       std::to_string(p.w) + " x " + std::to_string(p.h)));
    }
    writeAll(p.path, goodBmp(p.w, p.h));
    BITMAP* picture = requireBitmap(p);
    EXPECT_EQ(picture->h, p.h) << p.path;
    destroy_bitmap(picture);
  }
}

TEST(DataFiles, AFolderOrADeviceInPlaceOfADataFileIsRejected) {
  harness::TempDir dir;
  mkdir("folder", 0755);
  for (void (*load)(const char*) : {loadPicture, loadSample, loadMidi, readNumbers}) {
    EXPECT_TRUE(harness::rejects([&] { load("folder"); }, "'folder' is not a regular file"));
    EXPECT_TRUE(harness::rejects([&] { load("/dev/zero"); }, "'/dev/zero' is not a regular file"));
    EXPECT_TRUE(harness::rejects([&] { load("gone"); }, "'gone' is missing"));
  }
}

// The generator's sounds are 16-bit mono PCM at 22050 Hz: "RIFF" size "WAVE", "fmt " 16
// (format at 20, channels 22, rate 24, byte rate 28, block 32, bits 34), "data" at 36 and
// its length at 40.
TEST(Sounds, AWavWhoseHeaderChangedMeaningIsRejected) {
  const bytes whole = readAll(std::string(data_files::effectPath(data_files::fx::LAND)));
  ASSERT_GT(whole.size(), 1000u);
  harness::TempDir dir;
  const byte_change cases[] = {
      {"rate 22050 read as 43298", 25, 0xff, "plays at 43298 Hz, where the game's sounds play at 22050 Hz"},
      {"rate one off", 24, 0x01, "plays at 22051 Hz"},
      {"rate negative", 27, 0x80, "plays at [0-9]+ Hz"},
      {"format chunk renamed", 13, 0x01, "has samples before their format chunk"},
      {"data chunk renamed", 37, 0x01, "holds no samples"},
      {"data length one more", 40, 0x01, "is cut short inside a chunk header|past the file's end|not a whole number"},
      {"data length 4 GB", 43, 0xff, "past the file's end"},
      {"data length shorter", 41, 0x01, "has no chunk at byte|past the file's end"},
      {"RIFF length", 4, 0x01, "where its RIFF header says"},
      {"not RIFF", 0, 0x01, "is not a WAV sample"},
      {"not PCM", 20, 0x02, "is not a PCM WAV sample"},
      {"three channels", 22, 0x02, "has 3 channels"},
      {"17 bits", 34, 0x01, "has 17-bit samples"},
      {"block size", 32, 0x01, "sizes disagree"},
      {"byte rate", 28, 0x01, "sizes disagree"},
      {"format chunk length", 16, 0x02, "past the file's end|chunk"},
  };
  for (const byte_change& c : cases) expectRejected("bad.wav", whole, c, loadSample);
  // A data length 256 short over a silent end: the rest would read as empty chunks.
  bytes silentEnd = whole;
  std::fill(silentEnd.end() - 256, silentEnd.end(), 0);
  put32(silentEnd, 40, uint32_t(whole.size() - 44 - 256));
  writeAll("bad.wav", silentEnd);
  EXPECT_TRUE(harness::rejects([] { loadSample("bad.wav"); }, "has no chunk at byte"));
  // A second chunk of samples (the library's loader would leak the first), and a cut file.
  bytes twice = whole;
  twice.insert(twice.end(), whole.begin() + 36, whole.end());
  put32(twice, 4, uint32_t(twice.size() - 8));
  writeAll("bad.wav", twice);
  EXPECT_TRUE(harness::rejects([] { loadSample("bad.wav"); }, "has a second chunk of samples"));
  writeAll("bad.wav", bytes(whole.begin(), whole.begin() + whole.size() / 2));
  EXPECT_TRUE(harness::rejects([] { loadSample("bad.wav"); }, "where its RIFF header says"));
}

// What the library plays besides the generator's form: 8 bits, stereo, other chunks.
TEST(Sounds, EightBitStereoWithAnExtraChunkLoads) {
  harness::TempDir dir;
  bytes wav = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 'L', 'I', 'S', 'T', 4, 0, 0, 0, 'a', 'b', 'c', 0,
               'f', 'm', 't', ' ', 16, 0, 0, 0, 1, 0, 2, 0, 0x22, 0x56, 0, 0, 0x44, 0xac, 0, 0, 2, 0, 8, 0,
               'd', 'a', 't', 'a', 4, 0, 0, 0, 128, 128, 128, 128};
  put32(wav, 4, uint32_t(wav.size() - 8));
  writeAll("good.wav", wav);
  SAMPLE* sample = requireSample("good.wav");
  EXPECT_EQ(sample->stereo, TRUE);
  EXPECT_EQ(sample->bits, 8);
  EXPECT_EQ(sample->len, 2u);
  destroy_sample(sample);
}

// The generator's songs: "MThd" 6, format 1, the track count at 10, 96 ticks a beat at 12,
// then "MTrk" and its length at 14 and 18.
TEST(Songs, AMidiWhoseHeaderChangedMeaningIsRejected) {
  const bytes whole = readAll(std::string(data_files::songPath(data_files::STAGE_SONGS[0])));
  ASSERT_GT(whole.size(), 100u);
  harness::TempDir dir;
  const byte_change cases[] = {
      {"96 ticks read as 352", 12, 0x01, "counts 352 ticks to the beat, where the game's songs count 96"},
      {"96 ticks read as 65376", 12, 0xff, "counts 65376 ticks"},
      {"header length", 7, 0x01, "has a MIDI header of 7 bytes"},
      {"format 0", 9, 0x01, "of format 0, where the game's are of format 1"},
      {"no tracks", 11, whole[11], "has 0 tracks"},
      {"too many tracks", 10, 0x01, "tracks, where a song has 1 to 32"},
      {"a track 4 GB long", 18, 0xff, "past the file's end"},
      {"a track one byte longer", 21, 0x01, "past the file's end|without its end|no track"},
      {"a track renamed", 15, 0x01, "has no track 1"},
      {"not MIDI", 0, 0x01, "is not a MIDI song"},
  };
  for (const byte_change& c : cases) expectRejected("bad.mid", whole, c, loadMidi);
  writeAll("bad.mid", bytes(whole.begin(), whole.begin() + whole.size() / 2));
  EXPECT_TRUE(harness::rejects([] { loadMidi("bad.mid"); }, "past the file's end|has no track"));
  bytes longer = whole;
  longer.push_back(0);
  writeAll("bad.mid", longer);
  EXPECT_TRUE(harness::rejects([] { loadMidi("bad.mid"); }, "holds 1 bytes after its last track"));
}

}  // namespace
