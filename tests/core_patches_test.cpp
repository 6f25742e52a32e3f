// Instrument patches: each file of the list that is missing or damaged is named, so that the
// game can say which instruments its songs play without.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "core/shell/patches.h"
#include "support/harness.h"

namespace {

// A patch of the run folder's data tree, whole.
std::string realPatch(const std::string& runDir) {
  return harness::readFile((runDir + "/data/sound/patches/p005.pat").c_str());
}

TEST(Patches, EveryMissingOrDamagedPatchOfTheListIsNamed) {
  char cwd[4096];
  const std::string runDir = getcwd(cwd, sizeof cwd) ? cwd : ".";
  const std::string whole = realPatch(runDir);
  ASSERT_GT(whole.size(), 1000u);
  harness::TempDir dir;
  harness::writeFile("good.pat", whole);
  harness::writeFile("cut.pat", whole.substr(0, whole.size() / 2));
  harness::writeFile("noise.pat", std::string(300, 'x'));
  harness::writeFile("list.cfg",
                     "# instruments\n5 good\n7 cut   # a comment\n10 gone\n129 begin_multipatch\n36 noise\n37 "
                     "good.pat\nend_multipatch\n");
  const std::vector<std::string> expected = {
      "instrument patch 'cut.pat' is cut short",
      "instrument patch 'gone.pat' is missing",
      "instrument patch 'noise.pat' is not an instrument patch",
  };
  EXPECT_EQ(unusablePatches("list.cfg"), expected);
  EXPECT_EQ(unusablePatches("none.cfg"), std::vector<std::string>{"instrument list 'none.cfg' is missing"});
  harness::writeFile("noise.cfg", "5 good\n\x93\x01 x\x7f\n");
  EXPECT_EQ(unusablePatches("noise.cfg"),
            std::vector<std::string>{"instrument list 'noise.cfg' line 2: is not a program and a patch name"});
  harness::writeFile("empty.cfg", "# nothing\n\n");
  EXPECT_EQ(unusablePatches("empty.cfg"), std::vector<std::string>{"instrument list 'empty.cfg' names no instrument"});
}

// Cut at a line's end, a list still reads line by line; only its missing end tells.
TEST(Patches, TheGeneratedListCutAtAnyLineEndIsNamedAsCutShort) {
  char cwd[4096];
  const std::string runDir = getcwd(cwd, sizeof cwd) ? cwd : ".";
  const std::string whole = harness::readFile((runDir + "/data/sound/patches/default.cfg").c_str());
  const size_t firstEntry = whole.find("\n5 ");
  ASSERT_NE(firstEntry, std::string::npos) << "the list starts with program 5";
  harness::TempDir dir;
  const std::vector<std::string> expected = {
      "instrument list 'cut.cfg' is cut short: it does not end with end_multipatch"};
  for (size_t end = whole.find('\n', firstEntry + 1); end + 1 < whole.size(); end = whole.find('\n', end + 1)) {
    harness::writeFile("cut.cfg", whole.substr(0, end + 1));
    EXPECT_EQ(unusablePatches("cut.cfg"), expected) << "cut after its byte " << end + 1;
  }
  // Whole, with a comment after its end, it is read on to its patches (none of them here).
  harness::writeFile("whole.cfg", whole + "# a comment after the end\n\n");
  const std::vector<std::string> faults = unusablePatches("whole.cfg");
  ASSERT_FALSE(faults.empty());
  EXPECT_EQ(faults[0], "instrument patch 'p005.pat' is missing");
}

TEST(Patches, TheGeneratedInstrumentsAreWhole) {
  EXPECT_EQ(unusablePatches("data/sound/patches/default.cfg"), std::vector<std::string>{});
}

}  // namespace
