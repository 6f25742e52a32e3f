// The picture guard: every picture the five recorded runs show (play, stage maps, fades),
// replayed headless with the scan lines on, is hashed and compared with the hashes kept in
// tests/pictures/. A drawing change meant to keep the look proves it here; one meant to
// change it writes the hashes anew with `make pictures` (VEX_WRITE_PICTURES set) and says so.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/shell/display.h"
#include "core/base/globals.h"
#include "core/game/replay.h"
#include "core/program/launch.h"
#include "core/game/stages.h"
#include "support/game.h"

namespace {

// Pictures per kept hash: a difference is told to within this many pictures.
const int PICTURES_PER_MARK = 60;
const char* const HEADER = "vexmire-pictures 1";

std::string pictureFile(int stage) {
  return std::string(VEX_SOURCE_ROOT) + "/tests/pictures/stage" + std::to_string(stage + 1) + ".txt";
}

// FNV-1a over the colour of every pixel, row by row; the byte above the colour is not seen.
struct picture_hash {
  uint64_t value = 14695981039346656037ull;
  void add(BITMAP* picture) {
    for (int y = 0; y < picture->h; ++y) {
      const uint32_t* row = reinterpret_cast<const uint32_t*>(picture->line[y]);
      for (int x = 0; x < picture->w; ++x) value = (value ^ (row[x] & 0xFFFFFFu)) * 1099511628211ull;
    }
  }
};

// One hash per PICTURES_PER_MARK pictures shown, and one for the pictures after the last.
struct picture_marks {
  int pictures = 0;
  std::vector<uint64_t> hashes;
  bool operator==(const picture_marks&) const = default;
};

picture_marks taken;
picture_hash window;

void takePicture(BITMAP* picture) {
  window.add(picture);
  if (++taken.pictures % PICTURES_PER_MARK == 0) {
    taken.hashes.push_back(window.value);
    window = picture_hash();
  }
}

picture_marks picturesOf(const replay_log& run) {
  taken = picture_marks();
  window = picture_hash();
  PICTURE_SHOWN = takePicture;
  replayHeadless(run);
  PICTURE_SHOWN = nullptr;
  if (taken.pictures % PICTURES_PER_MARK != 0) taken.hashes.push_back(window.value);
  return taken;
}

bool readMarks(const std::string& path, picture_marks* marks) {
  std::ifstream in(path);
  std::string header;
  if (!std::getline(in, header) || header != HEADER) return false;
  std::string word;
  if (!(in >> word >> marks->pictures) || word != "pictures") return false;
  std::string hash;
  while (in >> hash) marks->hashes.push_back(std::stoull(hash, nullptr, 16));
  return true;
}

bool writeMarks(const std::string& path, const picture_marks& marks) {
  std::ofstream out(path);
  out << HEADER << "\npictures " << marks.pictures << "\n";
  char hash[20];
  for (uint64_t h : marks.hashes) {
    snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(h));
    out << hash << "\n";
  }
  out.close();
  return static_cast<bool>(out);
}

// Where two sets of marks part: the pictures of the first window that differs.
std::string firstDifference(const picture_marks& kept, const picture_marks& now) {
  std::ostringstream text;
  if (kept.pictures != now.pictures)
    text << "the run shows " << now.pictures << " pictures, the kept hashes are of " << kept.pictures << "; ";
  for (std::size_t i = 0; i < kept.hashes.size() && i < now.hashes.size(); ++i)
    if (kept.hashes[i] != now.hashes[i]) {
      text << "pictures " << i * PICTURES_PER_MARK + 1 << " to " << (i + 1) * PICTURES_PER_MARK << " differ first";
      break;
    }
  return text.str();
}

class PictureGuard : public GameTest, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    SCANLINES = 2;  // the filter is part of the picture
  }
  void TearDown() override { GAME_OVER = 0; }
};

TEST_P(PictureGuard, EveryPictureOfTheRecordedRunAsKept) {
  const int stage = GetParam();
  replay_log run;
  std::string error;
  ASSERT_TRUE(readReplay(harness::recordedRunFile(stage), &run, &error)) << error;
  const picture_marks now = picturesOf(run);
  if (getenv("VEX_WRITE_PICTURES")) {
    EXPECT_TRUE(writeMarks(pictureFile(stage), now)) << pictureFile(stage) << " cannot be written";
    return;
  }
  picture_marks kept;
  ASSERT_TRUE(readMarks(pictureFile(stage), &kept))
      << pictureFile(stage) << " cannot be read as picture hashes: `make pictures` writes them";
  EXPECT_TRUE(kept == now) << pictureFile(stage) << ": " << firstDifference(kept, now)
                           << ". A change meant to alter the look runs `make pictures` and says why.";
}

INSTANTIATE_TEST_SUITE_P(Stages, PictureGuard, ::testing::Range(0, STAGES),
                         [](const ::testing::TestParamInfo<int>& stage) {
                           return "stage" + std::to_string(stage.param + 1);
                         });

}  // namespace
