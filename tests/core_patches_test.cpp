// Instrument patches: each file of the list that is missing or damaged is named, so that the
// game can say which instruments its songs play without.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "core/base/data_files.h"
#include "core/shell/patches.h"
#include "support/harness.h"

namespace {

std::string patchFile(const std::string& name) {
  return std::string(data_files::soundPath(data_files::sound_folders::PATCHES, name.c_str()));
}

// A patch of the run folder's data tree, whole.
std::string realPatch(const std::string& runDir) {
  return harness::readFile((runDir + "/" + patchFile("p005.pat")).c_str());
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
  const std::string whole = harness::readFile((runDir + "/" + patchFile(data_files::patch_list::FILE_NAME)).c_str());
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
  EXPECT_EQ(unusablePatches(patchFile(data_files::patch_list::FILE_NAME)), std::vector<std::string>{});
}

// A folder where a patch should be, or a list line naming the patch folder itself ("5 ."),
// is named and skipped like a missing patch: reading a folder as a file used to throw.
TEST(Patches, AFolderInPlaceOfAPatchOrTheListIsNamedAndSkipped) {
  harness::TempDir dir;
  mkdir("p005.pat", 0755);
  harness::writeFile("list.cfg", "5 p005\n7 .\n129 begin_multipatch\nend_multipatch\n");
  const std::vector<std::string> expected = {"instrument patch 'p005.pat' is not a regular file",
                                             "instrument patch '.' is not a regular file"};
  EXPECT_EQ(unusablePatches("list.cfg"), expected);
  mkdir("folder.cfg", 0755);
  EXPECT_EQ(unusablePatches("folder.cfg"),
            std::vector<std::string>{"instrument list 'folder.cfg' is not a regular file"});
}

// What the synthesiser plays by: one instrument of one layer, the sample count (repeated
// as the header's waveform count), and each sample's length, loop, rate and keys. Offsets
// into a real patch: the first sample's header starts at 239.
TEST(Patches, APatchWhoseHeaderChangedMeaningIsNamed) {
  char cwd[4096];
  const std::string whole = realPatch(getcwd(cwd, sizeof cwd) ? cwd : ".");
  harness::TempDir dir;
  struct byte_change {
    size_t at;
    uint8_t flip;
    const char* fault;
  } cases[] = {
      {3, 0x01, "is not an instrument patch"},
      {19, 0x01, "is not an instrument patch"},
      {82, 0x01, "instrument, layer or sample counts"},
      {85, 0x01, "instrument, layer or sample counts"},
      {151, 0x03, "instrument, layer or sample counts"},
      {198, 0xff, "instrument, layer or sample counts"},
      {239 + 8, 0x01, "no whole length"},
      {239 + 11, 0x80, "is cut short"},
      {239 + 18, 0x01, "loop outside its sample"},
      {239 + 14, 0xff, "loop outside its sample"},
  };
  for (const byte_change& c : cases) {
    std::string b = whole;
    b[c.at] = char(uint8_t(b[c.at]) ^ c.flip);
    harness::writeFile("bad.pat", b);
    EXPECT_NE(patchFault("bad.pat").find(c.fault), std::string::npos) << "byte " << c.at << ": " << patchFault("bad.pat");
  }
  std::string rateless = whole;
  rateless[239 + 20] = rateless[239 + 21] = 0;
  harness::writeFile("bad.pat", rateless);
  EXPECT_EQ(patchFault("bad.pat"), "has a sample without a rate, root key or key range");
  harness::writeFile("bad.pat", whole + "x");
  EXPECT_EQ(patchFault("bad.pat"), "holds more than its samples");
  harness::writeFile("good.pat", whole);
  EXPECT_EQ(patchFault("good.pat"), "");
}

// The generator names each patch by its program or drum key: a flipped digit of the
// program would give a song another instrument.
TEST(Patches, AGeneratedPatchOnAnotherProgramIsNamed) {
  harness::TempDir dir;
  harness::writeFile("list.cfg", "4 p005\n129 begin_multipatch\nend_multipatch\n");
  EXPECT_EQ(unusablePatches("list.cfg"),
            std::vector<std::string>{"instrument list 'list.cfg' line 1: names another patch than its program's"});
  harness::writeFile("list.cfg", "5 q005\n129 begin_multipatch\nend_multipatch\n");
  EXPECT_EQ(unusablePatches("list.cfg"),
            std::vector<std::string>{"instrument list 'list.cfg' line 1: names another patch than its program's"});
  harness::writeFile("list.cfg", "129 begin_multipatch\n37 d036\nend_multipatch\n");
  EXPECT_EQ(unusablePatches("list.cfg"),
            std::vector<std::string>{"instrument list 'list.cfg' line 2: names another patch than its program's"});
}

}  // namespace
