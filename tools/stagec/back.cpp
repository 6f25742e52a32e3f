// The half-speed back pictures: one period of 768 pixels, repeated across the stage, and
// the landmarks each stage shows once.
#include <algorithm>
#include <cmath>
#include <vector>

#include "art.h"

namespace stagec {

namespace {

constexpr int PERIOD = 768;

double wave(int x, int k) { return std::sin(2 * M_PI * x * k / PERIOD); }

// A hill line of the given height around `base`, periodic over the picture.
int ridge(int x, int base, int a, int k1, int b, int k2) { return base + int(a * wave(x, k1) + b * wave(x + 97, k2)); }

// A vertical gradient in bands of eight rows with a checkered seam, the 16-bit way.
colour bandedGradient(colour top, colour bottom, int y, int y0, int y1, int x) {
  int span = std::max(1, y1 - y0);
  int pos = std::clamp(y - y0, 0, span);
  int band = pos / 8;
  int bands = span / 8 + 1;
  int seam = pos % 8 == 0 && (x + y) % 2 ? 1 : 0;
  return mix(top, bottom, std::min(100, (band - seam) * 100 / bands));
}

void fillBelow(image& img, int x, int from, colour c, colour lit) {
  for (int y = std::max(0, from); y < img.h; ++y) img.set(x, y, y == from ? lit : c);
}

void stars(image& img, int y1) {
  for (int y = 0; y < y1; ++y)
    for (int x = 0; x < img.w; ++x) {
      uint32_t n = hash2(x, y) % 1400;
      if (n == 0)
        img.set(x, y, 0xe8e8ff);
      else if (n < 3)
        img.set(x, y, 0x7878a0);
    }
}

void moon(image& img, int cx, int cy, int r, colour light, colour dark) {
  for (int dy = -r; dy <= r; ++dy)
    for (int dx = -r; dx <= r; ++dx) {
      if (dx * dx + dy * dy > r * r) continue;
      bool shaded = (dx - r / 3) * (dx - r / 3) + dy * dy > r * r;
      bool crater = hash2((dx + r) / 4, (dy + r) / 4) % 5 == 0;
      img.set(cx + dx, cy + dy, shaded ? dark : crater ? mix(light, dark, 30) : light);
    }
}

void pineSilhouette(image& img, int x, int base, int height, colour c) {
  for (int y = 0; y < height; ++y) {
    int w = (y * 10 / height) + (y % 8 < 4 ? 1 : 0);
    for (int dx = -w; dx <= w; ++dx) img.set(x + dx, base - height + y, c);
  }
}

void tower(image& img, int x, int base, int w, int h, colour c, colour window) {
  img.fill(x, base - h, w, h, c);
  for (int k = 0; k < w; k += 6) img.fill(x + k, base - h - 4, 3, 4, c);
  for (int y = base - h + 10; y < base - 12; y += 18)
    for (int k = 4; k + 3 < w; k += 10) img.fill(x + k, y, 3, 6, window);
}

void nightForest(image& img) {
  stars(img, 360);
  for (int x = 0; x < PERIOD; ++x) fillBelow(img, x, ridge(x, 352, 18, 2, 9, 5), 0x151a32, 0x262e50);
  for (int k = 0; k < PERIOD; k += 23) {
    int h = 40 + int(hash2(k, 1) % 40);
    pineSilhouette(img, k + int(hash2(k, 2) % 12), 412, h, 0x0b0e1c);
  }
  for (int x = 0; x < PERIOD; ++x) fillBelow(img, x, ridge(x, 408, 4, 6, 3, 11), 0x0b0e1c, 0x0b0e1c);
}

// The moon over the graveyard, and a chapel on the far hill, each once in the stage.
void nightForestLandmarks(image& img) {
  moon(img, 180, 262, 15, 0xeae6c4, 0x8a8a74);
  const int cx = 1300;
  tower(img, cx - 20, 346, 40, 34, 0x151a32, 0xd0b050);
  for (int y = 0; y < 28; ++y) img.fill(cx - y / 3, 284 + y, 2 * (y / 3) + 1, 1, 0x151a32);
  img.fill(cx - 1, 276, 3, 10, 0x151a32);
  img.fill(cx - 5, 279, 11, 2, 0x151a32);
}

// A house of the burning town: gabled roof, lit windows, flames from a few roofs.
void house(image& img, int x, int base, int w, int h, bool burning, colour c) {
  img.fill(x, base - h, w, h, c);
  for (int y = 0; y < w / 2; ++y) img.fill(x + y, base - h - 1 - y, w - 2 * y, 1, c);
  for (int y = base - h + 8; y < base - 10; y += 14)
    for (int k = 5; k + 4 < w; k += 11)
      if (hash2(x + k, y) % 3) img.fill(x + k, y, 4, 6, hash2(k, y) % 2 ? 0xffa030 : 0xd0601a);
  if (!burning) return;
  int fx = x + w / 2, fy = base - h - w / 2;
  // The glow fades out from the fire in rings, dithered where two rings meet.
  for (int dy = -10; dy < 48; ++dy)
    for (int dx = -32; dx <= 32; ++dx) {
      const int d = int(std::sqrt(double(dx * dx + dy * dy * 2)));
      if (d >= 44 || img.get(fx + dx, fy - dy) == c) continue;
      const int ring = d / 6, seam = d % 6 == 0 && (dx + dy) % 2 ? 1 : 0;
      const int percent = std::max(0, 32 - (ring + seam) * 4);
      if (percent > 0) img.set(fx + dx, fy - dy, mix(img.get(fx + dx, fy - dy), 0xff8020, percent));
    }
  for (int f = -1; f <= 1; ++f)
    for (int dy = 0; dy < 22 - std::abs(f) * 6; ++dy)
      for (int dx = -5 + dy / 4; dx <= 5 - dy / 4; ++dx)
        img.set(fx + f * 9 + dx, fy + 4 - dy, dy < 8 ? 0xfff0a0 : dy < 14 ? 0xffc040 : 0xe85a10);
}

// The hill town is seen from y 100 down: its skyline stands higher than the others.
void fireTown(image& img) {
  const int base = 340;
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < PERIOD; ++x)
      img.set(x, y,
              y < 220 ? bandedGradient(0x10040a, 0x5a1410, y, 0, 220, x)
                      : bandedGradient(0x5a1410, 0xd0601e, y, 220, base, x));
  // Long bands of smoke drifting across the glow.
  for (int band = 0; band < 3; ++band) {
    int mid = 90 + band * 60, half = 10 + band * 3;
    for (int x = 0; x < PERIOD; ++x) {
      int top = mid - half + int(6 * wave(x, 3 + band) + 4 * wave(x + 40 * band, 11));
      int bottom = mid + half + int(5 * wave(x + 90, 5 + band));
      for (int y = top; y < bottom; ++y)
        if (y > top + 2 || (x + y) % 2) img.set(x, y, mix(img.get(x, y), 0x1a0608, 35 + band * 5));
    }
  }
  for (int k = 0; k < PERIOD; k += 48) {
    int w = 30 + int(hash2(k, 3) % 14), h = 30 + int(hash2(k, 4) % 50);
    house(img, k + 4, base, w, h, hash2(k, 5) % 3 == 0, 0x1c0806);
  }
  // Below the skyline the rubble of the lower town, lit from the fires behind it.
  for (int x = 0; x < PERIOD; ++x) {
    int top = ridge(x, base - 2, 3, 8, 2, 13);
    for (int y = top; y < img.h; ++y) {
      colour c = y == top ? 0x4a1808 : bandedGradient(0x2e0e08, 0x0e0404, y, top, top + 96, x);
      if (y > top + 4 && hash2(x / 4, y / 3) % 41 == 0) c = 0x5a2010;
      img.set(x, y, c);
    }
  }
  for (int k = 20; k < PERIOD; k += 96)
    for (int y = 0; y < 40; ++y)
      for (int dx = -8; dx <= 8; ++dx)
        if (std::abs(dx) + (40 - y) / 3 < 12 && hash2(k + dx, y) % 3) img.set(k + dx, base + 40 + y, 0x1a0806);
  for (int y = 0; y < base; ++y)
    for (int x = 0; x < PERIOD; ++x)
      if (hash2(x, y) % 2200 == 0) img.set(x, y, hash2(y, x) % 2 ? 0xffd060 : 0xff7020);
}

// The town's tall tower, once, among the houses near the start.
void fireTownLandmarks(image& img) {
  const int base = 340;
  tower(img, 300, base, 22, 120, 0x1c0806, 0xffa030);
  for (int y = 0; y < 18; ++y) img.fill(311 - y / 2, base - 138 + y, y + 1, 1, 0x1c0806);
}

void snowFortress(image& img) {
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < PERIOD; ++x) img.set(x, y, bandedGradient(0x060a24, 0x34467a, y, 160, 420, x));
  stars(img, 330);
  // Far peaks with snow on their tops, the fortress, then a darker near range.
  for (int x = 0; x < PERIOD; ++x) {
    int top = ridge(x, 330, 34, 3, 16, 7);
    for (int y = top; y < img.h; ++y) {
      int snow = 10 + int(hash2(x / 3, 1) % 6);
      colour c = y < top + snow ? ((x + y) % 2 && y > top + snow - 3 ? 0x8aa0c8 : 0xdce8fa) : 0x4a5a8a;
      if (y >= top + snow && (x - 2 * y) % 23 == 0) c = 0x5a6a9a;
      img.set(x, y, c);
    }
  }
  tower(img, 140, 372, 30, 70, 0x1a2444, 0x9ad0ff);
  tower(img, 176, 372, 60, 40, 0x1a2444, 0x9ad0ff);
  tower(img, 240, 372, 24, 86, 0x1a2444, 0x9ad0ff);
  for (int x = 0; x < PERIOD; ++x) {
    int top = ridge(x, 384, 14, 5, 8, 11);
    for (int y = top; y < img.h; ++y)
      img.set(x, y, y < top + 3 ? 0xc8dcf4 : (y < top + 5 && x % 2) ? 0x6a80b0 : 0x1a2448);
  }
}

void snowFortressLandmarks(image& img) { moon(img, 620, 250, 20, 0xf0f4ff, 0x9aa6c8); }

// One arched window of the hall: its half width, its height and its tracery differ from
// window to window. The second stays clear of x 206 to 290, where the last stage's first
// chest rises at the start: a window just behind the chest frames it as if it stood inside.
struct hall_window {
  int x, half, top, mullions, transom;
};
const hall_window HALL_WINDOWS[] = {
    {64, 26, 150, 1, 40}, {312, 20, 176, 0, 32}, {448, 30, 140, 2, 48}, {640, 22, 166, 1, 28}};
const int HALL_SILL = 330;

void hallWindow(image& img, const hall_window& w) {
  const int arch = HALL_SILL - w.top - w.half;
  for (int y = w.top; y < HALL_SILL; ++y)
    for (int dx = -w.half; dx <= w.half; ++dx) {
      int ay = HALL_SILL - y;
      if (ay > arch && dx * dx + (ay - arch) * (ay - arch) > w.half * w.half) continue;
      bool mullion = w.mullions == 1 ? dx == 0 : w.mullions == 2 && std::abs(std::abs(dx) - w.half / 3) < 1;
      bool frame = std::abs(dx) >= w.half - 3 || mullion || (ay % w.transom == 0);
      colour c = frame ? 0x0e0812 : bandedGradient(0x2a0410, 0xc0401a, y, w.top - 20, HALL_SILL, w.x + dx);
      img.set(w.x + dx, y, c);
    }
}

// The columns between the windows, each of its own width, with its own rings, and where
// the keep lies open, broken off at a height of its own.
struct hall_column {
  int left, width, rings, broken;
};
const hall_column HALL_COLUMNS[] = {{124, 24, 60, 196}, {369, 30, 44, 254}, {510, 20, 76, 170}, {699, 26, 52, 228}};
const int HALL_FLOOR = 440;

colour columnPixel(const hall_column& c, int dx, int y) {
  if (y % c.rings < 3) return y % c.rings == 0 ? 0x5a4a68 : 0x0e0812;
  return dx < 4 ? 0x4a3a58 : dx >= c.width - 4 ? 0x0e0812 : 0x2a1e34;
}

void snowLine(image& img, int x, int y) {
  img.set(x, y, 0xffffff);
  img.set(x, y + 1, 0xd2e4f8);
  img.set(x, y + 2, 0x98b4d8);
}

void castleHall(image& img) {
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < PERIOD; ++x) {
      int row = y / 20, bx = (x + (row % 2) * 20) % 40, by = y % 20;
      colour c = (bx == 0 || by == 0) ? 0x0e0812 : (bx == 1 || by == 1) ? 0x2e2038 : 0x1e1426;
      img.set(x, y, c);
    }
  for (const hall_window& w : HALL_WINDOWS) hallWindow(img, w);
  // Columns between the windows rise from the floor up out of sight.
  for (const hall_column& c : HALL_COLUMNS)
    for (int y = 0; y < img.h; ++y)
      for (int dx = 0; dx < c.width; ++dx) img.set(c.left + dx, y, columnPixel(c, dx, y));
  for (int x = 0; x < PERIOD; ++x) fillBelow(img, x, HALL_FLOOR, 0x0e0812, 0x4a3a58);
}

// Where the snow falls, the keep has lost its roof: from x KEEP_OPEN of the back picture
// (the main layer's 3200 or so seen at half speed, less what the view shows to the left)
// the hall's wall stands only to a broken top under snow, its columns broken off, with
// the night sky and the far mountains over them. Before that the roof's broken edge comes
// down in steps of whole courses of its bricks. Everything there repeats with the period,
// as the hall does.
const int KEEP_OPEN = 1456, BREAK_STEPS = 6, COURSE = 20;

int keepWallTop(int x) {
  const int jag = int(hash2((x % PERIOD) / 5, 31) % 8);
  const int top = 334 + int(10 * wave(x, 5) + 6 * wave(x + 50, 13)) + jag;
  if (x >= KEEP_OPEN) return top;
  const int step = BREAK_STEPS - (KEEP_OPEN - x + COURSE - 1) / COURSE;
  return std::min(top, step * top / BREAK_STEPS / COURSE * COURSE + jag / 2);
}

void openKeep(image& img) {
  const int from = KEEP_OPEN - BREAK_STEPS * COURSE;
  for (int x = from; x < img.w; ++x) {
    const int top = keepWallTop(x), peaks = ridge(x, 292, 22, 3, 10, 7);
    const int caps = 8 + int(hash2((x % PERIOD) / 3, 34) % 5);
    for (int y = 0; y < top; ++y) {
      colour c = bandedGradient(0x02020e, 0x2c2248, y, 0, 380, x);
      if (hash2(x % PERIOD, y) % 900 == 0) c = 0xe8e8ff;
      if (y >= peaks) c = y < peaks + caps ? ((x + y) % 2 && y > peaks + caps - 3 ? 0x7a7898 : 0xc8c8e0) : 0x3a3458;
      img.set(x, y, c);
    }
    // Snow lies on the level tops of the broken wall, not down its faces.
    if (std::abs(keepWallTop(x - 1) - top) < 4 || std::abs(keepWallTop(x + 1) - top) < 4) snowLine(img, x, top);
    if (x >= KEEP_OPEN) snowLine(img, x, HALL_FLOOR);
  }
  for (int x = from; x < img.w; ++x)
    for (const hall_column& c : HALL_COLUMNS) {
      const int dx = x % PERIOD - c.left;
      if (dx < 0 || dx >= c.width) continue;
      const int broken = c.broken + int(hash2(x % PERIOD / 3, 33) % 6);
      for (int y = broken; y < keepWallTop(x); ++y) img.set(x, y, columnPixel(c, dx, y));
      if (broken < keepWallTop(x)) snowLine(img, x, broken);
    }
}

// The blood moon, seen once, through the third window of the second bay; the open keep.
void castleHallLandmarks(image& img) {
  openKeep(img);
  const hall_window& w = HALL_WINDOWS[2];
  hallWindow(img, {PERIOD + w.x, w.half, w.top, 0, 10000});
  moon(img, PERIOD + w.x + 8, 196, 9, 0xffe0c0, 0xa06040);
  // The tracery again over the moon.
  for (int y = w.top; y < HALL_SILL; ++y)
    for (int dx = -w.half; dx <= w.half; ++dx) {
      const int ay = HALL_SILL - y, arch = HALL_SILL - w.top - w.half;
      if (ay > arch && dx * dx + (ay - arch) * (ay - arch) > w.half * w.half) continue;
      if (std::abs(dx) >= w.half - 3 || std::abs(std::abs(dx) - w.half / 3) < 1 || ay % w.transom == 0)
        img.set(PERIOD + w.x + dx, y, 0x0e0812);
    }
}

// A flooded shore at night in the rain, seen from the beach: a sky of rain clouds lit from
// behind by the moon, the open sea out to its horizon, and two headlands whose streams
// spill over their lips into the sea.
const int SHORE_SEA = 372;  // the horizon, high enough to show above the shore's banks

struct headland {
  int x0, x1, high;  // its foot on the sea from x0 to x1, its top this far above the sea
};
const headland HEADLANDS[] = {{24, 318, 96}, {452, 716, 72}};

struct shore_fall {
  int x, width;  // on a headland's top, where it is high and flat enough
};
const shore_fall SHORE_FALLS[] = {{118, 12}, {214, 18}, {566, 10}};
const int NOTCH = 7;  // how deep each stream has cut its notch, and how wide its banks

// The headland's top at x, or the sea's line where there is none: steep sides, a rolling
// top, and a notch where a stream runs out over the edge.
int headlandTop(int x) {
  for (const headland& h : HEADLANDS) {
    if (x < h.x0 || x >= h.x1) continue;
    const double t = double(x - h.x0) / (h.x1 - h.x0);
    const double rise = std::min(1.0, std::min(t, 1 - t) * 7);
    int top = SHORE_SEA - int(h.high * std::sqrt(rise)) + int(3 * wave(x, 9) + 2 * wave(x + 40, 23));
    for (const shore_fall& f : SHORE_FALLS) {
      const int fromBank = f.width / 2 + NOTCH - std::abs(2 * x - 2 * f.x - f.width + 1) / 2;
      if (fromBank > 0) top += std::min(NOTCH, fromBank);
    }
    return top;
  }
  return SHORE_SEA;
}

void rainClouds(image& img) {
  for (int band = 0; band < 4; ++band) {
    const int mid = 50 + band * 60, half = 16 + band * 5;
    for (int x = 0; x < PERIOD; ++x) {
      const int top = mid - half + int(9 * wave(x, 2 + band) + 5 * wave(x + 31 * band, 9));
      const int bottom = mid + half + int(7 * wave(x + 70, 3 + band) + 3 * wave(x, 13));
      for (int y = std::max(0, top); y < bottom; ++y) {
        if (y <= top + 1 && (x + y) % 2) continue;
        // Dark bellies, and a rim lit by the moon behind them along their lower edge.
        const colour c = y >= bottom - 2 ? 0x4a5a78 : y >= bottom - 4 && (x + y) % 2 ? 0x34425e : 0x0e1422;
        img.set(x, y, mix(img.get(x, y), c, y >= bottom - 4 ? 80 : 60));
      }
    }
  }
  // Curtains of rain hanging from the clouds far out over the sea.
  for (int x = 0; x < PERIOD; ++x)
    for (int y = 150; y < SHORE_SEA; ++y)
      if (wave(x, 3) > 0.2 && (x * 2 + y) % 7 == 0 && hash2(x / 2, y / 4) % 3 == 0)
        img.set(x, y, mix(img.get(x, y), 0x5a6a88, 30));
}

void headlands(image& img) {
  for (int x = 0; x < PERIOD; ++x) {
    const int top = headlandTop(x);
    for (int y = top; y < SHORE_SEA; ++y) {
      colour c = y < top + 2 ? 0x2e4256 : hash2(x / 3, y / 5) % 7 == 0 ? 0x141e2a : 0x0c141e;
      if (y >= top + 2 && y < top + 5 && hash2(x, 3) % 2) c = 0x1e3a30;  // grass along the top
      img.set(x, y, c);
    }
  }
}

// A stream fills the bottom of its notch, curls over the lip and falls to the sea, foaming
// where it lands. The curl is wider than the fall and bright where the water turns; the rock under
// the lip lies in its shadow.
void spillingFall(image& img, const shore_fall& f) {
  int lip = SHORE_SEA;
  for (int dx = 0; dx < f.width; ++dx) lip = std::min(lip, headlandTop(f.x + dx));
  for (int dx = 0; dx < f.width; ++dx) {
    img.set(f.x + dx, lip - 2, 0x4a7aa0);
    img.set(f.x + dx, lip - 1, dx % 3 ? 0x8ab8dc : 0xc8e4f8);
  }
  const int curl[][2] = {{0, 0}, {1, 1}, {1, 1}, {1, 1}, {0, 0}};  // how far each row juts out
  for (int row = 0; row < 5; ++row)
    for (int dx = -curl[row][0]; dx < f.width + curl[row][1]; ++dx) {
      const bool edge = dx < 1 || dx >= f.width - 1;
      img.set(f.x + dx, lip + row, row < 2 ? 0xe0f0ff : edge ? 0x6a9ac0 : 0xa8d0f0);
    }
  for (int dx : {-3, -2, f.width + 1, f.width + 2})
    for (int y = lip + 1; y < lip + 4; ++y) img.set(f.x + dx, y, 0x060a10);
  for (int y = lip + 5; y < SHORE_SEA; ++y)
    for (int dx = 0; dx < f.width; ++dx) {
      const bool streak = (dx * 5 + y / 3 + f.x + int(hash2(dx + f.x, y / 6) % 5)) % 6 < 2;
      img.set(f.x + dx, y, dx == 0 ? 0x8ab8dc : dx == f.width - 1 ? 0x1e4a6a : streak ? 0x7aaad0 : 0x2e6288);
    }
  for (int dy = 0; dy < 10; ++dy)
    for (int dx = -6 - dy / 2; dx < f.width + 6 + dy / 2; ++dx)
      if (hash2(f.x + dx, dy) % (3 + dy) == 0) img.set(f.x + dx, SHORE_SEA - 2 - dy / 2 + dy % 3, dy < 4 ? 0xe8f4ff : 0xa8c8e0);
}

void floodedShore(image& img) {
  for (int y = 0; y < SHORE_SEA; ++y)
    for (int x = 0; x < PERIOD; ++x) img.set(x, y, bandedGradient(0x03050e, 0x34486a, y, 0, SHORE_SEA, x));
  rainClouds(img);
  headlands(img);
  for (const shore_fall& f : SHORE_FALLS) spillingFall(img, f);
  // The sea: a pale line at the horizon, then the swell darkening toward the beach.
  for (int x = 0; x < PERIOD; ++x)
    for (int y = SHORE_SEA; y < img.h; ++y) {
      colour c = bandedGradient(0x1e4262, 0x061424, y, SHORE_SEA, SHORE_SEA + 100, x);
      if (y == SHORE_SEA && headlandTop(x) == SHORE_SEA) c = 0x6a8aa8;
      if ((y - SHORE_SEA) % 7 == 0 && hash2(x / 9, y) % 3 == 0) c = 0x2e5a7a;
      img.set(x, y, c);
    }
}

// The moon behind the clouds, and a lighthouse on the first headland, each once.
void floodedShoreLandmarks(image& img) {
  const int mx = 1060, my = 96;
  for (int dy = -40; dy <= 40; ++dy)
    for (int dx = -40; dx <= 40; ++dx) {
      const int d = int(std::sqrt(double(dx * dx + dy * dy)));
      if (d > 40) continue;
      const int ring = d / 8, seam = d % 8 == 0 && (dx + dy) % 2;
      img.set(mx + dx, my + dy, mix(img.get(mx + dx, my + dy), 0x8a9ab8, std::max(0, 40 - (ring + seam) * 8)));
    }
  moon(img, mx, my, 11, 0xd8dcec, 0x8a90a8);
  // A streak of cloud across it, its edges lit.
  for (int dx = -52; dx <= 52; ++dx) {
    const int top = my + 1 + int(3 * wave(dx * 7, 1)), bottom = my + 9 + int(2 * wave(dx * 5 + 90, 2));
    for (int y = top; y < bottom; ++y)
      img.set(mx + dx, y, y == top || y == bottom - 1 ? 0x5a6a88 : 0x141c2c);
  }
  const int lx = PERIOD + 270, base = headlandTop(270) + 1;
  for (int y = 0; y < 34; ++y) {
    const int half = 5 - y / 9;
    for (int dx = -half; dx <= half; ++dx)
      img.set(lx + dx, base - y, (y / 6) % 2 ? 0x6a2a2a : 0x8a8a9a);
  }
  img.fill(lx - 3, base - 40, 7, 6, 0xffe08a);
  img.fill(lx - 4, base - 42, 9, 2, 0x1a1a24);
  img.fill(lx - 2, base - 44, 5, 2, 0x1a1a24);
}

// `draw` paints one period, repeated across the stage; `landmarks` paints, once over the
// whole picture, what must not come round again (a moon, a chapel).
struct back_kind {
  const char* name;
  void (*draw)(image&);
  void (*landmarks)(image&);
};

const back_kind BACKS[] = {{"night_forest", nightForest, nightForestLandmarks},
                           {"fire_town", fireTown, fireTownLandmarks},
                           {"snow_fortress", snowFortress, snowFortressLandmarks},
                           {"castle_hall", castleHall, castleHallLandmarks},
                           {"flooded_shore", floodedShore, floodedShoreLandmarks}};

}  // namespace

int backIndex(const std::string& name) {
  for (size_t i = 0; i < sizeof BACKS / sizeof BACKS[0]; ++i)
    if (name == BACKS[i].name) return int(i);
  return -1;
}

image drawBack(const stage_source& s, int w, int h) {
  image period(PERIOD, h);
  BACKS[s.back].draw(period);
  image out(w, h);
  for (int x = 0; x < w; x += PERIOD) out.paste(period, x, 0);
  BACKS[s.back].landmarks(out);
  return out;
}

}  // namespace stagec
