#include "plans.h"

#include <algorithm>

#include "core/stage_plans.h"
#include "core/stages.h"
#include "effects/water.h"
#include "enemies/lurker.h"
#include "enemies/undead.h"

namespace {

const int CHESTS = 12;  // moving-object slots 0 to 11 are the chests

// What the checker asks of each kind the stage tables place: the name it reports, whether
// its start must stand on ground, whether it is seen where it waits, and how it walks.
enum class seen_as { NOT_CHECKED, WAITING, FLYING_LEFT };
struct kind_check {
  const char* name;
  bool stands;   // its start spot (its y, or the blade's max y) must be on ground
  seen_as seen;  // placed enemies must be visible from the hero's way
  bool walks;    // walks a stretch (the kind's own values a, b)
};

// By placed_kind. The walkers' rule follows big_walker::followsGround and the boar's patrol.
const kind_check CHECKS[ENEMY_KINDS] = {
    {"blade", true, seen_as::WAITING, false},
    {"zombie", false, seen_as::NOT_CHECKED, false},
    {"skeleton", false, seen_as::NOT_CHECKED, false},
    {"plant", true, seen_as::WAITING, false},
    {"volture", false, seen_as::FLYING_LEFT, false},
    {"red vexmire", false, seen_as::WAITING, false},
    {"king", false, seen_as::NOT_CHECKED, false},
    {"ghost", false, seen_as::NOT_CHECKED, false},
    {"bat", false, seen_as::NOT_CHECKED, false},
    {"giant", false, seen_as::NOT_CHECKED, true},
    {"fire column", false, seen_as::WAITING, false},
    {"insect", false, seen_as::NOT_CHECKED, false},
    {"fire grizzly", false, seen_as::NOT_CHECKED, true},
    {"clam", true, seen_as::WAITING, false},
    {"turtle", false, seen_as::NOT_CHECKED, false},
    {"little devil", false, seen_as::NOT_CHECKED, false},
    {"big crab", true, seen_as::WAITING, false},
    {"boar", true, seen_as::NOT_CHECKED, true},
};

walk_rule walkRule(placed_kind kind, int slot) {
  if (kind == PORK) return walk_rule::ON_GROUND;
  if (kind == GRIZZLY || slot == 0) return walk_rule::HIGHEST;
  return walk_rule::AT_HEIGHT;
}

void addEnemies(const kind_plan& k, stage_survey& p) {
  const kind_check& c = CHECKS[k.kind];
  for (int i = 0; i < k.count; ++i) {
    const enemy_spot& s = k.spots[i];
    if (k.kind == KING) p.king = {"king", s.x, s.y};
    // A blade drops to its max y, where the floor must stop it.
    if (c.stands) p.standing.push_back({k.kind == BLADE ? "blade floor" : c.name, s.x, k.kind == BLADE ? s.a : s.y});
    if (c.walks) p.walkers.push_back({c.name, s.slot, s.x, s.y, s.a, s.b, walkRule(k.kind, s.slot)});
    if (c.seen == seen_as::WAITING) p.enemies.push_back({c.name, s.slot, s.x, s.x, s.y});
    if (c.seen == seen_as::FLYING_LEFT) p.enemies.push_back({c.name, s.slot, 0, s.x, s.y});
  }
}

// Enemies that rise at random places keep to the highest ground over their range.
void addRisers(const ::stage_plan& game, stage_survey& p) {
  bool undead = false, ambushers = false;
  for (int i = 0; i < game.enemyKinds; ++i) {
    undead |= game.enemies[i].kind == ZOMBIE || game.enemies[i].kind == SKELETON;
    ambushers |= game.enemies[i].kind == TURTLE || game.enemies[i].kind == DEVIL;
  }
  if (undead) p.highest.push_back({"undead rising", 0, undead::PLACE_RANGE});
  if (ambushers) p.highest.push_back({"ambusher rising", 0, lurker::PLACE_RANGE});
}

// Chests and platforms of the groups the stage switches on; a chest left at (0, 0) is unused.
void addPlatforms(const ::stage_plan& game, stage_survey& p) {
  for (const platform_group& g : game.platforms) {
    if (!g.on) continue;
    for (int i = 0; i < g.count; ++i) {
      const ::platform_spot& s = g.spots[i];
      if (s.slot < CHESTS) {
        if (s.x != 0 || s.y != 0) p.standing.push_back({"chest", s.x, s.y});
      } else {
        p.platforms.push_back({s.x, s.y, s.startFrame, s.minY, s.maxY});
      }
    }
  }
}

// The water effects: their copies side by side from the first copy's place, their surface
// bobbing up to its highest wave.
void addWaters(const ::stage_plan& game, stage_survey& p) {
  for (int i = 0; i < game.effectCount; ++i) {
    const effect_spot& e = game.effects[i];
    if (e.slot != WATER_0 && e.slot != WATER_1) continue;
    const int copies = e.waterLen == KEEP ? water::DEFAULT_LEN : e.waterLen;
    const int x0 = e.x + water::FIRST_COPY_X;
    p.waters.push_back({std::max(0, x0), x0 + copies * water::COPY_SPACING, e.y + water::HIGHEST_WAVE});
  }
}

stage_survey planOf(int stage) {
  const stage_rules& r = STAGE_RULES[stage];
  const ::stage_plan& game = STAGE_PLANS[stage];
  stage_survey p{stage,
                 {"start", r.startX, r.startY},
                 {"restart", r.restartX, r.restartY},
                 {"king", 0, 0},
                 r.checkpointX,
                 r.holdViewUntilX < 0 ? 0 : r.holdViewUntilX,
                 {},
                 {},
                 {},
                 {},
                 {},
                 {}};
  addPlatforms(game, p);
  addWaters(game, p);
  for (int i = 0; i < game.enemyKinds; ++i) addEnemies(game.enemies[i], p);
  addRisers(game, p);
  return p;
}

}  // namespace

const std::vector<stage_survey>& stagePlans() {
  static const std::vector<stage_survey> plans = [] {
    std::vector<stage_survey> all;
    for (int s = 0; s < STAGES; ++s) all.push_back(planOf(s));
    return all;
  }();
  return plans;
}
