#include "plans.h"

namespace {

std::vector<spot> chests(std::initializer_list<std::pair<int, int>> at) {
  std::vector<spot> out;
  for (auto [x, y] : at) out.push_back({"chest", x, y});
  return out;
}

void add(std::vector<spot>& to, const std::string& what, std::initializer_list<std::pair<int, int>> at) {
  for (auto [x, y] : at) to.push_back({what, x, y});
}

// Enemies that wait where they are placed, slot by slot.
void place(std::vector<placed>& to, const std::string& what, std::initializer_list<std::pair<int, int>> at) {
  int slot = 0;
  for (auto [x, y] : at) to.push_back({what, slot++, x, x, y});
}

// The volture takes off at once and flies left at its start height.
placed volture(int x, int y) { return {"volture", 0, 0, x, y}; }

// The six giants at their start places, each on its stretch; only the first follows the
// ground, the others walk at their start height.
std::vector<walker> giants(std::initializer_list<std::pair<int, int>> ranges) {
  const spot starts[] = {{"giant", 1358, 576}, {"giant", 2100, 449}, {"giant", 3200, 449},
                         {"giant", 2600, 576}, {"giant", 3200, 322}, {"giant", 2800, 322}};
  std::vector<walker> out;
  for (auto [minX, maxX] : ranges) {
    const int slot = int(out.size());
    const spot& s = starts[slot];
    out.push_back({s.what, slot, s.x, s.y, minX, maxX, slot == 0 ? walk_rule::HIGHEST : walk_rule::AT_HEIGHT});
  }
  return out;
}

stage_plan graveyard() {
  stage_plan p{0, {"start", 130, 607}, {"restart", 4100, 597}, {"king", 6042, 606}, 4099, 4367, {}, {}, {}, {}, {}};
  p.standing = chests({{100, 607}, {778, 576}, {1496, 587}, {2218, 608}, {3100, 607}, {3800, 608}, {4366, 607},
                       {5228, 505}, {4560, 450}, {5042, 230}});
  add(p.standing, "plant",
      {{1364, 554}, {1698, 487}, {2202, 608}, {2940, 609}, {3852, 609}, {4498, 448}, {5374, 189}});
  // Blades drop to their max y, where the floor must stop them.
  add(p.standing, "blade floor",
      {{1895, 606}, {2087, 608}, {2247, 608}, {1863, 508}, {2071, 496}, {2503, 608}, {2663, 574}});
  add(p.standing, "boar", {{5130, 224}, {5000, 350}});
  p.highest = {{"undead rising", 0, 2300}};
  p.walkers = {{"boar", 0, 5130, 224, 4962, 5406, walk_rule::ON_GROUND},
               {"boar", 1, 5000, 350, 4590, 5330, walk_rule::ON_GROUND}};
  place(p.enemies, "blade", {{1895, 556}, {2087, 569}, {2247, 569}, {1863, 457}, {2071, 444}, {2503, 569}, {2663, 494}});
  place(p.enemies, "plant",
        {{1364, 554}, {1698, 487}, {2202, 608}, {2940, 609}, {3852, 609}, {4498, 448}, {5374, 189}});
  p.enemies.push_back(volture(940, 550));
  place(p.enemies, "red vexmire", {{4208, 580}, {5208, 420}, {912, 513}});
  p.platforms = {{360, 608, 1},  {580, 613, 1},  {1160, 606, 2}, {1634, 607, 1}, {2976, 607, 3}, {3260, 624, 3},
                 {3350, 626, 3}, {3538, 624, 5}, {3586, 624, 5}, {3634, 624, 5}, {4024, 598, 23}, {4788, 378, 23}};
  return p;
}

stage_plan burningTown() {
  stage_plan p{1, {"start", 130, 607}, {"restart", 3600, 348}, {"king", 6830, 390}, 3599, 0, {}, {}, {}, {}, {}};
  p.standing = chests({{150, 607}, {1330, 527}, {1650, 471}, {1950, 368}, {776, 590}, {3168, 342}, {4450, 366},
                       {5160, 400}, {6324, 519}});
  add(p.standing, "plant",
      {{570, 605}, {1266, 516}, {1788, 446}, {2244, 407}, {3052, 325}, {3520, 348}, {5444, 455}});
  add(p.standing, "big crab", {{2225, 506}, {2785, 450}});
  p.highest = {{"ambusher rising", 0, 2300}};
  p.walkers = {{"fire grizzly", 0, 4400, 607, 4280, 4500, walk_rule::HIGHEST},
               {"fire grizzly", 1, 5000, 607, 4850, 5300, walk_rule::HIGHEST},
               {"fire grizzly", 2, 5120, 607, 4850, 5310, walk_rule::HIGHEST},
               {"fire grizzly", 3, 6300, 607, 6030, 6270, walk_rule::HIGHEST}};
  place(p.enemies, "plant",
        {{570, 605}, {1266, 516}, {1788, 446}, {2244, 407}, {3052, 325}, {3520, 348}, {5444, 455}});
  place(p.enemies, "fire column",
        {{4300, 454}, {4450, 454}, {4700, 470}, {4772, 470}, {5725, 638}, {6000, 638}, {5967, 638}, {6200, 638},
         {6200, 658}, {6258, 638}});
  place(p.enemies, "big crab", {{2225, 506}, {2785, 450}});
  p.platforms = {{74, 625, 24}, {610, 608, 22}, {1160, 506, 22}};
  return p;
}

stage_plan waterCave() {
  stage_plan p{2, {"start", 130, 591}, {"restart", 3250, 579}, {"king", 5220, 520}, 3249, 0, {}, {}, {}, {}, {}};
  p.standing = chests({{740, 591}, {1100, 591}, {1728, 195}, {2990, 195}, {3248, 579}, {4000, 334}, {4576, 342}});
  add(p.standing, "plant",
      {{850, 591}, {1320, 578}, {2826, 449}, {3694, 548}, {4490, 342}, {4228, 316}, {4760, 342}});
  add(p.standing, "clam",
      {{3898, 578}, {4152, 500}, {4160, 548}, {4172, 387}, {4120, 226}, {4684, 300}, {4712, 500}, {4862, 566}});
  // Only the first giant follows the ground; the others walk at their start height.
  add(p.standing, "giant", {{1358, 576}, {2100, 449}, {3200, 449}, {2600, 576}, {3200, 322}, {2800, 322}});
  p.walkers = giants({{850, 1500}, {1620, 2050}, {1950, 2700}, {1600, 2600}, {1900, 2750}, {1700, 2750}});
  place(p.enemies, "plant",
        {{850, 591}, {1320, 578}, {2826, 449}, {3694, 548}, {4490, 342}, {4228, 316}, {4760, 342}});
  p.enemies.push_back(volture(2240, 568));
  place(p.enemies, "red vexmire", {{500, 591}, {2600, 449}});
  place(p.enemies, "clam",
        {{3898, 578}, {4152, 500}, {4160, 548}, {4172, 387}, {4120, 226}, {4684, 300}, {4712, 500}, {4862, 566}});
  for (int x : {2000, 2672})
    for (int y : {575, 527, 479}) p.platforms.push_back({x, y, y == 479 ? 26 : 25});
  for (int x : {1621, 2224, 2480})
    for (int y : {321, 273, 225}) p.platforms.push_back({x, y, y == 225 ? 26 : 25});
  p.platforms.push_back({1632, 481, 27});
  p.platforms.push_back({1680, 481, 28});
  p.platforms.push_back({1728, 481, 29});
  return p;
}

// Stages 3 and 4 share their enemies but for the giants' stretches.
void iceEnemies(stage_plan& p, const std::vector<walker>& giants) {
  add(p.standing, "plant", {{850, 591}, {2850, 591}, {4715, 290}, {5021, 394}});
  place(p.enemies, "plant", {{850, 591}, {2850, 591}, {4715, 290}, {5021, 394}});
  p.enemies.push_back(volture(2240, 568));
  place(p.enemies, "red vexmire", {{500, 591}, {2600, 449}});
  p.walkers = giants;
}

stage_plan iceFortress() {
  stage_plan p{3, {"start", 130, 598}, {"restart", 3700, 625}, {"king", 6050, 600}, 3699, 3599, {}, {}, {}, {}, {}};
  p.standing = chests({{30, 598}, {846, 592}, {1230, 592}, {1336, 610}, {2680, 571}, {3940, 515}});
  iceEnemies(p, giants({{1360, 1690}, {1830, 2300}, {2900, 3300}, {2590, 2720}, {3400, 4280}, {3300, 4200}}));
  p.platforms = {{538, 642, 32},  {638, 642, 32},  {895, 614, 5},   {943, 614, 5},   {991, 614, 5},
                 {1039, 614, 5},  {1770, 600, 5, 500, 640},         {2416, 600, 5, 500, 640},
                 {2518, 450, 5, 500, 640},         {2800, 480, 5, 500, 640},         {2848, 480, 5, 500, 640},
                 {3800, 480, 38, 400, 640},        {4600, 480, 38, 350, 560},        {4643, 480, 38, 350, 560},
                 {5368, 480, 38, 300, 580},        {5411, 480, 38, 300, 580},        {4552, 290, 39}};
  return p;
}

stage_plan demonCastle() {
  stage_plan p{4, {"start", 130, 222}, {"restart", 3700, 625}, {"king", 6050, 600}, 3699, 0, {}, {}, {}, {}, {}};
  p.standing = chests({{252, 222}});
  iceEnemies(p, giants({{1340, 1640}, {1700, 2300}, {1950, 2700}, {2000, 2780}, {1900, 2750}, {1700, 2750}}));
  p.platforms = {{200, 226, 40}, {866, 226, 40}};
  return p;
}

}  // namespace

const std::vector<stage_plan>& stagePlans() {
  static const std::vector<stage_plan> plans = {graveyard(), burningTown(), waterCave(), iceFortress(),
                                                demonCastle()};
  return plans;
}
