// The half-speed back pictures: one period of 768 pixels, repeated across the stage.
#include <algorithm>
#include <cmath>

#include "art.h"

namespace stagec {

namespace {

constexpr int PERIOD = 768;

double wave(int x, int k) { return std::sin(2 * M_PI * x * k / PERIOD); }

// A hill line of the given height around `base`, periodic over the picture.
int ridge(int x, int base, int a, int k1, int b, int k2) {
  return base + int(a * wave(x, k1) + b * wave(x + 97, k2));
}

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
      if (n == 0) img.set(x, y, 0xe8e8ff);
      else if (n < 3) img.set(x, y, 0x7878a0);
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
  moon(img, 180, 262, 15, 0xeae6c4, 0x8a8a74);
  for (int x = 0; x < PERIOD; ++x) fillBelow(img, x, ridge(x, 352, 18, 2, 9, 5), 0x151a32, 0x262e50);
  // A chapel on the far hill.
  tower(img, 520, 346, 40, 34, 0x151a32, 0xd0b050);
  for (int y = 0; y < 28; ++y) img.fill(540 - y / 3, 284 + y, 2 * (y / 3) + 1, 1, 0x151a32);
  img.fill(539, 276, 3, 10, 0x151a32);
  img.fill(535, 279, 11, 2, 0x151a32);
  for (int k = 0; k < PERIOD; k += 23) {
    int h = 40 + int(hash2(k, 1) % 40);
    pineSilhouette(img, k + int(hash2(k, 2) % 12), 412, h, 0x0b0e1c);
  }
  for (int x = 0; x < PERIOD; ++x) fillBelow(img, x, ridge(x, 408, 4, 6, 3, 11), 0x0b0e1c, 0x0b0e1c);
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
  for (int dy = -6; dy < 40; ++dy)
    for (int dx = -24; dx <= 24; ++dx)
      if (dx * dx + dy * dy * 2 < 900 && img.get(fx + dx, fy - dy) != c)
        img.set(fx + dx, fy - dy, mix(img.get(fx + dx, fy - dy), 0xff8020, 25));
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
      img.set(x, y, y < 220 ? bandedGradient(0x10040a, 0x5a1410, y, 0, 220, x)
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
  tower(img, 300, base, 22, 120, 0x1c0806, 0xffa030);
  for (int y = 0; y < 18; ++y) img.fill(311 - y / 2, base - 138 + y, y + 1, 1, 0x1c0806);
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

// Rock in irregular boulders: each pixel belongs to the nearest of a grid of jittered
// points, lit on the upper left of its boulder, dark where two boulders meet.
colour boulder(int x, int y, const colour shade[4]) {
  const int cell = 40;
  int cx = x / cell, cy = y / cell;
  int best = 1 << 30, second = 1 << 30, bx = 0, by = 0;
  for (int j = cy - 1; j <= cy + 1; ++j)
    for (int i = cx - 1; i <= cx + 1; ++i) {
      int wrap = (i % (PERIOD / cell) + PERIOD / cell) % (PERIOD / cell);
      int px = i * cell + int(hash2(wrap, j) % 28) + 6, py = j * cell + int(hash2(wrap, j + 99) % 28) + 6;
      int d = (x - px) * (x - px) + (y - py) * (y - py);
      if (d < best) {
        second = best;
        best = d;
        bx = px;
        by = py;
      } else if (d < second) {
        second = d;
      }
    }
  if (std::sqrt(double(second)) - std::sqrt(double(best)) < 1.5) return shade[0];
  int lit = (x - bx) + (y - by);
  return lit < -14 ? shade[3] : lit < 4 ? shade[2] : shade[1];
}

void waterCave(image& img) {
  const colour rock[4] = {0x050c12, 0x0a1822, 0x10222e, 0x18303e};
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < PERIOD; ++x) img.set(x, y, boulder(x, y, rock));
  // Distant falls of water and hanging rock.
  for (int k = 96; k < PERIOD; k += 256)
    for (int y = 0; y < img.h; ++y)
      for (int dx = 0; dx < 14; ++dx) {
        bool streak = (dx * 7 + y / 3 + hash2(dx, y / 6) % 5) % 6 < 2;
        img.set(k + dx, y, streak ? 0x4a8ab8 : 0x1e4a6e);
      }
  for (int k = 0; k < PERIOD; k += 37) {
    int len = 20 + int(hash2(k, 9) % 60);
    for (int y = 0; y < len; ++y) {
      int w = 6 - y * 6 / len;
      for (int dx = -w; dx <= w; ++dx) img.set(k + dx, y, dx < 0 ? 0x1e3a4c : 0x0e1e2a);
    }
  }
  for (int x = 0; x < PERIOD; ++x) fillBelow(img, x, ridge(x, 420, 6, 4, 4, 9), 0x08243a, 0x3a7aa8);
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < PERIOD; ++x)
      if (hash2(x, y) % 3000 == 0) img.set(x, y, 0x7ae0f0);
}

void snowFortress(image& img) {
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < PERIOD; ++x) img.set(x, y, bandedGradient(0x060a24, 0x34467a, y, 160, 420, x));
  stars(img, 330);
  moon(img, 620, 250, 20, 0xf0f4ff, 0x9aa6c8);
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
    for (int y = top; y < img.h; ++y) img.set(x, y, y < top + 3 ? 0xc8dcf4 : (y < top + 5 && x % 2) ? 0x6a80b0 : 0x1a2448);
  }
}

void castleHall(image& img) {
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < PERIOD; ++x) {
      int row = y / 20, bx = (x + (row % 2) * 20) % 40, by = y % 20;
      colour c = (bx == 0 || by == 0) ? 0x0e0812 : (bx == 1 || by == 1) ? 0x2e2038 : 0x1e1426;
      img.set(x, y, c);
    }
  for (int k = 64; k < PERIOD; k += 192) {
    for (int y = 150; y < 330; ++y)
      for (int dx = -26; dx <= 26; ++dx) {
        int ay = 330 - y;
        if (ay > 154 && dx * dx + (ay - 154) * (ay - 154) > 26 * 26) continue;
        bool frame = std::abs(dx) >= 23 || dx == 0 || (ay % 40 == 0);
        colour c = frame ? 0x0e0812 : bandedGradient(0x2a0410, 0xc0401a, y, 130, 330, k + dx);
        img.set(k + dx, y, c);
      }
    moon(img, k + 10, 200, 7, 0xffe0c0, 0xa06040);
    for (int y = 100; y < img.h; ++y)
      for (int dx = 60; dx < 84; ++dx) img.set(k + dx, y, dx < 64 ? 0x4a3a58 : dx > 79 ? 0x0e0812 : 0x2a1e34);
  }
  for (int x = 0; x < PERIOD; ++x) fillBelow(img, x, 440, 0x0e0812, 0x4a3a58);
}

struct back_kind {
  const char* name;
  void (*draw)(image&);
};

const back_kind BACKS[] = {{"night_forest", nightForest},
                           {"fire_town", fireTown},
                           {"water_cave", waterCave},
                           {"snow_fortress", snowFortress},
                           {"castle_hall", castleHall}};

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
  return out;
}

}  // namespace stagec
