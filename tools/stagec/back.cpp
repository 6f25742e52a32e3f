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

void fireTown(image& img) {
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < PERIOD; ++x) img.set(x, y, bandedGradient(0x1a0508, 0x9a3210, y, 120, 420, x));
  for (int y = 120; y < 330; ++y)
    for (int x = 0; x < PERIOD; ++x)
      if (wave(x, 3) * 20 + wave(x + 50, 7) * 12 + std::sin(y / 9.0) * 8 > 18) img.set(x, y, mix(img.get(x, y), 0x100404, 45));
  for (int k = 0; k < PERIOD; k += 64) {
    int w = 36 + int(hash2(k, 3) % 24), h = 50 + int(hash2(k, 4) % 80);
    tower(img, k + 6, 430, w, h, 0x1a0806, 0xff9a2a);
    if (hash2(k, 5) % 2) {
      for (int f = 0; f < 3; ++f) {
        int fx = k + 10 + f * 12, fy = 430 - h - 4;
        for (int dy = 0; dy < 16; ++dy)
          for (int dx = -5 + dy / 3; dx <= 5 - dy / 3; ++dx) img.set(fx + dx, fy - dy, dy < 6 ? 0xffd040 : 0xe85a10);
      }
    }
  }
  for (int x = 0; x < PERIOD; ++x) fillBelow(img, x, ridge(x, 426, 3, 8, 2, 13), 0x120604, 0x3a1408);
  for (int y = 100; y < 420; ++y)
    for (int x = 0; x < PERIOD; ++x)
      if (hash2(x, y) % 2600 == 0) img.set(x, y, hash2(y, x) % 2 ? 0xffc040 : 0xff7020);
}

void waterCave(image& img) {
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < PERIOD; ++x) {
      int cell = (x / 48 + (y / 40) * 7) % 5;
      int lx = x % 48, ly = (y + (x / 48) * 13) % 40;
      colour c = cell % 2 ? 0x0c1a26 : 0x0a1620;
      if (lx == 0 || ly == 0) c = 0x060e16;
      else if (lx < 3 || ly < 3) c = 0x14283a;
      img.set(x, y, c);
    }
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
  for (int x = 0; x < PERIOD; ++x) {
    int top = ridge(x, 330, 34, 3, 16, 7);
    for (int y = top; y < img.h; ++y) img.set(x, y, y < top + 6 + int(hash2(x, 1) % 4) ? 0xdce8fa : 0x3a4a7a);
  }
  tower(img, 140, 372, 30, 70, 0x1a2444, 0x9ad0ff);
  tower(img, 176, 372, 60, 40, 0x1a2444, 0x9ad0ff);
  tower(img, 240, 372, 24, 86, 0x1a2444, 0x9ad0ff);
  for (int x = 0; x < PERIOD; ++x) {
    int top = ridge(x, 380, 14, 5, 8, 11);
    for (int y = top; y < img.h; ++y) img.set(x, y, y < top + 4 ? 0xffffff : 0x22305a);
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
