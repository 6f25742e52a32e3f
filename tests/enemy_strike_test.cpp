// The enemy component's strike handling, which every kind answers in its own machine, and
// the timers it builds from the kind's table.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "core/base/helpers.h"
#include "enemies/enemy.h"
#include "enemy_kind_fixture.h"

namespace {

// An object of the component alone, its strike handling in reach.
struct target : enemy {
  explicit target(const enemy_kind& kind) : enemy(kind, "kind.bmp", 0, 0, VSCR, 0, nullptr) { resetObj(true); }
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

// The call of time() on which a timer first opens: tick + 1.
int firstOpening(timer t) {
  for (int call = 1; call < 10000; ++call) {
    t.time();
    if (t.isOn()) return call;
  }
  return 0;
}

class KindTimers : public KindTest {};

// The named slots get their ticks and the others 0; the random parts are drawn in slot
// order, whatever the order the table names them in, as the recorded runs know them.
TEST_F(KindTimers, EverySlotHasItsNamedTickAndTheRandomPartsComeInSlotOrder) {
  writeSolidSheet("kind.bmp", sheets::GHOST.grid);
  const enemy_kind kind = {
      .sheet = sheets::GHOST.grid,
      .placement = placementOf(sheets::GHOST, -32),
      .energy = 1,
      .points = 10,
      .timers = {{4, {.least = 200, .randomUpTo = 50}}, {1, 7}, {2, {.least = 100, .randomUpTo = 30}}}};
  seedRandomStreams(77);
  const int second = random(30) + 100, fourth = random(50) + 200;
  seedRandomStreams(77);
  target t(kind);
  ASSERT_EQ(t.nTimers, timer_ticks::SLOTS);
  const int opensOn[timer_ticks::SLOTS] = {1, 8, second + 1, 1, fourth + 1};
  for (int slot = 0; slot < timer_ticks::SLOTS; ++slot)
    EXPECT_EQ(firstOpening(t.timers[slot]), opensOn[slot]) << "slot " << slot;
}

TEST(KindTimerTable, RefusesASlotOutOfRangeOrNamedTwice) {
  EXPECT_THROW(timer_ticks({{timer_ticks::SLOTS, 1}}), std::logic_error);
  EXPECT_THROW(timer_ticks({{-1, 1}}), std::logic_error);
  EXPECT_THROW(timer_ticks({{2, 1}, {2, 3}}), std::logic_error);
  EXPECT_NO_THROW(timer_ticks({{0, 1}, {timer_ticks::SLOTS - 1, 3}}));
}

}  // namespace
