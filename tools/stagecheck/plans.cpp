#include "plans.h"

#include <algorithm>

#include "core/game/stage_plans.h"
#include "core/game/stages.h"
#include "effects/water.h"
#include "enemies/red_vexmire_king.h"

namespace {

const int CHESTS = 12;  // moving-object slots 0 to 11 are the chests

// How object `slot` of a kind that walks a stretch finds its height, by the kind's row.
walk_rule walkRule(stretch_walk stretch, int slot) {
  if (stretch == stretch_walk::ON_GROUND) return walk_rule::ON_GROUND;
  if (stretch == stretch_walk::HIGHEST || slot == 0) return walk_rule::HIGHEST;
  return walk_rule::AT_HEIGHT;
}

// What the kind's row asks of its spots: ground under them, to be seen from the hero's way,
// a stretch to walk, ground to rise from.
void addEnemies(const kind_plan& k, stage_survey& p) {
  const roster_row& row = *k.kind;
  for (int i = 0; i < k.count; ++i) {
    const enemy_spot& s = k.spots[i];
    if (k.kind == &red_vexmire_king::ROW) p.king = {row.name, s.x, s.y};
    if (row.ground == ground_under::START) p.standing.push_back({row.name, s.x, s.y});
    // A blade drops to its max y, where the floor must stop it.
    if (row.ground == ground_under::LOWEST_POINT) p.standing.push_back({std::string(row.name) + " floor", s.x, s.a});
    if (row.stretch != stretch_walk::NONE)
      p.walkers.push_back({row.name, s.slot, s.x, s.y, s.a, s.b, walkRule(row.stretch, s.slot)});
    if (row.seen == seen_from::WAITING) p.enemies.push_back({row.name, s.slot, s.x, s.x, s.y});
    if (row.seen == seen_from::FLYING_LEFT) p.enemies.push_back({row.name, s.slot, 0, s.x, s.y});
  }
  // Enemies that rise at random places keep to the highest ground over their range.
  if (row.risesUpTo > 0) p.highest.push_back({std::string(row.name) + " rising", 0, row.risesUpTo});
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
