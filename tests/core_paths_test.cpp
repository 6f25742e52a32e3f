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
  harness::TempDir dir;
  fs::path root = fs::current_path() / "root";
  fs::path binary = root / "usr/games/vexmire";
  fs::path data = root / "usr/share/games/vexmire";
  explicit PackageTree(bool withData = true) {
    fs::create_directories(binary.parent_path());
    fs::create_directories(withData ? data / "data" : data);
  }
};

TEST(Paths, InstalledBinaryReadsTheInstalledDataAndKeepsPlayerFilesInTheConfigFolder) {
  PackageTree tree;
  const std::string here = fs::current_path().string();
  struct Case {
    const char* xdg;
    const char* home;
    std::string userFolder;
  } cases[] = {
      {"/x/config", "/h", "/x/config/vexmire"},
      {nullptr, "/h", "/h/.config/vexmire"},
      {"", "/h", "/h/.config/vexmire"},
      {"relative/config", "/h", "/h/.config/vexmire"},  // the XDG rule ignores a relative one
      {nullptr, nullptr, here},                         // nowhere else to go: said, not silent
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.xdg ? c.xdg : "(unset)") + " / " + (c.home ? c.home : "(unset)"));
    const game_paths p = choosePaths(tree.binary.string(), c.xdg, c.home);
    EXPECT_TRUE(p.installed);
    EXPECT_EQ(p.dataFolder, tree.data.string());
    EXPECT_EQ(p.userFolder, c.userFolder);
    EXPECT_EQ(p.warning.empty(), c.home != nullptr);
  }
}

TEST(Paths, AnyOtherBinaryUsesTheWorkingDirectoryForBoth) {
  PackageTree withoutData(false);
  fs::create_directories("run/data");
  for (const std::string& binary :
       {(fs::current_path() / "run/game").string(), withoutData.binary.string(), std::string()}) {
    SCOPED_TRACE(binary);
    const game_paths p = choosePaths(binary, "/x/config", "/h");
    EXPECT_FALSE(p.installed);
    EXPECT_EQ(p.dataFolder, "");
    EXPECT_EQ(p.userFolder, "");
  }
}

TEST(CommandLine, OptionsAndMistakes) {
  struct Case {
    std::vector<const char*> args;
    bool help, version, error;
  } cases[] = {
      {{}, false, false, false},
      {{"--help"}, true, false, false},
      {{"-h"}, true, false, false},
      {{"--version"}, false, true, false},
      {{"--help", "--version"}, true, true, false},
      {{"--helps"}, false, false, true},
      {{"stage1"}, false, false, true},
  };
  for (const Case& c : cases) {
    std::vector<const char*> argv{"vexmire"};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    const command_line options = readCommandLine(static_cast<int>(argv.size()), argv.data());
    SCOPED_TRACE(argv.size() > 1 ? argv[1] : "(none)");
    EXPECT_EQ(options.help, c.help);
    EXPECT_EQ(options.version, c.version);
    EXPECT_EQ(!options.error.empty(), c.error);
    if (c.error) {
      EXPECT_NE(options.error.find(argv.back()), std::string::npos) << options.error;
    }
  }
}

}  // namespace
