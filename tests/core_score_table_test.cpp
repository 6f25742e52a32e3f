/*
 * Checks the high-score table from insertion to disk, then the entry of a player's name. Tables
 * are built with insertScore and mostly compared as the text of formatScoreTable, so one string
 * comparison covers the order and each written field. The file tests take saveScoreTable and
 * loadScoreTable through a missing, damaged, blocked and interrupted file. The name test feeds
 * Allegro's key array one frame at a time and follows the cursor and the letters.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/base/globals.h"
#include "core/base/safe_save.h"
#include "core/game/score_screens.h"
#include "core/shell/score_table.h"
#include "support/harness.h"

namespace {

// The two marks, cleared and assisted, keep the defaults of score_entry; a name too long for the
// field is cut by snprintf and still ends in a null.
score_entry entry(int score, const char* name, int stage = 1) {
  score_entry e;
  e.score = score;
  e.stage = stage;
  snprintf(e.name, sizeof e.name, "%s", name);
  return e;
}

std::vector<std::string> names(const score_table& t) {
  std::vector<std::string> all;
  for (int i = 0; i < t.count; ++i) all.push_back(t.entries[i].name);
  return all;
}

// A table of `count` entries, the best `top` points, each next one a hundred fewer.
score_table tableOf(int count, int top, const char* name) {
  score_table t;
  // Keep top above 100 * (count - 1): an entry without points gets no place, and the table would
  // come out short. For 10 and 2000 the scores run from 2000 to 1100, and the stages go round 1 to
  // 5.
  for (int i = 0; i < count; ++i) insertScore(&t, entry(top - 100 * i, name, 1 + i % 5));
  return t;
}

bool exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

TEST(ScoreTable, KeepsTheBestTenBestFirstAndEqualScoresInTheOrderMade) {
  score_table t;
  EXPECT_EQ(insertScore(&t, entry(500, "AAA")), 0);
  EXPECT_EQ(insertScore(&t, entry(900, "BBB")), 0);
  EXPECT_EQ(insertScore(&t, entry(500, "CCC")), 2) << "below the earlier 500";
  EXPECT_EQ(insertScore(&t, entry(700, "DDD")), 1);
  EXPECT_EQ(names(t), (std::vector<std::string>{"BBB", "DDD", "AAA", "CCC"}));
  EXPECT_EQ(insertScore(&t, entry(0, "ZZZ")), -1) << "no points, no place";

  // The tenth entry holds 2000 - 900 = 1100. The 1150 below pushes it out, and the 5000 then
  // pushes out the 1150, which leaves 1200 last.
  score_table full = tableOf(SCORE_TABLE_SIZE, 2000, "OLD");
  EXPECT_EQ(placeFor(full, 1100), -1) << "equal to the tenth is not enough";
  EXPECT_EQ(insertScore(&full, entry(1150, "NEW")), 9);
  EXPECT_EQ(full.count, SCORE_TABLE_SIZE);
  EXPECT_EQ(full.entries[8].score, 1200);
  EXPECT_EQ(insertScore(&full, entry(5000, "TOP")), 0);
  EXPECT_EQ(full.entries[9].score, 1200) << "the last one dropped off";
  for (int i = 1; i < full.count; ++i) EXPECT_GE(full.entries[i - 1].score, full.entries[i].score);
}

TEST(ScoreTable, ReadsBackWhatItWritesWithEveryMark) {
  score_table t;
  score_entry won = entry(99999, "WIN", 5);
  won.cleared = true;
  score_entry helped = entry(4000, "A.B", 3);
  helped.assisted = true;
  // A copy of the winning entry, so it has the cleared mark as well; its 50000 points put it at
  // index 1, where both marks are checked after reading back.
  score_entry both = won;
  both.score = 50000;
  both.assisted = true;
  for (const score_entry& e : {won, helped, both, entry(10, "ZZZ")}) insertScore(&t, e);
  const std::string text = formatScoreTable(t);
  EXPECT_EQ(text, "vexmire-scores 1\n99999 5 WIN c\n50000 5 WIN ca\n4000 3 A.B a\n10 1 ZZZ -\n");
  score_table back;
  ASSERT_TRUE(parseScoreTable(text, &back));
  EXPECT_EQ(formatScoreTable(back), text);
  EXPECT_TRUE(back.entries[1].cleared && back.entries[1].assisted);
  ASSERT_TRUE(parseScoreTable("vexmire-scores 1\n", &back));
  EXPECT_EQ(back.count, 0);
}

TEST(ScoreTable, RefusesAnythingItWouldNotWrite) {
  const std::string head = "vexmire-scores 1\n";
  const char* const refused[] = {
      "",
      "vexmire-scores 2\n",
      "scores\n100 1 ABC -\n",
      "vexmire-scores 1\n100 1 ABC -",      // cut before the line's end
      "vexmire-scores 1\n100 1 ABC -\n\n",  // a blank line
      "vexmire-scores 1\n100 1 ABC -\n200 1 ABC -\n",  // out of order
      "vexmire-scores 1\n100 0 ABC -\n",
      "vexmire-scores 1\n100 6 ABC -\n",
      "vexmire-scores 1\n-100 1 ABC -\n",
      "vexmire-scores 1\n+100 1 ABC -\n",
      "vexmire-scores 1\n0100 1 ABC -\n",
      "vexmire-scores 1\n100 1 abc -\n",
      "vexmire-scores 1\n100 1 AB -\n",
      "vexmire-scores 1\n100 1 ABCD -\n",
      "vexmire-scores 1\n100 1 ABC x\n",
      "vexmire-scores 1\n100 1 ABC ac\n",  // marks in another order
      "vexmire-scores 1\n100  1 ABC -\n",
      "vexmire-scores 1\n99999999999 1 ABC -\n",
      "vexmire-scores 1\n100 1 ABC - extra\n",
      "\x89PNG\r\n\x1a\n",
  };
  score_table kept = tableOf(2, 300, "OLD");
  for (const char* text : refused) {
    EXPECT_FALSE(parseScoreTable(text, &kept)) << text;
    EXPECT_EQ(kept.count, 2) << "untouched by: " << text;
  }
  // The ten lines end at 1100, so the added score of 1 is in order and well formed; only the
  // number of lines is wrong.
  EXPECT_FALSE(parseScoreTable(formatScoreTable(tableOf(10, 2000, "OLD")) + "1 1 ABC -\n", &kept)) << "eleven";
  EXPECT_TRUE(parseScoreTable(head + "7 2 ... -\n", &kept));
}

class ScoreFile : public ::testing::Test {
 protected:
  harness::TempDir dir;
};

TEST_F(ScoreFile, LastsAcrossRunsAndADamagedOrForeignFileIsSetAside) {
  EXPECT_EQ(loadScoreTable().count, 0) << "no file: an empty table";
  score_table t = tableOf(3, 900, "ABC");
  ASSERT_TRUE(saveScoreTable(t));
  EXPECT_EQ(formatScoreTable(loadScoreTable()), formatScoreTable(t));

  harness::writeFile(SCORE_FILE, "vexmire-scores 1\n900 1 AB");  // cut short
  testing::internal::CaptureStderr();
  EXPECT_EQ(loadScoreTable().count, 0);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(harness::readFile("scores.txt.damaged"), "vexmire-scores 1\n900 1 AB");
  EXPECT_FALSE(exists(SCORE_FILE));
  EXPECT_NE(said.find("scores.txt.damaged"), std::string::npos) << said;
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << "one line: " << said;

  // The name ending in .damaged is already taken by the first file, so this one must get a number
  // instead of replacing it.
  harness::writeFile(SCORE_FILE, "a list of someone else's\n");
  testing::internal::CaptureStderr();
  EXPECT_EQ(loadScoreTable().count, 0);
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(harness::readFile("scores.txt.damaged-2"), "a list of someone else's\n");
  EXPECT_EQ(harness::readFile("scores.txt.damaged"), "vexmire-scores 1\n900 1 AB") << "the first kept too";
}

TEST_F(ScoreFile, AFailedSaveKeepsTheOldTable) {
  const score_table old = tableOf(4, 800, "OLD");
  ASSERT_TRUE(saveScoreTable(old));
  // Where the new table would be written stands a folder: the write fails, as on a full disk.
  ASSERT_EQ(mkdir(tempFileFor(SCORE_FILE).c_str(), 0755), 0);
  testing::internal::CaptureStderr();
  EXPECT_FALSE(saveScoreTable(tableOf(10, 5000, "NEW")));
  EXPECT_NE(testing::internal::GetCapturedStderr().find("the old table stays"), std::string::npos);
  rmdir(tempFileFor(SCORE_FILE).c_str());
  EXPECT_EQ(formatScoreTable(loadScoreTable()), formatScoreTable(old));
}

// A process killed at any moment of its saves leaves the old table or the new one, whole.
TEST_F(ScoreFile, AKillDuringASaveLeavesAWholeTable) {
  // Ten lines against seven, with different names: a text cut short or mixed from both tables
  // equals neither.
  const score_table a = tableOf(10, 90000, "AAA"), b = tableOf(7, 5000, "BBB");
  const std::string textA = formatScoreTable(a), textB = formatScoreTable(b);
  // Saved before the first fork, so a child killed before its own first save still leaves a whole
  // table to find.
  ASSERT_TRUE(saveScoreTable(a));
  for (int round = 0; round < 20; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Only SIGKILL ends the child, so it never returns into Google Test to run the rest of the
      // tests a second time.
      for (;;) {
        saveScoreTable(b);
        saveScoreTable(a);
      }
    }
    // The delay grows from 2 ms to 30.5 ms over the twenty rounds, so that the kills fall at
    // different points of the saves.
    usleep(2000 + 1500 * round);
    kill(child, SIGKILL);
    // Waiting makes sure that the child is gone before the file is read, and leaves no zombie
    // behind.
    waitpid(child, nullptr, 0);
    const std::string left = harness::readFile(SCORE_FILE);
    ASSERT_TRUE(left == textA || left == textB) << "round " << round << " left: " << left;
    testing::internal::CaptureStderr();
    const score_table loaded = loadScoreTable();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "nothing set aside";
    EXPECT_EQ(formatScoreTable(loaded), left);
  }
}

}  // namespace


namespace {

class NameEntry : public HeadlessTest {
 protected:
  // Holds the key for exactly one frame and lets go, so that each call counts as a fresh press.
  // Returns what frame reports: true once the name is finished.
  bool press(int scancode) {
    key[scancode] = 1;
    const bool done = asking.frame(VSCR);
    key[scancode] = 0;
    return done;
  }
  name_entry asking{entry(4200, "..."), 3};
};

TEST_F(NameEntry, LettersTurnMoveAndFinishOnTheLastOne) {
  EXPECT_STREQ(asking.entry.name, "AAA");
  press(KEY_UP);
  press(KEY_UP);
  EXPECT_EQ(asking.entry.name[0], 'C');
  EXPECT_FALSE(press(KEY_RIGHT));
  press(KEY_DOWN);  // from A back round to the blank
  EXPECT_EQ(asking.entry.name[1], '.');
  EXPECT_FALSE(press(KEY_ALT)) << "the pad's first button moves on";
  EXPECT_EQ(asking.cursor, 2);
  EXPECT_FALSE(press(KEY_Z)) << "a letter key sets the last letter and waits";
  press(KEY_LEFT);
  EXPECT_EQ(asking.cursor, 1);
  // H replaces the blank in the middle and moves on, as a letter key does before the last place.
  EXPECT_FALSE(press(KEY_H));
  EXPECT_EQ(asking.cursor, 2);
  EXPECT_FALSE(press(KEY_RIGHT)) << "Right on the last letter does not finish";
  EXPECT_TRUE(press(KEY_ENTER));
  EXPECT_STREQ(asking.entry.name, "CHZ");
  EXPECT_EQ(asking.entry.score, 4200);
}

}  // namespace
