/*
 * Checks choosePaths against real folders on disk and readCommandLine against lists of arguments.
 * The path tests first build a package tree in a scratch folder, then pass the binary's path and
 * the config, data and home folders as plain arguments, so the process environment plays no part.
 * The tests loop over their cases with EXPECT checks, which let later cases run after a failure,
 * and a trace names the case that failed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/shell/command_line.h"
#include "core/base/paths.h"
#include "support/harness.h"

namespace fs = std::filesystem;

namespace {

// An unpacked package under the scratch folder: usr/games/vexmire and its data folder.
struct PackageTree {
  // Must stay the first member: members are initialised in declaration order, and root takes the
  // current path once the scratch folder is in place.
  harness::TempDir dir;
  fs::path root = fs::current_path() / "root";
  fs::path binary = root / "usr/games/vexmire";
  fs::path data = root / "usr/share/games/vexmire";
  explicit PackageTree(bool withData = true) {
    fs::create_directories(binary.parent_path());
    // Without data the share folder still exists but lacks its inner data folder, which is enough
    // for choosePaths not to count the binary as installed. The binary itself is never created,
    // only its parent folder.
    fs::create_directories(withData ? data / "data" : data);
  }
};

TEST(Paths, InstalledBinaryReadsTheInstalledDataAndKeepsPlayerFilesInTheXdgFolders) {
  PackageTree tree;
  const std::string here = fs::current_path().string();
  struct Case {
    // Null is an unset value and "" an empty one; both fall back to the home folder, so a null
    // config with home "/h" gives "/h/.config/vexmire".
    const char *config, *data, *home;
    std::string userFolder, screenshotFolder;
    // True as soon as one folder falls back to the working directory: with config "/x/config" but
    // no data or home, only the screenshots land there, and a warning is still due.
    bool warned;
  } cases[] = {
      {"/x/config", "/x/data", "/h", "/x/config/vexmire", "/x/data/vexmire/screenshots", false},
      {nullptr, nullptr, "/h", "/h/.config/vexmire", "/h/.local/share/vexmire/screenshots", false},
      {"", "", "/h", "/h/.config/vexmire", "/h/.local/share/vexmire/screenshots", false},
      // The XDG rule ignores a relative folder.
      {"relative/config", "relative/data", "/h", "/h/.config/vexmire", "/h/.local/share/vexmire/screenshots", false},
      // Nowhere else to go: said, not silent.
      {"/x/config", nullptr, nullptr, "/x/config/vexmire", here + "/screenshots", true},
      {nullptr, nullptr, nullptr, here, here + "/screenshots", true},
  };
  for (const Case& c : cases) {
    // A std::string can't be built from a null pointer, so unset values are replaced before
    // joining.
    SCOPED_TRACE(std::string(c.config ? c.config : "(unset)") + " / " + (c.data ? c.data : "(unset)") + " / " +
                 (c.home ? c.home : "(unset)"));
    const game_paths p = choosePaths(tree.binary.string(), c.config, c.data, c.home);
    EXPECT_TRUE(p.installed);
    EXPECT_EQ(p.dataFolder, tree.data.string());
    EXPECT_EQ(p.userFolder, c.userFolder);
    EXPECT_EQ(p.screenshotFolder, c.screenshotFolder);
    EXPECT_EQ(!p.warning.empty(), c.warned) << p.warning;
  }
}

TEST(Paths, AnyOtherBinaryUsesTheWorkingDirectoryForBoth) {
  PackageTree withoutData(false);
  // Relative, so it needs the scratch folder made by the line above. A data folder right beside
  // the binary does not make it an installed one.
  fs::create_directories("run/data");
  for (const std::string& binary :
       {(fs::current_path() / "run/game").string(), withoutData.binary.string(), std::string()}) {
    SCOPED_TRACE(binary);
    const game_paths p = choosePaths(binary, "/x/config", "/x/data", "/h");
    EXPECT_FALSE(p.installed);
    // Empty folders and a relative "screenshots" leave everything to the working directory, even
    // though usable config, data and home folders were passed.
    EXPECT_EQ(p.dataFolder, "");
    EXPECT_EQ(p.userFolder, "");
    EXPECT_EQ(p.screenshotFolder, "screenshots");
  }
}

// Read as GNU tools read theirs: a file after "=" or as the next argument, unambiguous
// abbreviations, short options in a cluster, "--" ending the options. A mistake is named.
TEST(CommandLine, OptionsAndMistakes) {
  struct Case {
    std::vector<const char*> args;
    bool help, version;
    std::string record, replay, error;  // error: a part of the message, "" for none
  } cases[] = {
      {{}, false, false, "", "", ""},
      {{"--help"}, true, false, "", "", ""},
      {{"-h"}, true, false, "", "", ""},
      {{"--version"}, false, true, "", "", ""},
      {{"--help", "--version"}, true, true, "", "", ""},
      {{"--vers"}, false, true, "", "", ""},
      {{"--record", "a.vexrec"}, false, false, "a.vexrec", "", ""},
      {{"--record=a.vexrec"}, false, false, "a.vexrec", "", ""},
      {{"--replay=b=c.vexrec"}, false, false, "", "b=c.vexrec", ""},
      {{"--replay", "-odd.vexrec"}, false, false, "", "-odd.vexrec", ""},
      {{"--"}, false, false, "", "", ""},
      {{"--record=a.vexrec", "--"}, false, false, "a.vexrec", "", ""},
      {{"--helps"}, false, false, "", "", "unknown argument '--helps'"},
      {{"--help=yes"}, false, false, "", "", "unknown argument '--help=yes'"},
      {{"--re", "a.vexrec"}, false, false, "", "", "unknown argument '--re'"},  // record or replay?
      {{"-x"}, false, false, "", "", "unknown argument '-x'"},
      {{"-hx"}, false, false, "", "", "unknown argument '-x'"},
      {{"stage1"}, false, false, "", "", "unknown argument 'stage1'"},
      {{"--", "--help"}, false, false, "", "", "unknown argument '--help'"},
      {{"--replay"}, false, false, "", "", "--replay needs a file"},
      {{"--record="}, false, false, "", "", "--record needs a file"},
      {{"--record=a", "--record=b"}, false, false, "", "", "--record given twice"},
      {{"--record=a", "--replay=b"}, false, false, "", "", "cannot be given together"},
  };
  for (const Case& c : cases) {
    // The first entry is the program's name, as in main. No null pointer closes this list, so the
    // reader has to go by the count, also when "--replay" comes last and lacks its file.
    std::vector<const char*> argv{"vexmire"};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    std::string shown;
    for (const char* a : c.args) shown += std::string(a) + " ";
    SCOPED_TRACE(shown);
    const command_line options = readCommandLine(static_cast<int>(argv.size()), argv.data());
    // When a mistake is expected only the message is checked, so the other columns of such a row,
    // as for "-hx", promise nothing.
    if (!c.error.empty()) {
      EXPECT_NE(options.error.find(c.error), std::string::npos) << options.error;
      continue;
    }
    EXPECT_EQ(options.error, "");
    EXPECT_EQ(options.help, c.help);
    EXPECT_EQ(options.version, c.version);
    EXPECT_EQ(options.recordFile, c.record);
    EXPECT_EQ(options.replayFile, c.replay);
  }
}

}  // namespace
