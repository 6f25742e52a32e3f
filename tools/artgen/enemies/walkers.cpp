// The big walkers: the giant who hurls rocks and the fire grizzly who breathes fire.
#include <cmath>

#include "catalog.h"
#include "rig.h"

namespace enemy_art {

namespace {

// A fireball lent to the bullets, centred on the bullet's anchor row in the frame's middle.
void fireballShot(Canvas& c, const Ramp& fire, int step) {
  shape ball;
  ball.ellipse(c.w / 2.f, 12, 5, 5);
  // The six spikes stand 60 degrees apart and each step turns them by 15, so steps 0 to 3 give 0,
  // 15, 30 and 45 degrees. A fifth step would look like step 0 again, which is why four frames
  // loop without a jump.
  for (int i = 0; i < 6; ++i) {
    const float a = i * PI / 3 + step * PI / 12;
    ball.rod({c.w / 2.f, 12}, {c.w / 2.f + std::cos(a) * 7.5f, 12 + std::sin(a) * 7.5f}, 2, 0.5f);
  }
  art::paint(c, ball.cover(c.w, c.h), fire, art::Shade{true, false, 0, 2});
  shape core;
  core.ellipse(c.w / 2.f - 1, 11, 3, 3);
  art::fillMask(c, core.cover(c.w, c.h), fire[3]);
  art::fillMask(c, shape().ellipse(c.w / 2.f - 1.5f, 10.5f, 1.5f, 1.5f).cover(c.w, c.h), fire[4]);
  // The core and its glint are placed left of the middle, so this has to follow all the painting.
  symmetrise(c);
}

// Giant ------------------------------------------------------------------------------------

const int GIANT_GROUND = 44;

// face is a reference, not a copy, so the picture it refers to must live as long as the look does.
struct giant_look {
  Ramp skin, bronze, iron, cloth, rock;
  const Canvas& face;
  explicit giant_look(const art::GridFile& g)
      : skin(rampOf(g, "skin")),
        bronze(rampOf(g, "bronze")),
        iron(rampOf(g, "iron")),
        cloth(rampOf(g, "cloth")),
        rock(rampOf(g, "rock")),
        face(g["face"]) {}
};

// The defaults are the standing pose in frame pixels, with y growing downwards, so a caller sets
// only what differs. Moving chest carries the shoulders along, because giantFigure derives them
// from it, but head, hands and hip have to be moved separately.
struct giant_pose {
  Vec hip{21, 29}, nearFoot{24, 42}, farFoot{19, 42};
  Vec chest{22, 19}, head{25, 9};
  float lean = 0;
  Vec nearHand{29, 30}, farHand{15, 29};
  bool rock = false;  // holding a rock in the near hand
};

// Built around (0, 0) so that paintPart can shift and turn the same shape for both uses: on the
// head, tilted by the lean, and lying on the rubble at -20 degrees.
shape hornedHelmet() {
  shape helmet;
  helmet.ellipse(0, -1.5f, 5, 3.8f).box(-6, -0.5f, 6, 4, true);
  helmet.polygon({{-4, -3}, {-7, -8}, {-2, -4}}).polygon({{3, -3}, {6, -8.5f}, {1, -4}});
  return helmet;
}

void giantLeg(Canvas& c, const giant_look& k, Vec hip, Vec foot, bool far) {
  limb(c, hip, foot, 7.5f, 7.5f, -1, 3.6f, 3, far ? farSide(k.skin) : k.skin);
  shape boot;
  boot.rod({foot.x - 2, foot.y}, {foot.x + 3, foot.y + 0.3f}, 2.6f, 2.4f);
  paintPart(c, boot, far ? farSide(k.bronze) : k.bronze);
}

void giantArm(Canvas& c, const giant_look& k, Vec shoulder, Vec hand, bool far) {
  limb(c, shoulder, hand, 6.5f, 6.5f, 1, 3.4f, 3, far ? farSide(k.skin) : k.skin);
  shape fist;
  fist.ellipse(hand.x, hand.y, 3, 2.8f);
  paintPart(c, fist, far ? farSide(k.skin) : k.skin);
}

// Paints from back to front, so the order of the calls is the depth order. The near arm follows
// the head, which lets a raised hand pass in front of the face, and the rock follows the fist that
// holds it.
Canvas giantFigure(const giant_look& k, const giant_pose& p) {
  Canvas c(46, 46);
  const Vec farShoulder{p.chest.x - 5, p.chest.y - 3};
  const Vec nearShoulder{p.chest.x + 3, p.chest.y - 2};
  giantArm(c, k, farShoulder, p.farHand, true);
  giantLeg(c, k, p.hip, p.farFoot, true);
  giantLeg(c, k, p.hip, p.nearFoot, false);
  shape loin;
  loin.polygon({{p.hip.x - 6, p.hip.y - 2},
                {p.hip.x + 6, p.hip.y - 2},
                {p.hip.x + 4, p.hip.y + 5},
                {p.hip.x - 1, p.hip.y + 3},
                {p.hip.x - 5, p.hip.y + 5}});
  paintPart(c, loin, k.cloth);
  shape torso;
  torso.ellipse(0, 0, 8, 9.5f);
  paintPart(c, torso, {p.chest.x, p.chest.y + 2, p.lean}, k.skin);
  // A bronze harness strap across the chest with two studs.
  shape strap;
  strap.rod({p.chest.x - 6, p.chest.y - 5}, {p.chest.x + 5, p.chest.y + 8}, 1.6f, 1.6f);
  paintPart(c, strap, k.bronze);
  c.set(int(p.chest.x) - 2, int(p.chest.y) - 1, k.bronze[4]);
  c.set(int(p.chest.x) + 2, int(p.chest.y) + 4, k.bronze[4]);
  shape head;
  head.ellipse(0, 0, 5, 5.2f).ellipse(2.5f, 2.5f, 3.5f, 3);  // skull and heavy jaw
  paintPart(c, head, {p.head.x, p.head.y, p.lean}, k.skin);
  paintPart(c, hornedHelmet(), {p.head.x, p.head.y, p.lean}, k.iron);
  c.draw(k.face, int(p.head.x) + 1, int(p.head.y) - 1);
  giantArm(c, k, nearShoulder, p.nearHand, false);
  if (p.rock) {
    shape rock;
    rock.ellipse(0, 0, 4.5f, 4);
    paintPart(c, rock, {p.nearHand.x - 1, p.nearHand.y - 4}, k.rock);
  }
  // Clipping comes last so that it acts on the whole figure. In the last death pose the chest is
  // at row 19 + 9 + 12 = 40, and the torso around it would otherwise reach well below the ground.
  clipBelow(c, GIANT_GROUND);
  return c;
}

// phase runs from 0 to 1 for a full stride, with the feet half a stride apart. The bob uses the
// absolute sine and so rises twice per stride: phases 0, 0.25, 0.5 and 0.75 lift the body by 0,
// 1.2, 0 and 1.2 pixels. The hands swing opposite ways and subtract the bob themselves, as they
// are set outright.
giant_pose giantStride(float phase) {
  giant_pose p;
  p.nearFoot = footAt(phase, 22, 9, 3, 42);
  p.farFoot = footAt(phase + 0.5f, 20, 9, 3, 42);
  const float bob = std::fabs(std::sin(phase * 2 * PI)) * 1.2f;
  for (Vec* v : {&p.hip, &p.chest, &p.head}) v->y -= bob;
  const float swing = std::sin(phase * 2 * PI) * 3;
  p.nearHand = {29 - swing, 30 - bob};
  p.farHand = {15 + swing, 29 - bob};
  return p;
}

// Frame 0 holds the remains, 1 to 4 the walk, 5 the stun, 6 to 11 the death, 25 and 26 the wind-up
// and throw, and 50 to 53 the flying stone.
void drawGiant(art::SheetBuilder& s, art::Context& ctx) {
  const giant_look k(ctx.grids("enemies/giant.grid"));
  for (int i = 0; i < 4; ++i) s.frame(1 + i) = giantFigure(k, giantStride(i / 4.f));
  giant_pose stun;
  stun.head = {22, 10};
  stun.lean = -15;
  stun.chest = {20, 19};
  stun.nearHand = {27, 21};
  stun.farHand = {12, 22};
  s.frame(5) = giantFigure(k, stun);
  giant_pose windUp;
  windUp.rock = true;
  windUp.lean = -10;
  windUp.nearHand = {17, 9};
  windUp.head = {24, 9};
  s.frame(25) = giantFigure(k, windUp);
  giant_pose hurl;
  hurl.lean = 12;
  hurl.chest = {24, 20};
  hurl.head = {28, 11};
  hurl.nearHand = {36, 20};
  hurl.nearFoot = {29, 42};
  s.frame(26) = giantFigure(k, hurl);
  // Death: sinks to its knees, topples forward, crumbles to helmet and bones.
  for (int i = 0; i < 6; ++i) {
    const float t = i / 5.f;
    giant_pose p;
    // The sink is complete at t = 0.5 while the topple runs on to t = 1, so the knees give way
    // first. Frames i = 0 to 3 sink by 0, 3.6, 7.2 and 9 pixels; the feet stay put, which makes
    // the legs fold.
    const float sink = std::min(1.f, t * 2) * 9;
    p.hip.y += sink;
    p.chest = {22 + 10 * t, 19 + sink + 12 * t};
    p.head = {26 + 14 * t, 10 + sink + 22 * t};
    p.lean = 70 * t;
    p.nearFoot = {24, 42};
    p.farFoot = {19, 42};
    p.nearHand = {30 + 8 * t, 32 + 8 * t};
    p.farHand = {16 + 10 * t, 32 + 8 * t};
    Canvas& c = s.frame(6 + i);
    c = giantFigure(k, p);
    if (i >= 3) {
      // c refers to the sheet's own frame, so the figure is copied out before the frame is
      // cleared. The heap then goes in first and the eroded body on top, with erosion of 0.25, 0.5
      // and 0.75 for i = 3, 4 and 5.
      Canvas body = c;
      erode(body, (i - 2) * 0.25f, 600 + i);
      c = Canvas(46, 46);
      shape heap;
      heap.ellipse(26, GIANT_GROUND + 1, 12, 4).box(0, GIANT_GROUND + 1, 46, 46, true);
      paintPart(c, heap, k.rock);
      c.draw(body, 0, 0);
    }
  }
  Canvas& rest = s.frame(0);
  shape heap;
  heap.ellipse(24, GIANT_GROUND + 1, 12, 3.5f).box(0, GIANT_GROUND + 1, 46, 46, true);
  paintPart(rest, heap, k.rock);
  paintPart(rest, hornedHelmet(), {19, 42, -20}, k.iron);
  for (int i = 0; i < 4; ++i) stoneShot(s.frame(50 + i), k.rock, i);
}

// Fire grizzly -----------------------------------------------------------------------------

const int BEAR_GROUND = 62;

struct bear_look {
  Ramp fur, fire, charred;
  const Canvas& eye;
  const Canvas& nose;
  explicit bear_look(const art::GridFile& g)
      : fur(rampOf(g, "fur")), fire(rampOf(g, "fire")), charred(rampOf(g, "char")), eye(g["eye"]), nose(g["nose"]) {}
};

// shoulder and haunch are the roots of the legs and do not follow body or bodyTurn, so a pose that
// turns the body must place them too, as rearing does.
struct bear_pose {
  Vec body{30, 46};
  float bodyTurn = 0;
  Vec head{47, 44};
  float headTurn = 0;
  Vec shoulder{39, 46}, haunch{20, 46};
  Vec feet[4] = {{41, 60}, {37, 60}, {22, 60}, {18, 60}};  // near front, far front, near back, far back
  bool jaws = false;
  float flame = 1;  // how high the mane burns
};

void bearLeg(Canvas& c, Vec root, Vec paw, const Ramp& r) {
  limb(c, root, paw, 7.5f, 7, -1, 4.5f, 3.6f, r);
  shape foot;
  foot.ellipse(paw.x + 1, paw.y + 0.5f, 3.8f, 2.6f);
  paintPart(c, foot, r);
}

// fur is passed apart from k.fur because the death frames blend their own ramp and the corpse uses
// the charred one. The far legs and the mane are painted before the body, which hides their roots.
Canvas bearFigure(const bear_look& k, const bear_pose& p, float phase, const Ramp& fur) {
  Canvas c(64, 64);
  const Ramp far = farSide(fur);
  bearLeg(c, {p.shoulder.x - 2, p.shoulder.y}, p.feet[1], far);
  bearLeg(c, {p.haunch.x - 2, p.haunch.y}, p.feet[3], far);
  if (p.flame > 0) {
    std::vector<Vec> mane;
    for (int i = 0; i < 6; ++i) {
      // The six flame roots run from -160 to -40 degrees in steps of 24. With y growing downwards,
      // negative angles lie above the centre, so they arch over the back and shift round with
      // bodyTurn.
      const float a = (p.bodyTurn - 160 + i * 24) * PI / 180;
      mane.push_back({p.body.x + std::cos(a) * 14, p.body.y + std::sin(a) * 8});
    }
    flames(c, k.fire, mane, 9 * p.flame, phase);
  }
  shape body;
  body.ellipse(0, 0, 16, 9.5f).ellipse(-14, -2, 3, 2.5f);
  paintPart(c, body, {p.body.x, p.body.y, p.bodyTurn}, fur);
  bearLeg(c, p.haunch, p.feet[2], fur);
  bearLeg(c, p.shoulder, p.feet[0], fur);
  shape head;
  head.ellipse(0, 0, 7, 6).ellipse(6, 1.5f, 4, 3.2f).ellipse(-3, -5.5f, 2.4f, 2.4f);
  if (p.jaws) head.polygon({{2, 3}, {11, 6}, {9, 8}, {1, 6}});
  paintPart(c, head, {p.head.x, p.head.y, p.headTurn}, fur);
  const float a = p.headTurn * PI / 180;
  // Turns a point given relative to the head by headTurn, so that eye and nose stay on the tilted
  // skull. At 25 degrees the nose at (9, 0) lands about 8.2 right of and 3.8 below the head's
  // centre.
  auto onHead = [&](float x, float y) {
    return Vec{p.head.x + x * std::cos(a) - y * std::sin(a), p.head.y + x * std::sin(a) + y * std::cos(a)};
  };
  const Vec eye = onHead(1, -2), nose = onHead(9, 0);
  c.draw(k.eye, int(eye.x), int(eye.y));
  c.draw(k.nose, int(nose.x), int(nose.y));
  clipBelow(c, BEAR_GROUND);
  return c;
}

bear_pose bearStride(float phase) {
  bear_pose p;
  // Diagonal pairs move together: near front with far back.
  p.feet[0] = footAt(phase, 40, 8, 3, 60);
  p.feet[3] = footAt(phase, 19, 8, 3, 60);
  p.feet[1] = footAt(phase + 0.5f, 37, 8, 3, 60);
  p.feet[2] = footAt(phase + 0.5f, 22, 8, 3, 60);
  // body rises by the bob alone, head by a further 0.8 times the sine, so it nods against the
  // body: at phase 0.25 they rise 1 and 1.8, at 0.75 they rise 1 and 0.2.
  const float bob = std::fabs(std::sin(phase * 2 * PI)) * 1;
  p.body.y -= bob;
  p.head.y -= bob + std::sin(phase * 2 * PI) * 0.8f;
  return p;
}

bear_pose rearing() {
  bear_pose p;
  p.body = {28, 40};
  p.bodyTurn = -62;
  p.haunch = {24, 49};
  p.shoulder = {33, 32};
  p.head = {38, 25};
  p.headTurn = -15;
  p.feet[2] = {27, 60};
  p.feet[3] = {22, 60};
  p.feet[0] = {43, 30};
  p.feet[1] = {41, 27};
  return p;
}

void drawFireGrizzly(art::SheetBuilder& s, art::Context& ctx) {
  const bear_look k(ctx.grids("enemies/fire_grizzly.grid"));
  for (int i = 0; i < 4; ++i) s.frame(1 + i) = bearFigure(k, bearStride(i / 4.f), i * 1.6f, k.fur);
  bear_pose stun = bearStride(0);
  stun.head = {44, 42};
  stun.headTurn = -25;
  stun.body.x -= 2;
  stun.flame = 0.5f;
  s.frame(5) = bearFigure(k, stun, 1, k.fur);
  s.frame(6) = bearFigure(k, rearing(), 2, k.fur);
  bear_pose breath = rearing();
  breath.jaws = true;
  breath.headTurn = 5;
  s.frame(7) = bearFigure(k, breath, 3, k.fur);
  // Added to the finished frame, so the breath lies over the muzzle.
  flames(s.frame(7), k.fire, {{50, 32}, {55, 31}, {60, 30}}, 6, 0.5f);
  // Death: slumps onto its belly, the mane gutters out and the fur chars.
  for (int i = 0; i < 7; ++i) {
    const float t = i / 6.f;
    bear_pose p = bearStride(0);
    // The slump reaches its full 5 pixels at t = 2/3, which is i = 4, and the head drops 2.5 times
    // as far. The flame falls to exactly 0 at i = 6, where bearFigure leaves the mane out.
    const float slump = std::min(1.f, t * 1.5f) * 5;
    p.body.y += slump;
    p.head = {47, 44 + slump * 2.5f};
    p.headTurn = 25 * t;
    p.flame = 1 - t;
    for (Vec& f : p.feet) f.x += (f.x > 30 ? 3 : -3) * t;
    Ramp fur;
    // Each of the ramp's five tones is blended separately, so the shading survives while the fur
    // darkens.
    for (int j = 0; j < 5; ++j) fur.c[j] = art::mix(k.fur[j], k.charred[j], t);
    s.frame(8 + i) = bearFigure(k, p, i * 1.3f, fur);
    if (i >= 2) smokePuff(s.frame(8 + i), k.charred, {30, 34 - t * 6}, 5 + 4 * t, t, 700 + i);
  }
  // Frame 0 is the corpse, posed close to the last death frame so that the change between them is
  // small.
  bear_pose dead = bearStride(0);
  dead.body.y += 5;
  dead.head = {47, 56};
  dead.headTurn = 25;
  dead.flame = 0;
  s.frame(0) = bearFigure(k, dead, 0, k.charred);
  for (int i = 0; i < 4; ++i) fireballShot(s.frame(36 + i), k.fire, i);
}

}  // namespace

ARTGEN_SHEET(artcat::kGiantSheet, drawGiant);
ARTGEN_SHEET(artcat::kFireGrizzlySheet, drawFireGrizzly);

}  // namespace enemy_art
