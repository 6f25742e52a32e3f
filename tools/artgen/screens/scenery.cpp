/*
 * Paints the pieces of a backdrop straight onto the caller's canvas, each over what is already
 * there, so the order of calls runs from back to front: sky, moon, far hills, nearer shapes. The
 * random pieces build their generator anew from the seed passed in, so no state carries over
 * between calls. The title enlarges grid letters into a mask, then shades, shadows and outlines
 * them.
 */
#include "screens/scenery.h"

#include <cmath>

namespace screens {

using namespace art;

void nightSky(Canvas& c, int x, int y, int w, int h, uint32_t seed) {
  gradient(c, x, y, w, h, rgb(10, 10, 34), rgb(70, 40, 86), 10);
  Rng rng(seed);
  // One star for every 260 pixels of area, so 640 x 480 gets 1181, kept to about the upper two
  // thirds.
  for (int i = 0; i < w * h / 260; ++i) {
    const int sx = x + rng.range(0, w - 1), sy = y + rng.range(0, h * 2 / 3);
    const int b = rng.range(0, 9);
    c.set(sx, sy, b > 7 ? rgb(255, 255, 230) : b > 4 ? rgb(180, 180, 220) : rgb(110, 110, 160));
    if (b == 9)
      c.set(sx + 1, sy, rgb(160, 160, 200)), c.set(sx - 1, sy, rgb(160, 160, 200)),
          c.set(sx, sy + 1, rgb(160, 160, 200)), c.set(sx, sy - 1, rgb(160, 160, 200));
  }
}

void moon(Canvas& c, int cx, int cy, int r) {
  // a halo, then the disc with a few darker seas
  for (int y = cy - r * 2; y <= cy + r * 2; ++y)
    for (int x = cx - r * 2; x <= cx + r * 2; ++x) {
      // Distance in radii: below 1 is the disc, from 1 to 1.6 the halo, whose dither level falls
      // from 0.5 at the rim through 0.25 at 1.3 to 0. The halo mixes with the pixels under it, so
      // the sky must be there first.
      const float d = std::sqrt(static_cast<float>((x - cx) * (x - cx) + (y - cy) * (y - cy))) / r;
      if (d < 1.0f) {
        const float shade = 0.5f + 0.5f * ((cx - x) + (cy - y)) / (2.0f * r);
        Colour col = mix(rgb(200, 196, 170), rgb(255, 252, 230), shade);
        const float s1 = std::hypot(x - (cx + r * 0.3f), y - (cy - r * 0.2f)) / (r * 0.3f);
        const float s2 = std::hypot(x - (cx - r * 0.35f), y - (cy + r * 0.35f)) / (r * 0.22f);
        if (s1 < 1.0f || s2 < 1.0f) col = scale(col, 0.86f);
        c.set(x, y, col);
      } else if (d < 1.6f && dither(x, y, (1.6f - d) / 0.6f * 0.5f)) {
        c.set(x, y, mix(c.get(x, y), rgb(180, 170, 200), 0.35f));
      }
    }
}

void hills(Canvas& c, int baseY, int amp, float period, Colour col, uint32_t seed) {
  Rng rng(seed);
  const float p1 = rng.unit() * 6.28f, p2 = rng.unit() * 6.28f;
  for (int x = 0; x < c.w; ++x) {
    const float t = x / period * 6.2832f;
    // The two weights add up to 1, so the top stays within amp of baseY: 330 and 26 give rows 304
    // to 356.
    const int top = baseY + static_cast<int>(amp * (0.6f * std::sin(t + p1) + 0.4f * std::sin(t * 2.3f + p2)));
    for (int y = std::max(0, top); y < c.h; ++y) c.set(x, y, col);
  }
}

void castle(Canvas& c, int x, int groundY, int s, Colour body, Colour window) {
  // bx, top and w count units of s pixels; the whole castle is 32 units wide, 192 pixels at s = 6.
  auto block = [&](int bx, int top, int w) {
    fillRect(c, x + bx * s, groundY - top * s, w * s, top * s, body);
    for (int k = 0; k < w; k += 2) fillRect(c, x + (bx + k) * s, groundY - (top + 1) * s, s, s, body);  // battlements
  };
  block(0, 14, 5);   // left tower
  block(5, 9, 10);   // wall
  block(15, 22, 5);  // keep
  block(20, 9, 8);
  block(28, 16, 4);  // right tower
  // spires
  for (int k = 0; k < 6 * s; ++k) {
    // Starts at 23, one unit above the keep's 22, to clear the battlements; each row is a pixel
    // narrower and shifts by half of that, so the tip stays centred.
    fillRect(c, x + 15 * s + k / 2, groundY - 23 * s - k, 5 * s - k, 1, body);
    fillRect(c, x + 0 * s + k / 2, groundY - 15 * s - k * 2 / 3, 5 * s - k, 1, body);
  }
  // lit windows
  const int win[][2] = {{2, 10}, {17, 18}, {17, 13}, {29, 12}, {9, 5}, {23, 5}};
  for (auto& w : win) fillRect(c, x + w[0] * s, groundY - w[1] * s, s, s * 2 / 1 > 1 ? s * 2 : 2, window);
}

void grave(Canvas& c, int x, int groundY, int kind, Colour col) {
  if (kind == 0) {  // a cross
    fillRect(c, x + 3, groundY - 16, 3, 16, col);
    fillRect(c, x, groundY - 12, 9, 3, col);
  } else {  // a rounded stone
    Mask m(c.w, c.h);
    m.rect(x, groundY - 10, 10, 10);
    m.ellipse(x + 5.0f, groundY - 10.0f, 5.0f, 4.0f);
    fillMask(c, m, col);
  }
}

void deadTree(Canvas& c, int x, int groundY, int height, Colour col, uint32_t seed) {
  Rng rng(seed);
  Mask m(c.w, c.h);
  m.capsule({static_cast<float>(x), static_cast<float>(groundY)}, {x + 2.0f, static_cast<float>(groundY - height)},
            3.0f, 1.2f);
  for (int i = 0; i < 6; ++i) {
    const float y = groundY - height * (0.4f + 0.1f * i);
    const float dir = i % 2 ? 1.0f : -1.0f;
    // The braces fix the order of the two draws, reach before rise; with parentheses it would be
    // open, and one seed could give different trees.
    const Vec a{x + 1.0f, y}, b{x + dir * (6.0f + rng.range(0, 8)), y - 4.0f - rng.range(0, 6)};
    m.capsule(a, b, 1.3f, 0.5f);
    m.capsule(b, b + Vec{dir * 3.0f, -4.0f}, 0.6f, 0.4f);
  }
  fillMask(c, m, col);
}

int titleWidth(Context& ctx, int zoom) {
  const GridFile& g = ctx.grids("screens/title.grid");
  int w = 0;
  for (const char* l : {"V", "E", "X", "M", "I", "R", "E"}) w += (g[l].w + 2) * zoom;
  return w - 2 * zoom;
}

int title(Canvas& c, Context& ctx, int x, int y, int zoom) {
  const GridFile& g = ctx.grids("screens/title.grid");
  // The extra 8 pixels leave room round the letters for the outline and count in the returned
  // width; the height allows for 13 glyph rows.
  const int w = titleWidth(ctx, zoom) + 8, h = 13 * zoom + 8;
  Mask word(w, h);
  int cx = 2;
  for (const char* l : {"V", "E", "X", "M", "I", "R", "E"}) {
    const Canvas& glyph = g[l];
    for (int gy = 0; gy < glyph.h; ++gy)
      for (int gx = 0; gx < glyph.w; ++gx)
        if (glyph.solid(gx, gy)) word.rect(cx + gx * zoom, 2 + gy * zoom, zoom, zoom);
    cx += (glyph.w + 2) * zoom;
  }
  Canvas letters(w, h);
  const Ramp gold = ramp5(rgb(70, 20, 10), rgb(170, 80, 20), rgb(230, 150, 40), rgb(255, 210, 80), rgb(255, 250, 200));
  paint(letters, word, gold);
  // a bright band across the middle, like polished metal
  const Mask edge = word.edge();
  for (int xx = 0; xx < w; ++xx) {
    const int yy = 2 + zoom * 5;
    if (word.at(xx, yy) && !edge.at(xx, yy)) letters.set(xx, yy, gold[4]);
  }
  // Copied before the outline is added, so the shadow keeps the bare letters' shape, and drawn
  // first so the letters cover it.
  Canvas shadow = letters;
  shadow.tint(rgb(8, 4, 16));
  c.draw(shadow, x + zoom, y + zoom);
  outlineOutside(letters, rgb(30, 6, 6));
  c.draw(letters, x, y);
  return w;
}

}  // namespace screens
