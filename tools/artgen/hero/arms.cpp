// Drawings of the hero's weapons, shared by the weapon sheet and the weapon pick-ups.
#include "hero/arms.h"

#include <algorithm>
#include <cmath>

namespace hero {

using namespace art;

// The ramps are filled in by position, so this list must keep the field order of Mats in arms.h.
// The "bluefire" entry becomes the field blue.
Mats matsOf(Context& ctx) {
  const RecordFile& pf = ctx.records("hero/palette.txt");
  return Mats{rampOf(pf["wood"]),     rampOf(pf["blade"]), rampOf(pf["gold"]), rampOf(pf["fire"]),
              rampOf(pf["bluefire"]), rampOf(pf["bomb"]),  rampOf(pf["steel"])};
}

// Up is one quarter turn and down is three; a d other than 0 or 1 counts as down. Turning moves
// the drawing within the frame, so it is centred again at row 16 for up or 32 for down.
Canvas turned(const Canvas& fwd, int d) {
  if (d == 0) return fwd;
  Canvas c = fwd.rotated(d == 1 ? 1 : 3);
  c.centreOn(24, d == 1 ? 16 : 32);
  return c;
}

void trail(Canvas& c, int x0, int x1, int y, int thick, Colour a, Colour b) {
  for (int x = x0; x <= x1; ++x) {
    // The trail thickens from nothing at x0 to full at x1, and also thins away from its middle
    // row: with thick = 2 the outermost rows get a third of the middle's density. The max keeps a
    // trail of one column from dividing by zero.
    const float t = static_cast<float>(x - x0) / std::max(1, x1 - x0);
    for (int k = -thick; k <= thick; ++k)
      if (dither(x, y + k, t * (1.0f - std::abs(k) / (thick + 1.0f)))) c.set(x, y + k, t > 0.6f ? b : a);
  }
}

Canvas lance(const Mats& m, bool powered) {
  Canvas c(46, 46);
  if (powered) trail(c, 2, 14, kCy, 2, m.blue[2], m.blue[3]);
  Mask shaft(46, 46);
  shaft.capsule({7, kCy + 0.5f}, {33, kCy + 0.5f}, 1.3f, 1.3f);
  paint(c, shaft, powered ? m.gold : m.wood);
  Mask head(46, 46);
  // The fourth point lies 2 pixels ahead of the two rear corners, which gives the head its notched
  // back. The guard is painted afterwards and covers the join with the shaft.
  head.polygon({{31, kCy - 2.5f}, {43, kCy + 0.5f}, {31, kCy + 3.5f}, {33, kCy + 0.5f}});
  paint(c, head, powered ? m.blue : m.blade);
  Mask guard(46, 46);
  guard.rect(30, kCy - 2, 2, 5);
  paint(c, guard, m.gold);
  return c;
}

Canvas dagger(const Mats& m, bool powered) {
  Canvas c(46, 46);
  if (powered) trail(c, 6, 17, kCy, 1, m.blue[1], m.blue[3]);
  Mask blade(46, 46);
  blade.polygon({{22, kCy - 1.5f}, {35, kCy + 0.5f}, {22, kCy + 2.5f}});
  paint(c, blade, powered ? m.blue : m.blade);
  Mask guard(46, 46);
  guard.rect(20, kCy - 2, 2, 5);
  paint(c, guard, m.gold);
  Mask grip(46, 46);
  grip.capsule({15, kCy + 0.5f}, {20, kCy + 0.5f}, 1.2f, 1.2f);
  paint(c, grip, m.wood);
  return c;
}

// Draws onto the caller's canvas, turning about the fixed centre (kCx + 0.5, kCy + 0.5), so
// changing deg alone makes the axe spin.
void axe(Canvas& c, const Mats& m, float deg) {
  const Vec ctr{kCx + 0.5f, kCy + 0.5f};
  const Vec a = polar(ctr, -5.0f, deg), b = polar(ctr, 6.0f, deg);
  Mask handle(46, 46);
  handle.capsule(a, b, 1.2f, 1.2f);
  paint(c, handle, m.wood);
  const Vec side = polar({0, 0}, 1.0f, deg + 90.0f);
  Mask head(46, 46);
  // Each corner is a distance out along side plus a distance along the handle, so the head turns
  // with it. It widens from 3.5 pixels at the handle to 7 at the cutting edge.
  head.polygon({b + side * 1.0f + polar({0, 0}, 1.0f, deg), b + side * 6.0f + polar({0, 0}, 3.5f, deg),
                b + side * 6.5f + polar({0, 0}, -3.5f, deg), b + side * 1.0f + polar({0, 0}, -2.5f, deg)});
  paint(c, head, m.blade);
}

// A sword with a white swoosh along the way it swings: hilt, the blade's direction, and the
// arc's start direction (the blade sweeps from there).
void sword(Canvas& c, const Mats& m, Vec hilt, float deg, float arcFrom, float len) {
  if (arcFrom != deg) {
    // The sweep may run either way. From 180 to 90 degrees the step is -6 and the arc visits 180,
    // 174 and so on to 96, stopping short of the blade's own direction. When arcFrom equals deg
    // there is no swoosh.
    const float step = arcFrom < deg ? 6.0f : -6.0f;
    for (float a = arcFrom; (step > 0 ? a < deg : a > deg); a += step) {
      const float t = std::fabs(a - arcFrom) / std::max(1.0f, std::fabs(deg - arcFrom));
      // The swoosh covers only the outer part of the blade's reach: for len = 20 it runs from
      // radius 11 to 21 and turns white beyond 17. Its density grows from 0.1 at the start towards
      // 0.55 near the blade.
      for (float r = len * 0.55f; r <= len + 1.0f; r += 0.5f) {
        const Vec p = polar(hilt, r, a);
        const int x = static_cast<int>(std::floor(p.x)), y = static_cast<int>(std::floor(p.y));
        if (dither(x, y, 0.1f + 0.45f * t)) c.set(x, y, r > len * 0.85f ? rgb(255, 255, 255) : rgb(150, 190, 240));
      }
    }
  }
  Mask blade(46, 46);
  const Vec tip = polar(hilt, len, deg);
  blade.capsule(polar(hilt, 3.0f, deg), tip, 2.1f, 0.8f);
  paint(c, blade, m.blade);
  Mask guard(46, 46);
  guard.capsule(polar(hilt, 2.5f, deg + 90.0f), polar(hilt, 2.5f, deg - 90.0f), 1.0f, 1.0f);
  paint(c, guard, m.gold);
  Mask grip(46, 46);
  grip.capsule(hilt, polar(hilt, -2.5f, deg), 1.1f, 1.1f);
  paint(c, grip, m.wood);
}

Canvas crescent(const Mats& m, float squash) {
  Canvas c(46, 46);
  Mask a(46, 46), b(46, 46);
  a.ellipse(kCx - 2.0f, kCy + 0.5f, 8.0f, 9.0f * squash);
  b.ellipse(kCx - 6.0f, kCy + 0.5f, 8.0f, 8.5f * squash);
  // The cutting ellipse lies 4 pixels further left, so what remains is a crescent bulging to the
  // right, about 4 pixels thick at its middle row. squash scales both heights and leaves that
  // thickness alone.
  a.cut(b);
  trail(c, 6, 16, kCy, 3, m.blue[2], m.blue[3]);
  paint(c, a, m.blue);
  return c;
}

Canvas star(const Mats& m, bool powered, float trailSlope) {
  Canvas c(46, 46);
  // motion trail behind (to the left), climbing at the given slope
  for (int i = 0; i < 14; ++i) {
    const float t = i / 14.0f;
    // Rows grow downwards, so a positive slope puts the far end of the trail below the star: at
    // 0.5 the dot 10 columns back is 5 rows lower.
    const int x = kCx - 4 - i, y = kCy + static_cast<int>(std::lround(i * trailSlope));
    for (int k = -1; k <= 1; ++k)
      if (dither(x, y + k, 0.8f - t * 0.7f)) c.set(x, y + k, powered ? m.fire[3] : m.blade[3]);
  }
  Mask s(46, 46);
  const Vec ctr{kCx + 0.5f, kCy + 0.5f};
  const float r = powered ? 6.5f : 5.0f;
  std::vector<Vec> pts;
  // Eight corners 45 degrees apart alternate between the full radius and 0.38 of it, which makes
  // four points, turned by 20 degrees.
  for (int i = 0; i < 8; ++i) pts.push_back(polar(ctr, i % 2 ? r * 0.38f : r, i * 45.0f + 20.0f));
  s.polygon(pts);
  s.circle(ctr.x, ctr.y, r * 0.3f, false);
  paint(c, s, powered ? m.gold : m.blade);
  c.set(kCx, kCy, powered ? m.fire[0] : m.blade[0]);
  return c;
}

void bomb(Canvas& c, const Mats& m, Vec ctr, float r, float fuseDeg, bool powered, int phase) {
  if (powered) {
    // Seeding from phase makes each phase's sparks repeatable, so regenerating the sheet gives the
    // same picture.
    Rng rng(static_cast<uint32_t>(100 + phase));
    for (int i = 0; i < 40; ++i) {
      const float a = rng.unit() * 360.0f, d = r + 1.0f + rng.unit() * 4.0f;
      const Vec p = polar(ctr, d, a);
      c.set(static_cast<int>(p.x), static_cast<int>(p.y), d < r + 3 ? m.fire[3] : m.fire[1]);
    }
  }
  Mask b(46, 46);
  b.circle(ctr.x, ctr.y, r);
  paint(c, b, m.bomb);
  Mask band(46, 46);
  band.capsule(polar(ctr, r, fuseDeg + 90), polar(ctr, r, fuseDeg - 90), 0.8f, 0.8f);
  // The band is a straight bar across the ball at right angles to the fuse; cutting it to the
  // ball's mask keeps its rounded ends from sticking out.
  band.intersect(b);
  paint(c, band, m.fire, Shade{false, true, 0.0f, 1});
  const Vec neck = polar(ctr, r + 1.0f, fuseDeg), end = polar(ctr, r + 3.5f, fuseDeg + 25.0f);
  Mask fuse(46, 46);
  fuse.capsule(neck, end, 0.8f, 0.6f);
  paint(c, fuse, m.wood, Shade{false, true, 0.0f, 2});
  const int sx = static_cast<int>(end.x), sy = static_cast<int>(end.y);
  c.set(sx, sy, rgb(255, 255, 220));
  // The four sparks sit 2 pixels out on even phases and 1 on odd ones, so the fuse flickers as
  // phase advances.
  const int d = phase % 2 ? 1 : 2;
  c.set(sx + d, sy, m.fire[3]), c.set(sx - d, sy, m.fire[3]), c.set(sx, sy + d, m.fire[3]),
      c.set(sx, sy - d, m.fire[3]);
}

// Flames standing on the ground row: width, height (0 to 1 of full), flicker seed.
void flames(Canvas& c, const Mats& m, int cx, int halfW, float height, uint32_t seed, int ground) {
  // The tongues and the loose sparks draw on this one generator in turn, so adding or moving a
  // draw changes every later value for the same seed.
  Rng rng(seed);
  Mask outer(46, 46), mid(46, 46), core(46, 46);
  // a few tongues of flame, each a peak of its own height, leaning a little
  float peakX[4], peakH[4], peakW[4];
  for (int k = 0; k < 4; ++k) {
    // The peaks start at -0.75, -0.25, 0.25 and 0.75 of halfW and shift by up to a fifth of it.
    // The outer two are scaled to 0.65, so the fire is tallest near its middle.
    peakX[k] = cx + (k - 1.5f) * halfW * 0.5f + (rng.unit() - 0.5f) * halfW * 0.4f;
    peakH[k] = (k == 1 || k == 2 ? 1.0f : 0.65f) * (0.7f + 0.3f * rng.unit());
    peakW[k] = halfW * (0.35f + 0.2f * rng.unit());
  }
  for (int x = cx - halfW; x <= cx + halfW; ++x) {
    const float edge = 1.0f - std::fabs(static_cast<float>(x - cx)) / (halfW + 1.0f);
    float best = 0;
    for (int k = 0; k < 4; ++k) {
      const float d = (x + 0.5f - peakX[k]) / peakW[k];
      best = std::max(best, peakH[k] * std::max(0.0f, 1.0f - d * d));
    }
    // At full height a column is between 3 and 27 pixels tall. The square root of edge pulls the
    // sides down, and the constant 3 keeps a low fringe between the tongues.
    const float hgt = height * (3.0f + 24.0f * best * std::sqrt(edge));
    const int top = ground - static_cast<int>(hgt);
    for (int y = top; y <= ground; ++y) {
      outer.set(x, y);
      // The inner layers start lower down. A column 27 tall with its top at row 17 has mid from
      // row 24 and core from row 33, and core also stays out of the outer columns. They are
      // painted in that order, each over the last.
      if (y > top + 2 + static_cast<int>(hgt * 0.15f)) mid.set(x, y);
      if (y > top + 3 + static_cast<int>(hgt * 0.45f) && edge > 0.3f) core.set(x, y);
    }
  }
  paint(c, outer, m.fire, Shade{true, false, 0.0f, 1});
  paint(c, mid, m.fire, Shade{false, false, 0.0f, 2});
  paint(c, core, m.fire, Shade{false, false, 0.0f, 3});
  // a few loose sparks above
  for (int i = 0; i < 3; ++i) {
    const int x = cx - halfW + rng.range(0, 2 * halfW), y = ground - static_cast<int>(height * (20 + rng.range(0, 10)));
    if (y > 1) c.set(x, y, m.fire[3]);
  }
}

void burst(Canvas& c, Vec ctr, float r, int rays, Colour core, Colour edge, float turn) {
  for (int i = 0; i < rays; ++i) {
    const float a = turn + i * 360.0f / rays;
    // Long and short rays alternate, which closes evenly only for an even count: with 5, the first
    // and last rays are neighbours and both long. With 0 just the white centre is drawn.
    const float len = i % 2 ? r * 0.6f : r;
    for (float d = 1.0f; d < len; d += 0.5f) {
      const Vec p = polar(ctr, d, a);
      c.set(static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y)), d < len * 0.6f ? core : edge);
    }
  }
  c.set(static_cast<int>(ctr.x), static_cast<int>(ctr.y), rgb(255, 255, 255));
}

}  // namespace hero
