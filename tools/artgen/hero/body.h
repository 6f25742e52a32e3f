// The hero's posable body: one drawing routine for every pose of assets/art/hero/poses.txt
// and every outfit (steel armour, gold armour, no armour), so that the three dresses share
// their poses exactly. Also the joint positions of a pose, which the shield, cape, weapon and
// magic frames use to line up with the body.
#pragma once
#include <string>

#include "kit/kit.h"

namespace hero {

enum class Outfit { Steel, Gold, Bare };

struct Pose {
  bool ground = true;
  float hy = 12, hx = 0, lean = 0, look = 0;
  float nt = 0, ns = 0, ft = 0, fs = 0;  // thighs and shins
  float nu = 0, nf = 0, fu = 0, ff = 0;  // upper arms and forearms
  enum View { Side, Back, Front } view = Side;
};
Pose poseOf(const art::Record& r);

// Where the parts of a drawn pose ended up (frame pixels, after the snap onto the feet row).
struct Joints {
  art::Vec hip, neck, head, nearShoulder, farShoulder, nearHand, farHand, nearFoot, farFoot, chest;
  int shiftY = 0;  // how far the picture was moved to stand on its feet row
};

struct Palette {
  art::Ramp steel, steelFar, gold, goldFar, plume, leather, skin, skinFar, hair, boxers, cape, bone, shield;
};
Palette paletteOf(art::Context& ctx);

// Draws the pose onto a 46 x 46 frame (feet on row feetRow when the pose stands).
Joints drawBody(art::Canvas& frame, const Pose& p, Outfit o, const Palette& pal, int feetRow);
// The joints of a pose without drawing it.
Joints jointsOf(const Pose& p, int feetRow, const Palette& pal);

// The pose of a body frame number (actFrame), read from the pose table.
Pose bodyPose(art::Context& ctx, const std::string& name);

// The helmeted head of the standing hero, 16 x 14, centred: the icon of the hero himself.
art::Canvas helmet(art::Context& ctx, const Palette& pal);

}  // namespace hero
