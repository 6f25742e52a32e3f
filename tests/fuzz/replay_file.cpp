// The replay file (.vexrec) as --replay and the title's demo read it. A file it refuses is
// named in the message; a file it takes holds a run the game can play back: a header in
// range, runs of play keys whose frames the game can count, hashes in order on the beat.
// Written again it reads back the same, and the replay session hands out its keys frame
// by frame, then none.
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/shell/frame_input.h"
#include "core/game/replay.h"
#include "core/game/stages.h"
#include "fuzz_support.h"
#include "hero/player.h"
#include "short_replay.h"

namespace {

void requireHeader(const replay_log& log) {
  fuzz::require(log.version >= 1 && log.version <= REPLAY_VERSION, "a format the game reads");
  fuzz::require(log.stage >= 0 && log.stage < STAGES, "a stage the game has");
  fuzz::require(log.lives >= 1, "a hero with lives");
  fuzz::require(log.armour == player::STEEL || log.armour == player::NAKED || log.armour == player::GOLD,
                "an armour the hero can start in");
}

// Returns the frames of play the runs hold.
int requireRuns(const replay_log& log) {
  long long total = 0;
  for (const key_run& run : log.runs) {
    fuzz::require(run.frames >= 1, "a run of one frame or more");
    fuzz::require(run.keys < (1u << PLAY_KEYS), "play keys only");
    total += run.frames;
  }
  fuzz::require(total <= INT_MAX, "frames the game can count");
  fuzz::require(total == log.frames(), "the frames the log counts");
  return static_cast<int>(total);
}

void requireMarks(const replay_log& log, int frames) {
  int last = 0;
  for (const hash_mark& mark : log.marks) {
    fuzz::require(mark.frame > last && mark.frame <= frames, "hashes in order, inside the run");
    fuzz::require(mark.frame % HASH_EVERY == 0 || mark.frame == frames, "hashes on the beat");
    last = mark.frame;
  }
}

// The same run, whatever format it was read from: a log is written in the newest one.
bool sameLog(const replay_log& a, const replay_log& b) {
  if (!(a.assists == b.assists) || a.stage != b.stage || a.lives != b.lives || a.armour != b.armour || a.seed != b.seed ||
      a.runs.size() != b.runs.size() || a.marks.size() != b.marks.size())
    return false;
  for (size_t i = 0; i < a.runs.size(); ++i)
    if (a.runs[i].frames != b.runs[i].frames || a.runs[i].keys != b.runs[i].keys) return false;
  for (size_t i = 0; i < a.marks.size(); ++i)
    if (a.marks[i].frame != b.marks[i].frame || !(a.marks[i].hash == b.marks[i].hash)) return false;
  return true;
}

void requireRewrittenTheSame(const replay_log& log) {
  const std::string again = fuzz::scratch("again.vexrec");
  std::remove(again.c_str());  // a new file, not one truncated in place (fuzz::writeFile says why)
  std::string error;
  fuzz::require(writeReplay(again, log, &error), "a log taken can be written");
  replay_log back;
  fuzz::require(readReplay(again, &back, &error), "a log written reads back");
  fuzz::require(sameLog(log, back), "a log reads back as it was written");
}

void requireReplayedKeys(const replay_log& log) {
  startReplay(log);
  for (const key_run& run : log.runs)
    for (int f = 0; f < run.frames; ++f) fuzz::require(replayedKeys() == run.keys, "each frame's keys in turn");
  fuzz::require(replayedKeys() == 0, "no keys after the last frame");
  stopSession();
}

}  // namespace

// --write-seed=FILE writes the short run (a seed beside the recorded runs) and ends.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  const std::string seedFile = fuzz::seedFileArgument(*argc, *argv);
  if (seedFile.empty()) return 0;
  std::string error;
  fuzz::require(writeReplay(seedFile, shortReplayLog(), &error), "the seed is written");
  exit(0);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::start();
  const std::string file = fuzz::scratch("input.vexrec");
  fuzz::writeFile(file, data, size);
  replay_log log;
  std::string error;
  if (!readReplay(file, &log, &error)) {
    fuzz::require(error.rfind(file + ": ", 0) == 0 && error.size() > file.size() + 2, "a refusal names the file");
    return 0;
  }
  requireHeader(log);
  requireMarks(log, requireRuns(log));
  requireRewrittenTheSame(log);
  requireReplayedKeys(log);
  return 0;
}
