// Replays and the replay file: the same keys and seed give the same game after other play,
// a drift is reported with its frame and part, and a damaged, cut-short or newer file is
// refused with its name.
#include <allegro.h>
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>

#include "core/game/flow.h"
#include "core/program/frame.h"
#include "core/base/globals.h"
#include "core/shell/frame_input.h"
#include "core/game/replay.h"
#include "core/game/roster.h"
#include "hero/player.h"
#include "fuzz/short_replay.h"
#include "support/game.h"
#include "core/program/launch.h"

namespace {

// A scripted player that walks, jumps and throws in a pattern of its own.
unsigned scriptedKeys(int frame, int pattern) {
  // Running right is the default. With pattern 0 the jump key is down for 7 frames in 35 and the
  // fire key on each third frame; a larger pattern stretches both, so two patterns press different
  // keys.
  unsigned keys = 1u << PLAY_RIGHT;
  if ((frame / (7 + pattern)) % 5 == 0) keys |= 1u << PLAY_JUMP;
  if (frame % (3 + pattern) == 0) keys |= 1u << PLAY_FIRE;
  // The fourth block of 90 frames, such as 270 to 359, goes left. Right is cleared so that the two
  // are not held together.
  if ((frame / 90) % 4 == 3) keys = (keys & ~(1u << PLAY_RIGHT)) | 1u << PLAY_LEFT;
  return keys;
}

// Records `frames` frames of the scripted player on a stage, frame-locked.
replay_log recordScripted(int stage, unsigned seed, int pattern, int frames, assist_settings assists = {}) {
  CLOCK_LOCKED = true;
  replay_log header;
  header.stage = stage;
  header.lives = 5;
  header.seed = seed;
  header.assists = assists;
  startRecording(header);
  startGameOf(header);
  for (int f = 0; f < frames && !GAME_OVER; ++f) {
    setPlayKeys(scriptedKeys(f, pattern));
    playFrame();
  }
  replay_log log = stopSession();
  CLOCK_LOCKED = false;
  GAME_OVER = 0;
  return log;
}

class Replays : public GameTest {
 protected:
  // This runs even when an ASSERT has left the test early, so neither held keys nor GAME_OVER
  // reach the next test.
  void TearDown() override {
    GAME_OVER = 0;
    harness::releaseAllKeys();
  }
};

TEST_F(Replays, TheSameKeysAndSeedGiveTheSameGameAfterOtherPlay) {
  const replay_log first = recordScripted(3, 77, 0, 600);
  // With no marks there would be nothing to compare, and the replay would agree whatever it did.
  ASSERT_GE(first.marks.size(), 10u);
  recordScripted(3, 5, 2, 400);  // other play in between, on the same stage
  const headless_result again = replayHeadless(first);
  EXPECT_EQ(again.drift.frame, -1) << describeDrift(again.drift);
  EXPECT_EQ(again.framesPlayed, first.frames());
}

// A run keeps the assists it was played with and replays with them, whatever the assists
// of the moment; grace changes the game, the game's speed only its pace.
TEST_F(Replays, ARunRecordedWithAssistsReplaysWithThem) {
  const replay_log assisted = recordScripted(0, 9, 1, 600, {.grace = true, .speed = 80});
  ASSISTS = assist_settings{};
  const headless_result again = replayHeadless(assisted);
  EXPECT_EQ(again.drift.frame, -1) << describeDrift(again.drift);
  replay_log stripped = assisted;
  stripped.assists = assist_settings{};
  EXPECT_NE(replayHeadless(stripped).drift.frame, -1) << "grace changes what happens";
  replay_log paced = recordScripted(0, 9, 1, 600);
  paced.assists.speed = 70;
  const headless_result slower = replayHeadless(paced);
  EXPECT_EQ(slower.drift.frame, -1) << "the game's speed alters no hash: " << describeDrift(slower.drift);
}

// The spare hit is part of the run, and it replays with it whatever the assists of the
// moment; the same keys lose more without it, and more with a spare that does not mend.
TEST_F(Replays, ARunRecordedWithSpareArmourReplaysWithIt) {
  const auto armourLeft = [] { return LIVES * 2 + (PL->getDress() == player::STEEL ? 1 : 0); };
  recordScripted(0, 2, 1, 2000);
  int fewerLeft = armourLeft();
  for (spare_armour spare : {spare_armour::ONCE, spare_armour::MENDS}) {
    const replay_log spared = recordScripted(0, 2, 1, 2000, {.spareArmour = spare});
    const int left = armourLeft();
    EXPECT_GT(left, fewerLeft) << static_cast<int>(spare) << ": a hit more took nothing";
    fewerLeft = left;
    ASSISTS = assist_settings{};
    const headless_result again = replayHeadless(spared);
    EXPECT_EQ(again.drift.frame, -1) << describeDrift(again.drift);
    replay_log stripped = spared;
    stripped.assists.spareArmour = spare_armour::OFF;
    EXPECT_EQ(replayHeadless(stripped).drift.part, HERO_PART);
  }
}

TEST_F(Replays, ADriftNamesItsFrameAndPart) {
  replay_log run = recordScripted(0, 9, 1, 300);
  // One flipped bit in the third mark acts as the drift. The first two marks still agree, so the
  // frame reported must be the third one's.
  run.marks[2].hash.part[ENEMY_PART] ^= 1;
  const headless_result result = replayHeadless(run);
  EXPECT_EQ(result.drift.frame, run.marks[2].frame);
  EXPECT_EQ(result.drift.part, ENEMY_PART);
  EXPECT_NE(describeDrift(result.drift).find("enemies"), std::string::npos);
}

class ReplayFiles : public HeadlessTest {
 protected:
  harness::TempDir dir;
  std::string write(const std::string& name, const std::string& text) {
    std::ofstream(name) << text;
    return name;
  }
};

// The damaged cases are edits of what the writer itself produces, so each starts from a file the
// reader accepts. The file goes into the current folder, so call this only from a test that has a
// folder of its own.
std::string smallText() {
  std::string error;
  writeReplay("small.vexrec", shortReplayLog(), &error);
  std::ifstream in("small.vexrec");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST_F(ReplayFiles, WrittenAndReadBackTheSame) {
  const replay_log log = shortReplayLog();
  std::string error;
  ASSERT_TRUE(writeReplay("run.vexrec", log, &error)) << error;
  replay_log back;
  ASSERT_TRUE(readReplay("run.vexrec", &back, &error)) << error;
  EXPECT_EQ(back.stage, 2);
  EXPECT_EQ(back.lives, 5);
  EXPECT_EQ(back.armour, player::GOLD);
  EXPECT_EQ(back.seed, 4000000000u);
  EXPECT_TRUE(back.assists == log.assists) << "the assists it was played with";
  ASSERT_EQ(back.runs.size(), 2u) << "frames of unchanged keys are one run";
  EXPECT_EQ(back.runs[0].frames, 70);
  EXPECT_EQ(back.runs[1].keys, (1u << PLAY_JUMP) | 1u);
  ASSERT_EQ(back.marks.size(), 3u);
  EXPECT_TRUE(back.marks[2].hash == log.marks[2].hash);
}

// Replaces the first occurrence only. Text that is not found fails the test, since the case would
// otherwise hand an undamaged file to the reader.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// A run recorded before runs kept their assists was played without any; one recorded before
// spare armour, without it; one recorded before spare armour could mend, with it at most once
// a try.
TEST_F(ReplayFiles, AnOlderFormatReadsAsPlayedWithoutAssists) {
  std::string text = replaced(replaced(smallText(), "vexmire-replay 4", "vexmire-replay 3"), " spare 2\n", " spare 1\n");
  write("three.vexrec", text);
  replay_log three;
  std::string error;
  ASSERT_TRUE(readReplay("three.vexrec", &three, &error)) << error;
  EXPECT_EQ(three.assists, (assist_settings{.grace = true, .speed = 80, .spareArmour = spare_armour::ONCE}))
      << "format 3: spare armour once a try";
  text = replaced(text, "vexmire-replay 3", "vexmire-replay 2");
  write("two.vexrec", replaced(text, " spare 1\n", "\n"));
  replay_log two;
  ASSERT_TRUE(readReplay("two.vexrec", &two, &error)) << error;
  EXPECT_EQ(two.assists, (assist_settings{.grace = true, .speed = 80})) << "format 2: no spare armour";
  text = replaced(text, "vexmire-replay 2", "vexmire-replay 1");
  text = replaced(text, "assists grace 1 speed 80 spare 1\n", "");
  write("old.vexrec", text);
  replay_log log;
  ASSERT_TRUE(readReplay("old.vexrec", &log, &error)) << error;
  EXPECT_FALSE(log.assists.any());
  EXPECT_EQ(log.frames(), shortReplayLog().frames());
}

TEST_F(ReplayFiles, DamagedCutShortOrNewerFilesAreRefusedWithTheirName) {
  const std::string good = smallText();
  // A hash's first digits put in another notation that a number reader would take too.
  auto hashStarting = [&](const char* notation) {
    std::string text = good;
    text.replace(good.find("\n120 ") + 5, strlen(notation), notation);
    return text;
  };
  struct Case {
    const char* what;
    std::string text;
    const char* reason;
  } cases[] = {
      {"empty", "", "not a replay file"},
      {"another kind of file", "[screenres] 3\n", "not a replay file"},
      {"newer format", replaced(good, "vexmire-replay 4", "vexmire-replay 5"), "newer version"},
      {"cut in the keys", good.substr(0, good.find("hashes")), "cut short"},
      {"cut before the end", good.substr(0, good.size() - 4), "cut short"},
      {"no such stage", replaced(good, "stage 2", "stage 9"), "line 2"},
      {"no lives", replaced(good, "lives 5", "lives 0"), "line 3"},
      {"no such armour", replaced(good, "armour gold", "armour wood"), "line 4"},
      {"a key that is not a play key", replaced(good, "70 .R....", "70 .RX..."), "line 9"},
      {"no assists line", replaced(good, "assists grace 1 speed 80 spare 2\n", ""), "line 6"},
      {"no spare armour in format 4", replaced(good, " spare 2\n", "\n"), "line 6"},
      {"spare armour in format 2", replaced(good, "vexmire-replay 4", "vexmire-replay 2"), "line 6"},
      {"a mending spare in format 3", replaced(good, "vexmire-replay 4", "vexmire-replay 3"), "no such assists"},
      {"spare neither off, once nor mending", replaced(good, "spare 2", "spare 3"), "no such assists"},
      {"a spare below off", replaced(good, "spare 2", "spare -1"), "no such assists"},
      {"grace neither on nor off", replaced(good, "grace 1", "grace 2"), "no such assists"},
      {"a speed the game has not", replaced(good, "speed 80", "speed 85"), "no such assists"},
      {"fewer keys than frames", replaced(good, "70 .R....", "69 .R...."), "fewer frames"},
      {"more keys than frames", replaced(good, "70 .R....", "71 .R...."), "more frames"},
      {"a hash off the beat", replaced(good, "\n120 ", "\n119 "), "unexpected frame"},
      {"a short hash", replaced(good, "\n130 ", "\n130 1 "), "hexadecimal"},
      {"a hash written as 0x", hashStarting("0x"), "hexadecimal"},
      {"a hash with a sign", hashStarting("+"), "hexadecimal"},
      {"more words after the format", replaced(good, "vexmire-replay 4", "vexmire-replay 4 beta"), "line 1"},
      {"more words after the armour", replaced(good, "armour gold", "armour gold plated"), "line 4"},
      {"text after the end", good + "more\n", "after \"end\""},
  };
  for (const Case& c : cases) {
    write("bad.vexrec", c.text);
    replay_log log;
    std::string error;
    EXPECT_FALSE(readReplay("bad.vexrec", &log, &error)) << c.what;
    EXPECT_NE(error.find("bad.vexrec"), std::string::npos) << c.what << ": " << error;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
  }
  replay_log log;
  std::string error;
  EXPECT_FALSE(readReplay("missing.vexrec", &log, &error));
  EXPECT_NE(error.find("missing.vexrec: cannot be read"), std::string::npos) << error;
}

}  // namespace
