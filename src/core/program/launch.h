// The ways a game is played: as usual, recorded into a file, replayed from a file in the
// window, as the title's demo, or replayed headless.
#pragma once
#include <string>

#include "core/game/replay.h"

// Before anything else is touched: reads the replay file, or checks that the record file
// can be made; false with a message naming the file when not. Paths are made absolute, as
// the game may change its working directory afterwards.
bool prepareReplayFiles(std::string* recordFile, const std::string& replayFile, replay_log* replay, std::string* error);

// The demo runs the title plays when left alone (data/demo/stageN.vexrec), read at
// start-up: a damaged one is a data_file_error. A stage without one has no demo.
void loadDemoRuns();
bool haveDemo();

// A game chosen at the title; recorded into `recordFile` when one is given and no game has
// been recorded yet. A game that ends at game over or at the closing screen with a score
// for the best-score table asks for the player's name.
void playChosenGame(int stage, int lives, const std::string& recordFile);
// Replays a run in the window at the normal pace until its end or a key; returns the exit
// code: 0 when every hash matched, 1 when the game drifted from the recording.
int playReplayInWindow(const std::string& file, const replay_log& log);
// The next of the demo runs, stage after stage, until its end or a key.
void playDemo();
// What the title left alone shows: the next demo run and the best scores in turn (only
// the scores when there is no demo run).
void playIdleTurn();

// A whole run headless, frame-locked: what a test or the benchmark checks.
struct headless_result {
  replay_drift drift;
  int framesPlayed = 0;
  bool keyTaken = false;  // the hero holds the stage's exit key at the end
};
headless_result replayHeadless(const replay_log& log);
