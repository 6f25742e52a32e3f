// The play bot: plays one stage headless with the real hero, the real enemies and the real
// stage flow, and writes the keys that took the stage's exit key as a replay file.
//
// It plans by trying: at every decision point the process forks one child per candidate
// move (fork copies the whole game for free), each child plays its move for a while and
// reports how promising the game looks then, and the parent plays the best move for the
// first few frames and decides again. A game that is lost is tried again with another seed.
//
// Among moves that promise about alike it keeps on the move: past a few seconds in one
// place, staying there counts a little against a move.
//
//   playbot --stage N --out FILE [--seed S] [--lives L] [--tries T]
//   playbot --measure RUN     the longest time the hero of a recorded run stands in one place
//   playbot --stage N --newcomer SEEDS [--lives L] [--seed S] [--setting NAME]
//                             how far a new player gets on the stage's first stretch in
//                             seeds S.. (from 1), as written and with each assist or one
//   playbot --stand SEEDS     how soon a hero standing at the first stage's start is hit
//
// The newcomer and the standing hero are newcomer.cpp's; bot.h holds what both parts share.
//
// Run it from the folder that holds data/ (build/run); the little devil's trace line on
// standard output is thrown away, progress goes to standard error.
#include <allegro.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/program/frame.h"
#include "core/base/globals.h"
#include "core/base/helpers.h"
#include "core/shell/frame_input.h"
#include "core/game/replay.h"
#include "core/game/roster.h"
#include "core/game/stages.h"
#include "enemies/roster.h"
#include "hero/bonus.h"
#include "hero/player.h"
#include "core/program/launch.h"
#include "bot.h"
#include "newcomer.h"

using namespace playbot;

namespace {

// A candidate move: keys held for its frames; the fire key goes down every other frame, as a
// throw needs the key let go in between.
struct move {
  unsigned held;
  bool fire;
};

const move MOVES[] = {
    {R, false}, {R | J, false}, {R, true}, {R | J, true}, {0, true}, {L, false}, {L | J, false},
    {L, true},  {L | J, true},  {J, true}, {U, false},    {D, true}, {U, true},  {0, false},
    {R | U, false}, {L | U, false},
};
const int N_MOVES = sizeof MOVES / sizeof MOVES[0];
// What a move may be followed by while the children look ahead.
const move FOLLOW_UPS[] = {{R, false}, {R | J, true}, {0, true}, {L, true}, {R | U, false}};
const int N_FOLLOW_UPS = sizeof FOLLOW_UPS / sizeof FOLLOW_UPS[0];

// Frames played per decision, and how far ahead a child looks (with a longer look when the
// hero has not got further for a while).
const int STEP = 8, LOOK = 40, LONG_LOOK = 100, STALL_DECISIONS = 30;

struct options {
  int stage = 0;
  int lives = 7;
  unsigned seed = 1;
  int tries = 6;
  std::string out;
  std::string measure;  // a run to measure instead of a search
  bool newcomer = false;  // the newcomer's figures instead of a search
  bool stand = false;     // the standing hero's figures
  int seeds = 20;
  std::string setting;  // the newcomer's one assist setting, by its name in the table
};

unsigned keysOf(const move& m, int frame) { return m.held | (m.fire && frame % 2 == 0 ? F : 0); }

void playMoveFrames(const move& m, int frames, int* clockFrame) {
  for (int i = 0; i < frames && !GAME_OVER && !PL->getKeyTaked(); ++i) {
    setPlayKeys(keysOf(m, (*clockFrame)++));
    playFrame();
  }
}

// In the air he is measured where he will come down, so that a jump on the spot is no way on;
// on a ladder, where he has climbed to.
double heroAlongWay() { return alongWay(PL->getGlobX(), PL->isClimbing() ? PL->getGlobY() : PL->getPlatYPos()); }

const red_vexmire_king* king() { return ENEMIES<red_vexmire_king>[0]; }

// How promising the game looks: the exit key, then the king's wounds, then the way on,
// with lost armour and lives weighing heavily against.
double promise(int startLives) {
  if (PL->getKeyTaked()) return 1e9;
  if (GAME_OVER) return -1e9;
  double score = heroAlongWay() + 0.5 * SCORE;
  score -= 200000.0 * (startLives - LIVES);
  if (PL->isDead() || PL->getDress() == player::DYING) score -= 200000.0;
  if (PL->getDress() == player::NAKED) score -= 3000.0;
  if (PL->getDress() == player::GOLD) score += 500.0;
  // The red vexmires follow the hero until they are killed: wounding them is a way on.
  for (const red_vexmire* demon : ENEMIES<red_vexmire>)
    if (demon->isActive()) score -= 800.0 * demon->getEnergy();
  if (king()->isActive()) score += 3000.0 * king()->getWounds();
  if (KEY->isActive())
    score += 60000.0 - 4.0 * abs(*KEY->getPosXP() - PL->getGlobX()) - 4.0 * abs(*KEY->getPosYP() - PL->getGlobY());
  return score;
}

// ---- Keeping on the move: a run that stands still for long is dull to watch --------------

// Where the hero has stood since a frame, within a box about his own size.
struct stillness {
  int x = 0, y = 0;
  int since = 0;  // the clock frame he came there
};
const int STILL_BOX_X = 32, STILL_BOX_Y = 48;
// Past this many frames in one place (about 5 s) every further frame there counts against
// a move, up to what a few steps back are worth: the bot then rather paces than stands,
// and a wait the stage forces (a lift to come down) is still waited out nearby.
const int STILL_GRACE = 260;
const double STILL_COST = 1.0, STILL_COST_CAP = 150.0;
// A stand the measure of a run reports: over 8 s.
const int LONG_STAND = 420;

bool inStillBox(const stillness& s, int x, int y) { return abs(x - s.x) <= STILL_BOX_X && abs(y - s.y) <= STILL_BOX_Y; }

// After a frame of play: still in the box, or come to a new place.
void followStillness(stillness* s, int clockFrame) {
  if (inStillBox(*s, PL->getGlobX(), PL->getGlobY())) return;
  *s = {PL->getGlobX(), PL->getGlobY(), clockFrame};
}

double stillCost(const stillness& s, int clockFrame) {
  if (!inStillBox(s, PL->getGlobX(), PL->getGlobY())) return 0;
  return std::min(STILL_COST_CAP, STILL_COST * std::max(0, clockFrame - s.since - STILL_GRACE));
}

struct report {
  int move;
  double score;
};

// Forks one child per move; each plays its move for `frames` frames and then runs `then`
// (which returns the child's promise). Returns the best report.
template <class Then>
report bestOf(const move* moves, int count, int frames, int clockFrame, Then then) {
  int fds[2];
  if (pipe(fds) != 0) {
    perror("playbot: pipe");
    exit(1);
  }
  std::vector<pid_t> children;
  for (int m = 0; m < count; ++m) {
    const pid_t pid = fork();
    if (pid < 0) {
      perror("playbot: fork");
      exit(1);
    }
    if (pid == 0) {
      close(fds[0]);
      int frame = clockFrame;
      playMoveFrames(moves[m], frames, &frame);
      const report r = {m, then(frame)};
      if (write(fds[1], &r, sizeof r) != static_cast<ssize_t>(sizeof r)) _exit(1);
      _exit(0);
    }
    children.push_back(pid);
  }
  close(fds[1]);
  report best = {0, -1e18}, r;
  while (read(fds[0], &r, sizeof r) == static_cast<ssize_t>(sizeof r))
    if (r.score > best.score || (r.score == best.score && r.move < best.move)) best = r;
  close(fds[0]);
  for (pid_t pid : children) waitpid(pid, nullptr, 0);
  return best;
}

// The move whose first STEP frames, followed by the best of the follow-up moves for `look`
// frames, promise most; standing on where he has stood long promises less.
int bestMove(int look, int clockFrame, const stillness& still) {
  const int startLives = LIVES;
  const auto promiseThen = [&](int frame) { return promise(startLives) - stillCost(still, frame); };
  return bestOf(MOVES, N_MOVES, STEP, clockFrame,
                [&](int frame) {
                  if (PL->getKeyTaked() || GAME_OVER) return promise(startLives);
                  return bestOf(FOLLOW_UPS, N_FOLLOW_UPS, look, frame, promiseThen).score;
                })
      .move;
}

// ---- Going back: snapshots are paused copies of the game ------------------------------

// A paused copy of the game at an earlier decision, waiting on its pipe to be resumed.
struct snapshot {
  pid_t pid;
  int resumeFd;
};

// What a snapshot is told: to quit, or to play on with these search values.
struct resume_message {
  int attempt;    // 0: quit
  int failFrame;  // where the last try went wrong
  int depth;      // how many snapshots back that try went
};
// Decisions between snapshots; a lost life goes back this many snapshots.
const int SNAPSHOT_EVERY = 25, GO_BACK = 2;
// Goings back before the bot gives up on a seed (the count travels in one byte).
const int MAX_RESUMES = 200;

// What the worker playing now knows.
struct worker {
  std::vector<snapshot> stack;  // oldest first
  int attempt = 0;              // how often play has gone back: it varies the search
  int failFrame = -1000000, depth = GO_BACK;
  int clockFrame = 0, bestProgress = 0, sinceBest = 0, decisions = 0;
  stillness still;
};

void quitSnapshots(std::vector<snapshot>& stack, size_t from) {
  const resume_message quit = {0, 0, 0};
  for (size_t i = from; i < stack.size(); ++i) {
    if (write(stack[i].resumeFd, &quit, sizeof quit) != sizeof quit) perror("playbot: quit");
    close(stack[i].resumeFd);
  }
  stack.resize(from);
}

// Forks a paused copy of the game. Returns true in the copy once it has been resumed: it
// then plays on as the worker, its own copy kept as its newest snapshot.
bool takeSnapshot(worker& w) {
  int fds[2];
  if (pipe(fds) != 0) {
    perror("playbot: pipe");
    exit(1);
  }
  const pid_t pid = fork();
  if (pid < 0) {
    perror("playbot: fork");
    exit(1);
  }
  if (pid > 0) {
    close(fds[0]);
    w.stack.push_back({pid, fds[1]});
    return false;
  }
  for (;;) {
    resume_message command = {0, 0, 0};
    if (read(fds[0], &command, sizeof command) != sizeof command || command.attempt == 0) _exit(0);
    // Resumed: a fresh copy plays on, and this one waits again for another try from here.
    const pid_t player = fork();
    if (player == 0) {
      w.stack.push_back({getppid(), fds[1]});
      w.attempt = command.attempt;
      w.failFrame = command.failFrame;
      w.depth = command.depth;
      return true;
    }
    waitpid(player, nullptr, 0);
  }
}

// The game went wrong: resume an earlier snapshot with the next attempt and end this
// worker. Going wrong again near the same place goes one snapshot further back. False when
// there is nothing to go back to.
bool goBack(worker& w, const char* why, int stage) {
  if (w.stack.empty() || w.attempt >= MAX_RESUMES) return false;
  const bool again = abs(w.clockFrame - w.failFrame) < SNAPSHOT_EVERY * STEP * 2;
  const int depth = again ? w.depth + 1 : GO_BACK;
  const size_t back = w.stack.size() > static_cast<size_t>(depth) ? w.stack.size() - depth : 0;
  fprintf(stderr, "playbot: stage %d: %s at frame %d, x %d: going back %zu snapshot(s)\n", stage, why, w.clockFrame,
          PL->getGlobX(), w.stack.size() - back);
  quitSnapshots(w.stack, back + 1);
  const resume_message next = {w.attempt + 1, w.clockFrame, depth};
  if (write(w.stack[back].resumeFd, &next, sizeof next) != sizeof next) perror("playbot: resume");
  return true;
}

// How far the hero has got: the way on, then the king's wounds.
int progress() { return static_cast<int>(heroAlongWay()) + 2000 * king()->getWounds(); }

// The search of one attempt: how far it looks ahead. Going back looks further.
int lookFor(const worker& w) {
  const int look = LOOK + 8 * (w.attempt % 6);
  return w.sinceBest > STALL_DECISIONS ? LONG_LOOK : look;
}

// Plays until the key is taken (true) or the game goes wrong with nothing to go back to.
// A worker that goes back ends its process; the resumed snapshot carries on.
bool playWorker(worker& w, int stage) {
  while (!PL->getKeyTaked()) {
    if (w.decisions % SNAPSHOT_EVERY == 0 && takeSnapshot(w)) w.sinceBest = 0;
    const int livesBefore = LIVES;
    const int m = bestMove(lookFor(w), w.clockFrame, w.still);
    playMoveFrames(MOVES[m], STEP, &w.clockFrame);
    followStillness(&w.still, w.clockFrame);
    ++w.decisions;
    if (progress() > w.bestProgress) {
      w.bestProgress = progress();
      w.sinceBest = 0;
    } else {
      ++w.sinceBest;
    }
    const char* wrong = nullptr;
    if (PL->isDead() || LIVES < livesBefore || GAME_OVER) wrong = "a life lost";
    if (w.sinceBest > 4 * STALL_DECISIONS) wrong = "no way on";
    if (wrong) {
      if (goBack(w, wrong, stage)) _exit(0);
      return false;
    }
    if (w.decisions % 100 == 0)
      fprintf(stderr, "playbot: stage %d: frame %d, (%d, %d), %.0f along, %d:%02d left, king %d, attempt %d\n", stage,
              w.clockFrame, PL->getGlobX(), PL->getGlobY(), heroAlongWay(), MIN, SEC, king()->getEnergy(), w.attempt);
  }
  return true;
}

// One try with one seed: true when the key was taken, with the run in `result`. The try's
// processes report to the first through `done`.
bool playStage(const options& o, unsigned seed, replay_log* result) {
  int done[2];
  if (pipe(done) != 0) {
    perror("playbot: pipe");
    exit(1);
  }
  const pid_t first = fork();
  if (first == 0) {
    close(done[0]);
    const replay_log header = gameOf(o.stage, o.lives, seed);
    showLooksOnlyLayers(false);
    startRecording(header);
    startGameOf(header);
    worker w;
    const bool taken = playWorker(w, o.stage);
    quitSnapshots(w.stack, 0);
    if (!taken) _exit(1);
    const replay_log& run = stopSession();
    std::string error;
    const std::string file = o.out + ".found";
    if (!writeReplay(file, run, &error)) fprintf(stderr, "playbot: %s\n", error.c_str());
    const unsigned char ok = 1;
    if (write(done[1], &ok, 1) != 1) perror("playbot: done");
    _exit(0);
  }
  close(done[1]);
  unsigned char ok = 0;
  const bool found = read(done[0], &ok, 1) == 1 && ok == 1;
  close(done[0]);
  waitpid(first, nullptr, 0);
  if (!found) return false;
  std::string error;
  const std::string file = o.out + ".found";
  const bool read = readReplay(file, result, &error);
  remove(file.c_str());
  if (!read) fprintf(stderr, "playbot: %s\n", error.c_str());
  return read;
}

options readOptions(int argc, char** argv) {
  options o;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string name = argv[i];
    const char* value = argv[i + 1];
    if (name == "--stage")
      o.stage = atoi(value);
    else if (name == "--out")
      o.out = value;
    else if (name == "--seed")
      o.seed = static_cast<unsigned>(strtoul(value, nullptr, 10));
    else if (name == "--lives")
      o.lives = atoi(value);
    else if (name == "--tries")
      o.tries = atoi(value);
    else if (name == "--measure")
      o.measure = value;
    else if (name == "--newcomer")
      o.newcomer = true, o.seeds = atoi(value);
    else if (name == "--stand")
      o.stand = true, o.seeds = atoi(value);
    else if (name == "--setting")
      o.setting = value;
    else {
      fprintf(stderr, "playbot: unknown option %s\n", argv[i]);
      exit(2);
    }
  }
  const bool report = !o.measure.empty() || o.newcomer || o.stand;
  if ((o.out.empty() && !report) || o.seeds < 1 || o.stage < 0 || o.stage > 4 || o.lives < 1 || o.tries < 1) {
    fprintf(stderr,
            "usage: playbot --stage 0..4 --out FILE [--seed S] [--lives L] [--tries T]\n"
            "       playbot --measure RUN | --stage N --newcomer SEEDS [--lives L] [--seed S] [--setting NAME]\n"
            "       playbot --stand SEEDS\n");
    exit(2);
  }
  return o;
}

// Replays a recorded run and tells the longest time the hero stood in one place.
int measureStillness(const std::string& file) {
  replay_log run;
  std::string error;
  if (!readReplay(file, &run, &error)) {
    fprintf(stderr, "playbot: %s\n", error.c_str());
    return 1;
  }
  startReplay(run);
  startGameOf(run);
  stillness still, longest;
  int frame = 0, longestFrames = 0;
  // Every stand of more than LONG_STAND frames, as it ends.
  const auto reportStand = [&](const stillness& stand, int until) {
    if (until - stand.since > LONG_STAND)
      fprintf(stderr, "playbot: %s: stands %.1f s at (%d, %d) from %.1f s\n", file.c_str(),
              (until - stand.since) * FRAME_MS / 1000.0, stand.x, stand.y, stand.since * FRAME_MS / 1000.0);
  };
  while (!replayDone() && playFrame()) {
    const stillness before = still;
    followStillness(&still, ++frame);
    if (still.since != before.since) reportStand(before, frame - 1);
    if (frame - still.since > longestFrames) {
      longestFrames = frame - still.since;
      longest = still;
    }
  }
  reportStand(still, frame);
  stopSession();
  fprintf(stderr, "playbot: %s: %d frames; the longest stand %.1f s at (%d, %d) from %.1f s\n", file.c_str(), frame,
          longestFrames * FRAME_MS / 1000.0, longest.x, longest.y, longest.since * FRAME_MS / 1000.0);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const options o = readOptions(argc, argv);
  startHeadless();
  if (!o.measure.empty()) return measureStillness(o.measure);
  if (o.newcomer) return reportNewcomer(o.stage, o.seed, o.seeds, o.lives, o.setting);
  if (o.stand) {
    reportStanding(o.seeds, {}, 3.0);
    return reportStanding(o.seeds, {.grace = true, .speed = 100}, 3.0);
  }
  findWay(o.stage);
  for (int t = 0; t < o.tries; ++t) {
    const unsigned seed = o.seed + t;
    replay_log run;
    if (!playStage(o, seed, &run)) {
      fprintf(stderr, "playbot: stage %d seed %u: no run found\n", o.stage, seed);
      continue;
    }
    // The run must replay to its own hashes in a fresh game of the same process.
    const headless_result check = replayHeadless(run);
    if (check.drift.frame >= 0 || !check.keyTaken) {
      fprintf(stderr, "playbot: stage %d: the run does not replay: %s\n", o.stage, describeDrift(check.drift).c_str());
      return 1;
    }
    std::string error;
    if (!writeReplay(o.out, run, &error)) {
      fprintf(stderr, "playbot: %s\n", error.c_str());
      return 1;
    }
    fprintf(stderr, "playbot: stage %d: key taken after %d frames (%.1f s of play), seed %u: %s\n", o.stage,
            run.frames(), run.frames() * FRAME_MS / 1000.0, seed, o.out.c_str());
    return 0;
  }
  fprintf(stderr, "playbot: stage %d: no try took the key\n", o.stage);
  return 1;
}
