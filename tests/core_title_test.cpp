#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/shell/config.h"
#include "core/base/globals.h"
#include "core/game/title.h"
#include "support/harness.h"

namespace {

// Drives the title menus one frame per key press, as a player would.
class TitleMenu : public HeadlessTest {
 protected:
  title_menu::action press(int scancode) {
    key[scancode] = 1;
    const title_menu::action chosen = menu.frame(VSCR, nullptr);
    key[scancode] = 0;
    return chosen;
  }
  void pressAll(std::initializer_list<int> keys) {
    for (int k : keys) press(k);
  }
  harness::TempDir dir;
  // Declared after dir, so it is built when the temporary directory exists and finds no settings
  // from an earlier test.
  title_menu menu;
};

TEST_F(TitleMenu, MainMenuStartsOnlyFromStartGameAndOpensOptionsOnlyWithRight) {
  EXPECT_EQ(press(KEY_SPACE), title_menu::STAY);  // on "Options >>> "
  EXPECT_EQ(menu.page, title_menu::MAIN);
  press(KEY_DOWN);
  EXPECT_EQ(press(KEY_RIGHT), title_menu::STAY);
  EXPECT_EQ(menu.page, title_menu::MAIN);
  // The menu stays on Start Game after answering START, so the four keys can be tried in turn.
  for (int chooser : {KEY_SPACE, KEY_ENTER, KEY_LCONTROL, KEY_ALT}) EXPECT_EQ(press(chooser), title_menu::START);
  press(KEY_UP);
  press(KEY_RIGHT);
  EXPECT_EQ(menu.page, title_menu::OPTIONS);
}

TEST_F(TitleMenu, CursorStopsAtTheLastLine) {
  pressAll({KEY_DOWN, KEY_DOWN, KEY_DOWN});
  EXPECT_EQ(menu.cursor, 2);
  EXPECT_EQ(press(KEY_ENTER), title_menu::EXIT);
  pressAll({KEY_UP, KEY_UP, KEY_UP});
  EXPECT_EQ(menu.cursor, 0);
}

TEST_F(TitleMenu, GameMenuStageRunsOneToFiveAndLivesThreeFiveSeven) {
  pressAll({KEY_RIGHT, KEY_DOWN, KEY_RIGHT});
  ASSERT_EQ(menu.page, title_menu::GAME);
  EXPECT_EQ(menu.cursor, 0);
  press(KEY_DOWN);
  // stage counts from 0: the values 0 to 4 stand for stages 1 to 5, and a Right at 4 changes
  // nothing.
  std::vector<int> stages;
  for (int i = 0; i < 6; ++i) {
    press(KEY_RIGHT);
    stages.push_back(menu.stage);
  }
  EXPECT_EQ(stages, (std::vector<int>{1, 2, 3, 4, 4, 4}));
  press(KEY_DOWN);
  std::vector<int> lives;
  for (int i = 0; i < 3; ++i) {
    press(KEY_RIGHT);
    lives.push_back(menu.lives);
  }
  EXPECT_EQ(lives, (std::vector<int>{5, 7, 7}));
  pressAll({KEY_LEFT, KEY_LEFT, KEY_LEFT});
  EXPECT_EQ(menu.lives, 3);
  pressAll({KEY_UP, KEY_UP, KEY_LEFT});
  EXPECT_EQ(menu.page, title_menu::OPTIONS);
  EXPECT_EQ(menu.cursor, 0);
}

// config.cfg is written as a value changes, and not on the frames between: a save every
// frame lost the file to a kill that fell in the middle of one.
TEST_F(TitleMenu, VideoMenuWritesTheSettingsWhenAValueChangesAndOnlyThen) {
  writeConf(3, 0, false, false, true);
  title_menu fresh;
  // The fixture's menu was built before writeConf ran, so a new one takes its place to start from
  // screenres 3.
  menu = fresh;
  pressAll({KEY_RIGHT, KEY_DOWN, KEY_DOWN, KEY_RIGHT});
  ASSERT_EQ(menu.page, title_menu::VIDEO);
  // With the file gone, its presence later proves a write and its absence proves that none
  // happened.
  remove("config.cfg");
  pressAll({KEY_DOWN, KEY_DOWN, KEY_UP, KEY_UP});
  EXPECT_FALSE(std::filesystem::exists("config.cfg")) << "no value changed";
  // Two steps take screenres from 3 to 5. The whole set of five settings is written, including
  // debug, which these keys never touch.
  pressAll({KEY_DOWN, KEY_RIGHT, KEY_RIGHT});
  EXPECT_EQ(harness::readFile("config.cfg"), "[screenres]\n5\n[scanlines]\n0\n[fscreen]\n0\n[stretch]\n0\n[debug]\n1");
  pressAll({KEY_DOWN, KEY_RIGHT, KEY_DOWN, KEY_RIGHT, KEY_DOWN, KEY_RIGHT});
  EXPECT_EQ(harness::readFile("config.cfg"), "[screenres]\n5\n[scanlines]\n1\n[fscreen]\n1\n[stretch]\n1\n[debug]\n1");
  remove("config.cfg");
  pressAll({KEY_RIGHT, KEY_UP, KEY_UP, KEY_UP, KEY_UP});
  EXPECT_FALSE(std::filesystem::exists("config.cfg")) << "values at their ends, and the cursor on Back";
  EXPECT_EQ(menu.page, title_menu::VIDEO);
  EXPECT_EQ(SCREENRES, 3) << "the running game keeps its mode";
}

TEST_F(TitleMenu, VideoValuesStopAtTheirEnds) {
  pressAll({KEY_RIGHT, KEY_DOWN, KEY_DOWN, KEY_RIGHT, KEY_DOWN});
  // Ten presses are more than the range of 0 to 6 needs, so the extra ones press against the end.
  for (int i = 0; i < 10; ++i) press(KEY_LEFT);
  EXPECT_EQ(menu.screenres, 0);
  for (int i = 0; i < 10; ++i) press(KEY_RIGHT);
  EXPECT_EQ(menu.screenres, 6);
  press(KEY_DOWN);
  for (int i = 0; i < 5; ++i) press(KEY_RIGHT);
  EXPECT_EQ(menu.scanlines, 3);
}

// The Sound page keeps its volumes in sound.cfg (below) and leaves config.cfg alone.
TEST_F(TitleMenu, SoundMenuLeavesConfigAloneAndGoesBack) {
  pressAll({KEY_RIGHT, KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_RIGHT});
  ASSERT_EQ(menu.page, title_menu::SOUND);
  remove("config.cfg");
  // Left does lower the music volume here, so this covers a real change and not only moving about.
  pressAll({KEY_DOWN, KEY_LEFT, KEY_UP});
  EXPECT_EQ(menu.cursor, 0);
  EXPECT_FALSE(std::filesystem::exists("config.cfg"));
  press(KEY_LEFT);
  EXPECT_EQ(menu.page, title_menu::OPTIONS);
}

// The volumes change the sound at once and are in sound.cfg as soon as they change; they
// stop at silent and at full.
TEST_F(TitleMenu, SoundMenuSetsTheVolumesAtOnceAndKeepsThem) {
  pressAll({KEY_RIGHT, KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_RIGHT});
  ASSERT_EQ(menu.page, title_menu::SOUND);
  // Taken with the effects at full, to compare with after the volume has gone down to silent and
  // up again.
  const int fullEffects = effectVolume();
  pressAll({KEY_DOWN, KEY_LEFT, KEY_LEFT, KEY_LEFT, KEY_DOWN, KEY_LEFT});
  EXPECT_EQ(menu.volumes.music, VOLUME_STEPS - 3);
  EXPECT_EQ(menu.volumes.effects, VOLUME_STEPS - 1);
  EXPECT_LT(effectVolume(), fullEffects) << "applied without a restart";
  sound_volumes kept = readSoundSettings();
  EXPECT_EQ(kept.music, VOLUME_STEPS - 3);
  EXPECT_EQ(kept.effects, VOLUME_STEPS - 1);
  for (int i = 0; i < VOLUME_STEPS + 2; ++i) press(KEY_LEFT);
  EXPECT_EQ(menu.volumes.effects, 0);
  EXPECT_EQ(effectVolume(), 0);
  for (int i = 0; i < VOLUME_STEPS + 2; ++i) press(KEY_RIGHT);
  EXPECT_EQ(menu.volumes.effects, VOLUME_STEPS);
  EXPECT_EQ(effectVolume(), fullEffects);
  title_menu reopened;
  EXPECT_EQ(reopened.volumes.music, VOLUME_STEPS - 3) << "read again when the title opens";
  EXPECT_EQ(harness::readFile("config.cfg").find("music"), std::string::npos) << "config.cfg keeps its ten lines";
}

// The assists have a page of their own, under the game menu; each change is kept in
// assists.cfg at once, and config.cfg is not touched.
TEST_F(TitleMenu, AssistsPageSetsEachAssistAndKeepsThem) {
  pressAll({KEY_RIGHT, KEY_DOWN, KEY_RIGHT, KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_RIGHT});
  ASSERT_EQ(menu.page, title_menu::ASSIST);
  EXPECT_FALSE(menu.assists.any()) << "all off at first";
  pressAll({KEY_DOWN, KEY_RIGHT});
  EXPECT_TRUE(menu.assists.grace);
  press(KEY_DOWN);
  for (int expected : {90, 80, 70, 70}) {
    press(KEY_RIGHT);
    EXPECT_EQ(menu.assists.speed, expected) << "one step slower, stopping at 70 %";
  }
  press(KEY_LEFT);
  // The third member is left out and so keeps its default, which is the step before ONCE.
  EXPECT_EQ(readAssists(), (assist_settings{true, 80}));
  pressAll({KEY_DOWN, KEY_RIGHT});
  EXPECT_EQ(readAssists(), (assist_settings{true, 80, spare_armour::ONCE})) << "spare armour on";
  pressAll({KEY_RIGHT, KEY_RIGHT});
  const assist_settings all{.grace = true, .speed = 80, .spareArmour = spare_armour::MENDS};
  EXPECT_EQ(readAssists(), all) << "then mending, the last step";
  EXPECT_EQ(harness::readFile("assists.cfg"), "[grace]\n1\n[speed]\n80\n[spare]\n2\n");
  // Left and then Right end on MENDS again, so that the reopened menu can be compared with all.
  press(KEY_LEFT);
  EXPECT_EQ(menu.assists.spareArmour, spare_armour::ONCE) << "Left steps back";
  press(KEY_RIGHT);
  EXPECT_EQ(harness::readFile("config.cfg").find("grace"), std::string::npos) << "config.cfg keeps its ten lines";
  pressAll({KEY_UP, KEY_UP, KEY_UP, KEY_LEFT});
  EXPECT_EQ(menu.page, title_menu::GAME);
  title_menu reopened;
  EXPECT_EQ(reopened.assists, all) << "read again when the title opens";
}

}  // namespace
