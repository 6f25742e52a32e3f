/*
 * Marks each frame that has a use with a painted box or disc and leaves the others untouched.
 */
#include "kit/kit.h"

namespace art {

void drawPlaceholders(SheetBuilder& s, Colour base) {
  const Ramp r = makeRamp(base);
  for (int i = 0; i < s.count(); ++i) {
    const artcat::FrameUse* u = s.info.useOf(i);
    if (!u) continue;
    Canvas& f = s.frame(i);
    Mask m(f.w, f.h);
    if (u->use == artcat::Use::Ground && s.feetRow() < f.h) {
      const int hgt = f.h / 3;
      // The + 1 puts the box's last row on the feet row: height 16 and feet row 40 cover rows 25
      // to 40.
      m.rect(f.w / 2 - f.w / 6, s.feetRow() - hgt + 1, f.w / 3, hgt);
    } else {
      m.circle(f.w / 2.0f, f.h / 2.0f, f.w / 5.0f + 1);
    }
    paint(f, m, r);
  }
}

}  // namespace art
