// The bonus sheet: armour, gold armour, shield, trap, key, power-up, the vase and its breaking,
// five treasures with their glitter and their value, and the six weapon pick-ups. Every item
// rests on the ground row when it lies on a platform.
#include <cmath>

#include "catalog/hero.h"
#include "hero/arms.h"
#include "hero/body.h"

namespace {

using namespace art;

// Builds each item from masks painted with colour ramps at fixed positions on a 46 x 46 frame.
// drawBonus loads the ramps into one Pal and passes it, or single ramps from it, to the helpers,
// which draw straight into the sheet's frames and keep no state between calls. Painting order is
// layering order, so later masks cover earlier ones. Items are then snapped to the ground row,
// while the floating value texts are left where they were drawn.
struct Pal {
  Ramp steel, gold, shield, curse, ruby, emerald, clay, cloth, wood, bone;
};

// Draws a four-armed spark whose tips are yellow and whose inner pixels are white. Size 2 gives
// nine pixels, four of them yellow; size 1 gives a white centre with yellow arms only.
void glitter(Canvas& f, int x, int y, int size) {
  const Colour w = rgb(255, 255, 255), y2 = rgb(255, 240, 150);
  f.set(x, y, w);
  for (int d = 1; d <= size; ++d) {
    const Colour c = d == size ? y2 : w;
    f.set(x + d, y, c), f.set(x - d, y, c), f.set(x, y + d, c), f.set(x, y - d, c);
  }
}

// A breastplate with shoulder pieces.
void cuirass(Canvas& f, const Ramp& metal, const Ramp& trim) {
  Mask body(46, 46);
  body.polygon({{15, 30}, {31, 30}, {30, 40}, {27, 44}, {19, 44}, {16, 40}});
  body.ellipse(23, 33, 8.0f, 4.5f);
  paint(f, body, metal);
  Mask shoulders(46, 46);
  shoulders.ellipse(14.5f, 31.5f, 3.5f, 3.0f).ellipse(31.5f, 31.5f, 3.5f, 3.0f);
  paint(f, shoulders, metal);
  Mask neck(46, 46);
  neck.ellipse(23, 29.5f, 3.5f, 1.8f);
  paint(f, neck, metal, Shade{true, false, 0, 1});
  for (int x = 19; x <= 27; ++x) f.set(x, 41, trim[2]);
  for (int y = 32; y <= 39; ++y) f.set(23, y, metal[1]);
}

void key(Canvas& f, const Pal& p) {
  Mask k(46, 46);
  // The hole has radius 2 round x 15.5 and so ends near x 17.5. The shaft, added afterwards, has
  // to start to the right of that or it would fill the hole again.
  k.circle(15.5f, 38.5f, 5.0f);
  k.circle(15.5f, 38.5f, 2.0f, false);
  k.rect(19, 37, 16, 3);
  k.rect(29, 40, 2, 4).rect(33, 40, 2, 3);
  paint(f, k, p.gold);
  f.set(14, 36, p.gold[4]);
}

// The crack levels add up: 0 is whole, 1 has the zigzag, 2 has the zigzag and three chips. The
// cracks are set after the light and dark band so that they cut through it at row 36.
void vase(Canvas& f, const Pal& p, int crack) {
  Mask v(46, 46);
  v.ellipse(23, 37.5f, 7.0f, 6.5f);
  v.rect(20, 27, 7, 5);
  v.ellipse(23.5f, 27.5f, 5.0f, 1.8f);
  paint(f, v, p.clay);
  for (int x = 17; x <= 29; ++x) f.set(x, 36, p.clay[3]), f.set(x, 37, p.clay[1]);
  if (crack >= 1) {
    const int pts[][2] = {{22, 30}, {23, 32}, {21, 34}, {23, 36}, {22, 38}, {24, 41}};
    for (int i = 0; i < 6; ++i) f.set(pts[i][0], pts[i][1], p.clay[0]);
    if (crack >= 2) f.set(25, 35, p.clay[0]), f.set(27, 34, p.clay[0]), f.set(19, 39, p.clay[0]);
  }
}

// Stage widens the scatter and shrinks the pieces: stage 1 gives spread 9 and radius 2.1, stage 2
// gives spread 14 and radius 1.6. Shards and dust draw from one generator in turn, so an extra
// draw in the first loop also changes the dust.
void shards(Canvas& f, const Pal& p, int stage, uint32_t seed) {
  Rng rng(seed);
  const float spread = 4.0f + 5.0f * stage;
  for (int i = 0; i < 7; ++i) {
    const float a = -90.0f + i * 30.0f + rng.range(-8, 8);
    const Vec c = polar({23.0f, 40.0f}, spread * (0.6f + 0.4f * rng.unit()), a + 90.0f);
    Mask m(46, 46);
    const float r = 2.6f - 0.5f * stage;
    m.polygon({c + Vec{-r, 0}, c + Vec{0, -r}, c + Vec{r, 0.5f}, c + Vec{0.5f, r * 0.8f}});
    paint(f, m, p.clay);
  }
  // dust puff
  for (int i = 0; i < 18; ++i) {
    const Vec d = polar({23.0f, 38.0f}, spread * 0.8f * rng.unit(), rng.unit() * 360.0f);
    if (d.y < 44) f.set(static_cast<int>(d.x), static_cast<int>(d.y), rgb(220, 210, 190));
  }
  Mask floor(46, 46);
  // The strip of rubble grows by two pixels on either side per stage: x 15 to 31 at stage 1, x 13
  // to 33 at stage 2.
  floor.rect(17 - stage * 2, 43, 13 + stage * 4, 2);
  paint(f, floor, p.clay, Shade{false, false, 0, 1});
}

// phase must be 0 or 1, as it indexes the glitter tables below. A k outside 0 to 3 draws the ring.
void drawTreasure(Canvas& f, const Pal& p, int k, int phase) {
  switch (k) {
    case 0: {  // a stack of coins
      for (int i = 0; i < 4; ++i) {
        Mask c(46, 46);
        // Coins 0 to 2 rise by 2.5 rows each, at y 42.5, 40 and 37.5. The last one stays at 37.5
        // but moves four pixels right, so it hangs over the side of the stack.
        c.ellipse(23.0f + (i == 3 ? 4 : 0), 42.5f - i * 2.5f + (i == 3 ? 2.5f : 0), 5.0f, 2.0f);
        paint(f, c, p.gold);
      }
      Mask c(46, 46);
      c.ellipse(16.5f, 42.5f, 3.5f, 2.0f);
      paint(f, c, p.gold);
      break;
    }
    case 1: {  // a money bag
      Mask b(46, 46);
      b.ellipse(23, 38.5f, 7.0f, 6.0f);
      b.polygon({{20, 30}, {26, 30}, {25, 33}, {21, 33}});
      paint(f, b, p.cloth);
      Mask tie(46, 46);
      tie.rect(20, 32, 7, 2);
      paint(f, tie, p.ruby, Shade{false, false, 0, 2});
      f.set(22, 38, p.gold[3]), f.set(23, 37, p.gold[3]), f.set(24, 38, p.gold[3]), f.set(23, 39, p.gold[3]);
      f.set(22, 40, p.gold[3]), f.set(23, 41, p.gold[3]), f.set(24, 40, p.gold[3]);
      break;
    }
    case 2: {  // a goblet with a ruby
      Mask g(46, 46);
      g.polygon({{16, 28}, {30, 28}, {28, 34}, {24, 36}, {22, 36}, {18, 34}});
      g.rect(22, 35, 3, 6);
      g.ellipse(23, 42.5f, 5.0f, 1.8f);
      paint(f, g, p.gold);
      Mask r(46, 46);
      r.circle(23, 31.5f, 1.8f);
      paint(f, r, p.ruby);
      break;
    }
    case 3: {  // a crown
      Mask c(46, 46);
      c.polygon({{14, 44}, {14, 33}, {18, 38}, {23, 30}, {28, 38}, {32, 33}, {32, 44}});
      paint(f, c, p.gold);
      Mask gems(46, 46);
      gems.circle(18, 41, 1.3f).circle(23.5f, 41, 1.5f).circle(28.5f, 41, 1.3f);
      paint(f, gems, p.ruby, Shade{false, true, 0, -1});
      f.set(23, 30, p.emerald[3]), f.set(14, 33, p.emerald[3]), f.set(32, 33, p.emerald[3]);
      break;
    }
    default: {  // a cursed ring (worth nothing)
      Mask r(46, 46);
      r.ellipse(23, 40, 5.5f, 4.5f);
      r.ellipse(23, 40, 3.0f, 2.3f, false);
      paint(f, r, p.steel);
      Mask gem(46, 46);
      gem.circle(23, 35, 2.4f);
      paint(f, gem, p.curse);
      break;
    }
  }
  // Snapping comes before the glitter so that sparks neither count as the item's lowest pixels nor
  // move with it. The row is a constant here, independent of the sheet's feetRow().
  f.snapBottom(44);
  // the glitter that makes a treasure catch the eye
  const int gx[2][2] = {{17, 29}, {27, 19}}, gy[2][2] = {{31, 37}, {29, 40}};
  // One spark is large while the other is small, and they swap between phases: phase 0 has the
  // large one at (17, 31), phase 1 at (19, 40). The ring shifts both two pixels right.
  for (int i = 0; i < 2; ++i) glitter(f, gx[phase][i] + (k == 4 ? 2 : 0), gy[phase][i], phase == i ? 2 : 1);
}

void value(Canvas& f, const GridFile& font, const std::string& text, int phase) {
  const int w = textWidth(font, text);
  const int x = 23 - w / 2, y = 22 - phase * 2;
  // The text gets its own canvas so that the outline is worked out from the letters alone, before
  // the result is laid over the frame.
  Canvas t(46, 46);
  drawText(t, font, x, y, text, phase ? rgb(255, 230, 110) : rgb(255, 255, 255));
  outlineOutside(t, rgb(60, 20, 10));
  f.draw(t, 0, 0);
}

void drawBonus(SheetBuilder& s, Context& ctx) {
  const RecordFile& pf = ctx.records("hero/palette.txt");
  // The initialisers are matched to Pal's fields by position, and all of them are Ramps, so a
  // swapped pair would still compile and only show as wrong colours.
  const Pal p{rampOf(pf["steel"]),   rampOf(pf["gold"]), rampOf(pf["shield"]), rampOf(pf["curse"]), rampOf(pf["ruby"]),
              rampOf(pf["emerald"]), rampOf(pf["clay"]), rampOf(pf["cloth"]),  rampOf(pf["wood"]),  rampOf(pf["bone"])};
  const int feet = s.feetRow();
  cuirass(s.frame(1), p.steel, rampOf(pf["leather"]));
  cuirass(s.frame(2), p.gold, rampOf(pf["leather"]));
  glitter(s.frame(2), 18, 31, 2);
  {  // shield
    Canvas& f = s.frame(3);
    Mask m(46, 46);
    m.polygon({{15, 28}, {31, 28}, {31, 36}, {23, 45}, {15, 36}});
    paint(f, m, p.shield);
    Mask rim = m.edge(), inner = m;
    // Removing the outermost ring and taking the edge of what remains puts the gold line one pixel
    // inside the outline, which keeps its shield colour.
    inner.cut(rim);
    paint(f, inner.edge(), p.gold, Shade{false, true, 0, 3});
    for (int d = -4; d <= 5; ++d) f.set(23, 35 + d, p.gold[3]);
    for (int d = -4; d <= 4; ++d) f.set(23 + d, 33, p.gold[3]);
  }
  {  // trap: a grinning cursed skull with horns
    Canvas& f = s.frame(4);
    Mask horns(46, 46);
    // The horns are painted before the skull so that it covers their roots.
    horns.capsule({17, 34}, {13, 28}, 1.6f, 0.7f).capsule({29, 34}, {33, 28}, 1.6f, 0.7f);
    paint(f, horns, p.curse);
    Mask sk(46, 46);
    sk.ellipse(23, 36, 7.0f, 6.5f);
    sk.rect(19, 40, 9, 5);
    paint(f, sk, p.bone);
    Mask eyes(46, 46);
    eyes.circle(20, 36, 1.8f).circle(26.5f, 36, 1.8f);
    fillMask(f, eyes, p.curse[0]);
    f.set(20, 36, rgb(255, 60, 200)), f.set(26, 36, rgb(255, 60, 200));
    for (int x = 20; x <= 26; x += 2) f.set(x, 43, p.bone[0]);
    f.set(23, 39, p.bone[0]);
  }
  key(s.frame(5), p);
  {  // power-up: a glowing crystal
    Canvas& f = s.frame(6);
    Mask c(46, 46);
    c.polygon({{23, 25}, {30, 34}, {23, 45}, {16, 34}});
    paint(f, c, p.ruby);
    for (int y = 28; y <= 41; ++y) f.set(23, y, p.ruby[y < 34 ? 4 : 3]);
    glitter(f, 30, 27, 2);
    glitter(f, 15, 41, 1);
  }
  vase(s.frame(7), p, 0);
  vase(s.frame(8), p, 1);
  vase(s.frame(9), p, 2);
  shards(s.frame(10), p, 1, 11);
  shards(s.frame(11), p, 2, 12);

  const GridFile& font = ctx.grids("screens/font.grid");
  const char* values[] = {"200", "500", "800", "1100", "0"};
  for (int k = 0; k < 5; ++k) {
    for (int ph = 0; ph < 2; ++ph) {
      // Each treasure owns four frames: two of the item, then two of its value. For k = 2 these
      // are 33 and 34, then 35 and 36. The values array must keep the order of drawTreasure's
      // cases.
      drawTreasure(s.frame(25 + 4 * k + ph), p, k, ph);
      value(s.frame(27 + 4 * k + ph), font, values[k], ph);
    }
  }

  // weapon pick-ups: the weapon lying on the ground, glinting on its second frame
  const hero::Mats m = hero::matsOf(ctx);
  for (int kind = 0; kind < 6; ++kind)
    for (int ph = 0; ph < 2; ++ph) {
      // f refers to the sheet's own frame, so assigning to it replaces the picture, while axe,
      // sword and bomb draw into it.
      Canvas& f = s.frame(50 + 2 * kind + ph);
      switch (kind) {
        case 0:
          f = hero::lance(m, false);
          break;
        case 1:
          f = hero::dagger(m, false);
          break;
        case 2:
          hero::axe(f, m, 135.0f);
          break;
        case 3:
          hero::sword(f, m, {12.0f, 38.0f}, 95.0f, 95.0f, 20.0f);
          break;
        case 4:
          f = hero::star(m, false, 0.0f);
          f.erase(0, 0);
          break;
        default:
          hero::bomb(f, m, {23.5f, 38.5f}, 4.5f, 150.0f, false, ph);
          break;
      }
      if (kind == 4) {  // no motion trail on the ground
        Canvas clean(46, 46);
        Mask s2(46, 46);
        std::vector<Vec> pts;
        // Eight corners, alternately 6 and 2.2 from the centre, make a star with four points.
        for (int i = 0; i < 8; ++i) pts.push_back(polar({23.5f, 38.5f}, i % 2 ? 2.2f : 6.0f, i * 45.0f + 20.0f));
        s2.polygon(pts);
        s2.circle(23.5f, 38.5f, 1.5f, false);
        paint(clean, s2, m.blade);
        f = clean;
      }
      f.snapBottom(feet);
      if (ph == 1) {
        int bx, by, bw, bh;
        f.bounds(bx, by, bw, bh);
        // The spark is placed from the bounds of the snapped weapon, so this must follow
        // snapBottom. Its right tip falls on the weapon's last column, and its top tip one row
        // above it.
        glitter(f, bx + bw - 3, by + 1, 2);
      }
    }
  // Only frames 1 to 11 are still unsnapped items. The sparks on frames 2 and 6 are already drawn
  // and move with their item.
  for (int i = 1; i <= 11; ++i) s.frame(i).snapBottom(feet);
}

}  // namespace

ARTGEN_SHEET(artcat::kBonusSheet, drawBonus);
