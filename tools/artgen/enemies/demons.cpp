// The red vexmire and its king: winged demons that sleep crouched on the ground, then hover,
// dash and dive; they burn apart when they die. The king is the same demon, larger, crowned.
#include <cmath>

#include "catalog.h"
#include "rig.h"

namespace enemy_art {

namespace {

const int GROUND = 44;

struct demon_look {
  Ramp hide, wing, horn, fire, crown;
  bool crowned;
  const Canvas& face;
  demon_look(const art::GridFile& g, bool king)
      : hide(rampOf(g, "hide")),
        wing(rampOf(g, "wing")),
        horn(rampOf(g, "horn")),
        fire(rampOf(g, "fire")),
        crown(king ? rampOf(g, "gold") : rampOf(g, "horn")),
        crowned(king),
        face(g["face"]) {}
};

// Places the demon in its frame: x from its middle, y up from the ground row, scaled about
// the point between its feet so that a larger demon still crouches on the same row.
struct demon_space {
  float cx, scale;
  float hover;     // how far flying lifts the body above its crouch
  float upstroke;  // how high the wings may rise within the frame
  Vec at(float x, float y) const { return {cx + x * scale, GROUND - (GROUND - y) * scale}; }
  float r(float v) const { return v * scale; }
};

struct demon_pose {
  float lift = 0;   // wings: 1 raised, -1 beaten down, 2 folded
  float lean = 15;  // body tilt
  Vec hip{-1, 33}, knee{3, 37}, heel{-1, 40}, toe{3, 43};
  Vec chest{0, 25}, head{4, 16};
  Vec hand{10, 27};
  bool eyes = true;
};

void demonWing(Canvas& c, const demon_space& s, const demon_look& k, float lift, bool far) {
  const Ramp r = far ? farSide(k.wing) : k.wing;
  const Vec root = s.at(far ? 0 : -3, 21);
  shape wing;
  if (lift > 1.5f) {  // folded over the back
    wing.polygon({root, s.at(-9, 17), s.at(-10, 30), s.at(-4, 38), s.at(-1, 30)});
  } else {
    const Vec elbow = s.at(-8, 16 - 8 * lift), tip = s.at(-20, 14 - 12 * lift);
    const Vec f1 = s.at(-17, 24 - 6 * lift), f2 = s.at(-11, 27 - 3 * lift);
    wing.polygon({root, elbow, tip, f1, f2, s.at(-2, 27)});
    wing.ellipse(lerp(tip, f1, 0.5f).x + s.r(1.5f), lerp(tip, f1, 0.5f).y + s.r(1), s.r(2.3f), s.r(2.3f), true);
    wing.ellipse(lerp(f1, f2, 0.5f).x + s.r(1), lerp(f1, f2, 0.5f).y + s.r(1.5f), s.r(2.3f), s.r(2.3f), true);
    shape bones;
    bones.rod(root, elbow, s.r(1), s.r(1)).rod(elbow, tip, s.r(1), s.r(0.6f)).rod(elbow, f1, s.r(0.7f), s.r(0.5f));
    paintPart(c, wing, r);
    paintPart(c, bones, k.hide, art::Shade{false, false, 0, 1});
    return;
  }
  paintPart(c, wing, r);
}

Canvas demonFigure(const demon_look& k, const demon_space& s, const demon_pose& p, int w) {
  Canvas c(w, 46);
  demonWing(c, s, k, p.lift, true);
  // Tail curling behind, ending in a barb.
  shape tail;
  tail.rod(s.at(p.hip.x - 2, p.hip.y), s.at(p.hip.x - 8, p.hip.y + 4), s.r(1.4f), s.r(1))
      .rod(s.at(p.hip.x - 8, p.hip.y + 4), s.at(p.hip.x - 11, p.hip.y), s.r(1), s.r(0.8f));
  const Vec barb = s.at(p.hip.x - 11, p.hip.y);
  tail.polygon({{barb.x, barb.y - s.r(3)}, {barb.x - s.r(2), barb.y + s.r(1)}, {barb.x + s.r(2), barb.y + s.r(1)}});
  paintPart(c, tail, k.hide);
  // Hind leg: thigh, shin, foot with a claw.
  shape leg;
  leg.rod(s.at(p.hip.x, p.hip.y), s.at(p.knee.x, p.knee.y), s.r(2.6f), s.r(2))
      .rod(s.at(p.knee.x, p.knee.y), s.at(p.heel.x, p.heel.y), s.r(1.8f), s.r(1.4f))
      .rod(s.at(p.heel.x, p.heel.y), s.at(p.toe.x, p.toe.y), s.r(1.5f), s.r(1.3f));
  paintPart(c, leg, k.hide);
  shape body;
  body.ellipse(0, 0, s.r(5), s.r(7.5f));
  paintPart(c, body, {s.at(p.chest.x, p.chest.y).x, s.at(p.chest.x, p.chest.y).y, p.lean}, k.hide);
  // Head with swept-back horns.
  const Vec h = s.at(p.head.x, p.head.y);
  shape horns;
  horns.polygon({{h.x - s.r(1), h.y - s.r(3)}, {h.x - s.r(7), h.y - s.r(8)}, {h.x - s.r(3), h.y - s.r(1)}});
  horns.polygon({{h.x + s.r(1), h.y - s.r(3.5f)}, {h.x - s.r(2), h.y - s.r(10)}, {h.x - s.r(1), h.y - s.r(2)}});
  paintPart(c, horns, k.horn);
  shape head;
  head.ellipse(h.x, h.y, s.r(4.3f), s.r(4)).ellipse(h.x + s.r(3), h.y + s.r(2), s.r(2.6f), s.r(2));
  paintPart(c, head, k.hide);
  if (k.crowned) {
    shape crown;
    crown.polygon({{h.x - s.r(4), h.y - s.r(2)},
                   {h.x - s.r(4), h.y - s.r(7)},
                   {h.x - s.r(2), h.y - s.r(4.5f)},
                   {h.x, h.y - s.r(8)},
                   {h.x + s.r(2), h.y - s.r(4.5f)},
                   {h.x + s.r(4), h.y - s.r(7)},
                   {h.x + s.r(4), h.y - s.r(2)}});
    paintPart(c, crown, k.crown);
  }
  if (p.eyes) {
    c.draw(k.face, int(h.x) + 1, int(h.y) - 1);
  } else {
    c.set(int(h.x) + 1, int(h.y), k.hide[0]);
    c.set(int(h.x) + 2, int(h.y), k.hide[0]);
  }
  // Clawed arm reaching forward.
  const Vec shoulder = s.at(p.chest.x + 1, p.chest.y - 4);
  limb(c, shoulder, s.at(p.hand.x, p.hand.y), s.r(5), s.r(5), 1, s.r(1.7f), s.r(1.3f), k.hide);
  shape claws;
  const Vec hand = s.at(p.hand.x, p.hand.y);
  claws.polygon({{hand.x, hand.y - s.r(1)}, {hand.x + s.r(3.5f), hand.y + s.r(0.5f)}, {hand.x, hand.y + s.r(1.5f)}});
  paintPart(c, claws, k.horn);
  demonWing(c, s, k, p.lift, false);
  return c;
}

demon_pose asleep() {
  demon_pose p;
  p.lift = 2;
  p.lean = 30;
  p.hip = {-2, 38};
  p.knee = {4, 38};
  p.heel = {-1, 41};
  p.toe = {4, 43.5f};
  p.chest = {1, 33};
  p.head = {6, 29};
  p.hand = {8, 40};
  p.eyes = false;
  return p;
}

void drawDemon(art::SheetBuilder& s, const demon_look& k, const demon_space& space) {
  const int w = s.info.geometry.w;
  s.frame(0) = demonFigure(k, space, asleep(), w);
  clipBelow(s.frame(0), GROUND);
  const float beat[4] = {1, 0, -1, 0};
  for (int i = 0; i < 4; ++i) {
    demon_pose p;
    p.lift = beat[i] > 0 ? beat[i] * space.upstroke : beat[i];
    // The body rises a little on the downstroke.
    for (Vec* v : {&p.hip, &p.knee, &p.heel, &p.toe, &p.chest, &p.head, &p.hand})
      v->y -= space.hover + (i == 2 ? 1 : 0);
    s.frame(1 + i) = demonFigure(k, space, p, w);
  }
  demon_pose stun;
  stun.lift = 1.2f * space.upstroke;
  stun.lean = -20;
  for (Vec* v : {&stun.hip, &stun.knee, &stun.heel, &stun.toe, &stun.chest, &stun.head, &stun.hand})
    v->y -= space.hover;
  stun.head.x -= 3;
  stun.hand = {6, 14};
  stun.eyes = false;
  s.frame(5) = demonFigure(k, space, stun, w);
  // Death: flames take the body, then it falls apart into cinders; the last cinders stay.
  const Canvas body = s.frame(2);
  for (int i = 0; i < 8; ++i) {
    const float t = i / 7.f;
    Canvas& c = s.frame(6 + i);
    if (i < 3) {
      c = body;
      std::vector<Vec> roots;
      for (int f = 0; f < 4 + i * 2; ++f) roots.push_back(space.at(-6.f + f * 2.5f, 32 - (f % 3) * 6.f));
      flames(c, k.fire, roots, space.r(6 + i * 3), i * 1.7f);
    } else {
      breakApart(c, body, t, k.fire, k.horn, space.at(0, 22), 800 + i);
    }
  }
  if (s.frame(13).empty()) burst(s.frame(13), k.fire, space.at(0, 24), 10, 0.9f, 6, 813);
}

void drawRedVexmire(art::SheetBuilder& s, art::Context& ctx) {
  drawDemon(s, demon_look(ctx.grids("enemies/red_vexmire.grid"), false), {23, 1, 6, 1});
}

void drawRedVexmireKing(art::SheetBuilder& s, art::Context& ctx) {
  drawDemon(s, demon_look(ctx.grids("enemies/red_vexmire_king.grid"), true), {40, 1.25f, 0, 0.45f});
}

}  // namespace

ARTGEN_SHEET(artcat::kRedVexmireSheet, drawRedVexmire);
ARTGEN_SHEET(artcat::kRedVexmireKingSheet, drawRedVexmireKing);

}  // namespace enemy_art
