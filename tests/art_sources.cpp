// The artwork generator run on its own: a malformed source stops it with the file and line,
// without writing any part of the data tree; good sources give the same bytes every time.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/harness.h"

namespace fs = std::filesystem;

namespace {

// The generator lies beside the run folder the tests run in; the sources in the source tree.
fs::path generator() { return fs::absolute("../tools/artgen/artgen"); }
fs::path sources() { return fs::path(VEX_SOURCE_ROOT) / "assets" / "art"; }

// The status is the generator's own exit code, or -1 when the process could not be started or
// ended without a normal exit. The output holds both of its streams in the order they were
// written.
struct GeneratorRun {
  int status;
  std::string output;
};

// Runs the generator through the shell in the current folder, so whatever it writes lands there
// and the tests look for data relative to it. The quotes keep paths with spaces whole, and 2>&1
// brings the error messages into the same pipe as the normal output.
GeneratorRun runGenerator(const fs::path& gen, const fs::path& assets) {
  const std::string cmd = "'" + gen.string() + "' '" + assets.string() + "' review 2>&1";
  GeneratorRun r{-1, ""};
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  char buf[512];
  while (fgets(buf, sizeof buf, p)) r.output += buf;
  // pclose gives a wait status, not an exit code: on Linux an exit code of 1 arrives as 256 and
  // has to be unpacked before it can be compared.
  const int st = pclose(p);
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return r;
}

// A file that cannot be opened reads as an empty string, so two missing files would compare equal;
// callers have to rule that out themselves.
std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Replaces the first occurrence of `from` in a copied source and returns its line number.
int edit(const fs::path& file, const std::string& from, const std::string& to) {
  std::string text = slurp(file);
  const size_t at = text.find(from);
  // The file stays untouched when the text is not found, and the tests assert a positive line
  // number so that a reworded source fails here and not later.
  if (at == std::string::npos) return -1;
  text.replace(at, from.size(), to);
  std::ofstream(file, std::ios::binary) << text;
  int line = 1;
  // Counts the line breaks before the match, so the result is the 1-based line on which the match
  // begins, even when the text spans several lines.
  for (size_t i = 0; i < at; ++i) line += text[i] == '\n';
  return line;
}

class ArtSources : public ::testing::Test {
 protected:
  void SetUp() override {
    // Both paths are settled before the test body makes its temporary folder, because the
    // generator's path is relative to the folder the tests start in.
    gen = generator();
    src = sources();
    ASSERT_TRUE(fs::exists(gen)) << gen;
    ASSERT_TRUE(fs::exists(src / "hero" / "poses.txt")) << src;
  }
  fs::path gen, src;
};

}  // namespace

TEST_F(ArtSources, ABadNumberNamesTheFileAndLine) {
  harness::TempDir dir;
  fs::copy(src, "assets", fs::copy_options::recursive);
  const int line = edit("assets/hero/poses.txt", "nt=78", "nt=7x8");
  ASSERT_GT(line, 0);
  const GeneratorRun r = runGenerator(gen, fs::absolute("assets"));
  EXPECT_EQ(r.status, 1) << r.output;
  EXPECT_NE(r.output.find("poses.txt:" + std::to_string(line) + ":"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("nt"), std::string::npos) << r.output;
  EXPECT_FALSE(fs::exists("data")) << "nothing of the data tree is written when a source is bad";
}

TEST_F(ArtSources, ARaggedGridRowNamesTheFileAndLine) {
  harness::TempDir dir;
  fs::copy(src, "assets", fs::copy_options::recursive);
  // The rows above and below make the match unique enough to find. The second row grows from 11 to
  // 12 cells, so the error belongs one line below the start of the match, hence line + 1 further
  // down.
  const int line = edit("assets/screens/title.grid", "###.....###\n###.....###\n.##", "###.....###\n###.....####\n.##");
  ASSERT_GT(line, 0);
  const GeneratorRun r = runGenerator(gen, fs::absolute("assets"));
  EXPECT_EQ(r.status, 1) << r.output;
  EXPECT_NE(r.output.find("title.grid:" + std::to_string(line + 1) + ":"), std::string::npos) << r.output;
  EXPECT_FALSE(fs::exists("data"));
}

TEST_F(ArtSources, AnUnknownColourNamesTheFileAndLine) {
  harness::TempDir dir;
  fs::copy(src, "assets", fs::copy_options::recursive);
  // The colour loses its third component, leaving two numbers where three are needed.
  const int line = edit("assets/hero/palette.txt", "c2=122,138,170", "c2=122,138");
  ASSERT_GT(line, 0);
  const GeneratorRun r = runGenerator(gen, fs::absolute("assets"));
  EXPECT_EQ(r.status, 1) << r.output;
  EXPECT_NE(r.output.find("palette.txt:" + std::to_string(line) + ":"), std::string::npos) << r.output;
  EXPECT_FALSE(fs::exists("data"));
}

TEST_F(ArtSources, TheSameSourcesGiveTheSameBytes) {
  harness::TempDir dir;
  const GeneratorRun first = runGenerator(gen, src);
  ASSERT_EQ(first.status, 0) << first.output;
  const std::string a = slurp("data/obj/player/player.bmp"), t = slurp("data/title.bmp");
  // Without this check a run that wrote no picture would pass, since an empty string equals an
  // empty string.
  ASSERT_FALSE(a.empty());
  EXPECT_FALSE(fs::exists(".artgen-staging")) << "the staging folder is cleaned up";
  const GeneratorRun second = runGenerator(gen, src);
  ASSERT_EQ(second.status, 0) << second.output;
  EXPECT_EQ(slurp("data/obj/player/player.bmp"), a);
  EXPECT_EQ(slurp("data/title.bmp"), t);
}
