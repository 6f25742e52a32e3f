// The enemy kinds, written once: every kind the game has, in the order of the update pass.
// The passes' other orders are this list with a few kinds led to the front
// (enemies/roster.h); a stage row or an art entry must name a kind of it, and each kind
// must give its own update methods, or the build stops.
#pragma once
#include <type_traits>

class zombie;
class skeleton;
class volture;
class blade;
class red_vexmire;
class red_vexmire_king;
class plant_mk2;
class ghost;
class bat;
class giant;
class firewall;
class insect;
class fire_grizzly;
class clam;
class turtle;
class little_devil;
class big_crab;
class pork;

template <class... K>
struct kind_list {};

using enemy_kinds = kind_list<zombie, skeleton, volture, blade, red_vexmire, red_vexmire_king, plant_mk2, ghost, bat,
                              giant, firewall, insect, fire_grizzly, clam, turtle, little_devil, big_crab, pork>;

namespace kind_lists {
template <class T, class List>
struct holds;
template <class T, class... K>
struct holds<T, kind_list<K...>> : std::bool_constant<(std::is_same_v<T, K> || ...)> {};

// The kinds of a list without those of `Out`, in the list's order.
template <class List, class Out, class Kept = kind_list<>>
struct without;
template <class Out, class... Kept>
struct without<kind_list<>, Out, kind_list<Kept...>> {
  using type = kind_list<Kept...>;
};
template <class First, class... Rest, class Out, class... Kept>
struct without<kind_list<First, Rest...>, Out, kind_list<Kept...>> {
  using type = typename without<kind_list<Rest...>, Out,
                                std::conditional_t<holds<First, Out>::value, kind_list<Kept...>,
                                                   kind_list<Kept..., First>>>::type;
};

template <class A, class B>
struct joined;
template <class... A, class... B>
struct joined<kind_list<A...>, kind_list<B...>> {
  using type = kind_list<A..., B...>;
};
}  // namespace kind_lists

// Whether K is one of the game's enemy kinds.
template <class K>
constexpr bool listed_kind = kind_lists::holds<K, enemy_kinds>::value;

// The list with `Lead` first, in that order, and then every other kind in the list's order.
template <class... Lead>
struct led_by {
  static_assert((listed_kind<Lead> && ...), "a kind led to the front of an order is not in the kind list");
  using type = typename kind_lists::joined<kind_list<Lead...>,
                                           typename kind_lists::without<enemy_kinds, kind_list<Lead...>>::type>::type;
};
