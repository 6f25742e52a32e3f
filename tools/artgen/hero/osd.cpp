// The head-up display sheet: life icon, weapon box with its glow, time plate, weapon icons
// (normal, powered, full gauge), the magic gauge bar and its fill pieces, and two ornaments.
// Each piece is drawn where the display places its frame on the 384 x 224 screen, so the
// pieces join up there.
#include <algorithm>
#include <cmath>

#include "catalog/hero.h"
#include "hero/arms.h"
#include "hero/body.h"

namespace {

using namespace art;

const int kBarTop = 9, kBarBottom = 16;   // rows of the gauge tube inside its frames (y 213 to 220)
const int kBarStart = 17, kBarEnd = 169;  // screen x of the tube's ends

// The icon of a weapon kind in a 20 x 18 box at the top-left of a frame.
Canvas icon(const hero::Mats& m, int kind, bool powered) {
  Canvas big(46, 46);
  hero::Mats mm = m;
  if (powered) mm.blade = m.blue, mm.wood = m.gold;
  switch (kind) {
    case 0:
      big = hero::lance(mm, false);
      break;
    case 1:
      big = hero::dagger(mm, false);
      break;
    case 2:
      hero::axe(big, mm, 135.0f);
      break;
    case 3:
      hero::sword(big, mm, {14.0f, 30.0f}, 135.0f, 135.0f, 16.0f);
      break;
    case 4: {
      Mask s(46, 46);
      std::vector<Vec> pts;
      for (int i = 0; i < 8; ++i) pts.push_back(polar({23.5f, 28.5f}, i % 2 ? 3.2f : 7.5f, i * 45.0f + 20.0f));
      s.polygon(pts);
      s.circle(23.5f, 28.5f, 0.8f, false);
      paint(big, s, powered ? m.gold : m.blade);
      break;
    }
    default:
      hero::bomb(big, mm, {23.5f, 29.5f}, 5.5f, 150.0f, powered, 0);
      break;
  }
  if (kind == 0 || kind == 1) {  // long ones lie diagonally in the box
    Canvas d(46, 46);
    for (int y = 0; y < 46; ++y)
      for (int x = 0; x < 46; ++x)
        if (big.solid(x, y)) {
          const int nx = 23 + ((x - 23) - (y - 28)) * 7 / 10, ny = 28 - ((x - 23) + (y - 28)) * 7 / 10;
          d.set(nx, ny, big.get(x, y));
          d.set(nx + 1, ny, big.get(x, y));
        }
    big = d;
  }
  big.centreOn(10, 9);
  Canvas out(32, 30);
  out.draw(big, 0, 0);
  return out;
}

Colour fillColour(int screenX, int bright) {
  const float t = std::clamp(static_cast<float>(screenX - kBarStart) / (kBarEnd - kBarStart), 0.0f, 1.0f);
  Colour c = t < 0.5f ? mix(rgb(40, 90, 230), rgb(60, 220, 255), t * 2)
                      : mix(rgb(60, 220, 255), rgb(255, 250, 180), (t - 0.5f) * 2);
  return bright ? mix(c, rgb(255, 255, 255), 0.45f) : c;
}

// A fill piece in the frame drawn at screen x frameX: the tube filled from x0 to x1.
void fill(Canvas& f, int frameX, int x0, int x1) {
  for (int sx = std::max(x0, frameX); sx <= std::min(x1, frameX + 31); ++sx)
    for (int r = kBarTop + 2; r <= kBarBottom - 2; ++r) f.set(sx - frameX, r, fillColour(sx, r == kBarTop + 2));
}

void drawOsd(SheetBuilder& s, Context& ctx) {
  const hero::Palette pal = hero::paletteOf(ctx);
  const hero::Mats m = hero::matsOf(ctx);
  const Ramp stone = makeRamp(rgb(70, 64, 88));

  {  // a spare life: the hero's helmet, 14 rows high, outlined on a dark plate that keeps it
     // readable over bright water and ice (18 wide, so that neighbouring plates meet)
    Canvas outlined(18, 18);
    outlined.draw(hero::helmet(ctx, pal), 1, 2);
    outlineOutside(outlined, rgb(4, 4, 10));
    Canvas& f = s.frame(1);
    for (int y = 0; y < 18; ++y)
      for (int x = 0; x < 18; ++x) {
        const bool corner = (x == 0 || x == 17) && (y == 0 || y == 17);
        if (!corner) f.set(x, y, rgb(22, 20, 40));
      }
    f.draw(outlined, 0, 0);
  }

  {  // the weapon box: a bevelled gold-trimmed frame round a dark window
    Canvas& f = s.frame(3);
    Mask outer(32, 30), inner(32, 30);
    outer.rect(4, 2, 28, 28);
    inner.rect(7, 5, 22, 22);
    Mask rim = outer;
    rim.cut(inner);
    paint(f, rim, pal.gold);
    fillRect(f, 7, 5, 22, 22, rgb(16, 14, 34));
    for (int x = 8; x < 28; ++x) f.set(x, 5, rgb(8, 6, 20));
    for (int y = 5; y < 27; ++y) f.set(7, y, rgb(8, 6, 20));
  }
  // the box glow when the gauge is full: dim (2) and bright (35), round the icon at (176, 201)
  for (int k = 0; k < 2; ++k) {
    Canvas& f = s.frame(k ? 35 : 2);
    const Colour c = k ? rgb(255, 250, 200) : rgb(255, 190, 60);
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 32; ++x) {
        const float dx = (x + 0.5f - 12.0f) / 13.0f, dy = (y + 0.5f - 11.0f) / 12.0f;
        const float d = std::sqrt(dx * dx + dy * dy);
        if (d <= 1.0f && d > (k ? 0.72f : 0.82f) && dither(x, y, k ? 0.8f : 0.5f)) f.set(x, y, c);
      }
  }
  {  // the time plate behind the clock, two frames wide (x 7 to 70, y 33 to 47)
    Canvas plate(64, 30);
    Mask p(64, 30);
    p.capsule({6, 12}, {57, 12}, 7.0f, 7.0f);
    paint(plate, p, stone);
    Mask window(64, 30);
    window.rect(8, 7, 40, 10);
    fillMask(plate, window, rgb(20, 16, 40));
    for (int i = 0; i < 2; ++i)
      for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 32; ++x)
          if (plate.solid(x + 32 * i, y)) s.frame(4 + i).set(x, y, plate.get(x + 32 * i, y));
  }
  for (int kind = 0; kind < 6; ++kind) {
    s.frame(6 + kind) = icon(m, kind, false);
    s.frame(39 + kind) = icon(m, kind, true);
    Canvas full = icon(m, kind, true);
    outlineOutside(full, rgb(255, 255, 220));
    s.frame(72 + kind) = full;
  }

  // the empty gauge: one tube over five frames at x 15, 47, 79, 111, 143
  for (int k = 0; k < 5; ++k) {
    Canvas& f = s.frame(23 + k);
    const int fx = 15 + 32 * k;
    for (int sx = fx; sx < fx + 32; ++sx) {
      if (sx < kBarStart - 2 || sx > kBarEnd + 1) continue;
      for (int r = kBarTop; r <= kBarBottom; ++r) {
        const bool edge = r == kBarTop || r == kBarBottom || sx == kBarStart - 2 || sx == kBarEnd + 1;
        f.set(sx - fx, r, edge ? rgb(12, 8, 24) : (r == kBarTop + 1 ? rgb(70, 64, 100) : rgb(30, 26, 56)));
      }
    }
    if (k == 0)  // a jewel at the tube's start
      for (int y = kBarTop - 2; y <= kBarBottom + 2; ++y)
        for (int x = 0; x < 6; ++x) {
          const float dx = (x + 0.5f - 3.0f) / 3.0f, dy = (y + 0.5f - 13.0f) / 5.0f;
          if (dx * dx + dy * dy <= 1.0f) f.set(x, y, dx * dx + dy * dy > 0.6f ? pal.gold[1] : rgb(214, 36, 64));
        }
  }
  // fill pieces: frame, screen x of the frame, filled from, to
  struct Piece {
    int frame, at, x0, x1;
  };
  const Piece pieces[] = {{54, 15, kBarStart, 46}, {55, 47, 47, 56},    {56, 47, 47, 66},    {57, 47, 47, 78},
                          {58, 47, 47, 78},        {59, 79, 79, 88},    {60, 79, 79, 100},   {61, 79, 79, 110},
                          {62, 111, 111, 118},     {29, 111, 111, 132}, {63, 111, 111, 142}, {31, 143, 143, 152},
                          {64, 143, 143, kBarEnd}};
  for (const Piece& p : pieces) fill(s.frame(p.frame), p.at, p.x0, p.x1);
  {  // full gauge: sparks over the box's left edge (frame at x 175)
    Canvas& f = s.frame(65);
    const int pts[][2] = {{0, 12}, {2, 6}, {1, 18}, {4, 14}};
    for (auto& q : pts) {
      f.set(q[0], q[1], rgb(255, 255, 255));
      f.set(q[0] + 1, q[1], rgb(255, 240, 160)), f.set(q[0], q[1] + 1, rgb(255, 240, 160));
    }
  }
  {  // ornaments to the right of the box: a gold wing above (66) and a scroll below (67)
    Canvas& f = s.frame(66);
    Mask w(32, 30);
    w.polygon({{0, 8}, {12, 4}, {24, 6}, {31, 2}, {26, 12}, {14, 14}, {0, 18}});
    w.polygon({{0, 18}, {10, 17}, {20, 20}, {12, 24}, {0, 26}});
    paint(f, w, pal.gold);
    for (int x = 3; x < 22; x += 5) f.set(x, 10, pal.gold[1]), f.set(x, 21, pal.gold[1]);
    Canvas& g = s.frame(67);
    Mask sc(32, 30);
    sc.capsule({2, 7}, {24, 7}, 2.5f, 1.5f);
    sc.circle(26, 6, 3.0f);
    sc.circle(26, 6, 1.2f, false);
    paint(g, sc, pal.gold);
  }
}

}  // namespace

ARTGEN_SHEET(artcat::kOsdSheet, drawOsd);
