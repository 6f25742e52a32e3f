// Whole pictures: the loading screen, the intro, the title, the menu cursor, the stage map,
// and the fog and water pictures of the atmospheric effects.
#include <cmath>

#include "core/base/data_files.h"
#include "core/game/stage_map.h"
#include "hero/body.h"
#include "screens/scenery.h"

namespace {

using namespace art;
using namespace screens;

const Colour kFar = rgb(40, 30, 70), kMid = rgb(24, 18, 46), kNear = rgb(10, 8, 22);

// The loading screen, 640 x 480: texts and the progress bar come in yellow at the top left,
// so the sky there stays dark.
void background(Canvas& c, Context& ctx) {
  nightSky(c, 0, 0, c.w, c.h, 11);
  moon(c, 500, 110, 46);
  hills(c, 330, 26, 260.0f, kFar, 3);
  castle(c, 380, 336, 6, kMid, rgb(255, 200, 90));
  hills(c, 390, 18, 170.0f, kMid, 4);
  hills(c, 430, 10, 120.0f, kNear, 5);
  for (int i = 0; i < 9; ++i) grave(c, 30 + i * 70 + (i % 3) * 9, 440 + (i % 2) * 6, i % 2, kNear);
  deadTree(c, 90, 436, 90, kNear, 7);
  deadTree(c, 590, 440, 70, kNear, 8);
  const int tw = titleWidth(ctx, 5);
  title(c, ctx, (640 - tw) / 2, 150, 5);
}

// The intro, 640 x 480: the hero before the demons' castle; a pale band at the bottom holds
// the dark grey "press any key..." text.
void competition(Canvas& c, Context& ctx) {
  nightSky(c, 0, 0, c.w, c.h, 21);
  moon(c, 140, 100, 56);
  hills(c, 300, 30, 300.0f, kFar, 13);
  castle(c, 400, 312, 7, kMid, rgb(255, 120, 60));
  hills(c, 360, 16, 200.0f, kMid, 14);
  hills(c, 400, 8, 150.0f, kNear, 15);
  const int tw = titleWidth(ctx, 6);
  title(c, ctx, (640 - tw) / 2, 40, 6);
  // the hero, large, standing on the near hill
  const hero::Palette pal = hero::paletteOf(ctx);
  Canvas body(46, 46);
  hero::drawBody(body, hero::bodyPose(ctx, "pose43"), hero::Outfit::Gold, pal, 44);
  Canvas big = body.scaled(4);
  c.draw(big, 60, 410 - 44 * 4 - 4);
  // the pale band with a thin gold border
  gradient(c, 0, 440, 640, 40, rgb(214, 200, 168), rgb(182, 164, 128), 4);
  for (int x = 0; x < 640; ++x) c.set(x, 440, rgb(150, 110, 40)), c.set(x, 441, rgb(230, 190, 90));
}

// The title, 384 x 224: the name at the top, the castle under the moon, and a dark ground
// for the menu texts (yellow at x 155 and red at x 1, from y 162 down).
void titleScreen(Canvas& c, Context& ctx) {
  nightSky(c, 0, 0, c.w, c.h, 31);
  moon(c, 318, 92, 22);
  hills(c, 128, 10, 160.0f, kFar, 23);
  castle(c, 250, 134, 3, kMid, rgb(255, 190, 80));
  hills(c, 150, 6, 110.0f, kMid, 24);
  hills(c, 160, 3, 80.0f, kNear, 25);
  for (int i = 0; i < 7; ++i) grave(c, 8 + i * 54 + (i % 2) * 11, 162 + (i % 2), i % 2, kNear);
  deadTree(c, 40, 162, 46, kNear, 26);
  deadTree(c, 352, 162, 38, kNear, 27);
  gradient(c, 0, 163, 384, 61, rgb(10, 8, 22), rgb(4, 2, 10), 3);
  const int tw = titleWidth(ctx, 3);
  title(c, ctx, (384 - tw) / 2, 22, 3);
  // a thin line of red under the name
  for (int x = (384 - tw) / 2 + 10; x < (384 + tw) / 2 - 10; ++x)
    if (x % 2 == 0) c.set(x, 70, rgb(170, 20, 30));
}

// The menu cursor, standing left of the menu lines: a small flaming lance pointing right.
void cursor(Canvas& c, Context&) {
  const Ramp steel = makeRamp(rgb(170, 180, 210)), wood = makeRamp(rgb(140, 84, 40));
  Mask shaft(c.w, c.h);
  shaft.capsule({2, 7.5f}, {10, 7.5f}, 1.1f, 1.1f);
  paint(c, shaft, wood);
  Mask tip(c.w, c.h);
  tip.polygon({{9, 4}, {17, 7.5f}, {9, 11}, {10.5f, 7.5f}});
  paint(c, tip, steel);
  c.set(0, 6, rgb(255, 200, 60)), c.set(1, 7, rgb(255, 230, 120)), c.set(0, 8, rgb(255, 160, 40));
}

// The stage map's landmarks, each standing on its foot (x, y) in ink. Stage 1: a town whose
// roofs burn.
void burningTown(Canvas& c, int x, int y, Colour ink) {
  const int left[3] = {x - 30, x - 10, x + 12}, width[3] = {16, 18, 16}, height[3] = {14, 20, 12};
  for (int k = 0; k < 3; ++k) {
    const int top = y - 4 - height[k];
    fillRect(c, left[k], top, width[k], height[k], ink);
    for (int r = 0; r < width[k] / 2; ++r) fillRect(c, left[k] + r, top - r - 1, width[k] - 2 * r, 1, ink);
    fillRect(c, left[k] + width[k] / 2 - 1, top + 4, 3, 3, rgb(250, 170, 50));
    // tongues of fire along the roof, tallest at the ridge
    for (int f = 0; f < width[k]; f += 2) {
      const int ridge = top - 1 - std::min(f, width[k] - 1 - f);
      const int tall = 3 + (f * 7 + k * 5) % 7 + std::min(f, width[k] - 1 - f) / 2;
      for (int h = 0; h < tall; ++h) {
        const float t = static_cast<float>(h) / tall;
        const Colour flame = t < 0.4f ? rgb(210, 50, 20) : t < 0.75f ? rgb(245, 130, 30) : rgb(255, 215, 90);
        c.set(left[k] + f + (h > tall / 2 ? (f / 2 + k) % 3 - 1 : 0), ridge - 1 - h, flame);
      }
    }
  }
}

// Stage 2: a shore going under at night in the rain: a bank with reeds and a bare tree,
// the posts of a drowned jetty in the water, and slanting rain over it all.
void floodedShore(Canvas& c, int x, int y, Colour ink) {
  const Colour water = rgb(60, 90, 150), rain = rgb(96, 112, 150);
  for (int i = 0; i < 24; ++i) fillRect(c, x - 34 + i, y - 8 + i / 4, 1, 8 - i / 4, ink);
  deadTree(c, x - 28, y - 7, 22, ink, 64);
  for (int r = 0; r < 5; ++r) {
    const int rx = x - 20 + r * 3, tall = 6 + (r * 5) % 7;
    fillRect(c, rx, y - 7 - tall, 1, tall, ink);
    c.set(rx, y - 8 - tall, rgb(120, 80, 40));
  }
  for (int p = 0; p < 3; ++p) fillRect(c, x + 2 + p * 10, y - 12 + p, 2, 12 - p, ink);
  for (int row = 0; row < 3; ++row)
    for (int i = 0; i < 50 - row * 6; ++i)
      if ((i + row * 2) % 5 != 4) c.set(x - 12 + row * 3 + i, y - 2 + row * 3 + ((i / 3) % 2), water);
  Rng rng(65);
  for (int d = 0; d < 46; ++d) {
    const int rx = rng.range(x - 36, x + 36), ry = rng.range(y - 50, y - 6);
    for (int k = 0; k < 4; ++k) c.set(rx - k / 2, ry + k, rain);
  }
}

// Stage 3: a fortress of ice under snowy peaks, its battlements capped with snow.
void iceFortress(Canvas& c, int x, int y, Colour ink) {
  const Colour ice = rgb(70, 100, 140), snow = rgb(250, 250, 255);
  for (int i = 0; i < 60; ++i) {
    const int hgt = (i < 30 ? i : 60 - i) + 12;
    fillRect(c, x - 30 + i, y - 4 - hgt, 1, hgt, mix(ice, rgb(222, 200, 150), 0.45f));
    fillRect(c, x - 30 + i, y - 4 - hgt, 1, std::max(0, hgt - 30), snow);
  }
  castle(c, x - 26, y - 4, 2, ice, rgb(170, 230, 255));
  for (int cx = x - 40; cx < x + 40; ++cx)
    for (int cy = 0; cy < y; ++cy)
      if (c.get(cx, cy) == ice) {
        c.set(cx, cy, snow);
        if (cy + 1 < y && c.get(cx, cy + 1) == ice) c.set(cx, cy + 1, snow);
        break;
      }
  fillRect(c, x - 34, y - 4, 68, 1, ink);
}

// The stage map, 704 x 224: parchment with the road through the five stages as they are
// played, seen 384 wide and scrolled from x 0 to x 304. Where each landmark stands is the
// game's too (core/game/stage_map.h): the screen marks the coming stage there.
void stageMap(Canvas& c, Context& ctx) {
  gradient(c, 0, 0, c.w, c.h, rgb(222, 200, 150), rgb(190, 160, 110), 6);
  Rng rng(41);
  for (int i = 0; i < 2200; ++i) {  // stains and grain of the parchment
    const int x = rng.range(0, c.w - 1), y = rng.range(0, c.h - 1);
    c.set(x, y, mix(c.get(x, y), rgb(150, 110, 70), 0.25f));
  }
  const Colour ink = rgb(70, 40, 24), road = rgb(150, 40, 30);
  for (int x = 0; x < c.w; ++x) c.set(x, 3, ink), c.set(x, 220, ink), c.set(x, 5, ink), c.set(x, 218, ink);
  const stage_map::landmark* at = stage_map::LANDMARKS;
  for (int k = 0; k + 1 < STAGES; ++k)
    for (int i = 0; i < 70; ++i) {
      const float t = i / 70.0f;
      const float x = at[k].x + (at[k + 1].x - at[k].x) * t;
      const float y = at[k].y + (at[k + 1].y - at[k].y) * t + std::sin(t * 3.14159f) * (k % 2 ? 28.0f : -28.0f);
      if (i % 3 != 2) fillRect(c, static_cast<int>(x), static_cast<int>(y), 2, 2, road);
    }
  const GridFile& font = ctx.grids("screens/font.grid");
  const char* names[STAGES] = {"GRAVEYARD", "BURNING TOWN", "FLOODED SHORE", "ICE FORTRESS", "DEMON CASTLE"};
  for (int k = 0; k < STAGES; ++k) {
    const int x = at[k].x, y = at[k].y;
    switch (k) {
      case 0:
        for (int i = 0; i < 4; ++i) grave(c, x - 22 + i * 12, y - 4, i % 2, ink);
        deadTree(c, x + 26, y - 4, 24, ink, 51);
        break;
      case 1:
        burningTown(c, x, y, ink);
        break;
      case 2:
        floodedShore(c, x, y, ink);
        break;
      case 3:
        iceFortress(c, x, y, ink);
        break;
      default:
        castle(c, x - 28, y - 4, 2, ink, rgb(220, 60, 40));
        break;
    }
    // stage number on a red seal, name under it
    Mask seal(c.w, c.h);
    seal.circle(x + 0.5f, y + 14.5f, 8.0f);
    paint(c, seal, makeRamp(rgb(180, 30, 30)));
    drawText(c, font, x - 2, y + 11, std::to_string(k + 1), rgb(255, 230, 180));
    const std::string n = names[k];
    drawText(c, font, x - textWidth(font, n) / 2, y + 28, n, ink);
  }
  drawText(c, font, 14, 12, "THE ROAD TO THE DEMON CASTLE", ink);
  // a compass rose in the corner the first view sees
  const int cx = 330, cy = 40;
  for (int d = -12; d <= 12; ++d) c.set(cx + d, cy, ink), c.set(cx, cy + d, ink);
  for (int d = -5; d <= 5; ++d) c.set(cx + d, cy + d, ink), c.set(cx + d, cy - d, ink);
  drawText(c, font, cx - 2, cy - 22, "N", ink);
}

// The mark of the coming stage on the map: the hero's helmet over a red arrow pointing down
// at the landmark (its tip at the bottom centre), outlined in ink to stand off the parchment.
void stageMark(Canvas& c, Context& ctx) {
  c.draw(hero::helmet(ctx, hero::paletteOf(ctx)), 1, 1);
  Mask arrow(c.w, c.h);
  arrow.polygon({{2.5f, 16}, {15.5f, 16}, {9, static_cast<float>(c.h - 1)}});
  paint(c, arrow, makeRamp(rgb(200, 40, 30)));
  outlineOutside(c, rgb(70, 40, 24));
}

// Fog: drifting wisps, 768 x 224, drawn translucently and rotated a column per frame, so the
// picture wraps round left to right without a seam.
void fog(Canvas& c, Context&) {
  Rng rng(71);
  std::vector<float> puffs;
  for (int i = 0; i < 110; ++i) {
    puffs.push_back(rng.unit() * c.w);
    puffs.push_back(70.0f + rng.unit() * rng.unit() * 60.0f + rng.unit() * 100.0f);
    puffs.push_back(24.0f + rng.unit() * 70.0f);
  }
  for (int y = 0; y < c.h; ++y)
    for (int x = 0; x < c.w; ++x) {
      float d = 0;
      for (size_t i = 0; i < puffs.size(); i += 3) {
        float dx = std::fabs(x - puffs[i]);
        dx = std::min(dx, c.w - dx);  // wrap round
        const float dy = (y - puffs[i + 1]) * 4.5f;
        const float r = puffs[i + 2];
        const float q = 1.0f - (dx * dx + dy * dy) / (r * r);
        if (q > 0) d += q;
      }
      d += std::max(0.0f, (y - 150.0f) / 74.0f) * 0.6f;  // thicker near the ground
      if (d > 0.12f && dither(x, y, std::min(1.0f, d * 0.8f)))
        c.set(x, y, d > 1.1f ? rgb(220, 226, 236) : d > 0.5f ? rgb(190, 198, 214) : rgb(160, 170, 190));
    }
}

// Water: 192 x 40, five copies side by side; a rippled surface and a dark body with glints,
// periodic in x so that the rotating picture has no seam.
void water(Canvas& c, Context&) {
  const float k = 6.2832f / c.w;
  for (int x = 0; x < c.w; ++x) {
    const int crest = 3 + static_cast<int>(std::lround(1.6f * std::sin(x * k * 4) + 1.0f * std::sin(x * k * 9 + 1.0f)));
    for (int y = crest; y < c.h; ++y) {
      const float t = static_cast<float>(y - crest) / (c.h - crest);
      Colour col = mix(rgb(60, 130, 200), rgb(10, 30, 90), t);
      if (y == crest)
        col = rgb(220, 240, 255);
      else if (y == crest + 1)
        col = rgb(120, 190, 240);
      const float glint = std::sin(x * k * 12 + y * 0.9f) + std::sin(x * k * 7 - y * 0.5f);
      if (y > crest + 3 && glint > 1.75f) col = mix(col, rgb(170, 220, 255), 0.6f);
      c.set(x, y, col);
    }
  }
}

}  // namespace

namespace pictures = data_files::pictures;
ARTGEN_PICTURE(pictures::LOADING.path, pictures::LOADING.w, pictures::LOADING.h, background);
ARTGEN_PICTURE(pictures::INTRO.path, pictures::INTRO.w, pictures::INTRO.h, competition);
ARTGEN_PICTURE(pictures::TITLE.path, pictures::TITLE.w, pictures::TITLE.h, titleScreen);
ARTGEN_SPRITE(pictures::CURSOR.path, pictures::CURSOR.w, pictures::CURSOR.h, cursor);
ARTGEN_PICTURE(pictures::STAGE_MAP.path, pictures::STAGE_MAP.w, pictures::STAGE_MAP.h, stageMap);
ARTGEN_SPRITE(pictures::STAGE_MARK.path, pictures::STAGE_MARK.w, pictures::STAGE_MARK.h, stageMark);
ARTGEN_SPRITE(pictures::FOG.path, pictures::FOG.w, pictures::FOG.h, fog);
ARTGEN_SPRITE(pictures::WATER.path, pictures::WATER.w, pictures::WATER.h, water);
