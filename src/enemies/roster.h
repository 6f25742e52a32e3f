// The enemies of the roster and the orders in which the passes visit their kinds. Each kind
// has one global array of its row's count, filled once at start-up (initObjects) and never
// changed; every pass runs over exactly these. What a pass does with a kind it reads from
// the kind's row (`K::ROW`); only the orders below are kept here, one list each.
#pragma once
#include <type_traits>

#include "enemies/bat.h"
#include "enemies/big_crab.h"
#include "enemies/blade.h"
#include "enemies/clam.h"
#include "enemies/fire_grizzly.h"
#include "enemies/firewall.h"
#include "enemies/ghost.h"
#include "enemies/giant.h"
#include "enemies/insect.h"
#include "enemies/little_devil.h"
#include "enemies/plant_mk2.h"
#include "enemies/pork.h"
#include "enemies/red_vexmire.h"
#include "enemies/red_vexmire_king.h"
#include "enemies/skeleton.h"
#include "enemies/turtle.h"
#include "enemies/volture.h"
#include "enemies/zombie.h"

// Every object of kind K, slot 0 the prototype.
template <class K>
inline K* ENEMIES[K::ROW.count] = {};

// An order of the kinds that a pass keeps.
template <class... K>
struct kind_order {
  // Calls f with each kind's array in this order.
  template <class F>
  static void forEach(F&& f) {
    (f(ENEMIES<K>), ...);
  }
  // The same until f answers true; true when it did.
  template <class F>
  static bool any(F&& f) {
    return (f(ENEMIES<K>) || ...);
  }
};

// The update pass: the random draws of the kinds' moves follow this order. The stage
// placement (whose resets draw in it too), the vase pass, the sounds, the state hash and
// everything else that treats every kind alike go by it as well.
using update_order = kind_order<zombie, skeleton, volture, blade, red_vexmire, red_vexmire_king, plant_mk2, ghost, bat,
                                giant, firewall, insect, fire_grizzly, clam, turtle, little_devil, big_crab, pork>;
// Drawing: each kind is drawn over the ones before it, and moves its bullets as it is drawn.
using draw_order = kind_order<blade, zombie, skeleton, volture, red_vexmire, red_vexmire_king, plant_mk2, ghost, bat,
                              giant, firewall, insect, fire_grizzly, clam, turtle, little_devil, big_crab, pork>;
// The collision passes: a weapon, the magic or a bullet meets the first kind of this order
// that it touches.
using strike_order = kind_order<skeleton, zombie, blade, volture, red_vexmire, red_vexmire_king, plant_mk2, ghost, bat,
                                giant, firewall, insect, fire_grizzly, clam, turtle, little_devil, big_crab, pork>;
// Start-up: the constructors draw random numbers (timer ticks, start places) in this order.
using build_order = kind_order<blade, skeleton, zombie, volture, red_vexmire, red_vexmire_king, plant_mk2, ghost, bat,
                               giant, firewall, insect, fire_grizzly, clam, turtle, little_devil, big_crab, pork>;

// Calls `visit` with each kind's array in the update order, for the code that treats every
// enemy alike.
template <class Visit>
void forEveryEnemyKind(Visit&& visit) {
  update_order::forEach(visit);
}

// The enemies' part of the sprite layer, every kind in drawing order, each over its slots
// from 0 upward, with the front layer's scroll: placed before anything is drawn, drawn, and
// their bullets moved on after the drawing.
void placeEnemiesOnScreen(int scrollX, int scrollY);
void drawEnemies(int scrollX, int scrollY);
void moveEnemyBullets();

namespace kind_orders {
template <class T, class... K>
constexpr int occurrences = (int(std::is_same_v<T, K>) + ... + 0);

// Both orders hold the same kinds, each once.
template <class A, class B>
struct same_kinds;
template <class... A, class... B>
struct same_kinds<kind_order<A...>, kind_order<B...>> {
  static constexpr bool value =
      sizeof...(A) == sizeof...(B) && ((occurrences<A, A...> == 1) && ...) && ((occurrences<A, B...> == 1) && ...);
};

static_assert(same_kinds<update_order, draw_order>::value, "every kind is drawn, once");
static_assert(same_kinds<update_order, strike_order>::value, "every kind meets the collision passes, once");
static_assert(same_kinds<update_order, build_order>::value, "every kind is built, once");
}  // namespace kind_orders
