// The weapon sheet: six kinds of thrown weapon, each normal and powered up, facing forward,
// up and down, with the burning fire bombs and the two impact pictures.
#include <algorithm>
#include <cmath>

#include "catalog/hero.h"
#include "hero/body.h"

namespace {

using namespace art;

struct Mats {
  Ramp wood, blade, gold, fire, blue, bomb, steel;
};

// Forward pictures are drawn centred on (23, 28), the hand's height when thrown (the throw
// starts 4 pixels above the hero's anchor); up and down ones are the same pictures turned.
const int kCx = 23, kCy = 28;

Canvas turned(const Canvas& fwd, int d) {
  if (d == 0) return fwd;
  Canvas c = fwd.rotated(d == 1 ? 1 : 3);
  c.centreOn(24, d == 1 ? 16 : 32);
  return c;
}

void trail(Canvas& c, int x0, int x1, int y, int thick, Colour a, Colour b) {
  for (int x = x0; x <= x1; ++x) {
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

void axe(Canvas& c, const Mats& m, float deg) {
  const Vec ctr{kCx + 0.5f, kCy + 0.5f};
  const Vec a = polar(ctr, -5.0f, deg), b = polar(ctr, 6.0f, deg);
  Mask handle(46, 46);
  handle.capsule(a, b, 1.2f, 1.2f);
  paint(c, handle, m.wood);
  const Vec side = polar({0, 0}, 1.0f, deg + 90.0f);
  Mask head(46, 46);
  head.polygon({b + side * 1.0f + polar({0, 0}, 1.0f, deg), b + side * 6.0f + polar({0, 0}, 3.5f, deg),
                b + side * 6.5f + polar({0, 0}, -3.5f, deg), b + side * 1.0f + polar({0, 0}, -2.5f, deg)});
  paint(c, head, m.blade);
}

// A sword with a white swoosh along the way it swings: hilt, the blade's direction, and the
// arc's start direction (the blade sweeps from there).
void sword(Canvas& c, const Mats& m, Vec hilt, float deg, float arcFrom, float len) {
  if (arcFrom != deg) {
    const float step = arcFrom < deg ? 6.0f : -6.0f;
    for (float a = arcFrom; (step > 0 ? a < deg : a > deg); a += step) {
      const float t = std::fabs(a - arcFrom) / std::max(1.0f, std::fabs(deg - arcFrom));
      for (float r = len * 0.55f; r <= len + 1.0f; r += 0.5f) {
        const Vec p = polar(hilt, r, a);
        const int x = static_cast<int>(std::floor(p.x)), y = static_cast<int>(std::floor(p.y));
        if (dither(x, y, 0.25f + 0.6f * t)) c.set(x, y, r > len * 0.85f ? rgb(255, 255, 255) : rgb(170, 210, 255));
      }
    }
  }
  Mask blade(46, 46);
  const Vec tip = polar(hilt, len, deg);
  blade.capsule(polar(hilt, 3.0f, deg), tip, 1.7f, 0.7f);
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
    const int x = kCx - 4 - i, y = kCy + static_cast<int>(std::lround(i * trailSlope));
    for (int k = -1; k <= 1; ++k)
      if (dither(x, y + k, 0.8f - t * 0.7f)) c.set(x, y + k, powered ? m.fire[3] : m.blade[3]);
  }
  Mask s(46, 46);
  const Vec ctr{kCx + 0.5f, kCy + 0.5f};
  const float r = powered ? 6.5f : 5.0f;
  std::vector<Vec> pts;
  for (int i = 0; i < 8; ++i) pts.push_back(polar(ctr, i % 2 ? r * 0.38f : r, i * 45.0f + 20.0f));
  s.polygon(pts);
  s.circle(ctr.x, ctr.y, r * 0.3f, false);
  paint(c, s, powered ? m.gold : m.blade);
  c.set(kCx, kCy, powered ? m.fire[0] : m.blade[0]);
  return c;
}

void bomb(Canvas& c, const Mats& m, Vec ctr, float r, float fuseDeg, bool powered, int phase) {
  if (powered) {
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
  band.intersect(b);
  paint(c, band, m.fire, Shade{false, true, 0.0f, 1});
  const Vec neck = polar(ctr, r + 1.0f, fuseDeg), end = polar(ctr, r + 3.5f, fuseDeg + 25.0f);
  Mask fuse(46, 46);
  fuse.capsule(neck, end, 0.8f, 0.6f);
  paint(c, fuse, m.wood, Shade{false, true, 0.0f, 2});
  const int sx = static_cast<int>(end.x), sy = static_cast<int>(end.y);
  c.set(sx, sy, rgb(255, 255, 220));
  const int d = phase % 2 ? 1 : 2;
  c.set(sx + d, sy, m.fire[3]), c.set(sx - d, sy, m.fire[3]), c.set(sx, sy + d, m.fire[3]), c.set(sx, sy - d, m.fire[3]);
}

// Flames standing on the ground row: width, height (0 to 1 of full), flicker seed.
void flames(Canvas& c, const Mats& m, int cx, int halfW, float height, uint32_t seed, int ground) {
  Rng rng(seed);
  Mask outer(46, 46), mid(46, 46), core(46, 46);
  // a few tongues of flame, each a peak of its own height, leaning a little
  float peakX[4], peakH[4], peakW[4];
  for (int k = 0; k < 4; ++k) {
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
    const float hgt = height * (3.0f + 24.0f * best * std::sqrt(edge));
    const int top = ground - static_cast<int>(hgt);
    for (int y = top; y <= ground; ++y) {
      outer.set(x, y);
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
    const float len = i % 2 ? r * 0.6f : r;
    for (float d = 1.0f; d < len; d += 0.5f) {
      const Vec p = polar(ctr, d, a);
      c.set(static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y)), d < len * 0.6f ? core : edge);
    }
  }
  c.set(static_cast<int>(ctr.x), static_cast<int>(ctr.y), rgb(255, 255, 255));
}

void drawWeapon(SheetBuilder& s, Context& ctx) {
  const RecordFile& pf = ctx.records("hero/palette.txt");
  Mats m{rampOf(pf["wood"]), rampOf(pf["blade"]), rampOf(pf["gold"]), rampOf(pf["fire"]),
         rampOf(pf["bluefire"]), rampOf(pf["bomb"]), rampOf(pf["steel"])};

  for (int d = 0; d < 3; ++d) {
    s.frame(1 + d) = turned(lance(m, false), d);
    s.frame(45 + d) = turned(lance(m, true), d);
    s.frame(4 + d) = turned(dagger(m, false), d);
    s.frame(32 + d) = turned(dagger(m, true), d);
    s.frame(20 + d) = turned(star(m, false, 0.0f), d);
    s.frame(70 + d) = turned(star(m, true, 0.0f), d);
    s.frame(29 + d) = turned(star(m, false, 0.4f), d);
    s.frame(54 + d) = turned(star(m, true, 0.4f), d);
  }
  // the spinning axe, eight turns of 45 degrees
  for (int i = 0; i < 8; ++i) axe(s.frame(7 + i), m, 180.0f - i * 45.0f);

  // the sword swung beside the hero: each frame is placed by the game relative to the hero's
  // frame, so the hilt sits in the hand of the pose the hero shows then
  const hero::Palette pal = hero::paletteOf(ctx);
  struct Swing {
    int frame;
    const char* pose;
    int ox, oy;
    float deg, arcFrom;
  };
  const Swing swings[] = {{15, "pose10", -9, -13, 205, 205}, {16, "pose11", 27, -2, 92, 170},
                          {17, "pose11", 27, -2, 100, 92},   {18, "pose14", 2, -17, 150, 100},
                          {19, "pose15", -5, -27, 178, 150}, {40, "pose12", 9, -3, 205, 205},
                          {41, "pose13", 29, 12, 92, 170},   {42, "pose13", 29, 12, 100, 92},
                          {43, "pose16", 10, 13, 30, 150},   {44, "pose17", -10, 24, 2, 30}};
  for (const Swing& w : swings) {
    const hero::Joints j = hero::jointsOf(hero::bodyPose(ctx, w.pose), 44, pal);
    const Vec hilt = j.nearHand - Vec{static_cast<float>(w.ox), static_cast<float>(w.oy)};
    sword(s.frame(w.frame), m, hilt, w.deg, w.arcFrom, 17.0f);
  }
  // the powered sword's flying wave: forward, crouching, up, down
  s.frame(36) = crescent(m, 1.0f);
  s.frame(37) = crescent(m, 0.8f);
  s.frame(38) = turned(crescent(m, 1.0f), 1);
  s.frame(39) = turned(crescent(m, 1.0f), 2);

  // fire bombs in flight and burning on the ground
  for (int i = 0; i < 5; ++i) bomb(s.frame(75 + i), m, {kCx + 0.5f, kCy + 0.5f}, 3.6f, 180.0f - i * 72.0f, false, i);
  for (int i = 0; i < 3; ++i) bomb(s.frame(100 + i), m, {kCx + 0.5f, kCy + 0.5f}, 4.6f, 180.0f - i * 120.0f, true, i);
  const int ground = s.feetRow();
  for (int i = 0; i < 10; ++i) {
    const float h = i < 2 ? 0.4f + 0.3f * i : (i >= 8 ? 0.7f - 0.25f * (i - 8) : 1.0f - 0.08f * (i % 3));
    Canvas& f = s.frame(80 + i);
    flames(f, m, 23, 8 + (i < 2 ? -3 + 2 * i : 0), h * 0.8f, static_cast<uint32_t>(7 + i), ground);
  }
  s.frame(102).clear();
  for (int i = 0; i < 19; ++i) {
    const float grow = i < 3 ? 0.5f + 0.2f * i : (i >= 15 ? 1.0f - 0.18f * (i - 14) : 1.0f);
    Canvas& f = s.frame(102 + i);
    flames(f, m, 23, static_cast<int>(14 * std::min(1.0f, grow + 0.2f)), grow * (1.0f - 0.06f * (i % 3)),
           static_cast<uint32_t>(40 + i), ground);
  }

  // impacts: a metal spark (hard) and a hit flash (soft)
  const Vec ictr{kCx + 0.5f, kCy + 0.5f};
  burst(s.frame(25), ictr, 5, 8, rgb(255, 255, 255), rgb(255, 230, 120), 0);
  burst(s.frame(26), ictr, 9, 8, rgb(255, 246, 190), rgb(255, 170, 60), 22.5f);
  for (int i = 0; i < 8; ++i) {
    const Vec p = polar(ictr, 10.0f, i * 45.0f + 10.0f);
    s.frame(27).set(static_cast<int>(p.x), static_cast<int>(p.y), rgb(255, 200, 90));
    s.frame(27).set(static_cast<int>(p.x) + 1, static_cast<int>(p.y), rgb(200, 120, 50));
  }
  for (int k = 0; k < 2; ++k) {
    Canvas& f = s.frame(50 + k);
    Mask ring(46, 46);
    ring.circle(ictr.x, ictr.y, 5.5f + 3.0f * k);
    ring.circle(ictr.x, ictr.y, 2.5f + 4.0f * k, false);
    paint(f, ring, m.fire, Shade{true, true, 0.1f, -1});
    burst(f, ictr, 4.0f + 6.0f * k, 6, rgb(255, 255, 220), m.fire[3], 15.0f * k);
  }
}

}  // namespace

ARTGEN_SHEET(artcat::kWeaponSheet, drawWeapon);
