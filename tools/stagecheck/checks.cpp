#include "checks.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "art.h"
#include "reach.h"
#include "core/base/data_files.h"
#include "world/ground.h"

namespace {

std::vector<long> numbersOf(const std::string& file, bool hex, faults& out) {
  std::ifstream in(file);
  if (!in) out.push_back(file + ": missing");
  std::vector<long> v;
  for (std::string w; in >> w;) v.push_back(std::strtol(w.c_str(), nullptr, hex ? 16 : 10));
  return v;
}

struct map_header {
  long numCol, numRow, tileH, tileW, screensX, screensY, cols, rows;
};

// A tile map: its header, the whole stage plus one column and one row covered, tiles
// that exist on a 32 x 32 sheet.
map_header checkTileMap(const std::string& file, faults& out) {
  std::ifstream in(file);
  map_header h{};
  in >> h.numCol >> h.numRow >> h.tileH >> h.tileW >> h.screensX >> h.screensY >> h.cols >> h.rows;
  if (!in) {
    out.push_back(file + ": no header");
    return h;
  }
  if (h.numCol != 12 || h.numRow != 7 || h.tileW != 32 || h.tileH != 32)
    out.push_back(file + ": the view must be 12 x 7 tiles of 32 pixels");
  if (h.cols > 300 || h.rows > 300) out.push_back(file + ": more than 300 columns or rows");
  if (h.cols < h.numCol * h.screensX + 1 || h.rows < h.numRow * h.screensY + 1)
    out.push_back(file + ": does not cover the stage and the extra column and row that drawing touches");
  long count = 0;
  for (std::string w; in >> w; ++count)
    if (std::strtol(w.c_str(), nullptr, 16) >= 1024 || std::strtol(w.c_str(), nullptr, 16) < 0)
      out.push_back(file + ": tile " + w + " is not on the sheet");
  if (count != h.cols * h.rows) out.push_back(file + ": holds " + std::to_string(count) + " tiles, not cols x rows");
  return h;
}

// A collision grid of the main map's size whose entries are -1 or below `limit`.
void checkGrid(const std::string& file, const map_header& h, long limit, faults& out) {
  std::vector<long> v = numbersOf(file, false, out);
  if (long(v.size()) != h.cols * h.rows) out.push_back(file + ": not " + std::to_string(h.cols * h.rows) + " cells");
  for (long n : v)
    if (n >= limit || n < -2) {
      out.push_back(file + ": refers to " + std::to_string(n) + ", beyond its table");
      return;
    }
}

long checkTable(const std::string& file, long most, long width, faults& out) {
  std::vector<long> v = numbersOf(file, false, out);
  if (v.empty()) return 0;
  if (v[0] < 0 || v[0] > most)
    out.push_back(file + ": counts " + std::to_string(v[0]) + ", more than " + std::to_string(most));
  if (long(v.size()) != 1 + v[0] * width) out.push_back(file + ": its count does not match its entries");
  return v[0];
}

std::string where(const spot& s) { return s.what + " (" + std::to_string(s.x) + ", " + std::to_string(s.y) + ")"; }

using ground::LANDING_SNAP;
const int VIEW_W = 384, VIEW_H = 224;
// An enemy's body is drawn from 12 pixels above its anchor to 34 below: it is seen when
// this point, its middle, is in view.
const int BODY_MIDDLE = 12;

std::string named(const std::string& what, int slot) { return what + " slot " + std::to_string(slot); }

// The x a walker covers: from its start to its stretch, one step past each limit, where
// it turns.
int firstX(const walker& k) { return std::min(k.startX, k.minX) - 1; }
int lastX(const walker& k) { return std::max(k.startX, k.maxX) + 1; }

// Where a walker stands at x, coming from `height` at the x beside it; noPlatform() when
// the way it walks has no ground there.
int heightAt(const stage_world& w, const walker& k, int x, int height) {
  int surface = w.noPlatform();
  if (k.rule == walk_rule::AT_HEIGHT) surface = w.ground(x, height);
  if (k.rule == walk_rule::ON_GROUND) surface = ground::surfaceBelow(*w.main, x, height);
  if (k.rule == walk_rule::HIGHEST) surface = ground::topSurface(*w.main, x);
  if (std::abs(surface - height) > LANDING_SNAP) return w.noPlatform();
  return k.rule == walk_rule::AT_HEIGHT ? height : surface;
}

// Walks from the start toward one end; the first x without ground, or `end` + step.
int walkToward(const stage_world& w, const walker& k, int end, int& height) {
  const int step = end < k.startX ? -1 : 1;
  height = k.rule == walk_rule::HIGHEST ? ground::topSurface(*w.main, k.startX) : k.y;
  for (int x = k.startX; x != end + step; x += step) {
    const int next = heightAt(w, k, x, height);
    if (next == w.noPlatform()) return x;
    height = next;
  }
  return end + step;
}

bool inView(const view& v, int x0, int x1, int y) {
  const int middle = y + BODY_MIDDLE;
  return x0 < v.scrollX + VIEW_W && x1 >= v.scrollX && v.scrollY <= middle && middle < v.scrollY + VIEW_H;
}

void checkSeen(const std::vector<view>& route, const std::string& what, int x0, int x1, int y, faults& out) {
  for (const view& v : route)
    if (inView(v, x0, x1, y)) return;
  out.push_back(what + " at x " + std::to_string(x0) + (x1 > x0 ? " to " + std::to_string(x1) : "") + ", y " +
                std::to_string(y) + ": never in view on the way from the start to the king");
}

}  // namespace

void checkFiles(const stage_survey& plan, faults& out) {
  using namespace data_files::stage_files;
  const std::string dir = std::string(data_files::stageFolder(plan.stage)) + "/";
  map_header main = checkTileMap(dir + MAIN_MAP, out);
  checkTileMap(dir + BACK_MAP, out);
  checkTileMap(dir + TOP_MAP, out);
  long profiles = checkTable(dir + PLATFORM_PROFILES, 100, 32, out);
  long walls = checkTable(dir + WALL_FACES, 50, 2, out);
  checkGrid(dir + PLATFORM_MAP, main, profiles, out);
  checkGrid(dir + WALL_MAP, main, walls, out);
  checkGrid(dir + STAIR_MAP, main, 96, out);
}

void checkStanding(const stage_world& w, faults& out) {
  std::vector<spot> spots = w.plan.standing;
  spots.push_back(w.plan.start);
  spots.push_back(w.plan.restart);
  spots.push_back(w.plan.king);
  for (const spot& s : spots) {
    int surface = w.ground(s.x, s.y);
    if (std::abs(surface - s.y) > 8)
      out.push_back(where(s) + ": no surface within 8 pixels (nearest answer " + std::to_string(surface) + ")");
  }
  for (const stretch& s : w.plan.highest)
    for (int x = s.minX; x <= s.maxX; ++x)
      if (ground::topSurface(*w.main, x) == w.noPlatform()) {
        out.push_back(s.what + " from " + std::to_string(s.minX) + " to " + std::to_string(s.maxX) +
                      ": no ground at x " + std::to_string(x));
        break;
      }
  // A still platform on the ground bars the hero with its faces, which reach down to its
  // anchor: ground even a little lower lets him walk through what looks solid.
  for (const placed_platform& p : w.plan.platforms) {
    if (p.maxY > p.minY) continue;
    const int ground = w.main->getActPlatform(p.x, p.y);
    if (ground > p.y && ground - p.y <= LANDING_SNAP)
      out.push_back("the platform at (" + std::to_string(p.x) + ", " + std::to_string(p.y) +
                    ") stands above the ground at y " + std::to_string(ground) + ": the hero walks through it");
  }
  if (w.width() <= w.plan.king.x + 24) out.push_back("the stage ends before it reaches past the king");
}

namespace {

// A running jump covers about 70 pixels at the same height, 48 when landing 40 higher and
// 80 or more when landing 32 lower; a pit leaves room to spare for a jump a few frames late.
const int PIT_LEVEL = 56, PIT_UP = 40, PIT_DOWN = 64, DOWN_STEP = 32;

bool open(const stage_world& w, int x) {
  if (w.main->getActPlatform(x, 0) != w.noPlatform()) return false;
  for (const placed_platform& p : w.plan.platforms)
    if (std::abs(x - p.x) <= 24) return false;
  return true;
}

// The highest surface at x, of the ground or of a platform.
int topAt(const stage_world& w, int x) {
  w.main->setMobileP(const_cast<mobile**>(w.mobiles.data()), int(w.mobiles.size()));
  return std::min(w.main->getActPlatform(x, 0), w.main->getActPlatformMobile(x, 0));
}

// The widest pit that may lie between take-off at `from` and landing at `to` (surfaces).
int widestPit(int from, int to) {
  if (to >= from + DOWN_STEP) return PIT_DOWN;
  if (to < from - LANDING_SNAP) return PIT_UP;
  return PIT_LEVEL;
}

}  // namespace

void checkPits(const stage_world& w, faults& out) {
  for (int x = 1; x < w.width(); ++x) {
    if (!open(w, x) || open(w, x - 1)) continue;
    int end = x;
    while (end < w.width() && open(w, end)) ++end;
    if (end < w.width()) {
      // Crossed from left to right, the way the stages run.
      const int widest = widestPit(topAt(w, x - 1), topAt(w, end));
      if (end - x > widest)
        out.push_back("the pit from x " + std::to_string(x) + " to " + std::to_string(end) + " is " +
                      std::to_string(end - x) + " pixels wide, more than the " + std::to_string(widest) +
                      " a running jump clears with room to spare");
    }
    x = end;
  }
}

namespace {

const int MAGENTA = 0xff00ff;

// Still water as the stage compiler draws it in column x, at any depth below its line.
bool waterAt(int x, int c, int depth) {
  for (int d = 0; d <= depth + 2; ++d)
    if (int(stagec::waterColour(x, d)) == c) return true;
  return false;
}

// The first x of the band where the main layer shows something other than water or
// nothing; -1 when there is none.
int groundUnderWater(const stage_world& w, const water_band& band) {
  BITMAP* view = create_bitmap_ex(32, VIEW_W, VIEW_H);
  const int x1 = std::min(band.x1, w.width());
  int found = -1;
  for (int sx = band.x0; sx < x1 && found < 0; sx += VIEW_W) {
    w.main->setOutBitmap(view);
    w.main->setHScroll(false, sx);
    w.main->setVScroll(false, w.height() - VIEW_H);
    w.main->scrollMap();
    clear_to_color(view, makecol32(255, 0, 255));
    w.main->drawMap();
    for (int x = sx; x < std::min(sx + VIEW_W, x1) && found < 0; ++x)
      for (int y = std::max(band.top, w.height() - VIEW_H); y < w.height(); ++y) {
        const int p = getpixel(view, x - sx, y - (w.height() - VIEW_H));
        const int c = getr32(p) << 16 | getg32(p) << 8 | getb32(p);
        if (c != MAGENTA && !waterAt(x, c, y - band.top)) {
          found = x;
          break;
        }
      }
  }
  destroy_bitmap(view);
  return found;
}

}  // namespace

void checkWater(const stage_world& w, faults& out) {
  for (const water_band& band : w.plan.waters) {
    const int x = groundUnderWater(w, band);
    if (x >= 0)
      out.push_back("the water drawn from x " + std::to_string(band.x0) + " to " + std::to_string(band.x1) + " at y " +
                    std::to_string(band.top) + " covers drawn ground at x " + std::to_string(x));
  }
}

void checkWalkers(const stage_world& w, faults& out) {
  for (const walker& k : w.plan.walkers)
    for (int end : {firstX(k), lastX(k)}) {
      int height = 0;
      const int x = walkToward(w, k, end, height);
      if (x == end + (end < k.startX ? -1 : 1)) continue;
      out.push_back(named(k.what, k.slot) + ": no ground within " + std::to_string(LANDING_SNAP) + " pixels of y " +
                    std::to_string(height) + " at x " + std::to_string(x));
      break;
    }
}

void checkRoutes(const stage_world& w, faults& out) {
  auto route = [&](const spot& from, int goalX, const std::string& to) {
    reach_result r = reachable(w, from.x, from.y, goalX);
    if (!r.found)
      out.push_back("no way from the " + where(from) + " to " + to + "; furthest place reached (" +
                    std::to_string(r.furthestX) + ", " + std::to_string(r.furthestY) + ")");
  };
  route(w.plan.start, w.plan.checkpointX + 1, "the checkpoint at x " + std::to_string(w.plan.checkpointX));
  route(w.plan.restart, w.plan.king.x - KING_REACH, "the " + where(w.plan.king));
  std::vector<view> seen;
  if (!reachable(w, w.plan.start.x, w.plan.start.y, w.plan.king.x - KING_REACH, &seen).found) {
    route(w.plan.start, w.plan.king.x - KING_REACH, "the " + where(w.plan.king));
    return;
  }
  for (const placed& e : w.plan.enemies) checkSeen(seen, named(e.what, e.slot), e.x0, e.x1, e.y, out);
  for (const walker& k : w.plan.walkers) {
    // One that keeps to the highest ground is seen there, whatever height it starts at.
    const int y = k.rule == walk_rule::HIGHEST ? ground::topSurface(*w.main, k.startX) : k.y;
    checkSeen(seen, named(k.what, k.slot), firstX(k), lastX(k), y, out);
  }
}
