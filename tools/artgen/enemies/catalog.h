// Frame usage of the eighteen enemy sheets: which frames the game shows and what each shows.
// Frames no entry names stay magenta. A bullet draws a lent frame with the bullet's anchor at
// (23, 12) and tests it with the unmirrored mask, so Bullet frames are drawn mirror-symmetric
// around the frame's middle and centred on row 12.
#pragma once
#include "../catalog/usage.h"

namespace artcat {

// Both blades are cut off below row 44 (EDGE in blade.cpp). As Ground frames they need that row to
// equal feetRow(), so EDGE and the sheet's draw offset have to change together.
inline constexpr FrameUse kBladeUses[] = {
    {0, 1, Use::Ground, "blade on its chain, edge down (two looks), resting on the floor"},
};
inline constexpr SheetInfo kBladeSheet = sheet(sheets::BLADE, kBladeUses);

// Sinking starts on 8 and then runs from 7 down to 1, so the rise has to read well in both
// directions and frame 7 has to join smoothly to 8.
inline constexpr FrameUse kZombieUses[] = {
    {0, 0, Use::Ground, "ground cracking before a rise"},
    {1, 7, Use::Ground, "rising out of the earth; played backwards when sinking"},
    {8, 13, Use::Ground, "walk cycle; 8 also while falling and when sinking starts"},
    {14, 20, Use::Ground, "death: falls apart and rots into the ground"},
};
inline constexpr SheetInfo kZombieSheet = sheet(sheets::ZOMBIE, kZombieUses);

// Each overlay is its body frame plus 25: frame 0 takes 25, walk frame 8 takes 33 and the last
// death frame 16 takes 41. Adding or moving a body frame shifts its overlay too.
inline constexpr FrameUse kSkeletonUses[] = {
    {0, 0, Use::Ground, "grave earth cracking before a rise"},
    {1, 7, Use::Ground, "rising out of the earth; 7 also while falling and when sinking"},
    {8, 9, Use::Ground, "walk cycle"},
    {10, 16, Use::Ground, "death: the bones come apart"},
    {25, 41, Use::Overlay, "drawn over frames 0 to 16, 15 px behind and 8 px lower: dust, earth, bones"},
};
inline constexpr SheetInfo kSkeletonSheet = sheet(sheets::SKELETON, kSkeletonUses);

// The death is Impact, not Ground, because the bird bursts in the air, so the feet row rule does
// not apply to it.
inline constexpr FrameUse kVoltureUses[] = {
    {1, 2, Use::Pose, "wings up, wings down (1 also perched before take-off)"},
    {19, 19, Use::Pose, "recoil after a strike"},
    {20, 35, Use::Impact, "death: bursts into feathers; 35 stays in the air"},
};
inline constexpr SheetInfo kVoltureSheet = sheet(sheets::VOLTURE, kVoltureUses);

// Only the sleeping frame is tied to the ground, and demons.cpp clips it there. Since 13 stays on
// screen it must not be blank: drawDemon puts a burst in it if breaking the body apart leaves
// nothing.
inline constexpr FrameUse kRedVexmireUses[] = {
    {0, 0, Use::Ground, "asleep, crouched, wings folded"},
    {1, 4, Use::Pose, "wing beat"},
    {5, 5, Use::Pose, "stunned by a strike"},
    {6, 13, Use::Impact, "death: burns apart; 13 stays"},
};
inline constexpr SheetInfo kRedVexmireSheet = sheet(sheets::RED_VEXMIRE, kRedVexmireUses);
// The king shares the smaller demon's table because drawDemon fills the same frame numbers for
// both. Changing a range changes both sheets; size, path and draw offset remain separate.
inline constexpr SheetInfo kRedVexmireKingSheet = sheet(sheets::RED_VEXMIRE_KING, kRedVexmireUses);

// Frame 0 holds what is left after the death at 5 to 10, so the last death frame should lead into
// it although their numbers are far apart.
inline constexpr FrameUse kPlantUses[] = {
    {0, 0, Use::Ground, "remains: a withered stump"},
    {1, 4, Use::Ground, "idle sway"},
    {5, 10, Use::Ground, "death: wilts and crumbles"},
    {25, 26, Use::Ground, "opens its pod and spits"},
    {50, 53, Use::Bullet, "spinning seed"},
};
inline constexpr SheetInfo kPlantSheet = sheet(sheets::PLANT, kPlantUses);

inline constexpr FrameUse kGhostUses[] = {
    {0, 0, Use::Pose, "faint, not yet appeared"}, {1, 2, Use::Pose, "drifting"},
    {3, 8, Use::Pose, "gathering itself"},        {9, 10, Use::Pose, "rushing at the hero"},
    {11, 14, Use::Impact, "death: dissolves"},
};
inline constexpr SheetInfo kGhostSheet = sheet(sheets::GHOST, kGhostUses);

// Frame 3 serves both the wing beat and the killing strike, so a change made for one shows in the
// other.
inline constexpr FrameUse kBatUses[] = {
    {0, 0, Use::Pose, "hanging, wings wrapped"},
    {1, 3, Use::Pose, "wing beat; 3 also the moment of the killing strike"},
    {4, 11, Use::Impact, "death: bursts apart"},
};
inline constexpr SheetInfo kBatSheet = sheet(sheets::BAT, kBatUses);

// Numbered like the plant, with remains at 0, the attack at 25 and the bullet at 50, but the
// stunned frame at 5 moves the death up by one, to 6 to 11.
inline constexpr FrameUse kGiantUses[] = {
    {0, 0, Use::Ground, "remains: armour and bones on the ground"},
    {1, 4, Use::Ground, "walk cycle"},
    {5, 5, Use::Ground, "stunned by a strike"},
    {6, 11, Use::Ground, "death: collapses"},
    {25, 26, Use::Ground, "winds up and throws"},
    {50, 53, Use::Bullet, "tumbling rock"},
};
inline constexpr SheetInfo kGiantSheet = sheet(sheets::GIANT, kGiantUses);

// Effect rather than Ground, so the fire is not held to the feet row.
inline constexpr FrameUse kFirewallUses[] = {
    {0, 0, Use::Effect, "column of fire igniting"},
    {1, 4, Use::Effect, "column of fire, flames licking"},
};
inline constexpr SheetInfo kFirewallSheet = sheet(sheets::FIREWALL, kFirewallUses);

inline constexpr FrameUse kInsectUses[] = {
    {0, 0, Use::Pose, "resting, wings folded"},
    {1, 4, Use::Pose, "wing beat; 4 also the moment of the killing strike"},
    {5, 11, Use::Impact, "death: bursts apart"},
};
inline constexpr SheetInfo kInsectSheet = sheet(sheets::INSECT, kInsectUses);

// The fireball begins at 36, not at 50 as for the plant, giant and clam, so bullet frames cannot
// be found by a fixed number; look for Use::Bullet instead.
inline constexpr FrameUse kFireGrizzlyUses[] = {
    {0, 0, Use::Ground, "remains: a charred carcass"},
    {1, 4, Use::Ground, "walk cycle"},
    {5, 5, Use::Ground, "stunned by a strike"},
    {6, 7, Use::Ground, "rears up and breathes fire"},
    {8, 14, Use::Ground, "death: collapses and smoulders"},
    {36, 39, Use::Bullet, "fireball"},
};
inline constexpr SheetInfo kFireGrizzlySheet = sheet(sheets::FIRE_GRIZZLY, kFireGrizzlyUses);

inline constexpr FrameUse kClamUses[] = {
    {0, 0, Use::Ground, "remains: an empty broken shell"},
    {1, 4, Use::Ground, "idle: breathing, shell ajar"},
    {5, 10, Use::Ground, "death: the shell cracks and crumbles"},
    {25, 26, Use::Ground, "opens wide and spits"},
    {50, 52, Use::Bullet, "water bubble"},
};
inline constexpr SheetInfo kClamSheet = sheet(sheets::CLAM, kClamUses);

// Frames 0 and 18 are unnamed, and drawTurtle leaves them alone. A shot plays 15, 16, 17, so the
// last walk frame must lead into the raised head of 16.
inline constexpr FrameUse kTurtleUses[] = {
    {1, 4, Use::Ground, "spinning shell"},
    {5, 5, Use::Ground, "shell at rest"},
    {6, 7, Use::Ground, "half out of the shell"},
    {8, 15, Use::Ground, "walk cycle; 15 also the first shooting frame"},
    {16, 17, Use::Ground, "shooting from the mouth"},
    {19, 24, Use::Ground, "death: the shell cracks apart"},
    {38, 40, Use::Bullet, "spat stone"},
};
inline constexpr SheetInfo kTurtleSheet = sheet(sheets::TURTLE, kTurtleUses);

// The little devil is drawn 11 to 31 pixels left of its anchor (its draw offset is wider
// than its frame); it only flies.
inline constexpr FrameUse kLittleDevilUses[] = {
    {0, 0, Use::Pose, "rising, wings closed"},          {1, 3, Use::Pose, "darting"},
    {4, 6, Use::Pose, "hovering and rising"},           {10, 12, Use::Impact, "death: pops into smoke"},
    {38, 40, Use::Bullet, "spark (lent, never fired)"},
};
// The frame is 20 pixels wide and lies 31 to 11 pixels left of the anchor, which puts dx at 31.
inline constexpr SheetInfo kLittleDevilSheet = sheet(sheets::LITTLE_DEVIL, kLittleDevilUses);

// Only four frames are named, and they start at 5; 0 to 4 stay magenta.
inline constexpr FrameUse kBigCrabUses[] = {
    {5, 8, Use::Ground, "snapping its claws"},
};
inline constexpr SheetInfo kBigCrabSheet = sheet(sheets::BIG_CRAB, kBigCrabUses);

// The recoil at 9 doubles as the start of the death, so it must lead into 10 as well as stand
// alone. The stones are never fired but still count as Bullet frames, with the same symmetry and
// centring.
inline constexpr FrameUse kPorkUses[] = {
    {1, 4, Use::Ground, "walk cycle; 2 also standing still"},
    {9, 9, Use::Ground, "recoil after a strike; first death frame"},
    {10, 15, Use::Ground, "death: falls over and breaks apart"},
    {38, 40, Use::Bullet, "spat stone (lent, never fired)"},
};
inline constexpr SheetInfo kPorkSheet = sheet(sheets::PORK, kPorkUses);

// Holds pointers to the sheets above, in the order they are declared. A new sheet has to be added
// by hand, or code that walks this list will pass it over.
inline constexpr const SheetInfo* kEnemySheets[] = {
    &kBladeSheet,       &kZombieSheet, &kSkeletonSheet, &kVoltureSheet,     &kRedVexmireSheet, &kRedVexmireKingSheet,
    &kPlantSheet,       &kGhostSheet,  &kBatSheet,      &kGiantSheet,       &kFirewallSheet,   &kInsectSheet,
    &kFireGrizzlySheet, &kClamSheet,   &kTurtleSheet,   &kLittleDevilSheet, &kBigCrabSheet,    &kPorkSheet,
};

}  // namespace artcat
