/*
 * Builds STAGE_PLANS, the constant tables that say what stands where in the five stages. Rows that
 * repeat a pattern come from small constexpr builders: alike gives several slots one start, giants
 * joins shared starts with a stage's own x ranges. Platform tables are wrapped by on or parked, so
 * that one table can be switched on in one stage and off in another. A stage's entry holds
 * pointers into these tables with their lengths, and a static_assert checks that the enemy rows
 * name listed kinds.
 */
#include "core/game/stage_plans.h"

#include "enemies/roster.h"

namespace {

// Slots 0 to count - 1 of a kind, all starting from (x, y): they enter play by their own rules.
constexpr kind_plan alike(const roster_row* kind, int count, int x, int y) {
  // The empty braces zero the whole spots array, so spots from count on stay zero and a, b and c
  // are 0 in the filled ones. Count may be at most MAX_SPOTS (12), which the ghosts of stage 0 use
  // up; a larger one in a constexpr table fails to compile.
  kind_plan plan = {kind, placing::SET_THEN_ON, count, {}};
  // With the bats' arguments (8, 0, 6000) this fills slots 0 to 7 with {slot, 0, 6000}.
  for (int slot = 0; slot < count; ++slot) plan.spots[slot] = {slot, x, y};
  return plan;
}

// Every stage with giants starts them here; each stage gives them stretches of its own.
struct point {
  int x, y;
};
// Indexed by slot, so a stage's ranges must come in this order. A start may lie outside its range:
// in stage 3 slots 4 and 5 begin at x 3200 and 2800, with ranges from 3400 and 3300.
constexpr point GIANT_STARTS[] = {{1358, 576}, {2100, 449}, {3200, 449}, {2600, 576}, {3200, 322}, {2800, 322}};
// Counted from the table, so that giants takes as many ranges as there are starts. After adding a
// start, extend the stages' lists by hand: a list that is too short still compiles and gets the
// range {0, 0}, while one that is too long does not compile.
constexpr int GIANTS = sizeof GIANT_STARTS / sizeof GIANT_STARTS[0];
struct stretch {
  int minX, maxX;
};

// Joins start and range by slot: minX goes into the spot's a, maxX into b, and c stays 0. Slot 0
// of stage 2 becomes {0, 1358, 576, 850, 1500}.
constexpr kind_plan giants(placing how, const stretch (&stretches)[GIANTS]) {
  kind_plan plan = {&giant::ROW, how, GIANTS, {}};
  for (int slot = 0; slot < GIANTS; ++slot)
    plan.spots[slot] = {slot, GIANT_STARTS[slot].x, GIANT_STARTS[slot].y, stretches[slot].minX, stretches[slot].maxX};
  return plan;
}

// Stage 2's giants and their x ranges.
constexpr kind_plan CAVE_GIANTS =
    giants(placing::SET_THEN_ON, {{850, 1500}, {1620, 2050}, {1950, 2700}, {1600, 2600}, {1900, 2750}, {1700, 2750}});

// Stages 3 and 4 put each giant on a stretch of its own ground; in stage 3 the two of the
// high gallery walk on into the fortress, where they are seen.
constexpr kind_plan FORTRESS_GIANTS =
    giants(placing::ON_SET_ON, {{1360, 1690}, {1830, 2300}, {2900, 3300}, {2590, 2720}, {3400, 4280}, {3300, 4200}});
constexpr kind_plan CASTLE_GIANTS =
    giants(placing::ON_SET_ON, {{1340, 1640}, {1700, 2300}, {1950, 2700}, {2000, 2780}, {1900, 2750}, {1700, 2750}});

// Stage 0: graveyard and forest by night.
constexpr kind_plan STAGE0_ENEMIES[] = {
    {&blade::ROW,
     placing::SET_THEN_ON,
     7,
     {{0, 1895, 556, 606, 5},
      {1, 2087, 569, 608, 2},
      {2, 2247, 569, 608, 7},
      {3, 1863, 457, 508, 4},
      {4, 2071, 444, 496, 8},
      {5, 2503, 569, 608, 8},
      {6, 2663, 494, 574, 3}}},
    alike(&zombie::ROW, 10, 194, 0),
    alike(&skeleton::ROW, 8, 194, 152),
    {&plant_mk2::ROW,
     placing::SET_THEN_ON,
     7,
     {{0, 1364, 554}, {1, 1698, 487}, {2, 2202, 608}, {3, 2940, 609}, {4, 3852, 609}, {5, 4498, 448}, {6, 5374, 189}}},
    {&volture::ROW, placing::SET_THEN_ON, 1, {{0, 940, 550}}},
    {&red_vexmire::ROW, placing::SET_THEN_ON, 3, {{0, 4208, 580}, {1, 5208, 420}, {2, 912, 513}}},
    {&red_vexmire_king::ROW, placing::SET_THEN_ON, 1, {{0, 6042, 606}}},
    alike(&ghost::ROW, 12, 2550, 1300),
    {&pork::ROW, placing::ON_RANGE_PLACE, 2, {{0, 5130, 224, 4962, 5406}, {1, 5000, 350, 4590, 5330}}},
};

// One table holds chests 0 to 11 and platforms 12 to 23, and it is switched on whole, the chests
// at (0, 0) included.
const platform_spot STAGE0_PLATFORMS[] = {
    chest(0, 100, 607, -70, -36),
    chest(1, 778, 576, 80, 50),
    chest(2, 1496, 587, -1, -35),
    chest(3, 2218, 608, -1, -134),
    chest(4, 3100, 607, 10, -72),
    chest(5, 3800, 608, 96, 50),
    chest(6, 4366, 607, 80, -22),
    chest(7, 5228, 505, -1, -22),
    chest(8, 4560, 450, -50, -36),
    chest(9, 5042, 230, -50, -36),
    chest(10, 0, 0, 0, 0),
    chest(11, 0, 0, 0, 0),
    platform(12, 360, 608, 1, 1, 0),
    platform(13, 580, 613, 1, 1, 0),
    platform(14, 1160, 606, 2, 2, 0),
    platform(15, 1634, 607, 1, 1, 0),
    platform(16, 2976, 607, 3, 4, 1),
    platform(17, 3260, 624, 3, 4, 1),
    platform(18, 3350, 626, 3, 4, 1),
    platform(19, 3538, 624, 5, 5, 0),
    platform(20, 3586, 624, 5, 5, 0),
    platform(21, 3634, 624, 5, 5, 0),
    platform(22, 4024, 598, 23, 23, 0),
    platform(23, 4788, 378, 23, 23, 0),
};

// A -1 here is a real value (the water's waveSpeed); what a stage leaves unset is KEEP, filled in
// by the helpers. The four thunders stand 700 apart, from x 100 to 2200.
const effect_spot STAGE0_EFFECTS[] = {
    effectSpot(FLASH, 5570, 520),
    effectSpot(FOG, 2300, 448),
    waterSpot(WATER_0, 2864, 655, 0, -1, 18, 200),
    effectSpot(RAIN_0, 4001, 516),
    effectSpot(RAIN_1, 4200, 516),
    thunderSpot(THUNDER_0, 100, 448, 2),
    thunderSpot(THUNDER_1, 800, 448, 2),
    thunderSpot(THUNDER_2, 1500, 448, 2),
    thunderSpot(THUNDER_3, 2200, 448, 2),
};

// Stage 1: the burning town.
constexpr kind_plan STAGE1_ENEMIES[] = {
    {&plant_mk2::ROW,
     placing::SET_THEN_ON,
     7,
     {{0, 570, 605}, {1, 1266, 516}, {2, 1788, 446}, {3, 2244, 407}, {4, 3052, 325}, {5, 3520, 348}, {6, 5444, 455}}},
    {&red_vexmire_king::ROW, placing::SET_THEN_ON, 1, {{0, 6830, 390}}},
    {&firewall::ROW,
     placing::SET_THEN_ON,
     10,
     {{0, 4300, 454, 100, 5, 5},
      {1, 4450, 454, 100, 16, 18},
      {2, 4700, 470, 100, 1, 2},
      {3, 4772, 470, 100, 6, 12},
      {4, 5725, 638, 100, 10, 15},
      {5, 6000, 638, 100, 12, 18},
      {6, 5967, 638, 100, 5, 20},
      {7, 6200, 638, 100, 2, 10},
      {8, 6200, 658, 100, 13, 20},
      {9, 6258, 638, 100, 8, 16}}},
    alike(&insect::ROW, 5, 1900, 1200),
    {&fire_grizzly::ROW,
     placing::ALL_OFF_FIRST,
     4,
     {{0, 4400, 607, 4280, 4500}, {1, 5000, 607, 4850, 5300}, {2, 5120, 607, 4850, 5310}, {3, 6300, 607, 6030, 6270}}},
    alike(&turtle::ROW, 4, 194, 152),
    alike(&little_devil::ROW, 6, 194, 152),
    {&big_crab::ROW, placing::ON_THEN_SET, 2, {{0, 2225, 506}, {1, 2785, 450}}},
};

const platform_spot STAGE1_PLATFORMS[] = {
    chest(0, 150, 607, 0, -50),       chest(1, 1330, 527, 100, 0),       chest(2, 1650, 471, 80, -50),
    chest(3, 1950, 368, 60, -40),     chest(4, 776, 590, 80, 0),         chest(5, 3168, 342, 0, -62),
    chest(6, 4450, 366, 50, -65),     chest(7, 5160, 400, 0, -50),       chest(8, 6324, 519, 0, -40),
    platform(12, 74, 625, 24, 24, 0), platform(13, 610, 608, 22, 22, 0), platform(14, 1160, 506, 22, 22, 0),
};

// These chests need a table of their own because a group has one `on` flag for all its rows.
// Listing them gives them values and the off flag; a slot left out of a stage's groups gets
// nothing from its plan.
const platform_spot STAGE1_PARKED[] = {chest(9, 0, 0, 0, 0), chest(10, 0, 0, 0, 0), chest(11, 0, 0, 0, 0)};

const effect_spot STAGE1_EFFECTS[] = {fireSpot(3996, 415, 130, true)};

// Stage 2: the flooded shore at night in the rain.
constexpr kind_plan STAGE2_ENEMIES[] = {
    {&plant_mk2::ROW,
     placing::ALL_OFF_FIRST,
     7,
     {{0, 850, 591}, {1, 1320, 578}, {2, 2826, 449}, {3, 3694, 548}, {4, 4490, 342}, {5, 4228, 316}, {6, 4760, 342}}},
    {&volture::ROW, placing::SET_THEN_ON, 1, {{0, 2240, 568}}},
    {&red_vexmire::ROW, placing::ALL_OFF_FIRST, 2, {{0, 500, 591}, {1, 2600, 449}}},
    {&red_vexmire_king::ROW, placing::SET_THEN_ON, 1, {{0, 5220, 520}}},
    alike(&bat::ROW, 8, 0, 6000),
    CAVE_GIANTS,
    {&clam::ROW,
     placing::SET_THEN_ON,
     8,
     {{0, 3898, 578, 0},
      {1, 4152, 500, 1},
      {2, 4160, 548, 1},
      {3, 4172, 387, 0},
      {4, 4120, 226, 1},
      {5, 4684, 300, 1},
      {6, 4712, 500, 1},
      {7, 4862, 566, 0}}},
};

// The steps of a column are 48 apart in y: slots 12, 13 and 14 stand at x 2000 with y 575, 527 and
// 479. Slots 27 to 29 form a row instead, at y 481 and 48 apart in x.
const platform_spot STAGE2_PLATFORMS[] = {
    chest(0, 740, 591, 0, -42),
    chest(1, 1100, 591, 80, -48),
    chest(2, 1728, 195, -99, -36),
    chest(3, 2990, 195, -99, -36),
    chest(4, 3248, 579, 80, -36),
    chest(5, 4000, 334, -60, -36),
    chest(6, 4576, 342, 150, -36),
    // Five columns of three steps: the lower two of each column, then its top.
    platform(12, 2000, 575, 25, 25, 0),
    platform(13, 2000, 527, 25, 25, 0),
    platform(14, 2000, 479, 26, 26, 0),
    platform(15, 2672, 575, 25, 25, 0),
    platform(16, 2672, 527, 25, 25, 0),
    platform(17, 2672, 479, 26, 26, 0),
    platform(18, 1621, 321, 25, 25, 0),
    platform(19, 1621, 273, 25, 25, 0),
    platform(20, 1621, 225, 26, 26, 0),
    platform(21, 2224, 321, 25, 25, 0),
    platform(22, 2224, 273, 25, 25, 0),
    platform(23, 2224, 225, 26, 26, 0),
    platform(24, 2480, 321, 25, 25, 0),
    platform(25, 2480, 273, 25, 25, 0),
    platform(26, 2480, 225, 26, 26, 0),
    platform(27, 1632, 481, 27, 27, 0),
    platform(28, 1680, 481, 28, 28, 0),
    platform(29, 1728, 481, 29, 29, 0),
};

const platform_spot STAGE2_PARKED[] = {chest(7, 0, 0, 0, 0), chest(8, 0, 0, 0, 0), chest(9, 0, 0, 0, 0),
                                       chest(10, 0, 0, 0, 0), chest(11, 0, 0, 0, 0)};

// WATER_0 gives no waterLen or alpha, so both are KEEP, while WATER_1 sets them to 12 and 200.
const effect_spot STAGE2_EFFECTS[] = {
    waterSpot(WATER_0, 0, 647, 6, 50),
    waterSpot(WATER_1, 3265, 637, 6, 8, 12, 200),
    effectSpot(RAIN_0, 3100, 516),
    effectSpot(RAIN_1, 3050, 516),
};

// Stages 3 and 4: the ice fortress and the demon castle share their enemies and effects,
// but for the giants' stretches.
constexpr kind_plan ICE_PLANTS = {
    &plant_mk2::ROW, placing::ALL_OFF_FIRST, 4, {{0, 850, 591}, {1, 2850, 591}, {2, 4715, 290}, {3, 5021, 394}}};
constexpr kind_plan ICE_VOLTURE = {&volture::ROW, placing::SET_THEN_ON, 1, {{0, 2240, 568}}};
constexpr kind_plan ICE_VEXMIRES = {&red_vexmire::ROW, placing::ALL_OFF_FIRST, 2, {{0, 500, 591}, {1, 2600, 449}}};
constexpr kind_plan ICE_KING = {&red_vexmire_king::ROW, placing::SET_THEN_ON, 1, {{0, 6050, 600}}};
constexpr kind_plan ICE_BATS = alike(&bat::ROW, 8, 0, 6000);

// The rows are copied by value from the shared constants, so an edit to one of those changes
// stages 3 and 4 together. To change one stage alone, give it a row of its own, as the giants
// have.
constexpr kind_plan STAGE3_ENEMIES[] = {ICE_PLANTS, ICE_VOLTURE, ICE_VEXMIRES, ICE_KING, ICE_BATS, FORTRESS_GIANTS};
constexpr kind_plan STAGE4_ENEMIES[] = {ICE_PLANTS, ICE_VOLTURE, ICE_VEXMIRES, ICE_KING, ICE_BATS, CASTLE_GIANTS};

const platform_spot STAGE3_PLATFORMS[] = {
    chest(0, 30, 598, 130, 0),
    chest(1, 846, 592, 100, 0),
    chest(2, 1230, 592, -80, 0),
    chest(3, 1336, 610, -90, -82),
    chest(4, 2680, 571, 140, -99),
    chest(5, 3940, 515, -90, -66),
    platform(12, 538, 642, 32, 37, 1, true),
    platform(13, 638, 642, 32, 37, 1, true),
};

// Stage 4 gives these slots the same values but leaves them off.
const platform_spot STAGE3_STEPS_AND_LIFTS[] = {
    platform(14, 895, 614, 5, 5, 0),         platform(15, 943, 614, 5, 5, 0),
    platform(16, 991, 614, 5, 5, 0),         platform(17, 1039, 614, 5, 5, 0),
    lift(18, 1770, 600, 5, 500, 640),        lift(19, 2416, 600, 5, 500, 640),
    lift(20, 2518, 450, 5, 500, 640),        lift(21, 2800, 480, 5, 500, 640),
    lift(22, 2848, 480, 5, 500, 640),        lift(23, 3800, 480, 38, 400, 640, true),
    lift(24, 4600, 480, 38, 350, 560, true), lift(25, 4643, 480, 38, 350, 560, true),
    lift(26, 5368, 480, 38, 300, 580, true), lift(27, 5411, 480, 38, 300, 580, true),
    platform(28, 4552, 290, 39, 39, 0),
};

const platform_spot STAGE4_PLATFORMS[] = {
    chest(0, 252, 222, 0, 0),
    platform(12, 200, 226, 40, 40, 0),
    platform(13, 866, 226, 40, 40, 0),
};

// With chest 0 above, these cover the twelve chest slots. They are parked 40 apart at y 1222:
// chests 1 to 9 from x 140 to 460, chests 10 and 11 at x 20 and 60.
const platform_spot STAGE4_PARKED[] = {
    chest(1, 140, 1222, 0, 0), chest(2, 180, 1222, 0, 0), chest(3, 220, 1222, 0, 0), chest(4, 260, 1222, 0, 0),
    chest(5, 300, 1222, 0, 0), chest(6, 340, 1222, 0, 0), chest(7, 380, 1222, 0, 0), chest(8, 420, 1222, 0, 0),
    chest(9, 460, 1222, 0, 0), chest(10, 20, 1222, 0, 0), chest(11, 60, 1222, 0, 0),
};

const effect_spot STAGE3_EFFECTS[] = {
    waterSpot(WATER_0, 590, 651, 6, 50, 5, 200),
    waterSpot(WATER_1, 1800, 651, 6, 50, 9, 200),
    effectSpot(SNOW_0, 3200, 516),
    effectSpot(SNOW_1, 3250, 516),
};

// Takes the array by reference, so N is its true length and follows the table when rows are added;
// a pointer would not compile here.
template <class T, int N>
constexpr int count(const T (&)[N]) {
  return N;
}

// The group keeps a pointer to the table, not a copy, so the table must outlive it, as the
// namespace-scope ones here do.
template <int N>
constexpr platform_group on(const platform_spot (&spots)[N]) {
  return {spots, N, true};
}

// The flag belongs to the group and not to the table, which lets STAGE3_STEPS_AND_LIFTS be on in
// stage 3 and off in stage 4.
template <int N>
constexpr platform_group parked(const platform_spot (&spots)[N]) {
  return {spots, N, false};
}

// Every row of a stage's enemies names a kind of the kind list: a kind taken out of the list
// would otherwise be skipped by the placement without a word.
template <int N>
constexpr bool namesListedKinds(const kind_plan (&plans)[N]) {
  // Used at compile time by the static_assert below, which is why the enemy tables are constexpr
  // while the platform and effect tables are plain const.
  for (const kind_plan& plan : plans)
    if (!rowOfAListedKind(plan.kind)) return false;
  return true;
}
// The tables are named one by one, so a new stage's enemy table has to be added here to be
// checked.
static_assert(namesListedKinds(STAGE0_ENEMIES) && namesListedKinds(STAGE1_ENEMIES) &&
                  namesListedKinds(STAGE2_ENEMIES) && namesListedKinds(STAGE3_ENEMIES) &&
                  namesListedKinds(STAGE4_ENEMIES),
              "a stage row names a kind that is not in the kind list (enemies/kinds.h)");

}  // namespace

// Indexed by stage number, so the entries must stand in stage order. A stage with fewer than three
// platform groups leaves the rest as {null, 0, false}, whose count of 0 gives a loop nothing to
// do; stage 4 fills all three. Stages 3 and 4 point at the same effects table, so a change there
// shows in both.
const stage_plan STAGE_PLANS[STAGES] = {
    {STAGE0_ENEMIES, count(STAGE0_ENEMIES), {on(STAGE0_PLATFORMS)}, STAGE0_EFFECTS, count(STAGE0_EFFECTS)},
    {STAGE1_ENEMIES,
     count(STAGE1_ENEMIES),
     {on(STAGE1_PLATFORMS), parked(STAGE1_PARKED)},
     STAGE1_EFFECTS,
     count(STAGE1_EFFECTS)},
    {STAGE2_ENEMIES,
     count(STAGE2_ENEMIES),
     {on(STAGE2_PLATFORMS), parked(STAGE2_PARKED)},
     STAGE2_EFFECTS,
     count(STAGE2_EFFECTS)},
    {STAGE3_ENEMIES,
     count(STAGE3_ENEMIES),
     {on(STAGE3_PLATFORMS), on(STAGE3_STEPS_AND_LIFTS)},
     STAGE3_EFFECTS,
     count(STAGE3_EFFECTS)},
    {STAGE4_ENEMIES,
     count(STAGE4_ENEMIES),
     {on(STAGE4_PLATFORMS), parked(STAGE4_PARKED), parked(STAGE3_STEPS_AND_LIFTS)},
     STAGE3_EFFECTS,
     count(STAGE3_EFFECTS)},
};
