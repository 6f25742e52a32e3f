// The enemy component's strike handling, which every kind answers in its own machine.
#include <gtest/gtest.h>

#include <vector>

#include "enemies/enemy.h"
#include "enemy_kind_fixture.h"

namespace {

// An object of the component alone, its strike handling in reach.
struct target : enemy {
  explicit target(const enemy_kind& kind) : enemy(kind, "kind.bmp", 0, 0, VSCR, 0, nullptr, {0, 0, 0, 0, 0}) {
    resetObj(true);
  }
  using enemy::takeStrike;
};

class Strikes : public KindTest {};

TEST_F(Strikes, EachRegisteredStrikeSpendsEnergyUntilTheLastKills) {
  using enum strike_result;
  struct strike_case {
    const char* what;
    int energy;
    bool diesAtEveryStrike;
    std::vector<bool> struck;  // a strike registered before each handling, or none
    std::vector<strike_result> answers;
    int energyLeft;
    int pays;  // what the strikes were worth, each asked before its handling
  };
  const strike_case cases[] = {
      {"three of three", 3, false, {true, true, true}, {HURT, HURT, KILLED}, 0, 10},
      {"none registered", 2, false, {false, false}, {NONE, NONE}, 2, 0},
      {"one, a frame without, one", 2, false, {true, false, true}, {HURT, NONE, KILLED}, 0, 10},
      {"the undead: each strike kills, each life pays", 1, true, {true, true}, {KILLED, KILLED}, 1, 20},
  };
  writeSolidSheet("kind.bmp", sheets::GHOST.grid);
  for (const strike_case& c : cases) {
    const enemy_kind kind = {.sheet = sheets::GHOST.grid,
                             .placement = placementOf(sheets::GHOST, -32),
                             .energy = c.energy,
                             .points = 10,
                             .diesAtEveryStrike = c.diesAtEveryStrike};
    target t(kind);
    int paid = 0;
    for (size_t i = 0; i < c.struck.size(); ++i) {
      if (c.struck[i]) {
        t.setHitted(true);
        paid += t.getScore();
      }
      EXPECT_EQ(t.takeStrike(), c.answers[i]) << c.what << ", handling " << i;
      EXPECT_FALSE(t.isHitted()) << c.what << ": the strike is taken once";
    }
    EXPECT_EQ(t.getEnergy(), c.energyLeft) << c.what;
    EXPECT_EQ(paid, c.pays) << c.what;
  }
}

}  // namespace
