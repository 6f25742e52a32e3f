// The generator as the build runs it: all of its output or none of it, and the same
// output from the same sources.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/base/data_files.h"

namespace fs = std::filesystem;

namespace {

// A scratch folder that plays the run folder.
class RunFolder {
 public:
  RunFolder() {
    // mkdtemp fills in the X's in place, so the pattern must be a writable array, not a literal.
    char pattern[] = "/tmp/vexmire-soundgen-XXXXXX";
    dir = mkdtemp(pattern);
  }
  // Runs also when an ASSERT leaves the test early.
  ~RunFolder() { fs::remove_all(dir); }
  const fs::path& path() const { return dir; }
  // Runs soundgen on `assets` here; returns its exit code, its complaints go to `errors`.
  int generate(const fs::path& assets, std::string& errors) const {
    // The cd happens in the child shell, so the test's own working directory stays put and
    // errors.txt lands in the scratch folder.
    const std::string command =
        "cd '" + dir.string() + "' && '" SOUNDGEN "' '" + assets.string() + "' '" FREEPATS "' 2> errors.txt";
    const int status = std::system(command.c_str());
    errors = read(dir / "errors.txt");
    // system() returns a wait status, not the exit code itself; -1 stands for a shell that did not
    // exit normally.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  static std::string read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

 private:
  fs::path dir;
};

// The sound tree's paths as the game reads them.
const fs::path OLD_HIT = data_files::effectPath(data_files::fx::BIG_HIT).text;
const fs::path OLD_EFFECT = data_files::effectPath("old").text;
const fs::path SOUND_TREE = data_files::sound_folders::ROOT;
const fs::path MUSIC_FOLDER = data_files::soundPath(data_files::sound_folders::MUSIC).text;

void writeFile(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // generator starts.
  std::ofstream(file) << text;
}

TEST(Generator, ABrokenSourceStopsItWithFileAndLineAndLeavesTheOldSoundsInPlace) {
  RunFolder run;
  writeFile(run.path() / OLD_HIT, "the sound of the last good build");
  const fs::path assets = run.path() / "assets";
  // The song is broken in a copy, which leaves the real assets untouched.
  fs::copy(SOURCE_ASSETS, assets, fs::copy_options::recursive);
  std::string song = RunFolder::read(assets / "music/l3.song");
  // The 11 is the length of the text replaced. The chord loses one step, so its bar has 11 instead
  // of 12. Were the chord no longer in the song, replace would throw on npos and the test would
  // fail.
  song.replace(song.find("a3+c4+e4:12"), 11, "a3+c4+e4:11");
  std::ofstream(assets / "music/l3.song") << song;

  std::string errors;
  EXPECT_EQ(run.generate(assets, errors), 1);
  EXPECT_NE(errors.find("l3.song:"), std::string::npos) << errors;
  EXPECT_NE(errors.find("has 11 steps, a bar has 12"), std::string::npos) << errors;
  EXPECT_EQ(RunFolder::read(run.path() / OLD_HIT), "the sound of the last good build");
  EXPECT_FALSE(fs::exists(run.path() / MUSIC_FOLDER));
  EXPECT_FALSE(fs::exists(run.path() / "allegro.cfg"));
  EXPECT_FALSE(fs::exists(run.path() / "data/.sound-new"));
}

TEST(Generator, TheSameSourcesGiveTheSameFilesAndReplaceTheOldOnes) {
  RunFolder first, second;
  writeFile(first.path() / OLD_EFFECT, "left from an earlier build");
  std::string errors;
  ASSERT_EQ(first.generate(SOURCE_ASSETS, errors), 0) << errors;
  ASSERT_EQ(second.generate(SOURCE_ASSETS, errors), 0) << errors;
  // No source makes this effect, so it disappears only if the old tree is replaced rather than
  // added to.
  EXPECT_FALSE(fs::exists(first.path() / OLD_EFFECT));
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(first.path() / SOUND_TREE)) {
    if (!entry.is_regular_file()) continue;
    // The path relative to the run folder finds the same file in the second run.
    const fs::path relative = fs::relative(entry.path(), first.path());
    EXPECT_EQ(RunFolder::read(entry.path()), RunFolder::read(second.path() / relative)) << relative;
    ++files;
  }
  // Without a count, an almost empty tree would pass the loop above.
  EXPECT_GT(files, 35);
  // The two folders have different names, so equal texts also show that neither path got into the
  // file.
  EXPECT_EQ(RunFolder::read(first.path() / "allegro.cfg"), RunFolder::read(second.path() / "allegro.cfg"));
}

}  // namespace
