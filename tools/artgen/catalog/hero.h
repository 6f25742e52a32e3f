// Frame usage of the hero's sheets: the body, his weapons, his magic, the head-up display and
// the bonus items. Indices follow the game's frame numbers (row x columns + column).
#pragma once
#include "usage.h"

namespace artcat {

// Body blocks of 25: steel armour 0-24, no armour 25-49, gold armour 50-74, dying 75-99 (only
// 95-99 are body frames there). Pose 22 is never shown, so 22, 47 and 72 stay empty.
#define ARTCAT_BODY_BLOCK(base, dress)                                                                          \
  {base + 0, base + 0, Use::Ground, dress " standing"}, {base + 1, base + 6, Use::Ground, dress " walk cycle"}, \
      {base + 7, base + 7, Use::Ground, dress " crouching"},                                                    \
      {base + 8, base + 8, Use::Pose, dress " jumping while moving"},                                           \
      {base + 9, base + 9, Use::Pose, dress " jumping from standing"},                                          \
      {base + 10, base + 11, Use::Ground, dress " throwing, standing"},                                         \
      {base + 12, base + 13, Use::Ground, dress " throwing, crouching"},                                        \
      {base + 14, base + 15, Use::Ground, dress " throwing upward"},                                            \
      {base + 16, base + 17, Use::Pose, dress " throwing downward in the air"},                                 \
      {base + 18, base + 21, Use::Pose, dress " climbing cycle"},                                               \
      {base + 23, base + 23, Use::Pose, dress " climbing down from a ladder top"}, {                            \
    base + 24, base + 24, Use::Pose, dress " knocked back"                                                      \
  }

// The macro adds each pose number to its base, so crouching (pose 7) is frame 7 in steel, 32
// without armour and 57 in gold. Later entries follow the same sum: transformation poses 41 to 43
// on the gold base 50 give 91 to 93, and a held shield is 125 plus the pose, so pose 7 gives 132
// and pose 24 gives 149. Pose 22 would land on 147, which is why the shield range is split there.
// Moving one pose means moving its partners in all these runs.
inline constexpr FrameUse kPlayerUses[] = {
    ARTCAT_BODY_BLOCK(0, "steel"),
    ARTCAT_BODY_BLOCK(25, "bare"),
    ARTCAT_BODY_BLOCK(50, "gold"),
    {75, 80, Use::Overlay, "gold armour pieces flying off"},
    {81, 86, Use::Overlay, "steel armour pieces flying off"},
    {87, 90, Use::Overlay, "gold sparkle"},
    {91, 92, Use::Ground, "gold transformation (pose 41, 42; 92 also the sparkle)"},
    {93, 93, Use::Ground, "gold transformation end and magic cast (pose 43)"},
    {94, 94, Use::Overlay, "shield piece flying off"},
    {95, 95, Use::Ground, "dead: a heap of bones"},
    {96, 98, Use::Pose, "dying, collapsing"},
    {99, 99, Use::Pose, "dying, knocked back"},
    {101, 108, Use::Overlay, "gold cape behind the walking and jumping body"},
    {109, 109, Use::Overlay, "gold cape below the standing jump"},
    {119, 121, Use::Overlay, "magic gauge glow while charging"},
    {122, 124, Use::Overlay, "magic gauge glow when full"},
    {125, 146, Use::Overlay, "shield held in poses 0-21 (132 also transformation and cast)"},
    {148, 149, Use::Overlay, "shield held in poses 23-24"},
    {175, 175, Use::Overlay, "large flash at the end of the transformation (104x59)"},
};
#undef ARTCAT_BODY_BLOCK

// Geometry and draw offset come from sheets::PLAYER, so they are changed in core/sheets.h and not
// here. The SheetInfo keeps only a pointer to the table and its length; that pointer stays valid
// because the table is a namespace-scope constant, and the length is deduced from the array, so a
// new entry needs no count updated.
inline constexpr SheetInfo kPlayerSheet = sheet(sheets::PLAYER, kPlayerUses);

// Weapon frames. Frame 0 stays empty on purpose: the hidden bombs of a powered fire-bomb
// volley fly with it.
inline constexpr FrameUse kWeaponUses[] = {
    {1, 3, Use::Projectile, "lance: forward, up, down"},
    {4, 6, Use::Projectile, "dagger: forward, up, down"},
    {7, 14, Use::Projectile, "axe spinning"},
    {15, 17, Use::Projectile, "sword swing forward"},
    {18, 19, Use::Projectile, "sword swing upward"},
    {20, 22, Use::Projectile, "fan star straight: forward, up, down"},
    {25, 27, Use::Impact, "hard impact"},
    {29, 31, Use::Projectile, "fan star angled: forward, up, down"},
    {32, 34, Use::Projectile, "powered dagger: forward, up, down"},
    {36, 39, Use::Projectile, "powered sword wave: forward, crouching, up, down"},
    {40, 42, Use::Projectile, "sword swing crouching"},
    {43, 44, Use::Projectile, "sword swing downward"},
    {45, 47, Use::Projectile, "powered lance: forward, up, down"},
    {50, 51, Use::Impact, "soft impact"},
    {54, 56, Use::Projectile, "powered fan star angled: forward, up, down"},
    {70, 72, Use::Projectile, "powered fan star straight: forward, up, down"},
    {75, 79, Use::Projectile, "fire bomb flying"},
    {80, 89, Use::Ground, "fire bomb burning"},
    {100, 101, Use::Projectile, "powered lead fire bomb flying (102 when thrown down)"},
    {102, 120, Use::Ground, "powered fire burning"},
};

// A frame shown in two roles still has one entry. Frame 102 is both a bomb thrown down and the
// start of the powered fire, and useOf(102) answers Ground, so its picture must reach the feet row
// even though it also flies. Most runs are ordered forward, up, down; the powered sword wave at 36
// to 39 puts crouching second, so the same offset means another direction there.
inline constexpr SheetInfo kWeaponSheet = sheet(sheets::WEAPON, kWeaponUses);

// The spiral's aura borrows a frame from each of two flame ring runs: 53 is catalogued as Overlay
// and 54 as Effect. Redrawing either one changes both spells. The ring itself has 15 frames for
// three upper directions and 10 for two lower ones, which averages five per direction.
inline constexpr FrameUse kMagicUses[] = {
    {1, 4, Use::Effect, "fire rain: falling fireball"},
    {5, 8, Use::Effect, "fire rain: burst and rolling wave"},
    {9, 9, Use::Overlay, "fire rain: aura on the hero, first frame"},
    {23, 23, Use::Overlay, "fire rain: aura on the hero"},
    {25, 27, Use::Impact, "hard impact"},
    {28, 29, Use::Impact, "soft impact"},
    {30, 44, Use::Effect, "flame ring: upper left, upper right, top"},
    {49, 53, Use::Overlay, "flame ring: aura on the hero (53 also the spiral aura)"},
    {54, 63, Use::Effect, "flame ring: lower left, lower right (54 also the spiral aura)"},
    {72, 74, Use::Effect, "spiral: lead spirits"},
    {75, 76, Use::Effect, "spiral: spirits"},
};

// useOf scans the entries in order and returns the first range that holds the frame. A number in a
// gap, such as 24 between the aura and the hard impact, yields nullptr, so callers have to test
// the result before reading it.
inline constexpr SheetInfo kMagicSheet = sheet(sheets::MAGIC, kMagicUses);

// The weapon icons come in three runs of six, plain at 6, powered at 39 and full gauge at 72, each
// starting 33 after the one before. Keep the runs equally long when a weapon is added. The two
// single gauge pieces are separate entries because frame 30 between them is unnamed.
inline constexpr FrameUse kOsdUses[] = {
    {1, 1, Use::Icon, "spare life"},
    {2, 2, Use::Icon, "weapon box glow, dim"},
    {3, 3, Use::Icon, "weapon box"},
    {4, 5, Use::Icon, "time display plate, left and right"},
    {6, 11, Use::Icon, "weapon icons"},
    {23, 27, Use::Icon, "empty gauge bar segments"},
    {29, 29, Use::Icon, "gauge fill piece"},
    {31, 31, Use::Icon, "gauge fill piece"},
    {35, 35, Use::Icon, "weapon box glow, bright"},
    {39, 44, Use::Icon, "powered weapon icons"},
    {54, 65, Use::Icon, "gauge fill pieces"},
    {66, 67, Use::Icon, "decorations beside the weapon box"},
    {72, 77, Use::Icon, "weapon icons with full gauge"},
};

// Each entry here is an Icon, so the rule that the lowest solid pixel sits on feetRow() concerns
// none of these frames.
inline constexpr SheetInfo kOsdSheet = sheet(sheets::OSD, kOsdUses);

// Treasures step by four: two frames of the object, then two of its value. The goblet at 33 thus
// has its value at 35. The values are Effect, which frees them from the feet row their objects
// stand on. The weapon items hold 12 frames at two per kind, so six kinds, the last pair being 60
// and 61.
inline constexpr FrameUse kBonusUses[] = {
    {1, 1, Use::Ground, "steel armour"},
    {2, 2, Use::Ground, "gold armour"},
    {3, 3, Use::Ground, "shield"},
    {4, 4, Use::Ground, "trap"},
    {5, 5, Use::Ground, "key"},
    {6, 6, Use::Ground, "power-up"},
    {7, 7, Use::Ground, "vase"},
    {8, 11, Use::Ground, "vase breaking"},
    {25, 26, Use::Ground, "treasure: coins"},
    {27, 28, Use::Effect, "treasure value 200"},
    {29, 30, Use::Ground, "treasure: money bag"},
    {31, 32, Use::Effect, "treasure value 500"},
    {33, 34, Use::Ground, "treasure: goblet"},
    {35, 36, Use::Effect, "treasure value 800"},
    {37, 38, Use::Ground, "treasure: crown"},
    {39, 40, Use::Effect, "treasure value 1100"},
    {41, 42, Use::Ground, "treasure: cursed ring"},
    {43, 44, Use::Effect, "treasure value nothing"},
    {50, 61, Use::Ground, "weapon items, two frames per kind"},
};

// Built at compile time like the other sheets, so sheets::BONUS has to remain a constant
// expression.
inline constexpr SheetInfo kBonusSheet = sheet(sheets::BONUS, kBonusUses);

}  // namespace artcat
