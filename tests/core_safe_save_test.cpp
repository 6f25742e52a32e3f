/*
 * Checks that saveFile and saveFileWith replace a file whole or leave the old one as it was, with
 * no temporary file behind. Each test works in its own new folder, and failing writers are passed
 * in as callbacks to stand for a save that goes wrong.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "core/base/safe_save.h"

namespace {

std::string readWhole(const std::string& path) {
  // A file that can't be opened reads as "", the same as an empty one, so absence is tested with
  // exists.
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

bool exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

struct SafeSave : ::testing::Test {
  std::string folder;
  std::string file;
  void SetUp() override {
    // mkdtemp writes the chosen name over the X's, so this has to be a modifiable array.
    char pattern[] = "/tmp/vex_safe_save_XXXXXX";
    folder = mkdtemp(pattern);
    file = folder + "/settings.cfg";
  }
  void TearDown() override {
    // Both files go first, since rmdir removes only an empty folder; unlinking one that is absent
    // does no harm.
    unlink(tempFileFor(file).c_str());
    unlink(file.c_str());
    rmdir(folder.c_str());
  }
};

// A writer that starts the file and then fails, as a full disk or a kill would leave it.
bool failHalfway(const char* tempPath, void*) {
  FILE* f = fopen(tempPath, "wb");
  fputs("[music]\n", f);
  fclose(f);
  return false;
}

// Reports success but leaves an empty file, which saveFileWith must still refuse.
bool writeNothing(const char* tempPath, void*) {
  FILE* f = fopen(tempPath, "wb");
  fclose(f);
  return true;
}

}  // namespace

TEST_F(SafeSave, ReplacesTheOldFileWhole) {
  ASSERT_TRUE(saveFile(file, "old\n"));
  ASSERT_TRUE(saveFile(file, "new contents\n"));
  EXPECT_EQ(readWhole(file), "new contents\n");
  EXPECT_FALSE(exists(tempFileFor(file)));
}

TEST_F(SafeSave, AFailedWriteKeepsTheOldFileAndLeavesNoTemporaryOne) {
  ASSERT_TRUE(saveFile(file, "old\n"));
  EXPECT_FALSE(saveFileWith(file, failHalfway, nullptr));
  EXPECT_FALSE(saveFileWith(file, writeNothing, nullptr));
  EXPECT_EQ(readWhole(file), "old\n");
  EXPECT_FALSE(exists(tempFileFor(file)));
}

TEST_F(SafeSave, AnUnwritableFolderIsAFailureNotAnEmptyFile) {
  const std::string missing = folder + "/no/such/folder/file.cfg";
  EXPECT_FALSE(saveFile(missing, "x"));
  EXPECT_FALSE(exists(missing));
}
