// Recorded runs: the replay file (its header, every frame's play keys as runs of unchanged
// frames, and a state hash every 60 frames), the recording or replay in progress that the
// frame's input step serves.
#pragma once
#include <string>
#include <vector>

#include "core/game/state_hash.h"
#include "core/shell/assists.h"

// The newest format this game writes and the newest it reads. Format 2 added the assists
// line, format 3 its spare armour, format 4 the mending spare armour; a file of format 1 was
// played without assists, one of format 2 without spare armour, one of format 3 without a
// mending one.
const int REPLAY_VERSION = 4;
// A state hash is kept every this many frames of play, and after the last one.
const int HASH_EVERY = 60;

struct key_run {
  int frames;
  unsigned keys;  // bits of play_key
};

struct hash_mark {
  int frame;  // frames of play done when it was taken
  state_hash hash;
};

struct replay_log {
  int version = REPLAY_VERSION;
  int stage = 0;
  int lives = 3;
  int armour = 0;  // the hero's armour state at the start
  unsigned seed = 0;
  assist_settings assists;
  std::vector<key_run> runs;
  std::vector<hash_mark> marks;

  int frames() const;
  // One more frame with these keys: the last run grows or a new one starts.
  void addFrame(unsigned keys);
};

// A replay file larger than this is refused before it is read: far larger than any real
// run. A game is at most 7 lives and 5 stages of tries, each ended by a clock of at most
// 3 min 30 s (some 133 000 frames of 19 ms), and a frame costs at most 17 bytes (a line of
// its own keys and its share of a hash line): 2.3 MB at the most.
const long long MAX_REPLAY_BYTES = 64ll << 20;

// Reads a replay file (a regular file of at most MAX_REPLAY_BYTES). On failure returns false and sets `error` to a message naming the
// file: unreadable, not a replay, made by a newer game, damaged or cut short.
bool readReplay(const std::string& path, replay_log* log, std::string* error);
bool writeReplay(const std::string& path, const replay_log& log, std::string* error);

// ---- The run in progress -------------------------------------------------------------

// Starts a game of the given values in every mode: the play random stream seeded, the
// assists and the armour given; the stage map is shown as at any start.
void startGameOf(const replay_log& header);
// Records the game started next into a log with this header (keys and hashes empty).
void startRecording(const replay_log& header);
// Plays `log` back from its first frame; the game started next must be startGameOf(log).
// A demo is a replay that shows "DEMO".
void startReplay(const replay_log& log, bool demo = false);
// Ends the recording or the replay; the recorded log so far.
const replay_log& stopSession();

bool recording();
bool replaying();
bool showingDemo();
// The keys of the replay's next frame.
unsigned replayedKeys();
void recordKeys(unsigned keys);
// After a frame of play: the hash, kept when recording, compared when replaying.
void markFrame();
// The frame's input step of play, once at the top of every frame before anything reads a
// key: the clock moves on, and the keys are recorded or the recorded ones written into key[].
void readFrameInput();
// Frames of play done since the recording or replay started.
int sessionFrames();
// Every frame of the replay has been played.
bool replayDone();

// Where a replay first drifted from its recording: the frame and the part of the state.
struct replay_drift {
  int frame = -1;  // -1: none
  int part = STATE_PARTS;
  uint32_t recorded = 0, now = 0;
};
const replay_drift& replayDrift();
std::string describeDrift(const replay_drift& drift);
