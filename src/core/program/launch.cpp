#include "core/program/launch.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "core/game/flow.h"
#include "core/game/score_screens.h"
#include "core/program/frame.h"
#include "core/base/globals.h"
#include "core/base/resources.h"
#include "core/base/safe_save.h"
#include "core/shell/frame_input.h"
#include "core/game/roster.h"
#include "core/game/stages.h"
#include "core/shell/assists.h"
#include "hero/player.h"

namespace {

// The title's demo runs: the recorded run of each stage, where the build has copied one.
replay_log demoRuns[STAGES];
int demoCount = 0;
int nextDemo = 0;

// Why a recorded run could not be saved at `path` at the end of its game, or "": it must be
// a regular file or none yet, and its folder must take the file the save writes first (made
// and removed again here, which also holds for root, whom access() lets write anything).
std::string cannotRecordAt(const std::string& path) {
  struct stat st;
  if (stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return "is not a regular file";
  const std::string probe = tempFileFor(path);
  const int fd = open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
  if (fd < 0) return std::string("cannot be written (") + strerror(errno) + ")";
  close(fd);
  unlink(probe.c_str());
  return "";
}

// A replay is over once its keys are played and, when they took the stage's key, the
// stage clear has been shown: it ends before the next stage's map.
bool replayOver() { return replayDone() && (!PL->getKeyTaked() || PL->getReadyGo()); }

// Frames of play until the game ends, Escape is down, or (replaying) the run is over or
// a key is pressed.
void playUntilDone() {
  clear_keybuf();
  while (!key[KEY_ESC] && !GAME_OVER && !replayOver() && !(replaying() && keypressed()) && gameStep()) {
  }
}

// What is left after a replay or a demo: no key down for the title to act on.
void leaveReplay() {
  stopSession();
  CLOCK_LOCKED = false;
  GAME_OVER = 0;
  stop_midi();
  for (int k = 0; k < KEY_MAX; ++k) key[k] = 0;
  clear_keybuf();
}

bool gameRecorded = false;
// The title left alone shows the demo and the best scores in turn.
bool scoresNext = false;

// What the table keeps of a game that ended at game over or at the closing screen.
score_entry finishedGame() {
  score_entry e;
  e.score = SCORE;
  e.stage = STAGE + 1;
  e.cleared = GAME_CLEARED;
  e.assisted = ASSISTS.any();
  return e;
}

}  // namespace

std::string absolute(const std::string& path) {
  if (path.empty() || path[0] == '/') return path;
  char cwd[4096];
  return getcwd(cwd, sizeof cwd) ? std::string(cwd) + "/" + path : path;
}

bool prepareReplayFiles(std::string* recordFile, const std::string& replayFile, replay_log* replay,
                        std::string* error) {
  if (!replayFile.empty() && !readReplay(replayFile, replay, error)) return false;
  const std::string fault = recordFile->empty() ? "" : cannotRecordAt(*recordFile);
  if (!fault.empty()) {
    *error = *recordFile + ": " + fault;
    return false;
  }
  *recordFile = absolute(*recordFile);
  return true;
}

void loadDemoRuns() {
  for (int s = 0; s < STAGES; ++s) {
    char file[48];
    snprintf(file, sizeof file, "data/demo/stage%d.vexrec", s + 1);
    if (access(file, F_OK) != 0) continue;
    std::string error;
    if (!readReplay(file, &demoRuns[demoCount], &error))
      throw data_file_error(file, "cannot be replayed (" + error + ")");
    ++demoCount;
  }
}

bool haveDemo() { return demoCount > 0; }

void playChosenGame(int stage, int lives, const std::string& recordFile) {
  replay_log header;
  header.stage = stage;
  header.lives = lives;
  header.seed = static_cast<unsigned>(time(nullptr));
  header.assists = readAssists();
  const bool record = !recordFile.empty() && !gameRecorded;
  if (record) {
    CLOCK_LOCKED = true;
    startRecording(header);
  }
  startGameOf(header);
  playGame();
  if (GAME_OVER) offerBestScore(finishedGame());
  if (!record) return;
  gameRecorded = true;
  const replay_log& log = stopSession();
  CLOCK_LOCKED = false;
  std::string error;
  if (writeReplay(recordFile, log, &error))
    fprintf(stderr, "vexmire: recorded %d frames into %s\n", log.frames(), recordFile.c_str());
  else
    fprintf(stderr, "vexmire: %s\n", error.c_str());
}

int playReplayInWindow(const std::string& file, const replay_log& log) {
  CLOCK_LOCKED = true;
  startReplay(log);
  startGameOf(log);
  playUntilDone();
  const bool finished = replayDone();
  const replay_drift drift = replayDrift();
  leaveReplay();
  if (drift.frame >= 0) {
    fprintf(stderr, "vexmire: %s drifted from its recording at %s\n", file.c_str(), describeDrift(drift).c_str());
    return 1;
  }
  fprintf(stderr, "vexmire: %s: %s after %d frames\n", file.c_str(),
          finished ? "replayed to its end" : "stopped by a key", log.frames());
  return 0;
}

void playDemo() {
  if (demoCount == 0) return;
  const replay_log& run = demoRuns[nextDemo];
  nextDemo = (nextDemo + 1) % demoCount;
  CLOCK_LOCKED = true;
  startReplay(run, true);
  startGameOf(run);
  playUntilDone();
  leaveReplay();
}

headless_result replayHeadless(const replay_log& log) {
  const bool wasLocked = CLOCK_LOCKED;
  CLOCK_LOCKED = true;
  startReplay(log);
  startGameOf(log);
  const int total = log.frames();
  while (sessionFrames() < total && replayDrift().frame < 0 && playFrame()) {
  }
  headless_result result;
  result.drift = replayDrift();
  result.framesPlayed = sessionFrames();
  result.keyTaken = PL->getKeyTaked();
  stopSession();
  CLOCK_LOCKED = wasLocked;
  return result;
}

void playIdleTurn() {
  if (haveDemo() && !scoresNext)
    playDemo();
  else
    showBestScores(-1);
  scoresNext = !scoresNext;
}
