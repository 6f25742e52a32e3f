// The tools' shared library: a picture comes back from its PNG and BMP files as it was
// written, sources are read line by line with faults naming file and line, and a staged
// output leaves the old files in place unless every step succeeded.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/bytes.h"
#include "common/image.h"
#include "common/source.h"
#include "common/staged.h"

namespace fs = std::filesystem;

namespace {

// A fresh folder for one test, removed afterwards.
struct scratch_folder {
  // Named after the running test, so different tests do not share a folder. It must be created
  // inside a test, as there is no current test info elsewhere.
  fs::path path = fs::temp_directory_path() /
                  (std::string("tools-common-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
  scratch_folder() {
    // Clears what an interrupted earlier run may have left, since its destructor would not have
    // run.
    fs::remove_all(path);
    fs::create_directories(path);
  }
  ~scratch_folder() { fs::remove_all(path); }
};

// Binary mode keeps every byte as stored. A file that cannot be opened reads as an empty string.
std::string slurp(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Three pixels are set and the other three stay magenta. The pattern is uneven on purpose of the
// checks: a flipped row order or swapped red and blue changes the result.
common::image sample() {
  common::image img(3, 2);
  img.set(0, 0, 0x102030);
  img.set(1, 0, 0xFFFFFF);
  img.set(2, 1, 0x0000FF);
  return img;
}

TEST(Pictures, PngReadsBackAsWritten) {
  scratch_folder dir;
  const common::image img = sample();
  const fs::path file = dir.path / "p.png";
  common::writePng(img, file.string());
  png_image read{};
  read.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_file(&read, file.c_str()));
  // Chosen between the two read calls: libpng then delivers three bytes per pixel, and
  // PNG_IMAGE_SIZE counts the buffer from this format.
  read.format = PNG_FORMAT_RGB;
  std::vector<png_byte> rgb(PNG_IMAGE_SIZE(read));
  ASSERT_TRUE(png_image_finish_read(&read, nullptr, rgb.data(), 0, nullptr));
  ASSERT_EQ(read.width, 3u);
  ASSERT_EQ(read.height, 2u);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) {
      const png_byte* p = &rgb[size_t(y * 3 + x) * 3];
      // The default `png_clear` keeps see-through pixels magenta, so even the unset ones must
      // match exactly.
      EXPECT_EQ(common::pack(p[0], p[1], p[2]), img.get(x, y)) << x << ", " << y;
    }
}

TEST(Pictures, BmpRowsRunBottomUpInBlueGreenRedPaddedToFourBytes) {
  scratch_folder dir;
  const fs::path file = dir.path / "p.bmp";
  common::writeBmp(sample(), file.string());
  const std::string b = slurp(file);
  ASSERT_EQ(b.size(), 54u + 2 * 12);  // 3 pixels of 3 bytes, padded to 12
  EXPECT_EQ(b.substr(0, 2), "BM");
  // The bottom row comes first, so its third pixel, (2, 1), lies 6 bytes after the 54-byte header.
  // The top row follows after 12 bytes and starts with (0, 0).
  const std::string bottomRight = b.substr(54 + 6, 3), topLeft = b.substr(54 + 12, 3);
  // The length is given because the text holds zero bytes, at which a plain C string would end.
  EXPECT_EQ(bottomRight, std::string("\xFF\x00\x00", 3));
  EXPECT_EQ(topLeft, std::string("\x30\x20\x10", 3));
}

TEST(Pictures, AnUnwritableFileIsAFaultNamingIt) {
  // The lambda drops the third parameter of `writePng`, and the plus turns it into a function
  // pointer, so both list entries have the same type.
  for (auto write : {common::writeBmp, +[](const common::image&i, const std::string&f) { common::writePng(i, f); }}) {
    try {
      write(sample(), "/no/such/folder/p");
      ADD_FAILURE() << "no fault";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find("/no/such/folder/p"), std::string::npos) << e.what();
    }
  }
}

TEST(Sources, LinesAreNumberedAndWordsStopAtAComment) {
  const common::source_file f("f.txt", "one two\r\n\n  # a comment\nc#4 three # rest\n");
  // The blank and comment-only lines count here, while the final newline adds no fifth line.
  // `lines()` keeps only the first and the fourth.
  ASSERT_EQ(f.all().size(), 4u);
  EXPECT_EQ(f.all()[0].text, "one two");
  ASSERT_EQ(f.lines().size(), 2u);
  EXPECT_EQ(f.lines()[1].number, 4);
  EXPECT_EQ(f.lines()[1].words, (std::vector<std::string>{"c#4", "three"}));
}

TEST(Sources, FaultsNameTheFileAndTheLine) {
  const common::source_file f("f.txt", "a=1 a=2\nn=x\n");
  const struct {
    std::function<void()> run;
    const char* message;
  } cases[] = {
      {[&] { f.options(f.lines()[0], 0, {}); }, "f.txt:1: 'a' is given twice"},
      {[&] { f.number(2, "x", "n"); }, "f.txt:2: n must be a number, not 'x'"},
      {[&] { f.integer(2, "7", "n", 0, 5); }, "f.txt:2: n must be a whole number from 0 to 5, not '7'"},
      {[&] { f.fail(0, "is empty"); }, "f.txt: is empty"},
      {[] { common::source_file("/no/such/file"); }, "/no/such/file: cannot be read"},
  };
  // Each case must throw, and the whole message is compared, so a change of wording in the library
  // has to be repeated here.
  for (const auto& c : cases) {
    try {
      c.run();
      ADD_FAILURE() << "no fault for " << c.message;
    } catch (const common::source_error& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

// The throw leaves the inner block, so the destructor of `out` removes the scratch folder before
// the handler is entered. `commit` is never reached, and the target keeps its old text.
TEST(StagedOutput, AFaultBeforeCommitLeavesTheOldFilesAndNoScratch) {
  scratch_folder dir;
  // Both lie under one folder, and so on one file system, as the rename in `commit` needs.
  const fs::path target = dir.path / "out" / "file.txt", scratch = dir.path / ".scratch";
  fs::create_directories(target.parent_path());
  common::writeFile(target.string(), std::string("old"));
  try {
    common::staged_output out(scratch);
    common::writeFile(out.place(target).string(), std::string("new"));
    throw std::runtime_error("a later step fails");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(slurp(target), "old");
  EXPECT_FALSE(fs::exists(scratch));
}

// The old folder is removed before the new one is renamed into its place, so the two are not
// merged and "stale.wav" must be gone.
TEST(StagedOutput, CommitReplacesAWholeFolder) {
  scratch_folder dir;
  const fs::path target = dir.path / "sound";
  fs::create_directories(target);
  common::writeFile((target / "stale.wav").string(), std::string("left from before"));
  {
    common::staged_output out(dir.path / ".scratch");
    const fs::path folder = out.place(target);
    // `place` creates only the folder around the returned path; a target that is itself a folder
    // has to be created by the caller.
    fs::create_directories(folder);
    common::writeFile((folder / "fresh.wav").string(), std::string("new"));
    out.commit();
  }
  EXPECT_FALSE(fs::exists(target / "stale.wav"));
  EXPECT_EQ(slurp(target / "fresh.wav"), "new");
  // `commit` moves the contents out but leaves the scratch folder itself, which goes when `out`
  // ends with the block above.
  EXPECT_FALSE(fs::exists(dir.path / ".scratch"));
}

}  // namespace
