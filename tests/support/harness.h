// Headless harness: Allegro without a display. VSCR is a 32-bit memory bitmap, the
// library's `screen` points at another one, tests set key[] themselves, and wait()
// advances `counter` one millisecond per spin, so frames and pacing run deterministically.
#pragma once
#include <allegro.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace harness {

// Sets every key of key[] up.
void releaseAllKeys();
// Puts VSCR and screen back to black and the clock and frame counters to 0.
void resetScreenAndClock();
// Puts the game state and the frame settings back to their start values, so that no test
// sees what an earlier one left.
void resetGameState();
// A 32-bit memory bitmap filled with one colour; the caller destroys it.
BITMAP* solidBitmap(int w, int h, int colour);
// A whole file as it is on disk (empty when it cannot be read), and a file written so.
std::string readFile(const char* name);
void writeFile(const char* name, const std::string& text);
// Whether `load` rejects a data file with a message matching the regular expression.
::testing::AssertionResult rejects(const std::function<void()>& load, const std::string& pattern);
// A moving-platform table: the given records (seven numbers each) for the first frames,
// flat records for the rest of the sheet's frames.
std::string mobileTable(const std::vector<std::string>& records = {});

// Runs the test inside a fresh temporary folder (for code that reads or writes files in the
// working directory, such as config.cfg) and goes back afterwards.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  const std::string& path() const { return dir; }

 private:
  std::string dir;
  std::string previous;
};

}  // namespace harness

// Base fixture for tests that draw or play frames.
class HeadlessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    harness::releaseAllKeys();
    harness::resetScreenAndClock();
    harness::resetGameState();
  }
};
