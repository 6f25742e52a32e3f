// The enemies of the roster and the orders in which the passes visit their kinds. Each kind
// of the kind list (enemies/kinds.h) has one global array of its row's count, filled once at
// start-up (initObjects) and never changed; every pass runs over exactly these. What a pass
// does with a kind it reads from the kind's row (`K::ROW`); the orders below are the list
// with the kinds each pass puts first.
#pragma once
#include <string_view>
#include <type_traits>

#include "enemies/kinds.h"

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

// What the passes need of a kind: its row, and update methods of its own (or of its shared
// machine): a misspelt one would leave the component's quiet default running unnoticed.
template <class K>
concept enemy_kind_class = std::is_base_of_v<enemy, K> && std::is_same_v<decltype(K::ROW), const roster_row> &&
                           !std::is_same_v<decltype(&K::resetObj), decltype(&enemy::resetObj)> &&
                           !std::is_same_v<decltype(&K::animSprite), decltype(&enemy::animSprite)> &&
                           requires(K& e, const K& shown, int x, int y) {
                             e.timeSprite();
                             e.platformSprite();
                             e.place(x, y);
                             shown.drawSprite(x, y);
                             e.moveBullets();
                           };

// The check of one kind, so that the compiler names the kind that fails it.
template <class K>
struct checked_kind {
  static_assert(enemy_kind_class<K>,
                "an enemy kind lacks its ROW or an update method of its own (resetObj, animSprite): a misspelt "
                "one would leave the component's quiet default running");
  static constexpr bool value = true;
};

// Every object of kind K, slot 0 the prototype.
template <class K>
inline K* ENEMIES[K::ROW.count] = {};

// An order of the kinds that a pass keeps.
template <class List>
struct kind_order;
template <class... K>
struct kind_order<kind_list<K...>> {
  static_assert((checked_kind<K>::value && ...));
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

// The update pass goes by the kind list itself: the random draws of the kinds' moves follow
// it. The stage placement (whose resets draw in it too), the vase pass, the sounds, the
// state hash and everything else that treats every kind alike go by it as well.
using update_order = kind_order<enemy_kinds>;
// Drawing: each kind is drawn over the ones before it; the blade first, under every other.
using draw_order = kind_order<led_by<blade>::type>;
// The collision passes: a weapon, the magic or a bullet meets the first kind of this order
// that it touches.
using strike_order = kind_order<led_by<skeleton, zombie, blade, volture>::type>;
// Start-up: the constructors draw random numbers (timer ticks, start places) in this order.
using build_order = kind_order<led_by<blade, skeleton, zombie, volture>::type>;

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

// A stage row names a kind by its row: the row of one of the listed kinds. (Rows are told
// apart by their kinds' names: the addresses of two objects are not compared at compile
// time in every build.)
template <class... K>
constexpr bool rowOfAListedKind(const roster_row* row, kind_list<K...>) {
  return ((std::string_view(row->name) == K::ROW.name) || ...);
}
constexpr bool rowOfAListedKind(const roster_row* row) { return rowOfAListedKind(row, enemy_kinds{}); }
