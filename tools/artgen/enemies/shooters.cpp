// The stationary shooters: the pod plant and the clam, and the shots they lend their bullets.
#include <cmath>

#include "catalog.h"
#include "rig.h"

namespace enemy_art {

namespace {

const int GROUND = 44;
const float SHOT_X = 23, SHOT_Y = 12;  // where a bullet's anchor lies in a lent 46-wide frame

// Plant ------------------------------------------------------------------------------------

struct plant_look {
  Ramp leaf, lips, wither, seed;
  const Canvas& eye;
  explicit plant_look(const art::GridFile& g)
      : leaf(rampOf(g, "leaf")),
        lips(rampOf(g, "lips")),
        wither(rampOf(g, "wither")),
        seed(rampOf(g, "seed")),
        eye(g["eye"]) {}
};

// The pod on its stalk; `sway` leans the stalk, `open` 0..1 parts the jaws, `droop` 0..1
// bends the pod over as it dies.
Canvas plantFigure(const plant_look& k, float sway, float open, float droop, const Ramp& leaf) {
  Canvas c(46, 46);
  // Leaves at the foot.
  for (int side : {-1, 1}) {
    shape blade;
    blade.ellipse(side * 6.f, 0, 7, 2.6f);
    paintPart(c, blade, {22, GROUND - 2.f, side * (-18.f + sway * 3)}, leaf);
  }
  // The pod stands high on its stalk, its mouth level with where its seeds set off.
  const Vec foot{22, GROUND - 1.f};
  const Vec head{22 + sway * 2.5f + droop * 10, 16 + droop * 20};
  const Vec bend{21 - sway * 1.5f + droop * 3, 31 + droop * 4};
  shape stalk;
  stalk.rod(foot, bend, 2.4f, 2).rod(bend, head, 2, 1.8f);
  paintPart(c, stalk, leaf);
  shape sideLeaf;  // one leaf halfway up the stalk
  sideLeaf.ellipse(-5, 0, 5, 1.8f);
  paintPart(c, sideLeaf, {bend.x - 1, bend.y, 25 - sway * 6}, leaf);
  const float tilt = sway * 5 + droop * 70;
  // Both jaws hinge at the back of the pod, so opening shows the red maw between them.
  const Vec hinge{head.x - 4, head.y};
  shape maw;
  maw.ellipse(5, 0, 5 * (0.3f + 0.6f * open), 1 + 4 * open);
  paintPart(c, maw, {hinge.x, hinge.y, tilt - open * 12}, k.lips, art::Shade{true, false, -0.4f, 1});
  shape jaw;
  jaw.polygon({{-1, 0}, {13, 0}, {11, 4}, {0, 5}});
  paintPart(c, jaw, {hinge.x, hinge.y, tilt + open * 12}, k.lips);
  shape pod;
  pod.ellipse(4, -4, 7, 6.5f).polygon({{1, -3}, {15, -1}, {11, 1}, {0, 2}});
  paintPart(c, pod, {hinge.x, hinge.y, tilt - open * 32}, leaf);
  // Fangs on both jaws.
  for (int side : {-1, 1}) {
    const float a = (tilt + side * (side < 0 ? open * 32 : open * 12)) * PI / 180;
    for (int t = 0; t < 3; ++t) {
      const float x = 6.f + t * 2.5f, y = side * 1.2f;
      c.set(int(hinge.x + x * std::cos(a) - y * std::sin(a)), int(hinge.y + x * std::sin(a) + y * std::cos(a)),
            k.lips[4]);
    }
  }
  if (droop < 0.5f) c.draw(k.eye, int(head.x) - 2, int(head.y) - 8);
  return c;
}

// A seed with eight spikes, turning; the silhouette is kept symmetric for the bullet.
void seedShot(Canvas& c, const Ramp& seed, int step) {
  shape ball;
  ball.ellipse(SHOT_X, SHOT_Y, 3.6f, 3.6f);
  for (int i = 0; i < 8; ++i) {
    const float a = i * PI / 4;
    ball.rod({SHOT_X, SHOT_Y}, {SHOT_X + std::cos(a) * 6, SHOT_Y + std::sin(a) * 6}, 1.2f, 0.6f);
  }
  paintPart(c, ball, seed);
  // A seam across the seed shows it turning.
  const float a = step * PI / 4;
  for (int r = -2; r <= 2; ++r) c.set(int(SHOT_X + std::cos(a) * r), int(SHOT_Y + std::sin(a) * r), seed[1]);
  symmetrise(c);
}

void drawPlant(art::SheetBuilder& s, art::Context& ctx) {
  const plant_look k(ctx.grids("enemies/plant_mk2.grid"));
  const float sway[4] = {0, 0.7f, 0, -0.7f};
  for (int i = 0; i < 4; ++i) s.frame(1 + i) = plantFigure(k, sway[i], 0.1f, 0, k.leaf);
  s.frame(25) = plantFigure(k, -0.6f, 1, 0, k.leaf);
  s.frame(26) = plantFigure(k, 0.5f, 0.6f, 0, k.leaf);
  for (int i = 0; i < 6; ++i) {
    const float t = i / 5.f;
    Ramp r;
    for (int j = 0; j < 5; ++j) r.c[j] = art::mix(k.leaf[j], k.wither[j], std::min(1.f, t * 1.6f));
    Canvas& c = s.frame(5 + i);
    c = plantFigure(k, 0, 0.3f * (1 - t), t * 0.9f, r);
    if (i >= 3) erode(c, (i - 2) * 0.2f, 400 + i);
  }
  // Remains: a withered stump with two dead leaves.
  Canvas& rest = s.frame(0);
  for (int side : {-1, 1}) {
    shape blade;
    blade.ellipse(side * 6.f, 0, 6, 2);
    paintPart(rest, blade, {22, GROUND - 1.5f, side * -8.f}, k.wither);
  }
  shape stump;
  stump.rod({22, GROUND - 1.f}, {23, 36}, 2.4f, 2);
  paintPart(rest, stump, k.wither);
  for (int i = 0; i < 4; ++i) seedShot(s.frame(50 + i), k.seed, i);
  for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 25, 26}) clipBelow(s.frame(i), GROUND);
}

// Clam -------------------------------------------------------------------------------------

struct clam_look {
  Ramp shell, flesh, water;
  const Canvas& eye;
  explicit clam_look(const art::GridFile& g)
      : shell(rampOf(g, "shell")), flesh(rampOf(g, "flesh")), water(rampOf(g, "water")), eye(g["eye"]) {}
};

// The clam stands upright on its hinge, so it gapes upwards and its shots leave from the
// top of its mouth, where the bullets set off.
const Vec HINGE{22, 40};

// One valve: half of a tall ridged oval standing on the hinge; `front` is the right half.
Mask clamValve(const Canvas& c, float turn, bool front) {
  shape valve;
  valve.ellipse(0, -14, 8.5f, 15.5f).box(front ? -10 : 0, -31, front ? 0 : 10, 2, true);
  return valve.cover(c.w, c.h, {HINGE.x, HINGE.y, turn});
}

void paintValve(Canvas& c, const Mask& m, float turn, const Ramp& r) {
  art::paint(c, m, r);
  // Ridges fanning out from the hinge.
  for (int i = -2; i <= 2; ++i) {
    const float a = (turn - 90 + i * 14) * PI / 180;
    for (float d = 6; d < 28; d += 1) {
      const int x = int(HINGE.x + std::cos(a) * d), y = int(HINGE.y + std::sin(a) * d);
      if (m.at(x, y) && m.at(x + 1, y) && m.at(x - 1, y)) c.set(x, y, r[1]);
    }
  }
}

// The rock the clam grows on.
void clamBase(Canvas& c, const clam_look& k) {
  shape base;
  base.ellipse(HINGE.x, GROUND + 1, 10, 5).box(0, GROUND + 1, 46, 46, true);
  paintPart(c, base, farSide(k.shell));
}

// The clam gaping `gape` degrees: the back valve tips back a little, the front one far.
Canvas clamFigure(const clam_look& k, float gape, bool spitting) {
  Canvas c(46, 46);
  const float back = -gape * 0.3f, front = gape * 0.7f;
  paintValve(c, clamValve(c, back, false), back, farSide(k.shell));
  shape mantle;
  mantle.ellipse(1, -15, 2 + gape / 7, 12).ellipse(1, -4, 3, 4);
  paintPart(c, mantle, {HINGE.x, HINGE.y, gape * 0.2f}, k.flesh);
  if (gape > 10) c.draw(k.eye, int(HINGE.x) - 1 + int(gape / 14), int(HINGE.y) - 20);
  paintValve(c, clamValve(c, front, true), front, k.shell);
  clamBase(c, k);
  if (spitting) {
    shape jet;
    jet.ellipse(HINGE.x + 4, 12, 2.5f, 2).ellipse(HINGE.x + 7, 9.5f, 1.5f, 1.5f).ellipse(HINGE.x + 1, 9, 1.2f, 1.2f);
    paintPart(c, jet, k.water);
  }
  clipBelow(c, GROUND);
  return c;
}

// What stays: the rock and the lower half of the broken back valve.
Canvas clamRemains(const clam_look& k) {
  Canvas c(46, 46);
  Mask valve = clamValve(c, -25, false);
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 46; ++x) valve.set(x, y, false);
  paintValve(c, valve, -25, farSide(k.shell));
  clamBase(c, k);
  clipBelow(c, GROUND);
  return c;
}

void bubbleShot(Canvas& c, const Ramp& water, int step) {
  shape bubble;
  const float r = 4.2f + (step == 1 ? 0.8f : 0);  // wobbling as it flies
  bubble.ellipse(SHOT_X, SHOT_Y, r + (step == 2 ? 0.6f : 0), r);
  paintPart(c, bubble, water);
  c.set(int(SHOT_X) - 2, int(SHOT_Y) - 2, water[4]);
  c.set(int(SHOT_X) - 1, int(SHOT_Y) - 2, water[4]);
  symmetrise(c);
}

void drawClam(art::SheetBuilder& s, art::Context& ctx) {
  const clam_look k(ctx.grids("enemies/clam.grid"));
  const float breathe[4] = {4, 7, 10, 7};
  for (int i = 0; i < 4; ++i) s.frame(1 + i) = clamFigure(k, breathe[i], false);
  s.frame(25) = clamFigure(k, 34, false);
  s.frame(26) = clamFigure(k, 26, true);
  for (int i = 0; i < 6; ++i) {
    Canvas& c = s.frame(5 + i);
    c = clamFigure(k, 18 - i * 3.f, false);
    // Cracks spread over the shell, then it crumbles.
    for (int n = 0; n < 2 + i * 2; ++n) {
      const unsigned h = hashOf(n, 500);
      int x = 15 + int(h % 16), y = 14 + int((h >> 8) % 22);
      for (int l = 0; l < 4; ++l, x += (h >> (12 + l)) % 3 - 1, ++y)
        if (c.solid(x, y)) c.set(x, y, k.shell[0]);
    }
    if (i >= 3) {
      erode(c, (i - 2) * 0.18f, 510 + i);
      Canvas crumbling = c;
      c = clamRemains(k);
      c.draw(crumbling, 0, 0);
    }
  }
  s.frame(0) = clamRemains(k);
  for (int i = 0; i < 3; ++i) bubbleShot(s.frame(50 + i), k.water, i);
}

}  // namespace

ARTGEN_SHEET(artcat::kPlantSheet, drawPlant);
ARTGEN_SHEET(artcat::kClamSheet, drawClam);

}  // namespace enemy_art
