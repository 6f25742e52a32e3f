/*
 * Draws the limbs and effects of the enemy puppets straight onto a canvas the caller passes in,
 * and keeps no state between calls. The limb half is plain geometry: a joint is solved from two
 * end points and two lengths, and the limb is painted through it. The effects take a time, phase,
 * step or size instead of remembering the last frame, so a caller animates them by passing a new
 * value for each frame. Scatter comes from hashing the seed with an index and a constant that
 * differs between effects.
 */
#include "rig.h"

#include <algorithm>
#include <cmath>

namespace enemy_art {

// Drops a perpendicular from the joint onto the line root->tip: `a` is its distance along the
// line, `h` its length. Lengths 5 and 5 with the tip 6 to the right give a = 3, h = 4, so bendSide
// +1 puts the joint at (3, 4), below the line.
Vec joint(Vec root, Vec tip, float upper, float lower, int bendSide) {
  const float dx = tip.x - root.x, dy = tip.y - root.y;
  // The lower bound avoids dividing by zero. Beyond full reach dx / d exceeds unit length, so the
  // joint moves outwards too: 5 and 5 with a tip 20 away still bend half way, near 10.
  const float d = std::clamp(std::sqrt(dx * dx + dy * dy), 0.01f, upper + lower - 0.01f);
  const float a = (upper * upper - lower * lower + d * d) / (2 * d);
  // A tip nearer than the difference of the two lengths would make the root negative.
  const float h = std::sqrt(std::max(0.f, upper * upper - a * a));
  const float ux = dx / d, uy = dy / d;
  // The right of a direction (ux, uy) on screen (y down) is (-uy, ux).
  return {root.x + ux * a - bendSide * uy * h, root.y + uy * a + bendSide * ux * h};
}

Vec lerp(Vec a, Vec b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

// Callers that dress a limb call joint() again with the same lengths and bend to find this knee or
// elbow, so those values must match.
void limb(Canvas& c, Vec root, Vec tip, float upper, float lower, int bend, float r0, float r1, const Ramp& r) {
  const Vec mid = joint(root, tip, upper, lower, bend);
  shape s;
  s.rod(root, mid, r0, (r0 + r1) / 2).rod(mid, tip, (r0 + r1) / 2, r1);
  paintPart(c, s, r);
}

Vec footAt(float phase, float centreX, float stride, float lift, float ground) {
  // Wrapping lets callers pass phase + 0.5 for the other foot.
  phase -= std::floor(phase);
  // Half the cycle on the ground moving back, half in the air swinging forward.
  if (phase < 0.5f) return {centreX + stride * (0.5f - 2 * phase), ground};
  // Both halves meet: with stride 8 the foot goes from +4 to -4 on the ground, then back to +4,
  // highest at phase 0.75.
  const float s = (phase - 0.5f) * 2;
  return {centreX + stride * (s - 0.5f), ground - lift * std::sin(s * PI)};
}

void earthMound(Canvas& c, const Ramp& earth, float centreX, int groundRow, float size, unsigned seed) {
  if (size <= 0) return;
  const float halfW = 4 + 9 * size, hgt = 2 + 4.5f * size;
  shape heap;
  heap.ellipse(centreX, groundRow + 1, halfW, hgt);
  for (int i = 0; i < 3 + int(size * 4); ++i) {
    const unsigned h = hashOf(seed, i, 7);
    const float x = centreX - halfW * 0.8f + float(h % 100) / 100 * 1.6f * halfW;
    heap.ellipse(x, groundRow + 1 - hgt * 0.75f, 1.6f + (h >> 8) % 2, 1.5f);
  }
  // Cuts away all below the ground row, leaving the top half of the heap.
  heap.box(-100, float(groundRow + 1), 400, 400, true);
  paintPart(c, heap, earth);
  // Cracks across the heap.
  for (int i = 0; i < 2 + int(size * 3); ++i) {
    const unsigned h = hashOf(seed, i, 11);
    const int x = int(centreX - halfW * 0.6f + float(h % 100) / 100 * halfW * 1.2f);
    // Small heaps need the minimum of 1: size 0.2 gives hgt 2.9 and int(0.9) = 0, a modulo by
    // zero.
    const int y = groundRow - 1 - int((h >> 8) % std::max(1, int(hgt - 2)));
    for (int k = 0; k < 2; ++k)
      if (c.solid(x + k, y - k) && c.solid(x + k, y - k - 1)) c.set(x + k, y - k, earth[0]);
  }
}

void earthClods(Canvas& c, const Ramp& earth, float centreX, int groundRow, float t, unsigned seed) {
  for (int i = 0; i < 6; ++i) {
    const unsigned h = hashOf(seed, i, 3);
    const float vx = (float(h % 200) / 100 - 1) * 13;
    const float vy = 11 + float((h >> 8) % 100) / 100 * 10;
    const float x = centreX + vx * t, y = groundRow - 4 - vy * t + 18 * t * t;
    // A clod that has fallen back is dropped: at t = 1 the slowest (vy 11) would be 3 below the
    // ground row, while the fastest is still about 7 above it.
    if (y > groundRow - 2) continue;
    shape clod;
    clod.ellipse(0, 0, 1.7f + (h >> 16) % 2 * 0.6f, 1.5f);
    paintPart(c, clod, {x, y}, earth);
  }
}

void burst(Canvas& c, const Ramp& r, Vec centre, float radius, float t, int count, unsigned seed) {
  for (int i = 0; i < count; ++i) {
    const unsigned h = hashOf(seed, i, 5);
    // The jitter stays under 0.6 of a sector, so shreds keep their order around the circle.
    const float a = (float(i) + float(h % 100) / 100 * 0.6f) / count * 2 * PI;
    const float dist = radius * (0.3f + 0.9f * t) * (0.7f + float((h >> 8) % 60) / 100);
    const float len = 1 + 2.5f * (1 - t), size = 1.6f * (1 - t) + 0.9f;
    const Vec p{centre.x + std::cos(a) * dist, centre.y + std::sin(a) * dist};
    shape bit;
    bit.rod({0, 0}, {std::cos(a) * len, std::sin(a) * len}, size, size * 0.7f);
    paintPart(c, bit, {p.x, p.y}, r);
  }
}

void smokePuff(Canvas& c, const Ramp& smoke, Vec centre, float radius, float t, unsigned seed) {
  // Painted on its own canvas so that erode() eats only the smoke, not what `c` already holds.
  Canvas puff(c.w, c.h);
  shape s;
  for (int i = 0; i < 5; ++i) {
    const unsigned h = hashOf(seed, i, 9);
    const float a = float(i) / 5 * 2 * PI + float(h % 100) / 100;
    const float r = radius * (0.4f + 0.6f * t);
    s.ellipse(centre.x + std::cos(a) * r * 0.6f, centre.y + std::sin(a) * r * 0.5f - t * 4, r * 0.6f, r * 0.55f);
  }
  paintPart(puff, s, smoke);
  erode(puff, std::clamp(t * 0.9f - 0.1f, 0.f, 1.f), seed);
  c.draw(puff, 0, 0);
}

void flames(Canvas& c, const Ramp& fire, const std::vector<Vec>& roots, float height, float phase) {
  for (int layer = 0; layer < 3; ++layer) {
    shape tongues;
    for (size_t i = 0; i < roots.size(); ++i) {
      const Vec r = roots[i];
      // The offset per root keeps neighbouring tongues out of step; heights swing between 0.7 and
      // 1.3 of `height`.
      const float flick = std::sin(phase + i * 2.3f) * 0.3f + 1;
      const float h = height * flick * (1 - layer * 0.3f), w = 2.6f - layer * 0.7f;
      tongues.ellipse(r.x, r.y - h * 0.3f, w, h * 0.45f);
      tongues.rod({r.x, r.y - h * 0.3f}, {r.x - 1.5f + std::sin(phase * 1.7f + i) * 1.5f, r.y - h}, w * 0.8f, 0.4f);
    }
    const Mask m = tongues.cover(c.w, c.h);
    if (layer == 0)
      art::paint(c, m, fire, art::Shade{true, false, 0, 1});
    else
      art::fillMask(c, m, fire[layer + 2]);
  }
}

void stoneShot(Canvas& c, const Ramp& stone, int step, float size) {
  shape r;
  r.polygon({{-4, -3}, {1, -4.5f}, {4.5f, -1.5f}, {3.5f, 3.5f}, {-1, 4.5f}, {-4.5f, 1.5f}});
  paintPart(c, r, {c.w / 2.f, 12, step * 45.f, false, size}, stone);
  // Must come last, since the turned polygon is lopsided.
  symmetrise(c);
}

void breakApart(Canvas& c, const Canvas& body, float t, const Ramp& shreds, const Ramp& smoke, Vec centre,
                unsigned seed) {
  // Smoke goes first to lie behind the body, and the shreds go last, on top. At t = 0.5 the body
  // is eroded by 0.75 and drawn 2 pixels lower.
  if (t > 0.15f) smokePuff(c, smoke, centre, 6 + 6 * t, std::min(1.f, t * 1.1f), seed);
  Canvas rest = body;
  erode(rest, std::min(1.f, t * 1.5f), seed + 1);
  c.draw(rest, 0, int(t * 4));
  if (t < 0.85f) burst(c, shreds, centre, 14, t, 8, seed + 2);
}

}  // namespace enemy_art
