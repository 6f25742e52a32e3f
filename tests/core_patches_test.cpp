// Instrument patches: each file of the list that is missing or damaged is named, so that the
// game can say which instruments its songs play without.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "core/patches.h"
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

TEST(Patches, TheGeneratedInstrumentsAreWhole) {
  EXPECT_EQ(unusablePatches("data/sound/patches/default.cfg"), std::vector<std::string>{});
}

}  // namespace
