// The player's files are saved whole or not at all: a write that the disk cuts short (the
// save's test double) keeps the old file as it was and leaves no temporary file, for each
// of config.cfg, controls.cfg, sound.cfg and a recorded run. A run is recorded only to a
// regular file that can be made, and only a regular file of a run's size is replayed.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <cstring>
#include <functional>
#include <string>

#include "core/base/safe_save.h"
#include "core/game/replay.h"
#include "core/program/launch.h"
#include "core/shell/config.h"
#include "core/shell/controls.h"
#include "core/shell/sound_settings.h"
#include "fuzz/short_replay.h"
#include "support/harness.h"

namespace {

struct full_disk {
  explicit full_disk(long left) { SAVE_SPACE_LEFT = left; }
  ~full_disk() { SAVE_SPACE_LEFT = -1; }
};

TEST(PlayersFiles, AWriteCutShortKeepsTheOldFileWhole) {
  struct saved_file {
    const char* name;
    std::function<void()> writeOld, writeNew;
  } files[] = {
      {"config.cfg", [] { writeConf(5, 2, true, false, false); }, [] { writeConf(1, 0, false, true, true); }},
      {"controls.cfg", [] { writeControls(defaultControls()); },
       [] {
         controls keys = defaultControls();
         setControl(&keys, 0, KEY_A);
         writeControls(keys);
       }},
      {"sound.cfg", [] { writeSoundSettings({3, 4}); }, [] { writeSoundSettings({9, 1}); }},
      {"run.vexrec",
       [] {
         std::string error;
         writeReplay("run.vexrec", shortReplayLog(), &error);
       },
       [] {
         replay_log longer = shortReplayLog();
         longer.addFrame(0);
         std::string error;
         if (!writeReplay("run.vexrec", longer, &error)) {
           EXPECT_EQ(error, "run.vexrec: cannot be written (No space left on device)");
         }
       }},
  };
  for (const saved_file& f : files) {
    harness::TempDir dir;
    f.writeOld();
    const std::string old = harness::readFile(f.name);
    ASSERT_FALSE(old.empty()) << f.name;
    {
      full_disk disk(10);
      f.writeNew();
    }
    EXPECT_EQ(harness::readFile(f.name), old) << f.name;
    EXPECT_FALSE(std::filesystem::exists(tempFileFor(f.name))) << f.name;
    f.writeNew();
    EXPECT_NE(harness::readFile(f.name), old) << f.name << " is written when the disk has room";
  }
}

TEST(RunFiles, OnlyACreatableRegularFileIsRecordedTo) {
  harness::TempDir dir;
  mkdir("runs", 0755);
  struct record_case {
    const char* path;
    const char* error;  // "" when it is taken
  } cases[] = {
      {"run.vexrec", ""},
      {"runs", "runs: is not a regular file"},
      {"/dev/null", "/dev/null: is not a regular file"},
      {"no/such/folder/run.vexrec", "no/such/folder/run.vexrec: cannot be written (No such file or directory)"},
      // A file of the kernel's, which even root cannot write beside.
      {"/proc/version", "/proc/version: cannot be written"},
  };
  for (const record_case& c : cases) {
    std::string record = c.path, error;
    replay_log unused;
    EXPECT_EQ(prepareReplayFiles(&record, "", &unused, &error), *c.error == 0) << c.path;
    EXPECT_EQ(error.substr(0, strlen(c.error)), c.error) << c.path;
    EXPECT_FALSE(std::filesystem::exists(tempFileFor(c.path))) << c.path;
  }
  EXPECT_FALSE(std::filesystem::exists("run.vexrec")) << "nothing is written before the game";
}

TEST(RunFiles, OnlyARegularFileOfARunsSizeIsReplayed) {
  harness::TempDir dir;
  mkdir("runs", 0755);
  std::string error;
  ASSERT_TRUE(writeReplay("big.vexrec", shortReplayLog(), &error));
  ASSERT_EQ(truncate("big.vexrec", MAX_REPLAY_BYTES + 1), 0);
  const std::pair<const char*, const char*> cases[] = {
      {"runs", "runs: is not a regular file"},
      {"/dev/zero", "/dev/zero: is not a regular file"},
      {"big.vexrec", "big.vexrec: is 67108865 bytes, larger than any recorded run"},
  };
  for (const auto& [path, message] : cases) {
    replay_log log;
    EXPECT_FALSE(readReplay(path, &log, &error)) << path;
    EXPECT_EQ(error, message);
  }
}

}  // namespace
