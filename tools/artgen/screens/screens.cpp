// Whole pictures: the loading screen, the intro, the title, the menu cursor, the stage map,
// and the fog and water pictures of the atmospheric effects.
#include <cmath>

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

// The stage map, 704 x 224: parchment with the road through the five stages, seen 384 wide
// and scrolled from x 0 to x 304.
void stageMap(Canvas& c, Context& ctx) {
  gradient(c, 0, 0, c.w, c.h, rgb(222, 200, 150), rgb(190, 160, 110), 6);
  Rng rng(41);
  for (int i = 0; i < 2200; ++i) {  // stains and grain of the parchment
    const int x = rng.range(0, c.w - 1), y = rng.range(0, c.h - 1);
    c.set(x, y, mix(c.get(x, y), rgb(150, 110, 70), 0.25f));
  }
  const Colour ink = rgb(70, 40, 24), road = rgb(150, 40, 30);
  for (int x = 0; x < c.w; ++x) c.set(x, 3, ink), c.set(x, 220, ink), c.set(x, 5, ink), c.set(x, 218, ink);
  // the five landmarks and the road between them
  const int lx[5] = {70, 210, 352, 492, 630};
  const int ly[5] = {150, 100, 150, 96, 120};
  for (int k = 0; k < 4; ++k)
    for (int i = 0; i < 70; ++i) {
      const float t = i / 70.0f;
      const float x = lx[k] + (lx[k + 1] - lx[k]) * t;
      const float y = ly[k] + (ly[k + 1] - ly[k]) * t + std::sin(t * 3.14159f) * (k % 2 ? 28.0f : -28.0f);
      if (i % 3 != 2) fillRect(c, static_cast<int>(x), static_cast<int>(y), 2, 2, road);
    }
  const GridFile& font = ctx.grids("screens/font.grid");
  const char* names[5] = {"GRAVEYARD", "FIRE CAVES", "DROWNED WOOD", "ICE PEAKS", "DEMON KEEP"};
  for (int k = 0; k < 5; ++k) {
    const int x = lx[k], y = ly[k];
    switch (k) {
      case 0:
        for (int i = 0; i < 4; ++i) grave(c, x - 22 + i * 12, y - 4, i % 2, ink);
        deadTree(c, x + 26, y - 4, 24, ink, 51);
        break;
      case 1:
        for (int i = 0; i < 30; ++i) fillRect(c, x - 30 + i, y - 4 - (i < 15 ? i : 30 - i) * 2, 1, (i < 15 ? i : 30 - i) * 2, ink);
        for (int i = 0; i < 6; ++i) c.set(x - 3 + i, y - 34 - (i % 3), rgb(220, 80, 20)), c.set(x - 2 + i, y - 38 - (i % 2) * 2, rgb(250, 160, 40));
        break;
      case 2:
        for (int i = 0; i < 3; ++i) deadTree(c, x - 24 + i * 20, y - 4, 22 + i * 4, ink, 60 + i);
        for (int i = 0; i < 40; ++i) c.set(x - 30 + i, y - 2 + (i % 4 == 0), rgb(60, 90, 150));
        break;
      case 3:
        for (int i = 0; i < 40; ++i) {
          const int hgt = (i < 20 ? i : 40 - i) * 2;
          fillRect(c, x - 20 + i, y - 4 - hgt, 1, hgt, ink);
          if (hgt > 24) fillRect(c, x - 20 + i, y - 4 - hgt, 1, hgt - 24, rgb(250, 250, 255));
        }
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
  drawText(c, font, 14, 12, "THE ROAD TO THE DEMON KEEP", ink);
  // a compass rose in the corner the first view sees
  const int cx = 330, cy = 40;
  for (int d = -12; d <= 12; ++d) c.set(cx + d, cy, ink), c.set(cx, cy + d, ink);
  for (int d = -5; d <= 5; ++d) c.set(cx + d, cy + d, ink), c.set(cx + d, cy - d, ink);
  drawText(c, font, cx - 2, cy - 22, "N", ink);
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
      if (y == crest) col = rgb(220, 240, 255);
      else if (y == crest + 1) col = rgb(120, 190, 240);
      const float glint = std::sin(x * k * 12 + y * 0.9f) + std::sin(x * k * 7 - y * 0.5f);
      if (y > crest + 3 && glint > 1.75f) col = mix(col, rgb(170, 220, 255), 0.6f);
      c.set(x, y, col);
    }
  }
}

}  // namespace

ARTGEN_PICTURE("data/background.bmp", 640, 480, background);
ARTGEN_PICTURE("data/competition.bmp", 640, 480, competition);
ARTGEN_PICTURE("data/title.bmp", 384, 224, titleScreen);
ARTGEN_SPRITE("data/kestro.bmp", 18, 14, cursor);
ARTGEN_PICTURE("data/stagemap.bmp", 704, 224, stageMap);
ARTGEN_SPRITE("data/sfx/fog.bmp", 768, 224, fog);
ARTGEN_SPRITE("data/sfx/water.bmp", 192, 40, water);
