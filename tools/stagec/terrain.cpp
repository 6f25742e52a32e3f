#include "terrain.h"

#include <algorithm>
#include <cstdlib>
#include <map>

namespace stagec {

std::vector<int> terrain::tops(int x) const {
  std::vector<int> out;
  for (int y = 0; y < h; ++y)
    if (solid(x, y) && !solid(x, y - 1)) out.push_back(y);
  return out;
}

int terrain::runBottom(int x, int top) const {
  int y = top;
  while (y < h && solid(x, y)) ++y;
  return y;
}

terrain paintTerrain(const stage_source& s) {
  terrain t;
  t.w = s.width() + 32;
  t.h = s.height() + 32;
  size_t n = size_t(t.w) * t.h;
  t.mat.assign(n, 0);
  t.front.assign(n, 0);
  t.owner.assign(n, 0);
  for (const solid_piece& p : s.solids) {
    for (int x = p.x0; x < p.x1 && x < t.w; ++x) {
      // Linear from y0 at x0 to y1 at x1; the drawn top is 32 pixels below the surface.
      int surface = p.y0 + (p.y1 - p.y0) * (x - p.x0) / (p.x1 - p.x0);
      int top = std::max(0, surface + 32);
      int bottom = p.thickness > 0 ? std::min(t.h, top + p.thickness) : t.h;
      for (int y = top; y < bottom; ++y) {
        size_t i = t.at(x, y);
        t.mat[i] = uint8_t(p.material + 1);
        t.front[i] = p.front;
        t.owner[i] = uint16_t(p.line);
      }
    }
  }
  return t;
}

namespace {

// One surface inside a cell column: drawn tops for a run of pixel columns.
struct strand {
  int first = 0;
  std::vector<int> tops;
  int line = 0;
  int last() const { return first + int(tops.size()) - 1; }
};

std::vector<strand> strandsOfColumn(const terrain& t, int col) {
  std::vector<strand> out;
  for (int i = 0; i < 32; ++i) {
    int x = col * 32 + i;
    if (x >= t.w) break;
    for (int top : t.tops(x)) {
      strand* best = nullptr;
      for (strand& s : out)
        if (s.last() == i - 1 && std::abs(s.tops.back() - top) <= 8 &&
            (!best || std::abs(s.tops.back() - top) < std::abs(best->tops.back() - top)))
          best = &s;
      if (best) {
        best->tops.push_back(top);
      } else {
        out.push_back(strand{i, {top}, t.owner[t.at(x, top)]});
      }
    }
  }
  return out;
}

int profileNumber(collision& c, const std::array<int, 32>& profile, const std::string& file, int line) {
  auto found = std::find(c.profiles.begin(), c.profiles.end(), profile);
  if (found != c.profiles.end()) return int(found - c.profiles.begin());
  if (c.profiles.size() == 100)
    fail(file, line, "more than 100 different ground profiles in the stage; use fewer slopes and heights");
  c.profiles.push_back(profile);
  return int(c.profiles.size()) - 1;
}

void derivePlatforms(const stage_source& s, const terrain& t, collision& c) {
  for (int col = 0; col < c.cols; ++col) {
    std::map<int, std::array<int, 32>> byRow;
    std::map<int, int> lineOfRow;
    for (const strand& st : strandsOfColumn(t, col)) {
      int row = st.tops[st.tops.size() / 2] / 32;
      if (row >= c.rows) continue;
      auto [it, fresh] = byRow.try_emplace(row);
      if (fresh) it->second.fill(NO_SURFACE);
      for (size_t k = 0; k < st.tops.size(); ++k) {
        int& p = it->second[st.first + k];
        if (p != NO_SURFACE)
          fail(s.file, st.line,
               "two surfaces meet in cell column " + std::to_string(col) + ", row " + std::to_string(row) +
                   " (also line " + std::to_string(lineOfRow[row]) + "); keep surfaces a cell apart");
        p = 32 * row + 32 - st.tops[k];
      }
      lineOfRow[row] = st.line;
    }
    for (auto& [row, profile] : byRow)
      c.platform[size_t(row) * c.cols + col] = profileNumber(c, profile, s.file, lineOfRow[row]);
  }
}

// Hero positions (feet 32 pixels below y) that a solid column x rules out: his body
// would be inside it and he is too deep to snap onto its top. `snap` marks the eight
// rows below each surface, where a mover is as good as standing on it.
struct column_bands {
  std::vector<char> blocked, snap;
  std::vector<char> ground;  // the blocking run reaches the stage's bottom
  std::vector<int> line;
};

column_bands bandsAt(const terrain& t, int x) {
  int n = t.h + 64;
  column_bands b{std::vector<char>(n, 0), std::vector<char>(n, 0), std::vector<char>(n, 0), std::vector<int>(n, 0)};
  for (int cx : {x - 1, x}) {
    if (cx < 0 || cx >= t.w) continue;
    for (int top : t.tops(cx)) {
      int bottom = t.runBottom(cx, top);
      for (int y = std::max(0, top - 23); y <= std::min(n - 1, bottom + 7); ++y) {
        b.blocked[y] = 1;
        b.ground[y] = bottom >= t.h;
        b.line[y] = t.owner[t.at(cx, top)];
      }
      for (int y = std::max(0, top - 31); y <= top - 24; ++y) b.snap[y] = 1;
    }
  }
  return b;
}

struct wall_need {
  int wx;
  int minYm = 31, maxYm = 0;
  int line;
  bool ground;
};

// A cell holds one wall. Where the sides of two pieces want one each, the side of a
// ledge gives way to the side of the ground: without its wall a mover only passes
// through the ledge's edge, without the ground's it would walk into the ground.
void addNeed(std::map<std::pair<int, int>, wall_need>& needs, const stage_source& s, int stopX, int wx, int y, int line,
             bool ground) {
  auto key = std::make_pair(stopX / 32, y / 32);
  auto [it, fresh] = needs.try_emplace(key, wall_need{wx, 31, 0, line, ground});
  wall_need& need = it->second;
  if (need.wx != wx) {
    if (!ground) return;
    if (need.ground)
      fail(s.file, line,
           "cell column " + std::to_string(key.first) + ", row " + std::to_string(key.second) +
               " would need two walls (also line " + std::to_string(need.line) + "); widen the gap");
    need = wall_need{wx, 31, 0, line, ground};
  }
  need.minYm = std::min(need.minYm, y % 32);
  need.maxYm = std::max(need.maxYm, y % 32);
}

// Walls go where a step to the next even position would put the hero into solid ground
// that he could not stand on from where he is.
void deriveWalls(const stage_source& s, const terrain& t, collision& c) {
  std::map<std::pair<int, int>, wall_need> needs;
  int maxX = c.cols * 32;
  std::vector<column_bands> bands;
  for (int x = 0; x <= maxX + 4; x += 2) bands.push_back(bandsAt(t, x));
  auto band = [&](int x) -> const column_bands& { return bands[size_t(std::clamp(x, 0, maxX + 4) / 2)]; };
  for (int x = 2; x <= maxX; x += 2) {
    const column_bands& here = band(x);
    const column_bands& from = band(x - 2);
    const column_bands& fromRight = band(x + 2);
    for (size_t y = 0; y < here.blocked.size(); ++y) {
      if (!here.blocked[y] || int(y) / 32 >= c.rows) continue;
      if (!from.blocked[y] && !from.snap[y])
        addNeed(needs, s, x - 2, (x - 2) % 32 + 2, int(y), here.line[y], here.ground[y]);
      if (!fromRight.blocked[y] && !fromRight.snap[y] && x + 2 < maxX) {
        int stop = (x + 2) % 32 == 0 ? x + 4 : x + 2;
        addNeed(needs, s, stop, stop % 32 - 2, int(y), here.line[y], here.ground[y]);
      }
    }
  }
  for (auto& [cell, need] : needs) {
    // Codes 1 to 32 rise from the cell's bottom, 33 to 64 hang from its top.
    // Heights in steps of 8 pixels keep the stage within its 50 wall definitions.
    int from = need.minYm / 8 * 8, to = need.maxYm / 8 * 8 + 7;
    int code = to == 31 || from > 0 ? 32 - from : 32 + to;
    std::array<int, 2> def{need.wx, code};
    auto found = std::find(c.wallDefs.begin(), c.wallDefs.end(), def);
    if (found == c.wallDefs.end()) {
      if (c.wallDefs.size() == 50) fail(s.file, need.line, "more than 50 different walls in the stage");
      c.wallDefs.push_back(def);
      found = c.wallDefs.end() - 1;
    }
    c.walls[size_t(cell.second) * c.cols + cell.first] = int(found - c.wallDefs.begin());
  }
}

bool hasSurface(const terrain& t, int x, int surface) {
  std::vector<int> tops = t.tops(x);
  return std::find(tops.begin(), tops.end(), surface + 32) != tops.end();
}

void deriveStairs(const stage_source& s, const terrain& t, collision& c) {
  for (const ladder_piece& l : s.ladders) {
    int col = l.x / 32;
    if (!hasSurface(t, col * 32 + 16, l.top))
      fail(s.file, l.line, "no floor at the ladder's top (y " + std::to_string(l.top) + ")");
    if (!hasSurface(t, col * 32 + 16, l.bottom))
      fail(s.file, l.line, "no floor at the ladder's foot (y " + std::to_string(l.bottom) + ")");
    auto set = [&](int row, int code) { c.stairs[size_t(row) * c.cols + col] = code; };
    // Top cell: climb down from the top surface on; foot cell: the ladder ends at the floor.
    set(l.top / 32, 64 + l.top % 32);
    for (int row = l.top / 32 + 1; row < l.bottom / 32; ++row) set(row, 32);
    set(l.bottom / 32, l.bottom % 32);
  }
}

}  // namespace

collision deriveCollision(const stage_source& s, const terrain& t) {
  collision c;
  c.cols = s.screensX * 12 + 1;
  c.rows = s.screensY * 7 + 1;
  size_t n = size_t(c.cols) * c.rows;
  c.platform.assign(n, NO_CELL);
  c.stairs.assign(n, NO_CELL);
  c.walls.assign(n, NO_CELL);
  derivePlatforms(s, t, c);
  deriveWalls(s, t, c);
  deriveStairs(s, t, c);
  return c;
}

}  // namespace stagec
