#include "art.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace stagec {

// Hashes a coordinate pair without any stored state, so a pixel's noise does not depend on drawing
// order. The arithmetic is unsigned because it is meant to wrap; negative coordinates are fine
// too. The pair (0, 0) gives 0.
uint32_t hash2(int x, int y) {
  uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return h ^ (h >> 16);
}

// Blends channel by channel with truncating division: percent 0 gives a, 100 gives b, and 40
// between 0x00 and 0xFF gives 102.
colour mix(colour a, colour b, int percent) {
  auto ch = [&](int shift) {
    int ca = (a >> shift) & 0xFF, cb = (b >> shift) & 0xFF;
    return colour((ca * (100 - percent) + cb * percent) / 100) << shift;
  };
  colour c = ch(16) | ch(8) | ch(0);
  // A blend that happens to equal CLEAR would read as an empty pixel, so it is moved to a
  // neighbouring colour.
  return c == CLEAR ? 0xFE00FE : c;
}

// d is the number of rows below the surface and must not be negative. The blend starts at 30
// percent deep colour and reaches 100 at d = 35, after which the water stays evenly dark.
colour waterColour(int x, int d) {
  colour c = mix(WATER_LIGHT, WATER_DEEP, std::min(100, 30 + d * 2));
  // The surface row is broken foam: of twelve columns, 0 to 2 keep the water colour and 3 to 11
  // are whitened.
  if (d == 0 && (x / 3) % 4 != 0) c = mix(WATER_LIGHT, 0xffffff, 40);
  // Glints are two columns wide because x is halved, and their pattern repeats after 128 columns.
  // They stop at depth 39.
  if (d > 2 && d < 40 && hash2((x & 127) / 2, d) % 37 == 0) c = mix(c, WATER_LIGHT, 50);
  return c;
}

// Darkens empty pixels in the box that touch a painted one. Neighbours are read from a copy taken
// beforehand; read from img itself, fresh outline pixels would count as painted and the dark
// colour would creep across the box. Whatever else already stands in the box is outlined as well.
void outline(image& img, int x0, int y0, int x1, int y1, colour dark) {
  // Only the box and a one-pixel rim are copied: the stage picture is large, ornaments many.
  image copy = img.crop(x0 - 1, y0 - 1, x1 - x0 + 3, y1 - y0 + 3);
  // The copy starts one pixel left of and above the box, hence the + 1. That rim lets the
  // neighbour tests at the box's edge look outside it.
  auto seen = [&](int x, int y) { return copy.get(x - x0 + 1, y - y0 + 1) != CLEAR; };
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      if (seen(x, y) || !img.inside(x, y)) continue;
      // Diagonal neighbours do not count, which keeps the line one pixel thin at corners.
      if (seen(x - 1, y) || seen(x + 1, y) || seen(x, y - 1) || seen(x, y + 1)) img.set(x, y, dark);
    }
}

namespace {

// ---------------------------------------------------------------- materials

enum texture { SOIL, BRICK, BLOCK, PLANK, STRATA };
// The topping on a surface. Its thickness comes from topDepth, and what rises above the surface
// from fringe; a new style needs a case in topDepth.
enum top_style { PLAIN, GRASS, SNOW, MOSS, ASH, TRIM };

// Shades are indices into body, 0 the darkest and 3 the lightest, so shading code can step up or
// down without knowing the colours. PLAIN materials leave topColour at zero, which is harmless
// since their topping has no depth and the colours are not read.
struct material {
  const char* name;
  colour body[4];  // dark to light
  texture tex;
  top_style top;
  colour topColour[3];  // dark to light
  colour glow;          // cracks that glow, 0 for none
};

const material MATERIALS[] = {
    {"grass", {0x150f10, 0x2b1f1c, 0x45322a, 0x634a3a}, SOIL, GRASS, {0x173324, 0x2a5a36, 0x4e8a4a}, 0},
    {"stone", {0x23232e, 0x40404f, 0x626275, 0x8e8ea4}, BLOCK, PLAIN, {0, 0, 0}, 0},
    {"graves", {0x1e1e2a, 0x383848, 0x565a6c, 0x7e8498}, BRICK, MOSS, {0x1c3a2c, 0x2c5a3c, 0x44804e}, 0},
    {"wood", {0x2a170b, 0x4e2f16, 0x764a24, 0xa26c3a}, PLANK, PLAIN, {0, 0, 0}, 0},
    {"ember", {0x1a0c0a, 0x361a14, 0x56291c, 0x7c3e26}, STRATA, ASH, {0x3a2a28, 0x5e4a44, 0x8a7268}, 0xff7a1a},
    {"brick", {0x24100c, 0x4a2016, 0x6e3420, 0x94502e}, BRICK, ASH, {0x3a2a28, 0x5e4a44, 0x8a7268}, 0xe85a10},
    {"rock", {0x0c161e, 0x1a2e3a, 0x2a4a58, 0x43707e}, STRATA, MOSS, {0x183e34, 0x286448, 0x43945e}, 0},
    {"coral", {0x101a30, 0x1e3050, 0x30507a, 0x4e7aa8}, BLOCK, MOSS, {0x1a4a4a, 0x2a7066, 0x48a088}, 0},
    {"ice", {0x22406e, 0x3e6aa4, 0x6c9ed6, 0xb4dcff}, BRICK, SNOW, {0x98b4d8, 0xd2e4f8, 0xffffff}, 0},
    {"snow", {0x4e6482, 0x7a94b4, 0xa8c0dc, 0xd8e8fa}, SOIL, SNOW, {0x98b4d8, 0xd2e4f8, 0xffffff}, 0},
    {"castle", {0x160c1a, 0x2c1a34, 0x46294e, 0x643c6c}, BRICK, TRIM, {0x34303e, 0x56505e, 0x827a8a}, 0},
    // The castle's stone where it lies open to the sky: snow on it.
    {"ruin", {0x160c1a, 0x2c1a34, 0x46294e, 0x643c6c}, BRICK, SNOW, {0x98b4d8, 0xd2e4f8, 0xffffff}, 0},
    {"bone", {0x2a2418, 0x4e4430, 0x7a6c50, 0xb0a27e}, BLOCK, TRIM, {0x3a3430, 0x6a6058, 0x9a9086}, 0},
};

// Gives the shade of the bare texture, 0 to 3, before any edge lighting. The noise repeats after
// 64 pixels both ways, but brick courses and strata use the full y, since their heights of 24 and
// 12 do not divide 64.
int shadeOf(const material& m, int x, int y) {
  int px = x & 63, py = y & 63;
  uint32_t n = hash2(px, py) % 100;
  switch (m.tex) {
    case SOIL: {
      int shade = n < 7 ? 0 : n > 93 ? 2 : 1;
      // Pebbles: a lit top-left and a dark bottom-right on a few 16-pixel blocks.
      int bx = px / 16, by = py / 16, lx = px % 16, ly = py % 16;
      // One hash per 16-pixel block decides whether it has a pebble, and its higher bits place the
      // centre. With cx from 3 to 12 and cy from 3 to 11, the pebble stays inside its block and is
      // not cut at the border.
      uint32_t pebble = hash2(bx + 11, by + 5);
      if (pebble % 3 == 0) {
        int cx = int(pebble >> 4) % 10 + 3, cy = int(pebble >> 8) % 9 + 3;
        int dx = lx - cx, dy = ly - cy;
        // An ellipse three pixels to either side and two up and down: dx = 3, dy = 0 gives 36 and
        // is still in.
        if (dx * dx * 4 + dy * dy * 9 <= 36) shade = dx + dy < -1 ? 3 : dx + dy > 1 ? 1 : 2;
      }
      return shade;
    }
    case BRICK:
    case BLOCK: {
      int bw = 32, bh = m.tex == BRICK ? 16 : 24;
      int row = y / bh;
      // Odd courses shift by half a brick so that the upright joints do not line up. In BRICK, y =
      // 20 is row 1, where x = 16 gives (16 + 16) % 32 = 0, a joint, while in row 0 the joint is
      // at x = 0.
      int bx = (x + (row % 2) * bw / 2) % bw, by = y % bh;
      if (bx == 0 || by == 0) return 0;
      int shade = (bx == 1 || by == 1) ? 3 : (bx == bw - 1 || by == bh - 1) ? 1 : 2;
      if (shade == 2 && n < 9) shade = 1;
      return shade;
    }
    case PLANK: {
      int by = py % 8;
      // The seam moves 24 pixels per plank. Eight planks move it 192, three times 64, so the
      // pattern joins up where the 64-pixel tile repeats.
      int seam = (px + (py / 8) * 24) % 64;
      if (by == 0 || seam == 0) return 0;
      if (by == 1 || seam == 1) return 3;
      if (by == 7) return 1;
      if (seam == 4 && by == 4) return 0;  // nail
      // Grain: runs of five pixels share one hash, and about a quarter of them are darker.
      return (hash2(px / 5, py / 8) % 4 == 0) ? 1 : 2;
    }
    case STRATA: {
      // The layers' height shift is the sum of two hashes from neighbouring 8-pixel columns. The &
      // 7 makes the last column's neighbour the first, in keeping with the 64-pixel tile.
      int wave = int(hash2(px / 8, 7) % 4) + int(hash2((px / 8 + 1) & 7, 7) % 4);
      // The shift also grows across the column, which tilts the layer: a wave of 4 moves it by 4
      // at the left edge and by 7 at the right.
      int yy = y + wave * (px % 8) / 8 + wave;
      int by = yy % 12;
      if (by == 0) return 3;
      if (by == 11) return 0;
      // Layers alternate between shades 1 and 2, so taking one away for noise cannot go below 0.
      int shade = (yy / 12) % 2 ? 1 : 2;
      if (n < 6) shade -= 1;
      return shade;
    }
  }
  return 1;
}

// A glowing crack in the mortar or the dark seams, for the burning stage.
bool glows(const material& m, int x, int y, int shade) {
  // Dividing by 3 gives glowing cells of 3 x 3 pixels, about one in seven, but within a cell only
  // the darkest pixels light up, so the glow follows the mortar and seams.
  return m.glow && shade == 0 && hash2((x & 63) / 3, (y & 63) / 3) % 7 == 0;
}

// Thickness of the topping in column x, from its surface down. The hash makes the lower edge
// ragged: grass is 3 to 5 pixels, ash 2 or 3, and snow 5 to 7 in steps three columns wide.
int topDepth(const material& m, int x) {
  uint32_t n = hash2(x & 63, 3);
  switch (m.top) {
    case GRASS:
      return 3 + int(n % 3);
    case SNOW:
      return 5 + int(hash2((x & 63) / 3, 9) % 3);
    case MOSS:
      // About one column in eleven gets four more pixels, a strand of moss hanging down the face.
      return 2 + int(n % 2) + (n % 11 == 0 ? 4 : 0);
    case ASH:
      return 2 + int(n % 2);
    case TRIM:
      return 6;
    case PLAIN:
      return 0;
  }
  return 0;
}

// Colours one ground pixel, which must be solid, as its cell picks the material. depth counts the
// solid pixels above it in an unbroken run; below counts those under it, up to 2. Topping is
// settled first, then texture and glow, and last the light from the upper left.
colour solidPixel(const terrain& t, int x, int y, int depth, int below) {
  const material& m = MATERIALS[t.mat[t.at(x, y)] - 1];
  int band = topDepth(m, x);
  if (depth < band) {
    if (depth == 0) return m.topColour[2];
    // With a snow band of 6 and no open side, depths 0 and 1 are light, 2 to 4 middle and 5 dark.
    // Grass keeps its last row in the middle tone.
    if (depth == band - 1 && m.top != GRASS) return m.topColour[0];
    if (!t.solid(x - 1, y)) return m.topColour[2];
    if (!t.solid(x + 1, y)) return m.topColour[0];
    return depth == 1 ? m.topColour[2] : m.topColour[1];
  }
  // One dark row right under the topping reads as its shadow and parts it from the body.
  if (m.top != PLAIN && depth == band) return m.body[0];
  int shade = shadeOf(m, x, y);
  // Only PLAIN materials get here at depth 0, because the other toppings are at least two pixels
  // thick. Their bare surface catches the light.
  if (depth == 0) shade = 3;
  // Glow is tested before the edges are shaded, so that it follows the texture's own cracks and
  // not the darkened right sides and undersides. More than 96 pixels down it is dimmed towards the
  // body colour.
  if (glows(m, x, y, shade)) return depth > 96 ? mix(m.glow, m.body[1], 40) : m.glow;
  // From here later tests win: the left edge is lit, then the right edge darkened, then the
  // underside. A column one pixel wide therefore ends up dark. The second pixel in from an edge
  // moves by one shade, held within 0 to 3.
  if (!t.solid(x - 1, y))
    shade = 3;
  else if (!t.solid(x - 2, y))
    shade = std::min(3, shade + 1);
  if (!t.solid(x + 1, y))
    shade = 0;
  else if (!t.solid(x + 2, y))
    shade = std::max(0, shade - 1);
  if (below == 0)
    shade = 0;
  else if (below == 1)
    shade = std::max(0, shade - 1);
  return m.body[shade];
}

// Blades, lips and drips that stand up over the ground line, drawn over the sprites'
// feet so that the hero seems to stand in the grass.
void fringe(const terrain& t, image& top, int x, int y) {
  const material& m = MATERIALS[t.mat[t.at(x, y)] - 1];
  uint32_t n = hash2(x & 63, 21);
  if (m.top == GRASS) {
    // Gives -2 to 3, and the loop below draws nothing for 0 or less, so half of the hash's
    // remainders leave a gap between blades. The tip of a blade is its lightest pixel.
    int height = int(n % 6) - 2;
    for (int k = 1; k <= height; ++k) top.set(x, y - k, k == height ? m.topColour[2] : m.topColour[1]);
  } else if (m.top == SNOW && n % 3 == 0) {
    top.set(x, y - 1, m.topColour[2]);
  } else if (m.top == MOSS && n % 4 == 0) {
    top.set(x, y - 1, m.topColour[1]);
    // A multiple of 12 is also a multiple of 4, so this second pixel stands on the one just drawn
    // and cannot float.
    if (n % 12 == 0) top.set(x, y - 2, m.topColour[2]);
  }
}

// Walks each column downwards, counting the solid pixels since the last gap. solidPixel needs that
// count, so the rows must be visited from top to bottom. Pixels of front cells go to top, the rest
// to main.
void drawTerrain(const terrain& t, image& main, image& top) {
  for (int x = 0; x < t.w; ++x) {
    int depth = 0;
    for (int y = 0; y < t.h; ++y) {
      if (!t.solid(x, y)) {
        // After a gap the next solid pixel is a new surface with its own topping, so a floor under
        // an overhang gets grass too.
        depth = 0;
        continue;
      }
      // Once per surface pixel, and only where the ground itself goes to main.
      if (depth == 0 && !t.front[t.at(x, y)]) fringe(t, top, x, y);
      int below = 0;
      while (below < 2 && t.solid(x, y + below + 1)) ++below;
      // Ground that runs off the lower border is treated as going on, or the last two rows would
      // be shaded like the underside of a slab.
      if (y + below + 1 >= t.h) below = 2;
      colour c = solidPixel(t, x, y, depth, below);
      (t.front[t.at(x, y)] ? top : main).set(x, y, c);
      ++depth;
    }
  }
}

// ---------------------------------------------------------------- ladders and water

void drawLadder(image& img, const ladder_piece& l) {
  const colour wood[4] = {0x2a170b, 0x5a3618, 0x8a5a2c, 0xb88448};
  // Snaps to the 32-pixel grid: an x of 75 gives 64.
  int x0 = l.x / 32 * 32;
  // The rails begin 14 pixels above the row l.top + 32. As with water and ornaments, 32 turns a
  // piece's y into the row its picture is measured from.
  int top = l.top + 32 - 14, bottom = l.bottom + 32;
  for (int y = top; y < bottom; ++y) {
    // The rails take columns 6 to 10 and 23 to 27, and the rungs below fill exactly the 11 to 22
    // between them.
    for (int rail : {6, 23}) {
      img.set(x0 + rail, y, wood[0]);
      img.set(x0 + rail + 1, y, wood[3]);
      img.set(x0 + rail + 2, y, wood[2]);
      img.set(x0 + rail + 3, y, wood[1]);
      img.set(x0 + rail + 4, y, wood[0]);
    }
    int ry = (y - top) % 8;
    // A rung is three rows out of eight, light on top and dark beneath, so it looks round.
    if (ry >= 3 && ry <= 5 && y > top + 2)
      for (int x = x0 + 11; x < x0 + 23; ++x) img.set(x, y, ry == 3 ? wood[3] : ry == 4 ? wood[2] : wood[0]);
  }
}

// Fills the open cells from the surface to the bottom of the picture, x1 excluded. Solid cells are
// skipped. If the surface lies above the picture, drawing starts at row 0 with the true depth, so
// the colours stay right.
void drawWater(const terrain& t, image& img, const water_piece& w) {
  int surface = w.y + 32;
  for (int x = w.x0; x < w.x1; ++x)
    for (int y = std::max(0, surface); y < t.h; ++y)
      if (!t.solid(x, y)) img.set(x, y, waterColour(x, y - surface));
}

// The water's own picture under the ground of a bank, from a little above the line where
// the water effect bobs.
void endAtWaterLine(const terrain& t, image& ground, const water_piece& w) {
  // Depth is counted from this raised line and not from the surface, so the foam row on a bank
  // sits WATER_BOB pixels higher than in open water.
  const int line = w.y + 32 - WATER_BOB;
  // A water piece may reach past the sides of the stage; the bounds keep the cell lookups inside
  // the terrain.
  for (int x = std::max(0, w.x0); x < std::min(t.w, w.x1); ++x)
    for (int y = std::max(0, line); y < t.h; ++y)
      if (t.solid(x, y)) ground.set(x, y, waterColour(x, y - line));
}

// ---------------------------------------------------------------- ornaments

using deco_fn = void (*)(image&, int x, int ground);

// A block with its two upper corners rounded; round = 0 gives a plain rectangle. Light falls on
// the first two columns and rows, and dark covers the last two columns below them.
void stoneShape(image& img, int x0, int y0, int w, int h, int round, colour dark, colour mid, colour light) {
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Distance into the corner area, 0 in between. For w = 16 and round = 7, columns 0 and 15
      // both give 7, and the top row keeps just columns 7 and 8, since a distance of 1 gives 1 +
      // 49 > 49.
      int dx = x < round ? round - x : x >= w - round ? x - (w - round - 1) : 0;
      int dy = y < round ? round - y : 0;
      if (dx * dx + dy * dy > round * round) continue;
      colour c = x < 2 || y < 2 ? light : x >= w - 2 ? dark : mid;
      img.set(x0 + x, y0 + y, c);
    }
}

// x is the middle and g the first row below the ornament, so its feet stand on g - 1. The outline
// box leaves room at the sides and top for the dark rim but stops at g - 1, so no line runs under
// the feet.
void decoGrave(image& img, int x, int g) {
  stoneShape(img, x - 8, g - 22, 16, 22, 7, 0x34344a, 0x5c6076, 0x8a90a6);
  for (int y = g - 18; y < g - 8; ++y) img.set(x, y, 0x34344a);
  for (int dx = -3; dx <= 3; ++dx) img.set(x + dx, g - 15, 0x34344a);
  outline(img, x - 10, g - 24, x + 10, g - 1, 0x0c0c14);
}

void decoCross(image& img, int x, int g) {
  img.fill(x - 2, g - 30, 5, 30, 0x5c6076);
  img.fill(x - 8, g - 24, 17, 5, 0x5c6076);
  // The strips go over the two bars already filled, so the order matters. The shadow starts at g -
  // 19, right below the arm.
  img.fill(x - 2, g - 30, 1, 30, 0x8a90a6);
  img.fill(x - 8, g - 24, 17, 1, 0x8a90a6);
  img.fill(x + 2, g - 19, 1, 19, 0x34344a);
  outline(img, x - 10, g - 32, x + 10, g - 1, 0x0c0c14);
}

// Draws one limb as short horizontal runs, then calls itself for two thinner, shorter ones at its
// end. depth must start at 0 or more and counts down to stop: a depth of 4 gives 31 limbs. y is
// subtracted because rows grow downwards.
void branch(image& img, double x, double y, double angle, double length, int width, int depth, colour c, int seed) {
  for (int i = 0; i < int(length); ++i) {
    double px = x + std::cos(angle) * i, py = y - std::sin(angle) * i;
    img.fill(int(px) - width / 2, int(py), std::max(1, width), 1, c);
  }
  if (depth == 0) return;
  double ex = x + std::cos(angle) * length, ey = y - std::sin(angle) * length;
  // Between 0.45 and 0.74 radians. The seed changes differently for the two children, so the
  // crown's halves are not mirror images.
  double spread = 0.45 + (hash2(seed, depth) % 30) / 100.0;
  branch(img, ex, ey, angle + spread, length * 0.7, std::max(1, width - 2), depth - 1, c, seed * 3 + 1);
  branch(img, ex, ey, angle - spread, length * 0.65, std::max(1, width - 2), depth - 1, c, seed * 5 + 2);
}

void decoDeadTree(image& img, int x, int g) {
  const colour bark = 0x1e1418;
  img.fill(x - 4, g - 40, 9, 40, bark);
  img.fill(x - 3, g - 40, 1, 40, 0x3a2c2c);
  img.fill(x - 7, g - 3, 15, 3, bark);
  // An angle of 1.57 is straight up. The limb starts two rows below the trunk's top so that they
  // join, and x as the seed gives trees at different places different crowns.
  branch(img, x, g - 38, 1.57, 26, 6, 4, bark, x);
}

void decoPine(image& img, int x, int g) {
  img.fill(x - 3, g - 12, 6, 12, 0x3a2618);
  for (int tier = 0; tier < 4; ++tier) {
    // Tiers are 18 rows high but only 14 apart, so each one drawn covers the four topmost rows of
    // the tier below. This needs the bottom-up order.
    int base = g - 10 - tier * 14, half = 20 - tier * 4;
    for (int y = 0; y < 18; ++y) {
      int w = half * y / 18;
      for (int dx = -w; dx <= w; ++dx) {
        colour c = dx < -w / 2 ? 0x2e5a48 : dx > w / 2 ? 0x122a26 : 0x1c3e34;
        // Snow: four full rows at the tip of a tier, then three rows in which about two thirds of
        // the pixels are white.
        if (y < 4 || (y < 7 && hash2(x + dx, tier) % 3)) c = dx < 0 ? 0xffffff : 0xc8dcf0;
        img.set(x + dx, base - 18 + y, c);
      }
    }
  }
  outline(img, x - 22, g - 80, x + 22, g - 1, 0x0a1418);
}

void decoBush(image& img, int x, int g) {
  for (int y = 0; y < 14; ++y)
    for (int dx = -16; dx <= 16; ++dx) {
      int bump = int(hash2((x + dx) / 5, 1) % 4);
      // The bump changes every five columns and makes the edge lumpy. In the middle column, bump 0
      // keeps seven rows above the ground and bump 3 keeps eight; the remaining rows of the loop
      // stay empty.
      if ((dx * dx) / 16 + (14 - y) * (14 - y) / 3 > 16 + bump * 3) continue;
      colour c = dx + (14 - y) < 2 ? 0x1c3a2a : (hash2(x + dx, y) % 5 == 0 ? 0x3e6a44 : 0x2a4e36);
      img.set(x + dx, g - 14 + y, c);
    }
  outline(img, x - 18, g - 16, x + 18, g - 1, 0x0a140e);
}

void decoFence(image& img, int x, int g) {
  for (int bar = -12; bar <= 12; bar += 6) {
    img.fill(x + bar, g - 26, 2, 26, 0x2c2c38);
    img.set(x + bar, g - 27, 0x5c5c70);
    img.set(x + bar, g - 28, 0x5c5c70);
  }
  // The rails come after the bars and so pass in front of them.
  img.fill(x - 14, g - 20, 30, 2, 0x2c2c38);
  img.fill(x - 14, g - 8, 30, 2, 0x2c2c38);
}

// y is the lowest row and the flame rises 2 * size rows from there, narrowing by a pixel on either
// side for two rows climbed.
void flame(image& img, int x, int y, int size) {
  for (int dy = 0; dy < size * 2; ++dy)
    for (int dx = -size; dx <= size; ++dx) {
      int w = size - dy / 2;
      if (std::abs(dx) > w) continue;
      // Hottest at the middle of the base: for size 4 the centre has 12 + 8 = 20, above 12 and so
      // pale yellow, while the outermost pixel has 8, not above 8, and is deep orange.
      int heat = (w - std::abs(dx)) * 3 + (size * 2 - dy);
      colour c = heat > size * 3 ? 0xfff0a0 : heat > size * 2 ? 0xffc030 : 0xe85a10;
      img.set(x + dx, y - dy, c);
    }
}

void decoTorch(image& img, int x, int g) {
  // The stick ends at g - 17, leaving sixteen rows free above the floor, as for a torch fixed to a
  // wall.
  img.fill(x - 1, g - 30, 3, 14, 0x3a2618);
  img.fill(x - 3, g - 32, 7, 3, 0x4a4a58);
  flame(img, x, g - 33, 4);
}

void decoRuin(image& img, int x, int g) {
  // A burnt wall with a gaping window.
  for (int y = 0; y < 64; ++y)
    for (int dx = -28; dx < 28; ++dx) {
      int jag = 40 + int(hash2((x + dx) / 6, 4) % 24);
      if (y > jag) continue;
      int wy = 64 - y;
      // The window is left unpainted, so what was drawn earlier shows through, and the outline
      // also runs round its inside.
      if (dx > -10 && dx < 8 && wy > 18 && wy < 44) continue;
      int row = wy / 8, bx = (dx + 28 + (row % 2) * 8) % 16;
      colour c = (bx == 0 || wy % 8 == 0) ? 0x1e0e0c : (bx == 1 ? 0x5e2e20 : 0x3e1e16);
      img.set(x + dx, g - wy, c);
    }
  outline(img, x - 30, g - 66, x + 30, g - 1, 0x0c0606);
}

void decoStalagmite(image& img, int x, int g) {
  for (int y = 0; y < 34; ++y) {
    // The half width grows from 1 at the tip to 9 at the foot.
    int w = 1 + y * 9 / 34;
    for (int dx = -w; dx <= w; ++dx) img.set(x + dx, g - 34 + y, dx < 0 ? 0x43707e : dx > w / 2 ? 0x1a2e3a : 0x2a4a58);
  }
  outline(img, x - 11, g - 36, x + 11, g - 1, 0x061016);
}

// For hanging pieces the row is the first one drawn, and the shape grows down from it. The outline
// box starts there as well, so no dark line is drawn above it.
void decoStalactite(image& img, int x, int ceiling) {
  for (int y = 0; y < 40; ++y) {
    int w = 8 - y * 8 / 40;
    for (int dx = -w; dx <= w; ++dx) img.set(x + dx, ceiling + y, dx < 0 ? 0x43707e : dx > w / 2 ? 0x1a2e3a : 0x2a4a58);
  }
  // The drop hangs one empty row below the tip. It is set before the outline so that it gets a rim
  // too.
  img.set(x, ceiling + 41, 0x9ad6f0);
  outline(img, x - 10, ceiling, x + 10, ceiling + 42, 0x061016);
}

void decoCrystal(image& img, int x, int g) {
  // Offset from x, height and half width of each spike. Later ones overlap earlier ones.
  const int spikes[][3] = {{-7, 18, 3}, {0, 28, 4}, {6, 20, 3}, {10, 12, 2}};
  for (auto& s : spikes)
    for (int y = 0; y < s[1]; ++y) {
      // The first five rows widen from a single pixel to the full width, which forms the point.
      int w = y < 5 ? y * s[2] / 5 : s[2];
      for (int dx = -w; dx <= w; ++dx)
        img.set(x + s[0] + dx, g - s[1] + y, dx < 0 ? 0xc8f4ff : dx == 0 ? 0x6ad0f0 : 0x2a88b8);
    }
  outline(img, x - 12, g - 30, x + 14, g - 1, 0x0a2a40);
}

void decoIcicles(image& img, int x, int ceiling) {
  for (int k = -12; k <= 12; k += 6) {
    int len = 10 + int(hash2(x + k, 2) % 16);
    for (int y = 0; y < len; ++y) {
      // Half width 2, 1, then 0 over thirds of the length: for 12 rows it changes at rows 4 and 8.
      // No outline is drawn here, as decoTower calls this as well and outlines the whole tower.
      int w = 2 - y * 3 / len;
      for (int dx = -w; dx <= w; ++dx) img.set(x + k + dx, ceiling + y, dx < 0 ? 0xffffff : 0x9cc8f0);
    }
  }
}

void decoPillar(image& img, int x, int g) {
  const colour c[4] = {0x1a1020, 0x3a2a44, 0x5a4668, 0x86709a};
  for (int y = g - 112; y < g; ++y)
    for (int dx = -12; dx < 12; ++dx) {
      // Four upright bands from light to dark make the flat shaft look round; the block at either
      // end gets wider middle shading and a light upper edge.
      int band = dx < -8 ? 3 : dx < -2 ? 2 : dx < 6 ? 1 : 0;
      bool cap = y < g - 104 || y >= g - 8;
      if (cap) band = y == g - 112 || y == g - 8 ? 3 : (dx < -10 ? 3 : dx > 9 ? 0 : 2);
      img.set(x + dx + (cap ? 0 : 0), y, c[band]);
    }
  img.fill(x - 15, g - 112, 30, 4, c[2]);
  img.fill(x - 15, g - 112, 30, 1, c[3]);
  img.fill(x - 15, g - 6, 30, 6, c[1]);
  img.fill(x - 15, g - 6, 30, 1, c[3]);
  // No two alike: a carved ring at one of four heights, and on some a crack down the shaft.
  const uint32_t variant = hash2(x, 7) % 4;
  // Puts the ring 30, 48, 66 or 84 rows above the ground.
  const int ring = g - 30 - int(variant) * 18;
  img.fill(x - 12, ring, 24, 3, c[2]);
  img.fill(x - 12, ring, 24, 1, c[3]);
  img.fill(x - 12, ring + 3, 24, 1, c[0]);
  // The odd variants are cracked. The crack's column is hashed from y / 5, so it jumps sideways
  // once in five rows.
  if (variant % 2)
    for (int y = 0; y < 40; ++y) img.set(x - 4 + int(hash2(x, y / 5) % 3), g - 100 + y, c[0]);
  outline(img, x - 17, g - 114, x + 16, g - 1, 0x08040a);
}

void decoBrokenPillar(image& img, int x, int g) {
  // A column of the ruined keep, broken off at a height of its own, snow on the break.
  const colour c[4] = {0x1a1020, 0x3a2a44, 0x5a4668, 0x86709a};
  const int high = 64 + int(hash2(x, 7) % 40);
  for (int dx = -12; dx < 12; ++dx) {
    const int top = g - high + int(hash2(x + dx / 4, 8) % 10) + (dx > 0 ? dx / 2 : 0);
    const int band = dx < -8 ? 3 : dx < -2 ? 2 : dx < 6 ? 1 : 0;
    for (int y = top; y < g - 8; ++y) img.set(x + dx, y, c[band]);
    for (int d = 0; d < 3; ++d) img.set(x + dx, top + d, d == 0 ? 0xffffff : d == 1 ? 0xd2e4f8 : 0x98b4d8);
  }
  img.fill(x - 15, g - 8, 30, 8, c[1]);
  img.fill(x - 15, g - 8, 30, 1, c[3]);
  img.fill(x - 12, g - 30, 24, 3, c[2]);
  img.fill(x - 12, g - 30, 24, 1, c[3]);
  outline(img, x - 17, g - high - 2, x + 16, g - 1, 0x08040a);
}

void decoChain(image& img, int x, int ceiling) {
  for (int y = 0; y < 72; ++y) {
    // Links are eight rows long and take turns: one seen edge-on as a single column, the next seen
    // from the front as two sides with a gap.
    int link = y % 8;
    if (link == 0 || link == 7)
      img.set(x, ceiling + y, 0x5a5a68);
    else if ((y / 8) % 2)
      img.set(x, ceiling + y, 0x8a8a9a);
    else {
      img.set(x - 2, ceiling + y, 0x8a8a9a);
      img.set(x + 2, ceiling + y, 0x3a3a48);
    }
  }
}

void decoWindow(image& img, int x, int g) {
  // A tall gothic window with red light behind it, 48 pixels above the floor, in the wall
  // behind; its tracery differs with its place.
  const int transom = 18 + int(hash2(x, 3) % 4) * 4;
  const bool split = hash2(x, 4) % 2;
  int bottom = g - 48;
  for (int y = 0; y < 56; ++y)
    for (int dx = -12; dx <= 12; ++dx) {
      int r = 12;
      int ay = 56 - y;
      // Above 44 rows the window closes in a half circle of radius 12: at ay = 56 only the middle
      // column is left.
      if (ay > 44 && dx * dx + (ay - 44) * (ay - 44) > r * r) continue;
      bool frame = std::abs(dx) >= 10 || ay < 3 || (split && dx == 0) || ay == transom;
      colour c = frame ? 0x2c1a34 : mix(0xff6a2a, 0x8a1020, ay * 2);
      img.set(x + dx, bottom - ay, c);
    }
  outline(img, x - 14, bottom - 58, x + 14, bottom, 0x08040a);
}

// A stretch of wall 116 pixels high standing on the floor, with the window set in it, for a
// window with no wall behind it. Its top is broken, under snow when `snowy`.
void windowWall(image& img, int x, int g, const colour (&stone)[4], bool snowy) {
  for (int dx = -20; dx < 20; ++dx) {
    const int high = snowy ? 104 + int(hash2((x + dx) / 6, 5) % 12) : 116;
    for (int wy = 0; wy < high; ++wy) {
      int row = wy / 8, bx = (dx + 20 + (row % 2) * 8) % 16, by = wy % 8;
      int shade = bx == 0 || by == 0 ? 0 : bx == 1 || by == 7 ? 3 : bx == 15 ? 1 : 2;
      if (wy >= high - 2 - int(hash2((x + dx) / 8, 5) % 3)) shade = 3;
      img.set(x + dx, g - 1 - wy, stone[shade]);
    }
    if (snowy)
      for (int d = 0; d < 3; ++d) img.set(x + dx, g - high + d, d == 0 ? 0xffffff : d == 1 ? 0xd2e4f8 : 0x98b4d8);
  }
  outline(img, x - 22, g - 118, x + 21, g - 1, 0x0a0a12);
  decoWindow(img, x, g);
}

void decoCryptWindow(image& img, int x, int g) {
  const colour stone[4] = {0x1e1e2a, 0x363646, 0x52566a, 0x767c92};
  windowWall(img, x, g, stone, false);
}

void decoKeepWindow(image& img, int x, int g) {
  // The keep's own purple stone, its top broken open to the snow.
  const colour stone[4] = {0x160c1a, 0x2c1a34, 0x46294e, 0x643c6c};
  windowWall(img, x, g, stone, true);
}

void decoBanner(image& img, int x, int ceiling) {
  img.fill(x - 12, ceiling, 25, 3, 0x4a3a22);
  for (int y = 3; y < 48; ++y)
    for (int dx = -10; dx <= 10; ++dx) {
      // Cuts the swallowtail: the gap widens by two pixels a side per row, until in row 45 only
      // the outermost columns are left.
      if (y > 40 && std::abs(dx) < (y - 40) * 2) continue;
      colour c = dx < -7 ? 0xc02a2a : dx > 7 ? 0x5a0e14 : 0x8a1820;
      // A diamond of gold around row 20, since the two distances are added.
      if (std::abs(dx) + std::abs(y - 20) < 6) c = 0xe0b040;
      img.set(x + dx, ceiling + y, c);
    }
  outline(img, x - 13, ceiling, x + 13, ceiling + 49, 0x100408);
}

void decoSkulls(image& img, int x, int g) {
  // Two skulls lie on the ground and the third rests between and above them; it comes last and
  // covers parts of both.
  const int heads[][2] = {{-7, 0}, {4, 0}, {-2, -8}};
  for (auto& h : heads) {
    int cx = x + h[0], cy = g - 6 + h[1];
    for (int dy = -5; dy <= 5; ++dy)
      for (int dx = -5; dx <= 5; ++dx)
        if (dx * dx + dy * dy <= 25) img.set(cx + dx, cy + dy, dx + dy < -3 ? 0xeae2c8 : 0xb0a27e);
    img.set(cx - 2, cy, 0x201810);
    img.set(cx + 2, cy, 0x201810);
    img.set(cx - 2, cy + 1, 0x201810);
    img.set(cx + 2, cy + 1, 0x201810);
  }
  outline(img, x - 14, g - 20, x + 12, g - 1, 0x100c08);
}

// A round clump of leaves lit from the upper left, speckled so that it reads as foliage.
void leafClump(image& img, int cx, int cy, int r, const colour (&leaf)[4]) {
  for (int dy = -r; dy <= r; ++dy)
    for (int dx = -r; dx <= r; ++dx) {
      int d2 = dx * dx + dy * dy;
      uint32_t n = hash2(cx + dx, cy + dy);
      // The outer two-pixel ring loses about a third of its pixels, so the clump has a leafy edge.
      if (d2 > r * r || (d2 > (r - 2) * (r - 2) && n % 3 == 0)) continue;
      // Brightness falls along the diagonal from upper left to lower right. Dividing by r gives
      // clumps of different sizes the same range, and r must not be 0.
      int light = -(dx + dy) * 3 / r;
      int shade = light >= 2 ? 3 : light >= 0 ? 2 : light >= -2 ? 1 : 0;
      if (n % 5 == 0) shade = std::max(0, shade - 1);
      img.set(cx + dx, cy + dy, leaf[shade]);
    }
}

void decoOak(image& img, int x, int g) {
  const colour bark[3] = {0x120c0e, 0x261a1a, 0x3e2e2a};
  const colour leaf[4] = {0x08140f, 0x11261c, 0x1d3a2a, 0x2f5438};
  for (int y = g - 60; y < g; ++y) {
    // The trunk spreads over its last eight rows, from a half width of 4 to 7 at the ground.
    int half = 4 + std::max(0, y - (g - 8)) / 2;
    for (int dx = -half; dx <= half; ++dx)
      img.set(x + dx, y, dx < -half + 2 ? bark[2] : dx > half - 2 ? bark[0] : bark[1]);
  }
  branch(img, x, g - 50, 2.3, 16, 3, 1, bark[1], x + 7);
  branch(img, x, g - 46, 0.8, 16, 3, 1, bark[1], x + 3);
  // Offsets from x and g, then the radius. The clumps are drawn after the branches and hide their
  // ends.
  const int clumps[][3] = {{-20, -62, 15}, {18, -64, 16}, {0, -76, 20}, {-12, -92, 13}, {12, -94, 13}};
  for (auto& c : clumps) leafClump(img, x + c[0], g + c[1], c[2], leaf);
  outline(img, x - 38, g - 110, x + 38, g - 1, 0x04080a);
}

// An iron post `high` pixels tall on a foot `half` pixels either side, lit from the left.
void ironStand(image& img, int x, int g, int half, int high, const colour (&iron)[3]) {
  // Highlights and shadow are laid over the filled foot and post, and the post ends where the foot
  // begins, at g - 3.
  img.fill(x - half, g - 3, 2 * half + 1, 3, iron[1]);
  img.fill(x - half, g - 3, 2 * half + 1, 1, iron[2]);
  img.fill(x - 1, g - high, 3, high - 3, iron[1]);
  img.fill(x - 1, g - high, 1, high - 3, iron[2]);
  img.fill(x + 1, g - high, 1, high - 3, iron[0]);
}

void decoLamp(image& img, int x, int g) {
  // An iron lamp post with a lit lantern.
  const colour iron[3] = {0x14141c, 0x2c2c3a, 0x4a4a5e};
  ironStand(img, x, g, 4, 46, iron);
  img.fill(x - 5, g - 50, 11, 2, iron[1]);
  for (int y = 0; y < 12; ++y)
    for (int dx = -4; dx <= 4; ++dx) {
      bool frame = std::abs(dx) == 4 || y == 0 || y == 11 || dx == 0;
      colour c = frame ? iron[1] : y < 5 && dx < 0 ? 0xfff2b0 : y < 8 ? 0xffc850 : 0xd8822a;
      img.set(x + dx, g - 62 + y, c);
    }
  // The roof widens from 3 to 9 pixels over four rows and rests directly on the lantern.
  for (int y = 0; y < 4; ++y) img.fill(x - y - 1, g - 66 + y, 2 * y + 3, 1, y == 0 ? iron[2] : iron[1]);
  outline(img, x - 7, g - 68, x + 7, g - 1, 0x06060a);
}

void decoReeds(image& img, int x, int g) {
  const colour stem[3] = {0x12241a, 0x234030, 0x3a6044};
  for (int k = -10; k <= 10; k += 4) {
    uint32_t n = hash2(x + k, 5);
    // Different bits of one hash give a length of 12 to 27 and a lean to the left, none, or to the
    // right.
    int len = 12 + int(n % 16), lean = int(n >> 8) % 3 - 1;
    for (int y = 0; y < len; ++y) {
      int px = x + k + lean * y / 10;
      img.set(px, g - 1 - y, stem[1 + (y > len / 2)]);
      img.set(px + 1, g - 1 - y, stem[0]);
    }
    if (n % 2 == 0) {
      // The same formula as for the stem, taken at its full length, so the brown head sits on the
      // tip of a leaning reed.
      int px = x + k + lean * len / 10;
      img.fill(px - 1, g - len - 6, 3, 6, 0x4a2a16);
      img.fill(px - 1, g - len - 6, 1, 6, 0x7a4a26);
      img.set(px, g - len - 7, stem[2]);
    }
  }
}

void decoStump(image& img, int x, int g) {
  const colour wood[4] = {0x1a1210, 0x302220, 0x4a3630, 0x6e5646};
  for (int y = 0; y < 14; ++y) {
    // Ten straight rows, then the roots spread by two pixels a row, from 10 to 16.
    int half = 8 + (y > 9 ? (y - 9) * 2 : 0);
    for (int dx = -half; dx <= half; ++dx)
      img.set(x + dx, g - 14 + y, dx < -half + 3 ? wood[2] : dx > half - 3 ? wood[0] : wood[1]);
  }
  // The cut face, with a darker ring of the heart wood.
  img.fill(x - 7, g - 15, 15, 1, wood[3]);
  img.fill(x - 5, g - 16, 11, 1, wood[3]);
  img.fill(x - 3, g - 15, 7, 1, wood[2]);
  outline(img, x - 16, g - 18, x + 16, g - 1, 0x06040a);
}

void decoWall(image& img, int x, int g) {
  // A broken stretch of the old graveyard wall, grey blocks with a jagged top.
  const colour stone[4] = {0x1e1e2a, 0x363646, 0x52566a, 0x767c92};
  for (int dx = -32; dx < 32; ++dx) {
    // Heights run from 26 to 43 and change in 8-pixel steps, which gives the broken top.
    int height = 26 + int(hash2((x + dx) / 8, 6) % 18);
    for (int wy = 0; wy < height; ++wy) {
      int row = wy / 8, bx = (dx + 32 + (row % 2) * 8) % 16, by = wy % 8;
      int shade = bx == 0 || by == 0 ? 0 : bx == 1 || by == 7 ? 3 : bx == 15 ? 1 : 2;
      // The top two rows are lit whatever the block pattern says, so this comes after the joints
      // are chosen.
      if (wy >= height - 2) shade = 3;
      if (shade == 2 && hash2(x + dx, wy) % 9 == 0) shade = 1;
      img.set(x + dx, g - 1 - wy, stone[shade]);
    }
  }
  outline(img, x - 34, g - 46, x + 33, g - 1, 0x0a0a12);
}

void decoRoots(image& img, int x, int ceiling) {
  // Roots and moss hanging from the underside of a slab.
  for (int k = -14; k <= 14; k += 5) {
    uint32_t n = hash2(x + k, 8);
    int len = 6 + int(n % 22);
    for (int y = 0; y < len; ++y) {
      // A root shifts by at most one pixel from its line, and only once in six rows, so it looks
      // knotted rather than noisy.
      int px = x + k + int(hash2(x + k, y / 6) % 3) - 1;
      img.set(px, ceiling + y, y < 4 ? 0x2c5a3c : n % 3 ? 0x2a1e1c : 0x1c3a2a);
    }
  }
}

// ---- The houses of the burning town: four fronts, so that a street is not one house
// copied. Each is a wall with its windows, a roof and the flames breaking out of it.

const colour HOUSE_TIMBER = 0x160a08;
const colour HOUSE_PLASTER[4] = {0x2a1810, 0x44281a, 0x603a24, 0x7e5032};

// A window lit by the fire inside: bright at the top, red below, with its cross bars.
void litWindow(image& img, int x0, int y0, int w, int h) {
  for (int y = 0; y < h; ++y)
    for (int k = 0; k < w; ++k) {
      bool bar = k == w / 2 || y == h / 2;
      colour glow = y < h / 3 ? 0xffe08a : mix(0xffa030, 0xc83c10, (y - h / 3) * 100 / std::max(1, h));
      img.set(x0 + k, y0 + y, bar ? HOUSE_TIMBER : glow);
    }
}

// A window already burnt out: black inside, a charred sill.
void darkWindow(image& img, int x0, int y0, int w, int h) {
  img.fill(x0, y0, w, h, 0x0a0404);
  img.fill(x0, y0 + h, w, 1, 0x3a2420);
  img.set(x0 + w / 2, y0 + h / 2, 0x5a2010);
}

// A plastered wall from x0 with its timber frame: posts at the sides and the middle, a rail
// every `storey` rows and braces in the lower half of each storey; lit from the left.
void timberWall(image& img, int x0, int top, int w, int h, int storey) {
  for (int y = 0; y < h; ++y)
    for (int dx = 0; dx < w; ++dx) {
      int shade = dx < 3 ? 3 : dx >= w - 4 ? 0 : 2;
      if (shade == 2 && hash2(x0 + dx, top + y) % 7 == 0) shade = 1;
      int sy = y % storey, half = storey / 2, quarter = w / 4;
      bool beam = std::abs(dx - w / 2) < 1 || dx < 2 || dx >= w - 2 || sy < 2 ||
                  (sy > half && std::abs(std::abs(dx - w / 2) - quarter) == (sy - half) / 2);
      img.set(x0 + dx, top + y, beam ? HOUSE_TIMBER : HOUSE_PLASTER[shade]);
    }
}

// A gabled roof over [cx - half, cx + half] rising `high` pixels above `eave`, with its
// courses of tiles; a hole burnt through it from hx0 to hx1 (relative to cx) over rows
// hy0 to hy1 of the roof, its rafters showing.
void gableRoof(image& img, int cx, int eave, int half, int high, int hx0, int hx1, int hy0, int hy1) {
  for (int y = 0; y < high; ++y) {
    int w = half - y * half / high;
    for (int dx = -w; dx <= w; ++dx) {
      bool hole = dx > hx0 && dx < hx1 && y > hy0 && y < hy1;
      if (hole && (dx - hx0) % 5 != 0) continue;  // rafters across the hole
      colour c = hole ? 0x140808 : (y % 5 == 0) ? 0x140808 : dx < -w + 3 ? 0x5a3a34 : dx > w - 3 ? 0x1e1010 : 0x3a2420;
      img.set(cx + dx, eave - 1 - y, c);
    }
  }
}

// A stone ground floor, warm in the firelight, from x0, `h` pixels up from g.
void stoneStorey(image& img, int x0, int g, int w, int h) {
  const colour stone[4] = {0x1e1010, 0x3a2420, 0x5a3a2c, 0x7a5440};
  for (int wy = 0; wy < h; ++wy)
    for (int dx = 0; dx < w; ++dx) {
      int row = wy / 8, bx = (dx + (row % 2) * 6) % 12, by = wy % 8;
      int shade = bx == 0 || by == 0 ? 0 : bx == 1 || by == 7 ? 3 : 2;
      if (dx < 2) shade = 3;
      if (dx >= w - 2) shade = 0;
      img.set(x0 + dx, g - 1 - wy, stone[shade]);
    }
}

void decoHouse(image& img, int x, int g) {
  // The front of a timber house on fire: charred frame, glowing windows, a broken roof.
  const int half = 30, wallH = 56, top = g - wallH;
  timberWall(img, x - half, top, 2 * half, wallH, wallH);
  for (int side : {-1, 1}) litWindow(img, side < 0 ? x - 20 : x + 6, top + 8, 15, 14);
  gableRoof(img, x, top, half + 4, 30, 6, 18, 8, 20);
  outline(img, x - half - 6, top - 32, x + half + 6, g - 1, 0x0c0606);
  flame(img, x + 12, top - 8, 6);
  flame(img, x - 18, top - 14, 4);
}

void decoTownhouse(image& img, int x, int g) {
  // A tall, narrow house of two storeys: one window burnt out, the fire in the upper one,
  // a chimney on the steep roof.
  const int half = 22, wallH = 88, top = g - wallH;
  timberWall(img, x - half, top, 2 * half, wallH, wallH / 2);
  litWindow(img, x - 16, top + 52, 11, 16);
  darkWindow(img, x + 5, top + 52, 11, 16);
  litWindow(img, x - 16, top + 8, 11, 16);
  litWindow(img, x + 5, top + 8, 11, 16);
  img.fill(x + 8, top - 36, 7, 26, 0x2a1610);
  img.fill(x + 8, top - 36, 1, 26, 0x4e2c1c);
  img.fill(x + 7, top - 38, 9, 3, 0x3a2420);
  gableRoof(img, x, top, half + 4, 40, 100, 100, 0, 0);
  outline(img, x - half - 6, top - 42, x + half + 6, g - 1, 0x0c0606);
  flame(img, x - 11, top + 6, 5);
  flame(img, x + 11, top - 40, 4);
}

void decoCottage(image& img, int x, int g) {
  // A low, wide cottage: its door still shut, its roof fallen in at one end.
  const int half = 38, wallH = 40, top = g - wallH;
  timberWall(img, x - half, top, 2 * half, wallH, wallH);
  img.fill(x - 6, g - 26, 12, 26, 0x2a1610);
  for (int y = g - 26; y < g; y += 5) img.fill(x - 6, y, 12, 1, HOUSE_TIMBER);
  img.fill(x - 6, g - 26, 1, 26, 0x4e2c1c);
  img.set(x + 3, g - 13, 0xb08a2a);
  litWindow(img, x - 30, top + 10, 14, 12);
  litWindow(img, x + 16, top + 10, 14, 12);
  gableRoof(img, x, top, half + 5, 24, -40, -14, 4, 24);
  outline(img, x - half - 7, top - 26, x + half + 7, g - 1, 0x0c0606);
  flame(img, x - 26, top - 6, 7);
  flame(img, x - 16, top - 2, 4);
}

void decoInn(image& img, int x, int g) {
  // An inn: a stone ground floor with an arched door, a timber storey jutting over it,
  // its sign hanging from an iron bracket.
  const int half = 32, stoneH = 34, upperH = 34, top = g - stoneH - upperH;
  stoneStorey(img, x - half, g, 2 * half, stoneH);
  for (int y = 0; y < 24; ++y)
    for (int dx = -7; dx <= 7; ++dx) {
      int ay = 24 - y;
      if (ay > 17 && dx * dx + (ay - 17) * (ay - 17) > 49) continue;
      img.set(x + dx, g - ay, mix(0xffc050, 0xa02a10, y * 4));
    }
  litWindow(img, x - 26, g - 26, 12, 12);
  darkWindow(img, x + 14, g - 26, 12, 12);
  timberWall(img, x - half - 4, top, 2 * half + 8, upperH, upperH);
  img.fill(x - half - 4, top + upperH, 2 * half + 8, 2, HOUSE_TIMBER);
  litWindow(img, x - 24, top + 9, 12, 14);
  litWindow(img, x + 12, top + 9, 12, 14);
  gableRoof(img, x, top, half + 8, 28, 14, 30, 6, 16);
  // The sign: a bracket from the left corner, a board on two chains.
  img.fill(x - half - 14, top + upperH + 4, 12, 2, 0x2c2c3a);
  img.set(x - half - 13, top + upperH + 6, 0x2c2c3a);
  img.set(x - half - 5, top + upperH + 6, 0x2c2c3a);
  stoneShape(img, x - half - 16, top + upperH + 7, 14, 9, 0, 0x2a1610, 0x4e2f16, 0x764a24);
  img.set(x - half - 10, top + upperH + 11, 0xb08a2a);
  img.set(x - half - 8, top + upperH + 11, 0xb08a2a);
  outline(img, x - half - 18, top - 30, x + half + 10, g - 1, 0x0c0606);
  flame(img, x + 22, top - 10, 6);
}

void decoBarrels(image& img, int x, int g) {
  const colour wood[4] = {0x2a170b, 0x4e2f16, 0x764a24, 0xa26c3a};
  const colour hoop = 0x2a2a32;
  for (int bx : {x - 8, x + 7})
    for (int y = 0; y < 18; ++y) {
      // The belly is one pixel wider on both sides between the hoops.
      int half = 6 + (y > 3 && y < 14);
      for (int dx = -half; dx <= half; ++dx) {
        // Adding 16 keeps the remainder positive left of the middle; every fourth column is a dark
        // joint between staves.
        colour c = dx < -half + 3 ? wood[3] : dx > half - 3 ? wood[1] : (dx + 16) % 4 == 0 ? wood[1] : wood[2];
        if (y == 3 || y == 14) c = hoop;
        img.set(bx + dx, g - 18 + y, y == 0 ? wood[3] : c);
      }
    }
  // With round = 0 this is a square crate. Its last row is g - 19, right on top of the barrels,
  // which start at g - 18.
  stoneShape(img, x - 4, g - 30, 13, 12, 0, wood[1], wood[2], wood[3]);
  img.fill(x - 3, g - 25, 11, 1, wood[0]);
  outline(img, x - 16, g - 32, x + 15, g - 1, 0x0c0606);
}

// A three-pixel plank seen from the front, its top edge catching the light.
void plank(image& img, int x, int y, int w, colour body, colour lit) {
  img.fill(x, y, w, 3, body);
  img.fill(x, y, w, 1, lit);
}

void decoBlaze(image& img, int x, int g) {
  // Burning wreckage on the ground: charred planks and their flames.
  plank(img, x - 14, g - 4, 28, 0x1a0c08, 0x4a2a1a);
  plank(img, x - 8, g - 9, 18, 0x241008, 0x5a3018);
  // The outline goes round the planks only; the flames are added after it to stay soft at the
  // edges.
  outline(img, x - 16, g - 11, x + 16, g - 1, 0x0c0606);
  flame(img, x - 6, g - 6, 5);
  flame(img, x + 5, g - 8, 7);
  flame(img, x + 13, g - 4, 3);
}

void decoBeams(image& img, int x, int g) {
  // What stands of a burnt house: two charred posts and a fallen crossbeam.
  const colour dark = 0x120806, mid = 0x2a1610, lit = 0x4e2c1c;
  for (int post : {-20, 14}) {
    int h = post < 0 ? 60 : 44;
    img.fill(x + post, g - h, 6, h, mid);
    img.fill(x + post, g - h, 1, h, lit);
    img.fill(x + post + 5, g - h, 1, h, dark);
  }
  for (int i = 0; i < 46; ++i) {
    // The fallen beam drops from g - 58 at the left to g - 43 at the right.
    int px = x - 22 + i, py = g - 58 + i * 16 / 46;
    img.fill(px, py, 1, 5, mid);
    img.set(px, py, lit);
    img.set(px, py + 4, dark);
  }
  // Embers at hashed places. They precede the outline, so one that lands in open air gets a dark
  // rim of its own.
  for (int k = 0; k < 6; ++k) img.set(x - 18 + int(hash2(x, k) % 34), g - 40 + int(hash2(k, x) % 30), 0xff7a1a);
  outline(img, x - 24, g - 62, x + 22, g - 1, 0x0c0606);
}

void decoWeed(image& img, int x, int g) {
  // Long weeds of the flooded shore, each blade swaying to its own side.
  const colour blade[3] = {0x123a30, 0x1e5a44, 0x38845e};
  for (int k = -9; k <= 9; k += 3) {
    uint32_t n = hash2(x + k, 11);
    int len = 18 + int(n % 30);
    // From -1 to 1 in steps of a half. It bends the blade further the higher it gets, by nearly
    // five pixels at most, and the sine adds a ripple of two.
    double sway = (int(n >> 8) % 5 - 2) * 0.5;
    for (int y = 0; y < len; ++y) {
      int px = x + k + int(std::sin(y * 0.18 + k) * 2.0 + sway * y / 10);
      img.set(px, g - 1 - y, blade[y > len * 2 / 3 ? 2 : 1]);
      img.set(px + 1, g - 1 - y, blade[0]);
    }
  }
}

// ---- The flooded shore's beach: what the sea has left on it.

void decoDriftwood(image& img, int x, int g) {
  // A bleached log lying on the beach, a broken branch standing up from it.
  const colour wood[4] = {0x2a2620, 0x4a4238, 0x6e6458, 0x9a8e7c};
  for (int y = 0; y < 8; ++y)
    for (int dx = -18; dx <= 18; ++dx) {
      if (dx * dx * 16 + (y - 4) * (y - 4) * 324 > 324 * 16 + 40) continue;
      int shade = y < 2 ? 3 : y < 5 ? 2 : y < 7 ? 1 : 0;
      if (shade > 0 && (dx + 18) % 7 == 0) shade -= 1;  // the grain
      img.set(x + dx, g - 8 + y, wood[shade]);
    }
  for (int k = 0; k < 12; ++k) {
    img.set(x + 6 + k / 2, g - 8 - k, wood[2]);
    img.set(x + 7 + k / 2, g - 8 - k, wood[1]);
  }
  img.fill(x - 19, g - 6, 2, 4, wood[1]);  // the cut end
  outline(img, x - 21, g - 22, x + 21, g - 1, 0x06080c);
}

void decoPost(image& img, int x, int g) {
  // A mooring post of old oak, a rope wound round it, its top worn by the weather.
  const colour wood[4] = {0x1a1410, 0x33281e, 0x4e3e2e, 0x6e5a44};
  const int high = 30 + int(hash2(x, 12) % 8);
  for (int y = 0; y < high; ++y)
    for (int dx = -3; dx <= 3; ++dx) {
      if (y < 2 && dx > 1 - y) continue;  // the sloping top
      img.set(x + dx, g - 1 - y, wood[dx < -1 ? 3 : dx < 2 ? 2 : dx < 3 ? 1 : 0]);
    }
  for (int y = 0; y < 6; ++y)
    for (int dx = -4; dx <= 4; ++dx)
      img.set(x + dx, g - 14 - y, (y + dx) % 3 ? 0x8a7a58 : 0x5a4e38);
  outline(img, x - 6, g - high - 2, x + 6, g - 1, 0x06080c);
}

void decoShells(image& img, int x, int g) {
  // Pebbles and two shells washed up together.
  const colour pebble[3] = {0x2a3440, 0x4a5866, 0x7a8896};
  const int stones[][3] = {{-10, 3, 3}, {-4, 2, 2}, {7, 3, 3}, {12, 2, 2}};
  for (auto& st : stones)
    for (int dy = -st[1]; dy <= 0; ++dy)
      for (int dx = -st[2]; dx <= st[2]; ++dx)
        if (dx * dx + dy * dy * 2 <= st[2] * st[2] + 1)
          img.set(x + st[0] + dx, g - 1 + dy, pebble[dx + dy < -1 ? 2 : dx + dy < 1 ? 1 : 0]);
  for (int cx : {x - 1, x + 4})
    for (int dy = 0; dy < 5; ++dy)
      for (int dx = -dy; dx <= dy; ++dx)
        img.set(cx + dx, g - 6 + dy, (dx + 6) % 2 ? 0xe8d8c0 : 0xb09a84);
  outline(img, x - 14, g - 8, x + 15, g - 1, 0x06080c);
}

const colour ICE_BLOCK[4] = {0x2a4a78, 0x44709e, 0x6c9ccc, 0xa6d0f4};

// Ice blocks of 16 x 8 in courses; the upper-left edge of each block catches the light.
colour iceBlock(int x, int y) {
  // Odd courses shift by half a block. Callers count x from the wall's left edge, so the blocks
  // move with the wall, wherever it stands.
  int row = y / 8, bx = (x + (row % 2) * 8) & 15, by = y & 7;
  int shade = bx == 0 || by == 0 ? 0 : bx == 1 || by == 1 ? 3 : bx == 15 || by == 7 ? 1 : 2;
  if (shade == 2 && hash2(x, y) % 11 == 0) shade = 3;
  return ICE_BLOCK[shade];
}

// A snow cap along the top of a wall, from x0 to x1 at row y, a little uneven.
void snowCap(image& img, int x0, int x1, int y) {
  for (int x = x0; x <= x1; ++x) {
    // Two to four pixels of snow, constant for three columns, plus the row above the wall that the
    // loop starts on at d = -1.
    int depth = 2 + int(hash2(x / 3, 17) % 3);
    for (int d = -1; d < depth; ++d) img.set(x, y + d, d <= 0 ? 0xffffff : d == depth - 1 ? 0x98b4d8 : 0xd2e4f8);
  }
}

// A crenellated wall of ice blocks `half` pixels either side of x, `high` pixels tall.
void crenellatedWall(image& img, int x, int g, int half, int high) {
  for (int y = 0; y < high + 8; ++y)
    for (int dx = -half; dx < half; ++dx) {
      // The eight rows above `high` are kept for every other 8-pixel stretch, beginning at the
      // left edge.
      bool merlon = ((dx + half) / 8) % 2 == 0;
      if (y >= high && !merlon) continue;
      // -1 means no edge colour, so the block pattern decides.
      int shade = dx < -half + 2 ? 3 : dx >= half - 2 ? 0 : -1;
      img.set(x + dx, g - 1 - y, shade < 0 ? iceBlock(dx + half, y) : ICE_BLOCK[shade]);
    }
  // Steps of 16 match the merlons, and m + 7 is a merlon's last column, so the gaps stay without
  // snow. The cap's row is the top one, since y = high + 7 lands on g - high - 8.
  for (int m = -half; m < half; m += 16) snowCap(img, x + m, x + std::min(m + 7, half - 1), g - high - 8);
}

void decoTower(image& img, int x, int g) {
  // A tower of the ice fortress, with a dark arrow slit and icicles under its lip.
  crenellatedWall(img, x, g, 24, 112);
  // The lip covers the lower four rows of the merlons and juts out two pixels at the sides. The
  // icicles start right below it, at g - 112.
  for (int y = 0; y < 4; ++y) img.fill(x - 26, g - 116 + y, 52, 1, ICE_BLOCK[y == 0 ? 3 : 1]);
  img.fill(x - 2, g - 80, 4, 20, 0x0e1830);
  img.fill(x - 6, g - 72, 12, 4, 0x0e1830);
  img.fill(x - 3, g - 81, 6, 1, ICE_BLOCK[3]);
  decoIcicles(img, x, g - 112);
  outline(img, x - 28, g - 126, x + 28, g - 1, 0x0a1428);
}

void decoBattlement(image& img, int x, int g) {
  crenellatedWall(img, x, g, 32, 32);
  outline(img, x - 34, g - 46, x + 33, g - 1, 0x0a1428);
}

void decoCandelabra(image& img, int x, int g) {
  // A tall iron stand with three lit candles.
  const colour iron[3] = {0x100c14, 0x2a2430, 0x4a4054};
  ironStand(img, x, g, 6, 40, iron);
  img.fill(x - 10, g - 42, 21, 2, iron[1]);
  img.fill(x - 10, g - 42, 21, 1, iron[2]);
  for (int cx : {x - 9, x, x + 9}) {
    int tall = cx == x ? 10 : 7;
    img.fill(cx - 1, g - 42 - tall, 3, tall, 0xe8dcc0);
    img.fill(cx + 1, g - 42 - tall, 1, tall, 0xa89880);
    // The flame's lowest row is just above the candle's top. These flames come before the outline
    // and so do get a dark rim.
    flame(img, cx, g - 43 - tall, 2);
  }
  outline(img, x - 12, g - 58, x + 12, g - 1, 0x06040a);
}

void decoStatue(image& img, int x, int g) {
  // A crouching demon of stone on a plinth: horned head, folded wings.
  const colour st[4] = {0x1e1624, 0x3a3044, 0x5a4e66, 0x847a90};
  stoneShape(img, x - 14, g - 16, 28, 16, 0, st[0], st[1], st[3]);
  img.fill(x - 16, g - 18, 32, 3, st[2]);
  img.fill(x - 16, g - 18, 32, 1, st[3]);
  for (int y = 0; y < 30; ++y) {
    // Counted upwards from the plinth: the wings are 14 pixels wide at the bottom and narrow to 6
    // at the shoulders, where they meet the body.
    int wing = 6 + (30 - y) * 8 / 30;
    for (int dx = -wing; dx <= wing; ++dx) {
      bool body = std::abs(dx) < 6;
      int shade = body ? (dx < -2 ? 3 : dx < 3 ? 2 : 1) : (dx < 0 ? 2 : 0);
      // Dark ribs slant across the wings, mirrored left and right because the distance from the
      // middle is used.
      if (!body && (y + std::abs(dx)) % 6 == 0) shade = 0;
      img.set(x + dx, g - 19 - y, st[shade]);
    }
  }
  for (int dy = 0; dy < 10; ++dy)
    for (int dx = -5; dx <= 5; ++dx)
      if (dx * dx + (dy - 5) * (dy - 5) <= 25) img.set(x + dx, g - 58 + dy, dx + dy < 4 ? st[3] : st[1]);
  for (int k = 0; k < 6; ++k) {
    // The horns lean outwards by one pixel for two rows of height.
    img.set(x - 4 - k / 2, g - 58 - k, st[2]);
    img.set(x + 4 + k / 2, g - 58 - k, st[1]);
  }
  img.set(x - 2, g - 53, 0xff4a2a);
  img.set(x + 2, g - 53, 0xff4a2a);
  outline(img, x - 18, g - 66, x + 18, g - 1, 0x06040a);
}

void decoThrone(image& img, int x, int g) {
  // The king's throne: a tall back of red cloth in a gilded frame, on a step.
  const colour gold[3] = {0x6a4a10, 0xb08a2a, 0xf0d070};
  const colour cloth[3] = {0x4a0a14, 0x7a1420, 0xb02a2a};
  for (int y = 0; y < 88; ++y)
    for (int dx = -22; dx <= 22; ++dx) {
      int ay = 88 - y;
      // The top narrows by two pixels a side per row to a point: ay = 87 leaves the middle column,
      // and ay = 88 nothing.
      if (ay > 76 && std::abs(dx) > 22 - (ay - 76) * 2) continue;
      bool frame = std::abs(dx) >= 19 || y < 3 || ay < 16;
      colour c = frame ? gold[dx < -19 || y < 1 ? 2 : dx > 19 ? 0 : 1] : cloth[dx < -12 ? 2 : dx > 12 ? 0 : 1];
      if (!frame && std::abs(dx) + std::abs(ay - 56) < 7) c = gold[2];
      img.set(x + dx, g - 8 - ay, c);
    }
  img.fill(x - 28, g - 8, 57, 8, gold[1]);
  img.fill(x - 28, g - 8, 57, 1, gold[2]);
  img.fill(x - 28, g - 1, 57, 1, gold[0]);
  outline(img, x - 30, g - 98, x + 30, g - 1, 0x06040a);
}

struct deco_kind {
  const char* name;
  deco_fn draw;
  int hangs = 0;  // a thing hanging from a ceiling, this many pixels either side of its x
};

const deco_kind DECOS[] = {
    {"grave", decoGrave},
    {"cross", decoCross},
    {"deadtree", decoDeadTree},
    {"pine", decoPine},
    {"bush", decoBush},
    {"fence", decoFence},
    {"torch", decoTorch},
    {"ruin", decoRuin},
    {"stalagmite", decoStalagmite},
    {"stalactite", decoStalactite, 10},
    {"crystal", decoCrystal},
    {"icicles", decoIcicles, 12},
    {"pillar", decoPillar},
    {"brokenpillar", decoBrokenPillar},
    {"chain", decoChain, 2},
    {"window", decoWindow},
    {"cryptwindow", decoCryptWindow},
    {"keepwindow", decoKeepWindow},
    {"banner", decoBanner, 12},
    {"skulls", decoSkulls},
    {"oak", decoOak},
    {"lamp", decoLamp},
    {"reeds", decoReeds},
    {"stump", decoStump},
    {"wall", decoWall},
    {"roots", decoRoots, 14},
    {"house", decoHouse},
    {"townhouse", decoTownhouse},
    {"cottage", decoCottage},
    {"inn", decoInn},
    {"barrels", decoBarrels},
    {"blaze", decoBlaze},
    {"beams", decoBeams},
    {"weed", decoWeed},
    {"driftwood", decoDriftwood},
    {"post", decoPost},
    {"shells", decoShells},
    {"tower", decoTower},
    {"battlement", decoBattlement},
    {"candelabra", decoCandelabra},
    {"statue", decoStatue},
    {"throne", decoThrone},
};

// Works for both tables, as each entry has a name. The comparison is by content and exact in case;
// the first match wins, and an unknown name gives -1.
template <typename T, size_t N>
int indexOf(const T (&table)[N], const std::string& name) {
  for (size_t i = 0; i < N; ++i)
    if (name == table[i].name) return int(i);
  return -1;
}

}  // namespace

// The result counts from 0, while terrain cells hold one more.
int materialIndex(const std::string& name) { return indexOf(MATERIALS, name); }
int decoIndex(const std::string& name) { return indexOf(DECOS, name); }

namespace {

// Icicles, roots, stalactites, chains and banners hang under a ledge or a ceiling: the ground must be
// right above both their ends and their middle, or they would hang in the air.
void requireCeilings(const stage_source& s, const terrain& t) {
  const int GAP = 2;  // rows of air allowed between the ceiling and what hangs from it
  for (const deco_piece& d : s.decos) {
    const int half = DECOS[d.kind].hangs, ceiling = d.y + 32;
    if (half == 0) continue;
    for (int x : {d.x - half, d.x, d.x + half}) {
      bool held = false;
      for (int up = 1; up <= GAP + 1; ++up) held = held || t.solid(x, ceiling - up);
      if (!held)
        fail(s.file, d.line,
             std::string(DECOS[d.kind].name) + " at " + std::to_string(d.x) + "," + std::to_string(d.y) +
                 " hang from nothing: no ledge or ceiling right above x " + std::to_string(x));
    }
  }
}

}  // namespace

void drawStage(const stage_source& s, const terrain& t, image& main, image& top) {
  requireCeilings(s, t);
  main = image(t.w, t.h);
  top = image(t.w, t.h);
  // Ornaments stand behind the ground, so that the ground's edge cuts their feet cleanly.
  for (const deco_piece& d : s.decos)
    if (!d.front) DECOS[d.kind].draw(main, d.x, d.y + 32);
  for (const water_piece& w : s.waters) drawWater(t, main, w);
  image ground(t.w, t.h);
  drawTerrain(t, ground, top);
  // Banks stand in the water: inside a water piece the ground is drawn down to the water
  // line only, so that the water drawn over the stage in play never lies on earth.
  for (const water_piece& w : s.waters) endAtWaterLine(t, ground, w);
  main.paste(ground, 0, 0);
  for (const ladder_piece& l : s.ladders) drawLadder(main, l);
  for (const deco_piece& d : s.decos)
    if (d.front) DECOS[d.kind].draw(top, d.x, d.y + 32);
}

}  // namespace stagec
