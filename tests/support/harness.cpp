/*
 * Lets test binaries run without a display and gives them shared helpers. main registers an
 * environment that starts Allegro before the first test, and the reset functions then put back the
 * globals that tests share. The remaining helpers build inputs, such as bitmaps, files and
 * platform tables, or check that a loader refuses a bad file. TempDir changes the working
 * directory of the whole process, so relative file names resolve inside it while it lives.
 */
#include "support/harness.h"

#include <regex.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/program/frame.h"
#include "core/base/globals.h"
#include "core/base/helpers.h"
#include "core/base/resources.h"
#include "core/base/sheets.h"
#include "core/program/startup.h"
#include "core/shell/assists.h"

namespace harness {

void releaseAllKeys() {
  for (int k = 0; k < KEY_MAX; ++k) key[k] = 0;
}

void resetScreenAndClock() {
  clear_to_color(VSCR, makecol32(0, 0, 0));
  clear_to_color(screen, makecol32(0, 0, 0));
  counter = 0;
  MS = OMS = FPS = fps = 0;
}

void resetGameState() {
  L_B = L_0 = L_1 = L_S = L_H = L_OSD = true;
  DBUG = DEBUG = STRETCH = false;
  SCANLINES = 0;
  MFPS = 60;
  STAGE = LIVES = SCORE = READY_GO = GAME_OVER = BONUS_SEQ = 0;
  MIN = SEC = TIME_MS = CKPOINT = 0;
  TIMEOVER = RETIME = GAME_CLEARED = false;
  RESTART_X = RESTART_Y = 0;
  ASSISTS = assist_settings{};
}

BITMAP* solidBitmap(int w, int h, int colour) {
  BITMAP* bmp = create_bitmap_ex(32, w, h);
  clear_to_color(bmp, colour);
  return bmp;
}

std::string readFile(const char* name) {
  std::ifstream in(name, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void writeFile(const char* name, const std::string& text) { std::ofstream(name, std::ios::binary) << text; }

::testing::AssertionResult rejects(const std::function<void()>& load, const std::string& pattern) {
  try {
    load();
  } catch (const data_file_error& fault) {
    // Only a data_file_error reaches this point; any other exception passes through to the test.
    // The search is not anchored, so the pattern may match just part of the message, and a plain
    // dot in it matches any character.
    regex_t re;
    if (regcomp(&re, pattern.c_str(), REG_EXTENDED | REG_NOSUB) != 0)
      return ::testing::AssertionFailure() << "bad pattern /" << pattern << "/";
    const bool found = regexec(&re, fault.what(), 0, nullptr, 0) == 0;
    regfree(&re);
    if (found) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "rejected with \"" << fault.what() << "\", not /" << pattern << "/";
  }
  return ::testing::AssertionFailure() << "accepted, where /" << pattern << "/ was expected";
}

std::string mobileTable(const std::vector<std::string>& records) {
  const int frames = sheets::MOBILE.grid.frameCount();
  std::string table = std::to_string(frames) + "\n";
  for (int i = 0; i < frames; ++i) table += (i < int(records.size()) ? records[i] : "0 0 0 0 0 0 0") + "\n";
  return table;
}

TempDir::TempDir() {
  char cwd[PATH_MAX];
  previous = getcwd(cwd, sizeof cwd) ? cwd : ".";
  char pattern[] = "/tmp/vexmire-test-XXXXXX";
  // mkdtemp writes the final name over the X's, so the pattern has to be a writable array and not
  // a literal.
  dir = mkdtemp(pattern);
  if (chdir(dir.c_str()) != 0) ADD_FAILURE() << "cannot enter " << dir;
}

TempDir::~TempDir() {
  if (chdir(previous.c_str()) != 0) ADD_FAILURE() << "cannot go back to " << previous;
  std::error_code ignored;
  // The error_code overload reports failure without throwing, which matters inside a destructor.
  std::filesystem::remove_all(dir, ignored);
}

namespace {
class HeadlessAllegro : public ::testing::Environment {
 public:
  void SetUp() override {
    // A fatal failure here makes GoogleTest skip the tests, so none runs without Allegro.
    if (!initHeadless()) FAIL() << "Allegro did not start";
  }
};
}  // namespace

}  // namespace harness

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new harness::HeadlessAllegro);
  return RUN_ALL_TESTS();
}
