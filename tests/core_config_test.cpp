/*
 * Runs initEnv, writeConf and readConf on a real config.cfg and compares the file's text and the
 * values read back. Every test makes its TempDir before it touches the file, so the relative name
 * meets nothing left by another test. Settings starts at the defaults, so a member still at its
 * default after read() shows a value that was refused or absent.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/shell/config.h"
#include "core/base/globals.h"
#include "support/harness.h"

namespace {

// Compared byte for byte with the created file: no line break follows the last 0.
const char* const DEFAULT_FILE = "[screenres]\n3\n[scanlines]\n0\n[fscreen]\n0\n[stretch]\n0\n[debug]\n0";

struct Settings {
  int screenres = 3, scanlines = 0;
  bool fscreen = false, stretch = false, debug = false;
  void read() { readConf(&screenres, &scanlines, &fscreen, &stretch, &debug); }
};

TEST(Config, MissingFileIsCreatedWithTheTenDefaultLines) {
  harness::TempDir dir;
  initEnv();
  EXPECT_EQ(harness::readFile("config.cfg"), DEFAULT_FILE);
  EXPECT_EQ(SCREENX, 400);
  EXPECT_EQ(SCREENY, 300);
  EXPECT_EQ(SCREEND, 32);
  EXPECT_EQ(MFPS, 60);
}

TEST(Config, WriteThenReadKeepsEveryValue) {
  harness::TempDir dir;
  writeConf(6, 2, true, true, true);
  EXPECT_EQ(harness::readFile("config.cfg"), "[screenres]\n6\n[scanlines]\n2\n[fscreen]\n1\n[stretch]\n1\n[debug]\n1");
  Settings s;
  s.read();
  EXPECT_EQ(s.screenres, 6);
  EXPECT_EQ(s.scanlines, 2);
  EXPECT_TRUE(s.fscreen && s.stretch && s.debug);
}

TEST(Config, ValuesAreTakenByPositionWhateverTheKeyWords) {
  harness::TempDir dir;
  // The place in the file decides: the 2 under [debug] comes first and becomes screenres, and the
  // 7 in the fifth place turns debug on because it is not zero.
  harness::writeFile("config.cfg", "[debug]\n2\n[screenres]\n1\n[x]\n5\n[y]\n0\n[z]\n7");
  Settings s;
  s.read();
  EXPECT_EQ(s.screenres, 2);
  EXPECT_EQ(s.scanlines, 1);
  EXPECT_TRUE(s.fscreen);
  EXPECT_FALSE(s.stretch);
  EXPECT_TRUE(s.debug);
}

// A number out of range is passed over alone: after 9 and 4 the fscreen 1 is still taken. A word
// where a number belongs ends the reading: after "five" neither the 2 nor the 1 counts.
TEST(Config, BadOrMissingValuesKeepTheDefaults) {
  struct Case {
    const char* text;
    int screenres, scanlines;
    bool fscreen;
    const char* what;
  } cases[] = {
      {"", 3, 0, false, "empty file"},
      {"[screenres]\n5\n[scanlines]", 5, 0, false, "ends after a key word"},
      {"[screenres]\nfive\n[scanlines]\n2\n[fscreen]\n1", 3, 0, false, "not a number"},
      {"[screenres]\n9\n[scanlines]\n4\n[fscreen]\n1", 3, 0, true, "out of range"},
      {"[screenres]\n-1\n[scanlines]\n-2", 3, 0, false, "negative"},
  };
  for (const Case& c : cases) {
    harness::TempDir dir;
    harness::writeFile("config.cfg", c.text);
    Settings s;
    s.read();
    EXPECT_EQ(s.screenres, c.screenres) << c.what;
    EXPECT_EQ(s.scanlines, c.scanlines) << c.what;
    EXPECT_EQ(s.fscreen, c.fscreen) << c.what;
    EXPECT_FALSE(s.debug) << c.what;
  }
}

TEST(Config, AnOverlongKeyWordDoesNotOverrunTheBuffer) {
  harness::TempDir dir;
  harness::writeFile("config.cfg", std::string(500, 'k') + "\n4\n[scanlines]\n1");
  Settings s;
  s.read();  // the word is read in 75-character pieces; nothing is overrun
  EXPECT_EQ(s.screenres, 3);
  EXPECT_EQ(s.scanlines, 0);
}

TEST(Config, UnwritableFileIsNotFatal) {
  harness::TempDir dir;
  std::filesystem::create_directory("config.cfg");  // cannot be opened as a file
  writeConf(1, 1, false, false, false);
  Settings s;
  s.read();
  EXPECT_EQ(s.screenres, 3);
}

}  // namespace
