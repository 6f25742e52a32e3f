// The row of constants that every enemy kind holds as `ROW`: what the roster, the passes,
// the stage tables and the stage checker read of the kind. Nothing here needs Allegro.
#pragma once
#include "core/base/data_files.h"
#include "core/base/sheets.h"

// How a pair of masks is compared: every `step`-th pixel of the first, both masks trimmed by
// x and y pixels on each side.
struct mask_test {
  int step, x, y;
};

// What a weapon does that touches an active object of the kind.
enum class weapon_meets {
  STRIKE,              // a hittable object takes the strike
  STRIKE_UNLESS_HARD,  // a hittable or hard one: a hard one throws the weapon back, the other is struck
  ARMOUR,              // a hittable or hard one throws the weapon back, unharmed
  STOP,                // every active one throws the weapon back, whatever its flags
};

// How the collision passes meet the kind; most kinds keep the defaults.
struct contact_rules {
  weapon_meets weapon = weapon_meets::STRIKE;
  mask_test weaponTest = {4, 0, 0};
  // A strike on it shows the spark of the weapon or of the magic's part; the undead fall
  // without one.
  bool sparks = true;
  bool magicPasses = false;  // the magic passes through it, striking nothing
  mask_test magicTest = {7, 12, 5};
  bool hurtsWhileActive = false;  // touching an active object hurts, whatever its flags
  mask_test touchTest = {7, 12, 5};
  bool shotsHurt = true;  // its bullets are tried on the hero; the shield meets every kind's
};

// Where the stage checker wants ground under the spots of a kind.
enum class ground_under {
  NOTHING,       // it needs none
  START,         // its start spot stands on ground
  LOWEST_POINT,  // the lowest point of its drop, the spot's value a (the blade)
};

// How the stage checker makes sure that a placed object can be met.
enum class seen_from {
  NOT_CHECKED,  // it comes to the hero wherever he is
  WAITING,      // visible from the hero's way where it waits
  FLYING_LEFT,  // visible along the line it flies, from its start to x 0
};

// How a kind that walks a stretch (the spot's values a to b) keeps its height.
enum class stretch_walk {
  NONE,               // it walks no stretch
  ON_GROUND,          // steps up and down the ground near its height
  HIGHEST,            // keeps to the highest surface of each column
  PROTOTYPE_HIGHEST,  // object 0 keeps to the highest surface, the others to their start height
};

// What the passes, the stage tables and the stage checker read of an enemy kind: each kind
// holds one such row, `ROW`; the stage tables name a kind by it.
struct roster_row {
  const char* name;         // as the stage checker reports it
  const sheet_file& sheet;  // the kind's sheet (core/base/sheets.h); object 0 loads it
  int count;                // objects of the kind, all sharing object 0's frames and sounds
  // The effect (core/base/data_files.h) of each sound slot, from slot 0; the kind's sound slot
  // constants index these.
  const char* sounds[3];
  bool followsHero;  // watches where the hero stands: aims at him, chases him or comes beside him
  bool needsMap;     // asks the stage's main layer for ground and walls
  // Meets the platforms in the update pass, each object right after its move (the little
  // devil asks the map only for the ground it rises from, so it does not).
  bool walksOnGround;
  bool carriesVases;  // offered the free vases in the vase pass: the kind has `attachVase`
  contact_rules contact = {};
  ground_under ground = ground_under::NOTHING;
  seen_from seen = seen_from::NOT_CHECKED;
  stretch_walk stretch = stretch_walk::NONE;
  // It rises at random places from x 0 to this, on the highest ground; 0: at its spots.
  int risesUpTo = 0;
};
