// The swooping flyers: the hornet-like insect and the bat.
#include <cmath>

#include "catalog.h"
#include "rig.h"

namespace enemy_art {

namespace {

// Bat --------------------------------------------------------------------------------------

struct bat_look {
  // face is a reference, not a copy, so the grid it names must stay alive as long as the look is
  // in use.
  Ramp fur, wing, smoke;
  const Canvas& face;
  explicit bat_look(const art::GridFile& g)
      : fur(rampOf(g, "fur")), wing(rampOf(g, "wing")), smoke(rampOf(g, "smoke")), face(g["face"]) {}
};

// Wing joints relative to the shoulder, for the right wing: elbow, tip, two finger ends.
struct wing_pose {
  // Offsets run outwards in x and downwards in y; batWing flips x for the left wing, so one table
  // serves both sides.
  Vec elbow, tip, finger, inner;
};

// Row order is frame order: drawBat puts row i on frame 1 + i, and row 1 is also the body that
// breaks apart.
const wing_pose BAT_WINGS[3] = {
    {{8, -8}, {17, -13}, {15, -2}, {8, 2}},  // up
    {{10, -2}, {21, -1}, {16, 5}, {8, 6}},   // level
    {{8, 5}, {13, 15}, {8, 13}, {4, 9}},     // down
};

void batWing(Canvas& c, const bat_look& k, const wing_pose& w, int side) {
  const Vec sh{23.f + side * 3, 12};
  // Mirrors by the sign of side. The raised elbow {8, -8} lands at (34, 4) for side 1 and at (12,
  // 4) for side -1.
  auto at = [&](Vec v) { return Vec{sh.x + side * v.x, sh.y + v.y}; };
  shape membrane;
  // The outline has to be added before the two scallops, because a cut only removes what earlier
  // prims have put in.
  membrane.polygon({sh, at(w.elbow), at(w.tip), at(w.finger), at(w.inner), {sh.x, sh.y + 6}});
  // Scallops along the trailing edge.
  membrane.ellipse(lerp(at(w.tip), at(w.finger), 0.5f).x, lerp(at(w.tip), at(w.finger), 0.5f).y + 1.5f, 2.5f, 2.5f,
                   true);
  membrane.ellipse(lerp(at(w.finger), at(w.inner), 0.5f).x, lerp(at(w.finger), at(w.inner), 0.5f).y + 1.5f, 2.5f, 2.5f,
                   true);
  paintPart(c, membrane, k.wing);
  shape bones;
  bones.rod(sh, at(w.elbow), 1, 1).rod(at(w.elbow), at(w.tip), 1, 0.8f).rod(at(w.elbow), at(w.finger), 0.8f, 0.6f);
  paintPart(c, bones, k.fur, art::Shade{false, false, -0.3f, 1});
}

// wings indexes BAT_WINGS unchecked, so it must be 0 to 2. The wings are painted first so that the
// body covers their roots.
Canvas batFigure(const bat_look& k, int wings) {
  Canvas c(46, 46);
  for (int side : {-1, 1}) batWing(c, k, BAT_WINGS[wings], side);
  shape body;
  body.ellipse(23, 15, 4.5f, 5.5f).ellipse(23, 9.5f, 4, 3.5f);
  body.polygon({{19.5f, 9}, {19.5f, 3}, {22, 7}});
  body.polygon({{26.5f, 9}, {26.5f, 3}, {24, 7}});
  body.rod({21.5f, 19}, {21, 22}, 1, 0.8f).rod({24.5f, 19}, {25, 22}, 1, 0.8f);
  paintPart(c, body, k.fur);
  c.draw(k.face, 21, 9);
  return c;
}

// Upside down: feet at the top edge, ears pointing down. Each part overlaps the one before, so the
// order feet, wrap, head matters.
Canvas batHanging(const bat_look& k) {
  Canvas c(46, 46);
  shape feet;
  feet.rod({21.5f, 1}, {22, 5}, 0.9f, 1).rod({24.5f, 1}, {24, 5}, 0.9f, 1);
  paintPart(c, feet, k.fur);
  shape wrap;
  wrap.ellipse(23, 12, 5.5f, 8.5f).polygon({{17.5f, 12}, {23, 3}, {28.5f, 12}});
  paintPart(c, wrap, k.wing);
  shape head;
  head.ellipse(23, 20.5f, 3.5f, 3).polygon({{20, 21}, {20, 26}, {22, 23}}).polygon({{26, 21}, {26, 26}, {24, 23}});
  paintPart(c, head, k.fur);
  // Only the first pixel of the face grid is used here, once for each eye, two columns either side
  // of the centre at 23.
  c.set(21, 20, k.face.get(0, 0));
  c.set(25, 20, k.face.get(0, 0));
  return c;
}

void drawBat(art::SheetBuilder& s, art::Context& ctx) {
  const bat_look k(ctx.grids("enemies/bat.grid"));
  s.frame(0) = batHanging(k);
  for (int i = 0; i < 3; ++i) s.frame(1 + i) = batFigure(k, i);
  const Canvas body = batFigure(k, 1);
  // Frames 4 to 11. The fraction runs from 0 to 1 inclusive, and each frame passes its own last
  // number, 100 to 107.
  for (int i = 0; i < 8; ++i) breakApart(s.frame(4 + i), body, i / 7.f, k.wing, k.smoke, {23, 13}, 100 + i);
}

// Insect -----------------------------------------------------------------------------------

struct insect_look {
  Ramp chitin, amber, glass;
  const Canvas& eye;
  explicit insect_look(const art::GridFile& g)
      : chitin(rampOf(g, "chitin")), amber(rampOf(g, "amber")), glass(rampOf(g, "glass")), eye(g["eye"]) {}
};

void insectWing(Canvas& c, const insect_look& k, float turn, float length, bool far) {
  shape wing;
  // The ellipse spans -2 * length to 0, which puts the wing's root on the part's origin, so
  // turning swings the wing about its root at (25, 10).
  wing.ellipse(-length, 0, length, 2.6f);
  paintPart(c, wing, {25, 10, turn}, far ? farSide(k.glass) : k.glass);
}

Canvas insectFigure(const insect_look& k, float wingTurn, float legSwing) {
  Canvas c(49, 46);
  // The far wing goes down before everything else, shorter and 18 degrees further round, so that
  // it shows beside the near wing painted last.
  insectWing(c, k, wingTurn + 18, 10, true);
  // Banded abdomen with its sting.
  shape sting;
  sting.polygon({{0, -1.5f}, {0, 1.5f}, {-5, 0.5f}});
  paintPart(c, sting, {7, 20, -25}, k.chitin);
  shape abdomen;
  abdomen.ellipse(0, 0, 8.5f, 5);
  const place abd{14.5f, 17, -25};
  // The mask is kept because the stripes below need both the filled area and its rim.
  const Mask belly = abdomen.cover(c.w, c.h, abd);
  art::paint(c, belly, k.amber);
  const Mask rim = belly.edge();
  // Slanting stripes: on row 17 columns 9, 12, 16 and 19 qualify, and they shift left going down.
  // Skipping the rim keeps the abdomen's outline unbroken.
  for (int y = 0; y < c.h; ++y)
    for (int x = 0; x < c.w; ++x)
      if (belly.at(x, y) && !rim.at(x, y) && (x * 2 + y * 1 + 64) % 7 < 2) c.set(x, y, k.chitin[1]);
  // Legs hanging under the thorax.
  for (int i = 0; i < 3; ++i) {
    const Vec hip{21.f + i * 2.5f, 16};
    // The factor i - 1 holds the middle foot still and moves the outer two apart: a swing of 1.5
    // puts the feet at 17.5, 23 and 28.5.
    limb(c, hip, {19.f + i * 4 + legSwing * (i - 1), 25}, 5, 5, 1, 0.9f, 0.7f, k.chitin);
  }
  shape thorax;
  thorax.ellipse(24, 13, 5.5f, 4.8f);
  paintPart(c, thorax, k.chitin);
  shape head;
  head.ellipse(31.5f, 13, 4.2f, 4.2f);
  head.rod({33, 16}, {36.5f, 18.5f}, 1, 0.8f);
  head.rod({32, 9.5f}, {37, 4}, 0.7f, 0.7f);
  paintPart(c, head, k.chitin);
  c.draw(k.eye, 31, 11);
  insectWing(c, k, wingTurn, 12, false);
  return c;
}

void drawInsect(art::SheetBuilder& s, art::Context& ctx) {
  const insect_look k(ctx.grids("enemies/insect.grid"));
  s.frame(0) = insectFigure(k, 168, 0);
  // Degrees from a wing pointing straight back. For the near wing, 24 long, 25 lifts the tip about
  // 10 pixels above the root and -55 drops it about 20 below.
  const float beat[4] = {-55, -20, 25, -20};
  // The two 180s add up to a full turn and leave the beat alone. Only odd i swings the legs.
  for (int i = 0; i < 4; ++i) s.frame(1 + i) = insectFigure(k, 180 + beat[i] + 180, (i % 2) * 1.5f);
  const Canvas body = insectFigure(k, 180 - 20 + 180, 0);
  // Frames 5 to 11. The fraction starts at 1/7, so unlike the bat's there is no frame at 0.
  for (int i = 0; i < 7; ++i) breakApart(s.frame(5 + i), body, (i + 1) / 7.f, k.amber, k.glass, {22, 14}, 120 + i);
}

}  // namespace

ARTGEN_SHEET(artcat::kBatSheet, drawBat);
ARTGEN_SHEET(artcat::kInsectSheet, drawInsect);

}  // namespace enemy_art
