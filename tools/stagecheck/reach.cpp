#include "reach.h"

#include <cstdlib>
#include <deque>
#include <set>

#include "hero_sim.h"

namespace {

const int SETTLE_FRAMES = 400;

// Runs the first frame with `first`, then frames with `then` until the hero stands or
// dies; the standing state, if any.
bool act(const stage_world& w, const hero& from, const keys& first, const keys& then, hero& out) {
  hero_sim sim(w, from);
  sim.frame(first);
  for (int i = 0; i < SETTLE_FRAMES; ++i) {
    if (sim.state().dead) return false;
    // Keys set the speed in one frame and move him in the next, so a check at i 0 would find a
    // walking hero still at his old place.
    if (i > 0 && sim.state().atRest()) {
      out = sim.state();
      return true;
    }
    // Only a climb keeps its key held; a walk is thus a single step of 2 pixels.
    sim.frame(sim.state().climbing ? then : keys{});
  }
  return false;
}

std::vector<std::pair<keys, keys>> moves() {
  keys none, left, right, jump, up, down;
  left.left = right.right = jump.jump = up.up = down.down = true;
  keys jumpLeft = jump, jumpRight = jump;
  jumpLeft.left = jumpRight.right = true;
  return {{left, none}, {right, none}, {jump, none}, {jumpLeft, none}, {jumpRight, none}, {up, up}, {down, down}};
}

// The places from the first found back to `last` through each one's parent, start first.
std::vector<standing_place> wayTo(const std::vector<hero>& found, const std::vector<int>& parent, int last) {
  // The first place has parent -1, which ends the loop.
  std::vector<standing_place> way;
  for (int i = last; i >= 0; i = parent[i]) way.push_back({found[i].x, found[i].y});
  return {way.rbegin(), way.rend()};
}

}  // namespace

reach_result reachable(const stage_world& w, int x, int y, int goalX, std::vector<view>* route,
                       std::vector<standing_place>* way) {
  hero start;
  start.x = start.posX = x;
  start.y = start.posY = start.platY = y;
  hero_sim sim(w, start);
  sim.start();
  hero settled;
  if (!act(w, sim.state(), keys{}, keys{}, settled)) return {false, x, y};

  reach_result result{false, settled.x, settled.y};
  std::set<std::pair<int, int>> seen{{settled.x, settled.y}};
  // Breadth first: every place found, with the place it was reached from.
  std::vector<hero> found{settled};
  std::vector<int> parent{-1};
  const auto all = moves();
  for (size_t next = 0; next < found.size(); ++next) {
    const hero h = found[next];
    if (route) route->push_back({h.scrollX, h.scrollY});
    if (h.x >= goalX) {
      if (way) *way = wayTo(found, parent, static_cast<int>(next));
      return {true, h.x, h.y};
    }
    if (h.x > result.furthestX) result = {false, h.x, h.y};
    for (const auto& [first, then] : all) {
      hero after;
      if (act(w, h, first, then, after) && seen.insert({after.x, after.y}).second) {
        found.push_back(after);
        parent.push_back(static_cast<int>(next));
      }
    }
  }
  return result;
}
