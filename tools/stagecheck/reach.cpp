/*
 * Finds where the hero can stand by playing his movement out and searching breadth first from the
 * start. hero_sim advances one hero state a frame at a time, act plays one move on a copy of a
 * state until he stands again, and reachable tries the moves from each place found and queues the
 * new ones. A frame works with the ground, wall and stair the frame before left, so the order of
 * its four steps decides the result.
 */
#include "reach.h"

#include <cstdlib>
#include <deque>
#include <set>

namespace {

struct keys {
  bool left = false, right = false, up = false, down = false, jump = false;
};

// The hero's state as far as his movement goes.
struct hero {
  // A nonzero wall stops sideways steps; stair 1 lets him climb up, stair 2 down.
  int x = 0, y = 0, vx = 0, vy = 0, platY = 0, wall = 0, stair = 0, jumpTime = 0;
  int scrollX = 0, scrollY = 0, posX = 0, posY = 0, drawY = 0;
  bool jumping = false, jumpFalling = false, falling = false, walking = false, climbing = false;
  bool movingLeft = false, facingLeft = false, turn = false, dead = false;

  bool inAir() const { return jumping || jumpFalling || climbing; }
  bool atRest() const { return !inAir() && !falling && !dead && y == platY; }
};

class hero_sim {
 public:
  hero_sim(const stage_world& w, hero h) : w(w), h(h) {
    maxScrollX = (w.main->getTotCol() - w.main->getNumCol()) * w.main->getTileW();
    maxScrollY = (w.main->getTotRow() - w.main->getNumRow()) * w.main->getTileH();
  }

  const hero& state() const { return h; }

  void frame(const keys& k) {
    scroll();
    move();
    control(k);
    touchGround();
  }

  // Judges by the platY of the frame before, then looks up the new one. With y 150, a platY of 156
  // snaps him down to it, while 160 starts a fall with vx 0, so he drops straight.
  void touchGround() {
    if (!h.inAir()) {
      if (std::abs(h.y - h.platY) <= 8) h.y = h.platY;
      if (h.y < h.platY) {
        h.falling = true;
        h.vy += 1;
        h.vx = 0;
      } else {
        h.falling = false;
        h.vy = 0;
      }
    }
    h.platY = w.ground(h.x, h.y);
    h.stair = w.stair(h.x, h.y);
    h.wall = w.wall(h.movingLeft, h.x, h.y);
  }

  // Away from the edges he is held at 192 across: x 300 gives posX 192 and scrollX 108. Once the
  // scroll is at its maximum, posX grows with x instead.
  void scroll() {
    int centreY = w.scrollCentre(h.x);
    h.posX = h.x < 192 ? h.x : 192;
    if (h.scrollX == maxScrollX) h.posX = h.x - h.scrollX;
    h.posY = h.y < centreY ? h.y : centreY;
    if (h.scrollY == maxScrollY) h.posY = h.y - h.scrollY;
    h.scrollX = std::min(h.x > 192 ? h.x - 192 : 0, maxScrollX);
    h.scrollY = std::min(h.y > centreY ? h.y - centreY : 0, maxScrollY);
    if (h.posX < 22) h.x = 22;
    if (h.posX > 366) h.x = maxScrollX + 366;
    if (h.posY < 0) {
      h.posY = 0;
      h.y = 0;
    }
    if (h.posY > 250) {
      h.posY = 250;
      h.y = maxScrollY + 250;
    }
    // drawY is still the last frame's here: a posY under 8 pushes him down 2 pixels.
    if (h.drawY < -4) h.y += 2;
    h.drawY = h.posY - 12;
  }

 private:
  void move() {
    if (h.dead) return;
    if (h.turn) {
      // The lost vx is not restored in the air, so a jump begun with a turn against such a wall
      // goes straight up.
      if (h.wall == 1) h.vx = 0;
      h.facingLeft = !h.facingLeft;
      h.turn = false;
    }
    if (h.climbing) return;
    if (h.walking && !h.jumping && !h.jumpFalling && h.wall == 0) h.x += h.vx;
    if (h.jumpFalling) {
      if (h.walking && h.wall == 0) h.x += h.vx;
      if (h.platY <= h.y) {
        h.jumping = h.jumpFalling = h.walking = false;
        h.vy = 0;
        h.y = h.platY;
        return;
      }
      // The fall speeds up only at heights divisible by 5, so its curve depends on y itself, not
      // just on the time fallen.
      if (h.y % 5 == 0 && h.vy < 7) h.vy += 1;
    }
    if (h.jumping) {
      if (h.walking && h.wall == 0) h.x += h.vx;
      // vy goes from -4 to 0 in steps of five frames, a rise of 16 + 15 + 10 + 5 = 46 pixels
      // before the fall starts at frame 21.
      h.jumpTime += 1;
      if (h.jumpTime == 21) {
        h.jumping = false;
        h.jumpFalling = true;
        h.vy = 2;
      }
      if (h.jumpTime % 5 == 0 && h.vy < 7) h.vy += 1;
    }
    h.y += h.vy;
  }

  void control(const keys& k) {
    // A posY of 237 gives drawY 225, so he dies before the clamp at 250 matters.
    if (h.drawY > 224) h.dead = true;
    if (h.dead) return;
    if (h.climbing) {
      if (k.up) h.y -= 2;
      if (k.down) h.y += 2;
      if (h.stair == 0) h.climbing = false;
      h.jumping = h.jumpFalling = false;
      return;
    }
    if (h.jumping || h.jumpFalling) return;
    if (!k.left || !k.right) h.walking = false;
    if (k.left && !k.right) walk(true);
    if (k.right) walk(false);
    // With tiles 32 wide, x 70 becomes 80, the middle of its tile.
    int centred = w.main->getTileW() * (h.x / w.main->getTileW()) + 16;
    if (k.up && h.stair == 1) {
      h.climbing = true;
      h.walking = false;
      h.x = centred;
    }
    if (k.down) {
      h.walking = false;
      if (h.stair == 2) {
        h.climbing = true;
        h.x = centred;
      }
    }
    if (k.jump && !h.falling) {
      h.jumping = true;
      h.vy = -4;
      h.jumpTime = 0;
    }
  }

  void walk(bool left) {
    h.walking = true;
    if (h.facingLeft != left) h.turn = true;
    h.movingLeft = left;
    h.vx = left ? -2 : 2;
  }

  const stage_world& w;
  hero h;
  int maxScrollX = 0, maxScrollY = 0;
};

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
  sim.touchGround();
  sim.scroll();
  hero settled;
  if (!act(w, sim.state(), keys{}, keys{}, settled)) return {false, x, y};

  reach_result result{false, settled.x, settled.y};
  std::set<std::pair<int, int>> seen{{settled.x, settled.y}};
  // Breadth first: every place found, with the place it was reached from.
  std::vector<hero> found{settled};
  std::vector<int> parent{-1};
  const auto all = moves();
  for (size_t next = 0; next < found.size(); ++next) {
    // A copy, because push_back below may move the vector's contents.
    const hero h = found[next];
    if (route) route->push_back({h.scrollX, h.scrollY});
    if (h.x >= goalX) {
      if (way) *way = wayTo(found, parent, static_cast<int>(next));
      return {true, h.x, h.y};
    }
    if (h.x > result.furthestX) result = {false, h.x, h.y};
    for (const auto& [first, then] : all) {
      hero after;
      // Places are told apart by x and y alone; the state of the first arrival is kept.
      if (act(w, h, first, then, after) && seen.insert({after.x, after.y}).second) {
        found.push_back(after);
        parent.push_back(static_cast<int>(next));
      }
    }
  }
  return result;
}
