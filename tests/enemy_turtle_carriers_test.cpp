/*
 * Checks in which states a turtle, a devil and a boar accept a vase, and when the turtle drops it
 * again. The fixture holds one enemy of each kind and a single vase they share. takes() is the
 * common path: it frees the vase, sets the carrier's state and place, then keeps offering. One
 * test runs it over a table of cases, the other goes on from a successful take to two strikes.
 */
#include <allegro.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "core/base/globals.h"
#include "enemies/big_crab.h"
#include "enemies/little_devil.h"
#include "enemies/pork.h"
#include "enemies/turtle.h"
#include "enemy_play.h"
#include "hero/bonus.h"
#include "support/harness.h"

namespace {

// The four carriers of the hidden-state family: each takes a vase only in its own states
// and only off screen, and lets it fall with the strike that pays.
class Carriers : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    writeSolidSheet("turtle.bmp", sheets::TURTLE.grid);
    writeSolidSheet("little_devil.bmp", sheets::LITTLE_DEVIL.grid);
    writeSolidSheet("pork.bmp", sheets::PORK.grid);
    shell = std::make_unique<opened<turtle>>("turtle.bmp", 0, 0, VSCR, 0, nullptr);
    prototype = std::make_unique<opened<little_devil>>("little_devil.bmp", 0, 0, VSCR, 0, nullptr);
    // The devil names no sheet and is handed the prototype instead, so the prototype has to be
    // built first.
    devil = std::make_unique<opened<little_devil>>("", 0, 0, VSCR, 1, prototype.get());
    boar = std::make_unique<opened<pork>>("pork.bmp", 0, 0, VSCR, 0, nullptr);
    layer = stage.load();
    shell->setPlatformMap(layer.get());
    shell->setCtrlXP(&heroX);
    shell->setCtrlYP(&heroY);
  }
  // Offered the vase as the hand-out does, frame after frame, in state s at screen x.
  template <class K>
  bool takes(K& carrier, int state, int screenX) {
    // The vase is shared by the cases, so one left attached by an earlier case would spoil the
    // next check.
    vase->resetObj(false, 0);
    vase->setAttached(false);
    carrier.resetObj(true);
    carrier.setState(state);
    carrier.screenX = screenX;
    carrier.screenY = 100;
    // A single declined offer is not read as a refusal: a case that expects false goes through
    // 20000 offers, while a taken vase ends the loop at once.
    for (int i = 0; i < 20000 && !carrier.getHaveVase(); ++i) carrier.attachVase(vase.get());
    return carrier.getHaveVase();
  }

  static constexpr int ON_SCREEN = 100, OFF_SCREEN = 1000;
  // Built while the run folder, with the bonus sheet, is still the working folder.
  std::unique_ptr<bonus> vase = std::make_unique<bonus>("data/obj/player/bonus.bmp", 0, 0, VSCR, 0, 0, nullptr);
  harness::TempDir dir;
  enemy_stage stage;
  std::unique_ptr<::map> layer;
  int heroX = 1000, heroY = enemy_stage::FLOOR_Y;
  std::unique_ptr<opened<turtle>> shell;
  std::unique_ptr<opened<little_devil>> prototype, devil;
  std::unique_ptr<opened<pork>> boar;
};

TEST_F(Carriers, TakeAVaseOnlyOffScreenAndInTheirOwnStates) {
  struct take_case {
    const char* what;
    // Kept as a call to make later, because building the table with finished results would leave
    // the vase in the state of the last offer.
    std::function<bool()> offer;
    bool taken;
  };
  const take_case cases[] = {
      {"walking turtle", [&] { return takes(*shell, turtle::WALKING, OFF_SCREEN); }, true},
      {"turtle walking in", [&] { return takes(*shell, turtle::WALKING_IN, OFF_SCREEN); }, true},
      {"walking turtle on screen", [&] { return takes(*shell, turtle::WALKING, ON_SCREEN); }, false},
      {"resting turtle", [&] { return takes(*shell, turtle::RESTING, OFF_SCREEN); }, false},
      {"rising devil", [&] { return takes(*devil, little_devil::RISING, OFF_SCREEN); }, true},
      {"hovering devil", [&] { return takes(*devil, little_devil::HOVER, OFF_SCREEN); }, false},
      {"patrolling boar", [&] { return takes(*boar, pork::PATROL, OFF_SCREEN); }, true},
      {"charging boar", [&] { return takes(*boar, pork::CHARGE, OFF_SCREEN); }, true},
      {"pausing boar", [&] { return takes(*boar, pork::PAUSE, OFF_SCREEN); }, false},
      // The vase pass offers the crab none.
      {"crab", [] { return big_crab::ROW.carriesVases; }, false},
  };
  for (const take_case& c : cases) {
    EXPECT_EQ(c.offer(), c.taken) << c.what;
    // The crab's row makes no offer, so it sees the vase as the refused boar before it left it:
    // unattached.
    EXPECT_EQ(vase->isAttached(), c.taken) << c.what;
  }
}

TEST_F(Carriers, TheStrikeThatPaysLetsTheVaseFall) {
  ASSERT_TRUE(takes(*shell, turtle::WALKING, OFF_SCREEN));
  // Brought to the hero's x, 1000, so that the frame played between the strikes does not find the
  // turtle left behind.
  shell->worldX = heroX;
  shell->setHitted(true);
  EXPECT_EQ(shell->getScore(), 0);
  shell->animSprite();
  EXPECT_TRUE(vase->isAttached()) << "the first of two strikes";
  // No frame is played after this strike, so the vase is already released by the time getScore
  // returns.
  shell->setHitted(true);
  EXPECT_EQ(shell->getScore(), 200);
  EXPECT_FALSE(shell->getHaveVase());
  EXPECT_FALSE(vase->isAttached());
}

}  // namespace
