/*
 * Draws the hero in a given pose and outfit on a 46 by 46 picture and reports where the joints
 * ended up. A pose record becomes angles and a view, layout turns those into joint positions, and
 * drawBody collects masks at numbered depths, renders them and adds the face. A grounded pose is
 * then moved so that its lowest pixels meet the feet row, and the joints move with it, so anything
 * held or worn has to be placed from the returned joints. The stand-alone helmet and jointsOf go
 * through the same drawing and follow any change made to it.
 */
#include "hero/body.h"

#include <algorithm>
#include <cmath>

namespace hero {

using namespace art;

Pose poseOf(const Record& r) {
  Pose p;
  p.ground = r.integer("ground", 1) != 0;
  p.hy = r.num("hy", 12);
  p.hx = r.num("hx", 0);
  p.lean = r.num("lean", 0);
  p.look = r.num("look", 0);
  // The first letter is near or far; the second is thigh, shin, upper arm or forearm, as layout
  // uses them. Each angle is a direction in the picture, not a bend from the parent limb: nt = 30
  // with ns = 0 gives a slanted thigh and an upright shin. Unlike the values above, these have no
  // default here.
  p.nt = r.num("nt"), p.ns = r.num("ns"), p.ft = r.num("ft"), p.fs = r.num("fs");
  p.nu = r.num("nu"), p.nf = r.num("nf"), p.fu = r.num("fu"), p.ff = r.num("ff");
  const std::string v = r.text("view", "side");
  if (v == "side")
    p.view = Pose::Side;
  else if (v == "back")
    p.view = Pose::Back;
  else if (v == "front")
    p.view = Pose::Front;
  else
    r.fail("view must be side, back or front, found '" + v + "'");
  return p;
}

Palette paletteOf(Context& ctx) {
  const RecordFile& f = ctx.records("hero/palette.txt");
  Palette p;
  p.steel = rampOf(f["steel"]), p.steelFar = rampOf(f["steelfar"]);
  p.gold = rampOf(f["gold"]), p.goldFar = rampOf(f["goldfar"]);
  p.plume = rampOf(f["plume"]), p.leather = rampOf(f["leather"]);
  p.skin = rampOf(f["skin"]), p.skinFar = rampOf(f["skinfar"]), p.hair = rampOf(f["hair"]);
  p.boxers = rampOf(f["boxers"]), p.cape = rampOf(f["cape"]), p.bone = rampOf(f["bone"]);
  p.shield = rampOf(f["shield"]);
  return p;
}

Pose bodyPose(Context& ctx, const std::string& name) { return poseOf(ctx.records("hero/poses.txt")[name]); }

// Draws the whole steel body and copies out a 16 by 14 window whose corner is (14, 9). The window
// is fixed, so changing pose0, the feet row or the head's size means checking that the helmet
// still falls inside it. Other parts of the body within the window are copied as well.
Canvas helmet(Context& ctx, const Palette& pal) {
  Canvas body(46, 46);
  drawBody(body, bodyPose(ctx, "pose0"), Outfit::Steel, pal, 44);
  Canvas head(16, 14);
  for (int y = 0; y < 14; ++y)
    for (int x = 0; x < 16; ++x)
      if (body.solid(x + 14, y + 9)) head.set(x, y, body.get(x + 14, y + 9));
  head.centreOn(8, 7);
  return head;
}

namespace {

// Lengths in pixels. Thigh and shin make 11.6, just under the default hip height of 12, so a
// straight leg in the default stance ends 0.4 above the ground line.
const float kThigh = 5.8f, kShin = 5.8f, kTorso = 9.0f, kUpper = 4.8f, kFore = 4.4f, kHead = 5.2f;

// Keeps the knees, elbows and ankles, which only the drawing needs, apart from the Joints handed
// back to callers.
struct Layout {
  Joints j;
  Vec nearKnee, farKnee, nearElbow, farElbow, nearAnkle, farAnkle;
};

Layout layout(const Pose& p, float groundY) {
  Layout L;
  Joints& j = L.j;
  const float cx = p.view == Pose::Side ? 22.0f + p.hx : 23.0f;
  j.hip = {cx, groundY - p.hy};
  // polar counts 0 degrees as straight down and 180 as straight up, so the lean is taken off 180.
  // With groundY = 43 and the defaults, the hip is at row 31, the neck at 22 and the head at 17.
  // Only the side view uses hx, lean and look.
  const float up = 180.0f - p.lean;
  if (p.view == Pose::Side) {
    j.neck = polar(j.hip, kTorso, up);
    j.chest = polar(j.hip, 5.5f, up);
    j.head = polar(j.neck, kHead - 0.2f, up - p.look * 0.3f);
    j.nearShoulder = polar(j.neck, 1.6f, up + 180.0f) + Vec{0.6f, 0};
    j.farShoulder = j.nearShoulder + Vec{-1.4f, 0.4f};
    L.nearKnee = polar(j.hip + Vec{0.5f, 0}, kThigh, p.nt);
    L.farKnee = polar(j.hip + Vec{-0.5f, 0}, kThigh, p.ft);
    L.nearAnkle = polar(L.nearKnee, kShin, p.ns);
    L.farAnkle = polar(L.farKnee, kShin, p.fs);
    L.nearElbow = polar(j.nearShoulder, kUpper, p.nu);
    L.farElbow = polar(j.farShoulder, kUpper, p.fu);
    j.nearHand = polar(L.nearElbow, kFore, p.nf);
    j.farHand = polar(L.farElbow, kFore, p.ff);
  } else {
    // back and front views: the near side is on the right of the picture
    j.neck = {cx - 0.5f, j.hip.y - kTorso};
    j.chest = {cx - 0.5f, j.hip.y - 5.5f};
    j.head = {cx - 0.5f, j.neck.y - kHead + 0.2f};
    // Shoulders and hips are set evenly about cx - 0.5 = 22.5, the axis on which column x mirrors
    // to 45 - x. Moving one side alone would upset that balance.
    j.nearShoulder = {cx + 3.0f, j.neck.y + 1.6f};
    j.farShoulder = {cx - 4.0f, j.neck.y + 1.6f};
    // Seen from the front or back, a swung leg looks shorter, so only the cosine of its angle
    // counts. The floor of 0.3 keeps a level thigh, at 90 degrees, 1.74 pixels long instead of
    // letting it vanish.
    auto legV = [](float a) { return std::max(0.3f, std::fabs(std::cos(a * 3.14159265f / 180.0f))); };
    L.nearKnee = {cx + 2.0f, j.hip.y + kThigh * legV(p.nt)};
    L.farKnee = {cx - 3.0f, j.hip.y + kThigh * legV(p.ft) / 1.0f};
    // The front view also spreads the knees sideways by a quarter of the thigh angle, so nt = 40
    // gives 10 degrees. The far angle is negated, which turns equal angles into a mirrored stance.
    if (p.view == Pose::Front) {
      L.nearKnee = polar({cx + 2.0f, j.hip.y}, kThigh, p.nt * 0.25f);
      L.farKnee = polar({cx - 3.0f, j.hip.y}, kThigh, -p.ft * 0.25f);
    }
    L.nearAnkle = {L.nearKnee.x, L.nearKnee.y + kShin * legV(p.ns)};
    L.farAnkle = {L.farKnee.x, L.farKnee.y + kShin * legV(p.fs)};
    L.nearElbow = polar(j.nearShoulder, kUpper, p.nu * 1.0f);
    // Negating the far arm's angles makes equal near and far values spread both arms outwards
    // alike.
    L.farElbow = polar(j.farShoulder, kUpper, -p.fu);
    j.nearHand = polar(L.nearElbow, kFore, p.nf);
    j.farHand = polar(L.farElbow, kFore, -p.ff);
  }
  j.nearFoot = L.nearAnkle;
  j.farFoot = L.farAnkle;
  return L;
}

// Separate from hero::Mats in arms.h. Including that header here would make the plain name
// ambiguous in drawBody.
struct Mats {
  Ramp body, bodyFar, limb, limbFar, boot, bootFar, hand, handFar, trim;
};

// An outfit that is neither Bare nor Gold gets the steel ramps.
Mats matsOf(Outfit o, const Palette& pal) {
  Mats m;
  if (o == Outfit::Bare) {
    m.body = pal.skin, m.bodyFar = pal.skinFar, m.limb = pal.skin, m.limbFar = pal.skinFar;
    m.boot = pal.skin, m.bootFar = pal.skinFar, m.hand = pal.skin, m.handFar = pal.skinFar;
    m.trim = pal.leather;
  } else {
    const Ramp& a = o == Outfit::Gold ? pal.gold : pal.steel;
    const Ramp& af = o == Outfit::Gold ? pal.goldFar : pal.steelFar;
    m.body = a, m.bodyFar = af, m.limb = a, m.limbFar = af, m.boot = a, m.bootFar = af;
    m.hand = a, m.handFar = af, m.trim = pal.leather;
  }
  return m;
}

// Foot and leg share a depth, and the foot is added second so that it covers the ankle. Bare limbs
// are thinner throughout, since armour adds to the outline.
void drawLeg(Figure& fig, int z, const Ramp& limb, const Ramp& boot, Vec hip, Vec knee, Vec ankle, bool bare,
             bool side) {
  Mask& leg = fig.part(z, limb);
  leg.capsule(hip, knee, bare ? 2.6f : 3.1f, bare ? 2.2f : 2.6f);
  leg.capsule(knee, ankle, bare ? 2.1f : 2.5f, bare ? 1.7f : 2.2f);
  if (!bare) leg.circle(knee.x + (side ? 0.7f : 0), knee.y, 2.8f);  // knee plate
  Mask& foot = fig.part(z, boot);
  if (side)
    foot.capsule(ankle + Vec{-1.2f, 0.4f}, ankle + Vec{bare ? 2.0f : 3.0f, 1.0f}, bare ? 1.5f : 2.3f,
                 bare ? 1.3f : 2.0f);
  else
    foot.ellipse(ankle.x, ankle.y + 1.0f, bare ? 1.8f : 2.6f, 2.0f);
}

void drawArm(Figure& fig, int z, const Ramp& limb, const Ramp& hand, Vec shoulder, Vec elbow, Vec wrist, bool bare) {
  Mask& arm = fig.part(z, limb);
  arm.capsule(shoulder, elbow, bare ? 1.9f : 2.3f, bare ? 1.7f : 2.0f);
  arm.capsule(elbow, wrist, bare ? 1.7f : 2.0f, bare ? 1.6f : 1.9f);
  fig.part(z, hand).circle(wrist.x, wrist.y, bare ? 1.7f : 2.2f);
}

}  // namespace

// The ground shift is known only once the pixels exist, so this draws a full figure and throws the
// picture away. The shift is the one for steel boots, which are thicker than bare feet.
Joints jointsOf(const Pose& p, int feetRow, const Palette& pal) {
  Canvas scratch(46, 46);
  return drawBody(scratch, p, Outfit::Steel, pal, feetRow);
}

// Expects an empty 46 by 46 frame: the ground shift and the front view's mirroring work on the
// whole picture, and would also move or overwrite what was there before.
Joints drawBody(Canvas& frame, const Pose& p, Outfit o, const Palette& pal, int feetRow) {
  const Layout L = layout(p, static_cast<float>(feetRow) - 1.0f);
  const Joints& j = L.j;
  const Mats m = matsOf(o, pal);
  const bool bare = o == Outfit::Bare;
  const bool side = p.view == Pose::Side;
  // Higher depths cover lower ones. From the side the order is far arm 1, far leg 2, torso 3, near
  // leg 4, head 5 and near arm 7; in the other views both arms are at 6. Within one depth, later
  // parts cover earlier ones.
  Figure fig(46, 46);
  fig.defaultShade.softInner = true;

  // far limbs, behind the torso (in the back view the arms are beside it, drawn in front)
  const int armZ = side ? 1 : 6;
  drawArm(fig, armZ, m.limbFar, m.handFar, j.farShoulder, L.farElbow, j.farHand, bare);
  drawLeg(fig, 2, m.limbFar, m.bootFar, j.hip + Vec{side ? -0.5f : -3.0f, 0}, L.farKnee, L.farAnkle, bare, side);

  // torso
  const float up = side ? 180.0f - p.lean : 180.0f;
  Mask& torso = fig.part(3, m.body);
  if (side) {
    const float r = bare ? 0.8f : 1.0f;
    torso.capsule(j.hip + Vec{0, -1}, j.chest, 3.6f * r, 4.6f * r);
    torso.capsule(j.chest, polar(j.neck, 0.5f, up + 180.0f), 4.6f * r, 3.4f * r);
    torso.ellipse(j.chest.x + 1.0f, j.chest.y - 0.5f, 4.4f * r, 4.0f * r);  // chest forward
  } else {
    torso.capsule(j.hip + Vec{-0.5f, -1}, j.chest, 4.2f, 5.4f);
    torso.capsule(j.chest, j.neck + Vec{0, 1}, 5.4f, 4.6f);
  }
  // belt
  Mask belt(46, 46);
  // The band is wider than the body, so it is intersected with a copy of the torso; the belt then
  // ends exactly at the torso's outline at any lean.
  belt.add(torso);
  Mask band(46, 46);
  band.capsule(polar(j.hip, 1.5f, up) + Vec{-6, 0}, polar(j.hip, 1.5f, up) + Vec{6, 0}, 1.1f, 1.1f);
  belt.intersect(band);
  if (!bare) {
    Mask& b = fig.part(3, m.trim);
    b.add(belt);
    // skirt plates over the top of the thighs
    Mask& tasset = fig.part(3, m.body);
    if (side)
      tasset.polygon({polar(j.hip, 0.5f, up) + Vec{-3.2f, 0}, polar(j.hip, 0.5f, up) + Vec{3.4f, 0},
                      j.hip + Vec{4.2f, 3.2f}, j.hip + Vec{-3.8f, 3.0f}});
    else
      tasset.polygon({j.hip + Vec{-4.5f, 0}, j.hip + Vec{3.5f, 0}, j.hip + Vec{4.5f, 3.2f}, j.hip + Vec{-5.5f, 3.2f}});
  } else {
    Mask& shorts = fig.part(3, pal.boxers);
    shorts.capsule(j.hip + Vec{side ? -2.5f : -4.0f, 0}, j.hip + Vec{side ? 2.5f : 3.0f, 0}, 2.8f, 2.8f);
    // The weights put the end of the shorts' leg 35 percent of the way from hip to knee, about 2
    // pixels down a straight thigh, and it follows the leg as it swings.
    shorts.capsule(j.hip, L.nearKnee * 0.35f + j.hip * 0.65f, 2.6f, 2.4f);
    if (!side) shorts.capsule(j.hip + Vec{-3, 0}, L.farKnee * 0.35f + (j.hip + Vec{-3, 0}) * 0.65f, 2.6f, 2.4f);
  }

  // near leg
  drawLeg(fig, 4, m.limb, m.boot, j.hip + Vec{side ? 0.5f : 2.0f, 0}, L.nearKnee, L.nearAnkle, bare, side);

  // head
  const Vec hc = j.head;
  if (bare) {
    fig.part(5, pal.skin).circle(hc.x, hc.y, kHead - 0.3f);
    Mask& hair = fig.part(5, pal.hair);
    if (side) {
      hair.ellipse(hc.x - 0.8f, hc.y - 1.6f, kHead - 0.2f, kHead - 1.6f);
      hair.ellipse(hc.x - 2.0f, hc.y, 2.6f, 3.4f);
      Mask face(46, 46);
      face.ellipse(hc.x + 3.0f, hc.y + 1.5f, 2.6f, 3.0f);
      // Cuts the face out of the hair, so the skin circle added before it shows through.
      hair.cut(face);
    } else if (p.view == Pose::Back) {
      hair.circle(hc.x, hc.y - 0.3f, kHead - 0.3f);
    } else {
      hair.ellipse(hc.x, hc.y - 2.2f, kHead, 2.6f);
    }
  } else {
    // plume first (behind the helmet's top), then the helmet
    Mask& plume = fig.part(5, pal.plume);
    if (side) {
      const Vec top = polar(hc, kHead - 0.5f, up - 20.0f);
      plume.capsule(top + Vec{1.0f, 0.5f}, top + Vec{-3.0f, -2.6f}, 1.9f, 2.4f);
      plume.capsule(top + Vec{-3.0f, -2.6f}, top + Vec{-7.5f, 1.8f}, 2.4f, 1.1f);
    } else {
      plume.capsule(hc + Vec{0, -kHead}, hc + Vec{0, -kHead - 2.6f}, 1.7f, 2.1f);
    }
    Mask& helm = fig.part(5, m.body);
    helm.circle(hc.x, hc.y, kHead);
    if (side) helm.rect(static_cast<int>(hc.x - 1), static_cast<int>(hc.y + 1), 5, 3);  // chin guard
  }

  // near arm and shoulder plate on top
  const int nearArmZ = side ? 7 : 6;
  drawArm(fig, nearArmZ, m.limb, m.hand, j.nearShoulder, L.nearElbow, j.nearHand, bare);
  if (!bare) {
    // Added after the arm at the same depth, so the plate covers the top of the arm. The far plate
    // is left out from the side, where that shoulder is behind the torso.
    fig.part(nearArmZ, m.body).ellipse(j.nearShoulder.x - 0.2f, j.nearShoulder.y + 0.2f, 3.6f, 3.0f);
    if (!side) fig.part(6, m.body).ellipse(j.farShoulder.x + 0.2f, j.farShoulder.y + 0.2f, 3.6f, 3.0f);
  }
  fig.render(frame);

  // face details drawn straight on the picture
  const Colour dark = o == Outfit::Bare ? pal.skin[0] : m.body[0];
  // These are the head's coordinates before the ground shift, so the face must be drawn before
  // snapBottom, which then moves it along with the rest.
  const int hx = static_cast<int>(std::floor(hc.x)), hy = static_cast<int>(std::floor(hc.y));
  if (!bare) {
    if (side) {
      for (int x = hx + 1; x <= hx + 5; ++x) {  // visor slit
        // The slit runs to hx + 5, about the helmet's rim, and the test for a solid pixel keeps it
        // from spilling onto the background.
        if (frame.solid(x, hy)) frame.set(x, hy, dark);
        if (x >= hx + 2 && frame.solid(x, hy + 1)) frame.set(x, hy + 1, m.body[1]);
      }
      frame.set(hx + 3, hy + 3, dark), frame.set(hx + 4, hy + 3, dark);
      frame.set(hx - 1, hy - 2, m.body[4]);
    } else if (p.view == Pose::Front) {
      for (int x = hx - 3; x <= hx + 3; ++x) frame.set(x, hy, dark);
      frame.set(hx, hy + 1, dark), frame.set(hx, hy + 2, dark), frame.set(hx, hy + 3, dark);
    } else {
      frame.set(hx, hy + 1, m.body[1]);
    }
  } else if (side) {
    frame.set(hx + 2, hy, dark);                                                     // eye
    frame.set(hx + 4, hy + 1, pal.skin[1]);                                          // nose
    frame.set(hx + 2, hy + 3, pal.skin[1]), frame.set(hx + 3, hy + 3, pal.skin[1]);  // mouth
  } else if (p.view == Pose::Front) {
    frame.set(hx - 2, hy, dark), frame.set(hx + 1, hy, dark);
    frame.set(hx - 1, hy + 3, pal.skin[1]), frame.set(hx, hy + 3, pal.skin[1]);
  }

  Joints out = j;
  if (p.ground) {
    // A positive shift means downwards: a figure whose lowest pixel is at row 42 with feetRow = 44
    // moves by 2. Poses that are not grounded skip this and keep the height given by hy.
    const int shift = frame.snapBottom(feetRow);
    out.shiftY = shift;
    const Vec d{0, static_cast<float>(shift)};
    // Each point has to be shifted by hand, so a new position added to Joints needs a line here,
    // or it will be off by the shift in grounded poses.
    out.hip = out.hip + d, out.neck = out.neck + d, out.head = out.head + d, out.chest = out.chest + d;
    out.nearShoulder = out.nearShoulder + d, out.farShoulder = out.farShoulder + d;
    out.nearHand = out.nearHand + d, out.farHand = out.farHand + d;
    out.nearFoot = out.nearFoot + d, out.farFoot = out.farFoot + d;
  }
  if (p.view == Pose::Front) {
    // exactly symmetric, so that it looks the same drawn mirrored
    for (int y = 0; y < frame.h; ++y)
      for (int x = 0; x < 23; ++x) {
        // The right half, the near side, is copied over the left: column 45 goes to 0 and 23 to
        // 22, and empty pixels erase what was there. The returned joints are not mirrored, so far
        // joints match the picture only when near and far angles agree.
        const int src = 45 - x;
        if (frame.solid(src, y))
          frame.set(x, y, frame.get(src, y));
        else
          frame.erase(x, y);
      }
  }
  return out;
}

}  // namespace hero
