// Zombie and skeleton: walkers that rise out of the earth, shuffle on and sink back.
#include <cmath>

#include "catalog.h"
#include "rig.h"

namespace enemy_art {

namespace {

const int GROUND = 44;   // feet row of 46 x 46 frames drawn with offset (23, 12)
const float ANKLE = 43;  // centre of a foot standing on the ground row

// Every joint of a walker, free to move apart for a death.
struct walker_pose {
  Vec hip, nearFoot, farFoot;
  Vec chest, head;
  float headTurn = 0;
  Vec nearShoulder, nearHand, farShoulder, farHand;
};

walker_pose walking(float phase, float bob) {
  walker_pose p;
  p.hip = {22, 31 + bob};
  p.nearFoot = footAt(phase, 23, 8, 2.5f, ANKLE);
  p.farFoot = footAt(phase + 0.5f, 22, 8, 2.5f, ANKLE);
  p.chest = {24, 23.5f + bob};
  p.head = {27, 17.5f + bob};
  p.nearShoulder = {24.5f, 22.5f + bob};
  p.farShoulder = {22.5f, 22 + bob};
  p.nearHand = {35.5f, 25 + bob};
  p.farHand = {34.5f, 23 + bob};
  return p;
}

// Zombie -----------------------------------------------------------------------------------

struct zombie_look {
  Ramp flesh, rags, trousers, hair, earth, goo;
  const Canvas& face;
  const Canvas& hairGrid;
  explicit zombie_look(const art::GridFile& g)
      : flesh(rampOf(g, "flesh")),
        rags(rampOf(g, "rags")),
        trousers(rampOf(g, "trousers")),
        hair(rampOf(g, "hair")),
        earth(rampOf(g, "earth")),
        goo(rampOf(g, "goo")),
        face(g["face"]),
        hairGrid(g["hair"]) {}
};

// Trousers torn off below the knee over a bare shin and foot.
void zombieLeg(Canvas& c, Vec hip, Vec foot, const Ramp& flesh, const Ramp& trousers) {
  limb(c, hip, foot, 6.6f, 6.6f, -1, 2.3f, 1.8f, flesh);
  shape bareFoot;
  bareFoot.rod({foot.x - 1, foot.y}, {foot.x + 2.2f, foot.y + 0.2f}, 2, 1.8f);
  paintPart(c, bareFoot, flesh);
  const Vec knee = joint(hip, foot, 6.6f, 6.6f, -1);
  shape cloth;
  cloth.rod(hip, knee, 3, 2.7f).rod(knee, lerp(knee, foot, 0.3f), 2.7f, 2.6f);
  paintPart(c, cloth, trousers);
}

void zombieArm(Canvas& c, Vec shoulder, Vec hand, const Ramp& flesh, const Ramp& rags) {
  limb(c, shoulder, hand, 5.8f, 5.8f, 1, 2.2f, 1.8f, flesh);
  const Vec elbow = joint(shoulder, hand, 5.8f, 5.8f, 1);
  shape sleeve;
  sleeve.rod(shoulder, lerp(shoulder, elbow, 0.7f), 2.8f, 2.5f);
  paintPart(c, sleeve, rags);
  shape fingers;
  fingers.rod(hand, {hand.x + 1.8f, hand.y + 0.8f}, 1.6f, 1.2f);
  paintPart(c, fingers, flesh);
}

void zombieHead(Canvas& c, const zombie_look& z, Vec at, float turn) {
  shape skull;
  skull.ellipse(0, 0, 4.8f, 5.3f).ellipse(2.2f, 2.6f, 3, 2.6f);
  paintPart(c, skull, {at.x, at.y, turn}, z.flesh);
  if (std::fabs(turn) > 45) return;  // a tumbling head shows no face
  c.draw(z.hairGrid, int(at.x) - 4, int(at.y) - 5);
  c.draw(z.face, int(at.x) + 1, int(at.y) - 2);
}

void zombieTorso(Canvas& c, const zombie_look& z, const walker_pose& p) {
  // Bare rotting belly under a shirt torn open at the front.
  shape belly;
  belly.rod(p.hip, lerp(p.hip, p.chest, 0.6f), 3.4f, 3.6f);
  paintPart(c, belly, z.flesh);
  shape shirt;
  shirt.rod(lerp(p.hip, p.chest, 0.3f), p.chest, 3.9f, 4.6f);
  shirt.ellipse(p.chest.x + 4.5f, p.chest.y + 6, 2.6f, 3.5f, true);  // the tear
  // A ragged hem.
  const Vec h = lerp(p.hip, p.chest, 0.25f);
  shirt.polygon({{h.x - 4, h.y - 2},
                 {h.x + 1, h.y - 2},
                 {h.x, h.y + 2},
                 {h.x - 1.5f, h.y + 0.5f},
                 {h.x - 3, h.y + 2.5f},
                 {h.x - 4.5f, h.y + 1}});
  paintPart(c, shirt, z.rags);
  // A rope belt.
  shape belt;
  belt.rod({p.hip.x - 3.5f, p.hip.y - 1}, {p.hip.x + 3.5f, p.hip.y - 1.5f}, 1, 1);
  paintPart(c, belt, z.hair);
}

Canvas zombieFigure(const zombie_look& z, const walker_pose& p, bool withHead = true) {
  Canvas c(46, 46);
  zombieArm(c, p.farShoulder, p.farHand, farSide(z.flesh), farSide(z.rags));
  zombieLeg(c, p.hip, p.farFoot, farSide(z.flesh), farSide(z.trousers));
  zombieLeg(c, p.hip, p.nearFoot, z.flesh, z.trousers);
  zombieTorso(c, z, p);
  if (withHead) zombieHead(c, z, p.head, p.headTurn);
  zombieArm(c, p.nearShoulder, p.nearHand, z.flesh, z.rags);
  return c;
}

walker_pose reachingUp(float t) {
  // From arms thrust upwards (t 0) to the walking pose (t 1).
  const walker_pose walk = walking(0.25f, 0);
  walker_pose p = walk;
  p.nearHand = lerp({29, 4}, walk.nearHand, t);
  p.farHand = lerp({25, 5}, walk.farHand, t);
  return p;
}

// A figure coming up out of a heap of earth: the heap behind, the figure cut at the ground,
// a lip of earth in front.
Canvas risingFrame(const Canvas& figure, const Ramp& earth, int step, unsigned seed) {
  Canvas c(46, 46);
  const float size = step == 0 ? 0.25f : 1.0f - std::max(0, step - 4) * 0.18f;
  earthMound(c, earth, 23, GROUND, size, seed);
  if (step > 0) {
    Canvas body(46, 46);
    body.draw(figure, 0, int(std::lround((8 - step) * 4.2f)));
    clipBelow(body, GROUND - 2);
    c.draw(body, 0, 0);
    earthMound(c, earth, 23, GROUND, size * 0.45f, seed + 1);
  }
  if (step >= 1 && step <= 3) earthClods(c, earth, 23, GROUND, 0.3f * step, seed + step);
  return c;
}

void zombieDeath(art::SheetBuilder& s, const zombie_look& z) {
  for (int i = 0; i < 7; ++i) {
    Canvas& c = s.frame(14 + i);
    const float t = i / 6.f;
    // A puddle of rot spreads under the body as it comes apart.
    shape puddle;
    puddle.ellipse(22, GROUND + 1, 5 + 9 * t, 2 + 1.5f * t).box(0, GROUND + 1, 46, 46, true);
    walker_pose p = walking(0.25f, 0);
    if (i == 0) {
      // The strike: thrown back, arms flung up.
      p.head = {24.5f, 17.5f};
      p.headTurn = -25;
      p.nearHand = {33, 19};
      p.farHand = {31, 17};
      c.draw(zombieFigure(z, p), -1, 0);
      burst(c, z.goo, {31, 19}, 6, 0.6f, 6, 14);
    } else if (i <= 2) {
      // The knees buckle and the head tumbles off backwards.
      const float sag = i * 3.f;
      p.hip.y += sag;
      p.chest = {24.f - i, 25 + sag * 1.3f};
      p.nearShoulder = {p.chest.x + 0.5f, p.chest.y};
      p.farShoulder = {p.chest.x - 1.5f, p.chest.y - 0.5f};
      p.nearHand = {30, 33.f + i * 2};
      p.farHand = {28, 32.f + i * 2};
      c.draw(zombieFigure(z, p, false), 0, 0);
      zombieHead(c, z, {18.f - i * 3, 15.f + i * 10}, -70.f * i);
      paintPart(c, puddle, z.goo);
    } else {
      // A heap of flesh and rags slumping into the puddle, then melting away.
      paintPart(c, puddle, z.goo);
      Canvas pile(46, 46);
      shape heap;
      heap.ellipse(21, GROUND + 1, 8 - i * 0.6f, 6 - i * 0.7f).box(0, GROUND + 1, 46, 46, true);
      paintPart(pile, heap, z.rags);
      shape arm;
      arm.rod({25, GROUND - 2.f}, {33, GROUND - 2.f}, 2.1f, 1.7f);
      paintPart(pile, arm, z.flesh);
      if (i < 5) zombieHead(pile, z, {11, GROUND - 5.f}, -160);
      erode(pile, (i - 3) * 0.3f, 20 + i);
      c.draw(pile, 0, 0);
    }
    clipBelow(c, GROUND);
  }
}

void drawZombie(art::SheetBuilder& s, art::Context& ctx) {
  const zombie_look z(ctx.grids("enemies/zombie.grid"));
  for (int step = 0; step < 8; ++step)
    s.frame(step) = risingFrame(zombieFigure(z, reachingUp(step / 7.f)), z.earth, step, 40);
  for (int i = 0; i < 6; ++i) {
    const float phase = i / 6.f;
    walker_pose p = walking(phase, i % 3 == 0 ? 0 : -0.5f);
    const float sway = std::sin(phase * 2 * 3.14159f);
    p.nearHand.y += sway;
    p.farHand.y -= sway;
    s.frame(8 + i) = zombieFigure(z, p);
    clipBelow(s.frame(8 + i), GROUND);
  }
  zombieDeath(s, z);
}

// Skeleton ---------------------------------------------------------------------------------

struct skeleton_look {
  Ramp bone, rust, earth, wood;
  const Canvas& face;
  const Canvas& ribs;
  explicit skeleton_look(const art::GridFile& g)
      : bone(rampOf(g, "bone")),
        rust(rampOf(g, "rust")),
        earth(rampOf(g, "earth")),
        wood(rampOf(g, "wood")),
        face(g["face"]),
        ribs(g["ribs"]) {}
};

void boneLimb(Canvas& c, Vec root, Vec tip, float len, int bend, const Ramp& bone) {
  limb(c, root, tip, len, len, bend, 1.5f, 1.3f, bone);
  shape knob;
  const Vec mid = joint(root, tip, len, len, bend);
  knob.ellipse(mid.x, mid.y, 1.9f, 1.9f);
  paintPart(c, knob, bone);
}

void skull(Canvas& c, const skeleton_look& k, Vec at, float turn) {
  shape head;
  head.ellipse(0, 0, 4.6f, 4.6f).ellipse(2, 3, 3, 2.4f);
  paintPart(c, head, {at.x, at.y, turn}, k.bone);
  if (std::fabs(turn) < 45) c.draw(k.face, int(at.x) + 1, int(at.y) - 1);
}

void ribcage(Canvas& c, const skeleton_look& k, Vec chest, float turn) {
  shape cage;
  cage.ellipse(0, 0, 4.4f, 4);
  paintPart(c, cage, {chest.x, chest.y, turn}, k.bone);
  if (std::fabs(turn) < 30) c.draw(k.ribs, int(chest.x) - 3, int(chest.y) - 1);
}

// A rusty scimitar with a notch in its edge, its cross-guard and grip of old bone.
void blade(Canvas& c, const skeleton_look& k, Vec hand, float turn) {
  shape sword;
  sword.polygon({{1, -1.4f}, {7, -2}, {11, -3.6f}, {13, -2.6f}, {10, 0.4f}, {6, 1.6f}, {1, 1.5f}});
  sword.ellipse(6.5f, 2, 1, 1, true);  // the notch
  paintPart(c, sword, {hand.x, hand.y, turn}, k.rust);
  shape hilt;
  hilt.rod({0.5f, -2.8f}, {0.5f, 2.8f}, 1, 1).rod({-3, 0}, {0, 0}, 1, 1);
  paintPart(c, hilt, {hand.x, hand.y, turn}, k.bone);
}

Canvas skeletonFigure(const skeleton_look& k, const walker_pose& p, float swordTurn = 20) {
  Canvas c(46, 46);
  const Ramp far = farSide(k.bone);
  boneLimb(c, p.farShoulder, p.farHand, 5.5f, 1, far);
  boneLimb(c, p.hip, p.farFoot, 6.6f, -1, far);
  // Spine and pelvis.
  shape spine;
  spine.rod(p.hip, p.head, 1.4f, 1.4f);
  paintPart(c, spine, k.bone);
  shape pelvis;
  pelvis.ellipse(p.hip.x, p.hip.y, 3.6f, 2.4f);
  paintPart(c, pelvis, k.bone);
  boneLimb(c, p.hip, p.nearFoot, 6.6f, -1, k.bone);
  for (const Vec& f : {p.farFoot, p.nearFoot}) {
    shape foot;
    foot.rod({f.x - 1, f.y}, {f.x + 2.5f, f.y}, 1.6f, 1.4f);
    paintPart(c, foot, f.x == p.farFoot.x ? far : k.bone);
  }
  ribcage(c, k, lerp(p.chest, p.hip, 0.2f), 0);
  skull(c, k, p.head, p.headTurn);
  blade(c, k, p.nearHand, swordTurn);
  boneLimb(c, p.nearShoulder, p.nearHand, 5.5f, 1, k.bone);
  return c;
}

walker_pose skeletonStride(float phase) {
  walker_pose p = walking(phase, phase > 0.2f ? -1 : 0);
  p.hip.x += 1;
  p.nearHand = {32, 27.f + (phase > 0.2f ? -1 : 0)};
  p.farHand = {19, 28.f + (phase > 0.2f ? -1 : 0)};
  p.head = {26.5f, 17.f + (phase > 0.2f ? -1 : 0)};
  return p;
}

// The grave marker that stands behind a rising skeleton, in the overlay frames.
void graveMarker(Canvas& c, const skeleton_look& k, float rise, unsigned seed) {
  const int ground = GROUND - 8;  // the overlay is drawn 8 pixels lower than the body
  shape cross;
  cross.box(-1.6f, -15, 1.6f, 2).box(-5.5f, -12, 5.5f, -9);
  const float y = ground + 1 + 17 * (1 - rise);
  Canvas marker(46, 46);
  paintPart(marker, cross, {24, y, -12}, k.wood);
  clipBelow(marker, ground);
  c.draw(marker, 0, 0);
  earthMound(c, k.earth, 24, ground, 0.35f, seed);
}

// Crumbs of grave earth shaken loose as the skeleton climbs out, `t` 0..1.
void graveCrumbs(Canvas& c, const skeleton_look& k, float t, unsigned seed) {
  earthClods(c, k.earth, 34, GROUND - 8, t, seed);
}

void dustPuff(Canvas& c, const skeleton_look& k, float t, unsigned seed) {
  smokePuff(c, k.earth, {34, GROUND - 8 - 2.f}, 3.5f, t, seed);
}

void skeletonDeath(art::SheetBuilder& s, const skeleton_look& k) {
  for (int i = 0; i < 7; ++i) {
    Canvas& c = s.frame(10 + i);
    Canvas& over = s.frame(35 + i);
    const float t = i / 6.f;
    walker_pose p = skeletonStride(0);
    if (i == 0) {
      // The strike knocks the skull askew and the blade from the hand.
      p.head = {25, 16};
      p.headTurn = -20;
      c = skeletonFigure(k, p, -60);
      burst(c, k.bone, {28, 22}, 6, 0.5f, 5, 31);
    } else {
      // A heap of bones settling on the ground, the skull and the blade thrown behind.
      const float fall = std::min(1.f, i / 3.f);
      Canvas heap(46, 46);
      for (int b = 0; b < 6; ++b) {
        const unsigned h = hashOf(b, 77);
        const float x = 16 + float(h % 15), turn = float(h % 180);
        const float y = lerp({0, 24.f + b * 2}, {0, GROUND - 1.5f - (b % 2) * 2.f}, fall).y;
        shape bone;
        bone.rod({-4, 0}, {4, 0}, 1.3f, 1.3f).ellipse(-4, 0, 1.7f, 1.7f).ellipse(4, 0, 1.7f, 1.7f);
        paintPart(heap, bone, {x, y, turn * (1 - fall)}, k.bone);
      }
      ribcage(heap, k, {23, 26 + 14 * fall}, 80 * fall);
      erode(heap, std::max(0.f, t - 0.5f) * 1.4f, 50 + i);
      c.draw(heap, 0, 0);
      shape rest;  // what stays longest: a low heap of bone dust
      rest.ellipse(23, GROUND + 1, 7 - 2 * t, 2.2f).box(0, GROUND + 1, 46, 46, true);
      paintPart(c, rest, k.bone);
      // Behind: the skull bounces away, the blade spins off.
      Canvas thrown(46, 46);
      skull(thrown, k, {34 - 5.f * i, 20 + 4.f * i - (i > 3 ? (i - 3) * 3.f : 0)}, -60.f * i);
      if (i < 5) blade(thrown, k, {30 - 2.f * i, 10 + 5.f * i}, 90.f * i);
      erode(thrown, std::max(0.f, t - 0.6f) * 2, 60 + i);
      over.draw(thrown, 0, 0);
    }
    clipBelow(c, GROUND);
    if (over.empty()) dustPuff(over, k, 0.2f, 70);
  }
}

void drawSkeleton(art::SheetBuilder& s, art::Context& ctx) {
  const skeleton_look k(ctx.grids("enemies/skeleton.grid"));
  for (int step = 0; step < 7; ++step) {
    walker_pose p = skeletonStride(0);
    const float t = step / 7.f;
    p.nearHand = lerp({29, 8}, p.nearHand, t);
    p.farHand = lerp({24, 9}, p.farHand, t);
    s.frame(step) = risingFrame(skeletonFigure(k, p, lerp({-70, 0}, {20, 0}, t).x), k.earth, step, 90);
    graveMarker(s.frame(25 + step), k, std::min(1.f, step / 2.f + 0.3f), 91);
    if (step > 0) graveCrumbs(s.frame(25 + step), k, 0.15f + 0.12f * step, 95 + step);
  }
  // Frame 7 ends the rise but is also shown while falling, so it stands clear of the earth.
  s.frame(7) = skeletonFigure(k, skeletonStride(0.25f));
  clipBelow(s.frame(7), GROUND);
  dustPuff(s.frame(32), k, 0.5f, 92);
  // Two walking frames: legs apart, then passing with the near foot lifted.
  for (int i = 0; i < 2; ++i) {
    s.frame(8 + i) = skeletonFigure(k, skeletonStride(i * 0.68f));
    clipBelow(s.frame(8 + i), GROUND);
    dustPuff(s.frame(33 + i), k, 0.3f + 0.4f * i, 93 + i);
  }
  skeletonDeath(s, k);
}

}  // namespace

ARTGEN_SHEET(artcat::kZombieSheet, drawZombie);
ARTGEN_SHEET(artcat::kSkeletonSheet, drawSkeleton);

}  // namespace enemy_art
