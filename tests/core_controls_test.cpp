// The player's keys: controls.cfg, the Controls page and the input step that feeds the
// game's keys from the chosen keys and the gamepad.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "core/shell/config.h"
#include "core/shell/controls.h"
#include "core/shell/gamepad.h"
#include "core/base/globals.h"
#include "core/shell/input.h"
#include "core/game/title.h"
#include "support/harness.h"

namespace {

// CONTROLS is global and the page tests change it, so TearDown puts the defaults back for the
// tests that follow. The TempDir member gives each test its own controls.cfg.
class Controls : public HeadlessTest {
 protected:
  void TearDown() override { CONTROLS = defaultControls(); }
  harness::TempDir dir;
};

TEST_F(Controls, ASavedSetOfKeysReadsBackAndAClashIsRefused) {
  controls c = defaultControls();
  EXPECT_TRUE(setControl(&c, JUMP, KEY_Z));
  EXPECT_FALSE(setControl(&c, THROW, KEY_Z)) << "jump has it";
  EXPECT_FALSE(setControl(&c, THROW, KEY_ESC)) << "Escape ends the game";
  EXPECT_FALSE(setControl(&c, THROW, KEY_F12)) << "F12 takes screenshots";
  EXPECT_TRUE(setControl(&c, JUMP, KEY_Z)) << "an action keeps its own key";
  EXPECT_EQ(c.key[THROW], KEY_LCONTROL);
  // A swap is two steps through a free key; the file then holds each key once.
  EXPECT_TRUE(setControl(&c, THROW, KEY_X));
  // Left Ctrl is free since throw went to X, and Alt since jump first went to Z. Taking either key
  // before its holder had let it go would be refused as a clash.
  EXPECT_TRUE(setControl(&c, JUMP, KEY_LCONTROL));
  EXPECT_TRUE(setControl(&c, THROW, KEY_ALT));
  writeControls(c);
  const controls read = readControls();
  for (int a = 0; a < CONTROL_ACTIONS; ++a) EXPECT_EQ(read.key[a], c.key[a]) << CONTROL_ACTION[a].word;
}

TEST_F(Controls, AMissingOrDamagedFileGivesTheDefaults) {
  // One line for each action, its word and then its scancode. The damaged cases below are cut from
  // this text, so each differs from a good file in one respect; the last check of the test proves
  // that the text itself is accepted.
  const std::string good = "walk_left 82\nwalk_right 83\nclimb 84\ncrouch 85\njump 26\nthrow 117\npause 16\n";
  struct damaged_case {
    const char* what;
    std::string text;
  };
  // The cut at 40 characters falls inside the word "crouch", after three whole lines. The clash
  // gives walk_left the 83 that walk_right has on the next line. The rubbish needs its length of 7
  // spelt out, since its leading zero byte would otherwise end the string at once.
  const damaged_case cases[] = {
      {"empty", ""},
      {"cut short", good.substr(0, 40)},
      {"a word misspelt", "walk_lft 82" + good.substr(good.find('\n'))},
      {"a key out of range", "walk_left 9999" + good.substr(good.find('\n'))},
      {"no number", "walk_left left" + good.substr(good.find('\n'))},
      {"two actions on one key", "walk_left 83" + good.substr(good.find('\n'))},
      {"binary rubbish", std::string("\x00\xff\x13 7 \x80", 7)},
  };
  const controls defaults = defaultControls();
  for (const damaged_case& c : cases) {
    harness::writeFile("controls.cfg", c.text);
    const controls read = readControls();
    // The whole array must equal the defaults: one bad line discards the file, and the good lines
    // around it are not kept.
    EXPECT_EQ(0, memcmp(read.key, defaults.key, sizeof read.key)) << c.what;
  }
  remove("controls.cfg");
  EXPECT_EQ(readControls().key[JUMP], KEY_ALT) << "missing";
  harness::writeFile("controls.cfg", good);
  EXPECT_EQ(readControls().key[JUMP], KEY_Z) << "the good file itself is read";
}

// Drives the title one frame per key press, as a player would.
class ControlsPage : public Controls {
 protected:
  // The key is down for exactly one menu frame and cleared by hand afterwards, so the next press
  // is seen alone.
  void press(int scancode) {
    key[scancode] = 1;
    menu.frame(VSCR, nullptr);
    key[scancode] = 0;
  }
  void pressAll(std::initializer_list<int> keys) {
    for (int k : keys) press(k);
  }
  // From the main menu to the Controls page, cursor on `line`.
  void openAt(int line) {
    pressAll({KEY_RIGHT, KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_RIGHT});
    for (int n = 0; n < line; ++n) press(KEY_DOWN);
  }
  title_menu menu;
};

TEST_F(ControlsPage, SetsAKeyRefusesAClashAndSavesBesideAnUntouchedConfig) {
  // The config is written first so that there is something to compare once keys have been saved:
  // they must go to controls.cfg only.
  writeConf(3, 0, false, false, false);
  const std::string config = harness::readFile("config.cfg");
  openAt(1 + JUMP);
  ASSERT_EQ(menu.page, title_menu::CONTROLS);
  press(KEY_ENTER);
  EXPECT_TRUE(menu.controlsMenu.waitingForKey);
  press(KEY_Z);
  EXPECT_FALSE(menu.controlsMenu.waitingForKey);
  EXPECT_EQ(CONTROLS.key[JUMP], KEY_Z) << "in use at once";
  EXPECT_EQ(readControls().key[JUMP], KEY_Z) << "and saved";

  press(KEY_DOWN);  // throw
  press(KEY_ENTER);
  press(KEY_Z);
  EXPECT_EQ(CONTROLS.key[THROW], KEY_LCONTROL);
  EXPECT_STREQ(menu.controlsMenu.note, "Refused: jump has that key");
  // The refusal has ended the wait, otherwise Space would become the throw key here. It opens a
  // new wait instead, which Escape then leaves.
  press(KEY_SPACE);
  press(KEY_ESC);
  EXPECT_EQ(CONTROLS.key[THROW], KEY_LCONTROL) << "Escape keeps the key";
  EXPECT_EQ(harness::readFile("config.cfg"), config);

  for (int n = 0; n < CONTROL_ACTIONS; ++n) press(KEY_UP);
  press(KEY_LEFT);
  EXPECT_EQ(menu.page, title_menu::OPTIONS);
  EXPECT_EQ(menu.cursor, 0);
}

TEST_F(ControlsPage, UpAndDownAreKeysToGiveWhileItWaits) {
  openAt(1 + CROUCH);
  press(KEY_ENTER);
  // Crouch must move to S first: Down is its default key, and climb would be refused it as a clash
  // while crouch still held it.
  press(KEY_S);
  press(KEY_UP);  // onto climb
  press(KEY_ENTER);
  press(KEY_DOWN);
  EXPECT_EQ(CONTROLS.key[CLIMB], KEY_DOWN) << "crouch has let Down go";
  EXPECT_EQ(CONTROLS.key[CROUCH], KEY_S);
  EXPECT_EQ(menu.controlsMenu.cursor, 1 + CLIMB) << "the key given did not move the cursor";
}

// The input step over made-up keyboards and pads.
class InputStep : public HeadlessTest {
 protected:
  // physical is the keyboard as it is held, and key is the array the game reads and may clear.
  // memory lasts from one step to the next, which lets a step tell a key still held from a new
  // press.
  void step(input_mode mode = PLAY_INPUT) { mapInput(physical, pad, keys, mode, &memory, key); }
  volatile char physical[KEY_MAX] = {};
  pad_state pad = {};
  controls keys = defaultControls();
  input_memory memory = {};
};

TEST_F(InputStep, AMovedActionPressesItsGameKeyOncePerPressAndSilencesTheOldKey) {
  ASSERT_TRUE(setControl(&keys, JUMP, KEY_Z));
  physical[KEY_Z] = 1;
  step();
  EXPECT_EQ(key[KEY_ALT], 1);
  key[KEY_ALT] = 0;  // the hero jumped and set it back to up
  step();
  EXPECT_EQ(key[KEY_ALT], 0) << "still the same press";
  physical[KEY_Z] = 0;
  // This step with Z up is needed: without it the memory would still hold the first press, and the
  // next one would not count as new.
  step();
  physical[KEY_Z] = 1;
  step();
  EXPECT_EQ(key[KEY_ALT], 1) << "a new press";
  physical[KEY_Z] = 0;
  physical[KEY_ALT] = 1;
  key[KEY_ALT] = 1;  // the library's own entry for the old key
  step();
  EXPECT_EQ(key[KEY_ALT], 0) << "Alt no longer jumps";
}

TEST_F(InputStep, ActionsOnTheirOwnKeysAreLeftToTheKeyboard) {
  key[KEY_LEFT] = 1;
  physical[KEY_LEFT] = 1;
  step();
  EXPECT_EQ(key[KEY_LEFT], 1);
  // The key stays down in physical while play clears its entry. With the action on its own key the
  // step must not write the 1 again, or one push would act twice.
  key[KEY_LEFT] = 0;
  step();
  EXPECT_EQ(key[KEY_LEFT], 0) << "what play set back to up stays up";
}

TEST_F(InputStep, ThePadHoldsTheActionsInPlayAndInTheMenus) {
  for (input_mode mode : {PLAY_INPUT, MENU_INPUT}) {
    // Walking right is moved to D to show that the pad presses the action's game key and not the
    // key the player chose. The second time round the call still succeeds, because an action may
    // be given the key it already has.
    ASSERT_TRUE(setControl(&keys, WALK_RIGHT, KEY_D));
    for (int a = 0; a < CONTROL_ACTIONS; ++a) {
      pad.holds[a] = true;
      step(mode);
      EXPECT_EQ(key[CONTROL_ACTION[a].gameKey], 1) << CONTROL_ACTION[a].word << " mode " << mode;
      key[CONTROL_ACTION[a].gameKey] = 0;
      step(mode);
      EXPECT_EQ(key[CONTROL_ACTION[a].gameKey], 0) << "one press per push";
      pad.holds[a] = false;
      // The entry is set by hand so that the 0 below can only come from the step, which must clear
      // it when the pad lets go.
      key[CONTROL_ACTION[a].gameKey] = 1;
      step(mode);
      EXPECT_EQ(key[CONTROL_ACTION[a].gameKey], 0) << "let go";
    }
  }
}

TEST_F(InputStep, InTheMenusTheKeyboardKeepsItsOwnKeys) {
  ASSERT_TRUE(setControl(&keys, WALK_LEFT, KEY_A));
  key[KEY_LEFT] = 1;
  physical[KEY_LEFT] = 1;
  step(MENU_INPUT);
  EXPECT_EQ(key[KEY_LEFT], 1);
  // The same held key under the other mode: in play Left no longer belongs to an action, since
  // walking left has moved to A, so its entry is cleared.
  step(PLAY_INPUT);
  EXPECT_EQ(key[KEY_LEFT], 0);
}

TEST(PadMapping, AnAnalogueStickCountsOnlyPastTheDeadZone) {
  struct lean_case {
    int axis, pos;
    int action;  // -1: none
  };
  // The dead zone's edge itself counts and one less does not. The lean of 40 is past the 32 at
  // which the halves below switch on, yet must hold nothing, so it fails if padFrom reads the
  // halves of an analogue stick.
  const lean_case cases[] = {
      {0, -128, WALK_LEFT},          {0, 127, WALK_RIGHT},          {1, -128, CLIMB},
      {1, 127, CROUCH},              {0, PAD_DEAD_ZONE, WALK_RIGHT}, {1, -PAD_DEAD_ZONE, CLIMB},
      {0, PAD_DEAD_ZONE - 1, -1},    {0, -(PAD_DEAD_ZONE - 1), -1},  {1, 40, -1},
      {1, 0, -1},
  };
  for (const lean_case& c : cases) {
    JOYSTICK_INFO joystick = {};
    joystick.num_sticks = 1;
    joystick.stick[0].num_axis = 2;
    joystick.stick[0].flags = JOYFLAG_ANALOGUE | JOYFLAG_SIGNED;
    joystick.stick[0].axis[c.axis].pos = c.pos;
    // The library's own halves already count from a quarter of the way: they are not read.
    joystick.stick[0].axis[c.axis].d1 = c.pos < -32;
    joystick.stick[0].axis[c.axis].d2 = c.pos > 32;
    const pad_state pad = padFrom(joystick);
    // All the actions are checked, not just the expected one, so a lean that held a second action
    // would fail too; with -1 none may be held.
    for (int a = 0; a < CONTROL_ACTIONS; ++a)
      EXPECT_EQ(pad.holds[a], a == c.action) << "axis " << c.axis << " at " << c.pos << ": " << CONTROL_ACTION[a].word;
  }
}

TEST(PadMapping, SticksAndButtonsHoldTheirActions) {
  struct pad_case {
    const char* what;
    int stick, axis;
    bool low, high;  // a digital axis' halves: left or up, right or down
    int button;      // -1: none
    control_action action;
  };
  const pad_case cases[] = {
      {"stick left", 0, 0, true, false, -1, WALK_LEFT},
      {"stick right", 0, 0, false, true, -1, WALK_RIGHT},
      {"stick up", 0, 1, true, false, -1, CLIMB},
      {"stick down", 0, 1, false, true, -1, CROUCH},
      {"hat left (a second stick)", 1, 0, true, false, -1, WALK_LEFT},
      {"hat down", 1, 1, false, true, -1, CROUCH},
      {"button A", 0, 0, false, false, 0, JUMP},
      {"button B", 0, 0, false, false, 1, THROW},
      {"start", 0, 0, false, false, 7, PAUSE},
  };
  for (const pad_case& c : cases) {
    // The flags stay zero, so these sticks are not analogue and their halves d1 and d2 decide,
    // unlike in the test above. Two sticks are declared because the hat cases use the second.
    JOYSTICK_INFO joystick = {};
    joystick.num_sticks = 2;
    joystick.num_buttons = 10;
    for (JOYSTICK_STICK_INFO& stick : joystick.stick) stick.num_axis = 2;
    joystick.stick[c.stick].axis[c.axis].d1 = c.low;
    joystick.stick[c.stick].axis[c.axis].d2 = c.high;
    if (c.button >= 0) joystick.button[c.button].b = 1;
    const pad_state pad = padFrom(joystick);
    for (int a = 0; a < CONTROL_ACTIONS; ++a)
      EXPECT_EQ(pad.holds[a], a == c.action) << c.what << ": " << CONTROL_ACTION[a].word;
  }
  // The same button 7 pauses above, where ten buttons are declared. With two declared, only 0 and
  // 1 exist and its state must be ignored.
  JOYSTICK_INFO small = {};
  small.num_buttons = 2;
  small.button[7].b = 1;  // beyond its buttons: not read
  EXPECT_FALSE(padFrom(small).holds[PAUSE]);
}

}  // namespace
