// Kinds whose sheets are still to be drawn stand in as plain markers, so that the game
// finds every sheet it loads.
#include "catalog.h"
#include "kit/kit.h"

namespace {
void pending(art::SheetBuilder& s, art::Context&) {
  art::drawPlaceholders(s, art::rgb(150, 60, 60));
  for (int i = 0; i < s.count(); ++i) {
    const artcat::FrameUse* u = s.info.useOf(i);
    if (!u || u->use != artcat::Use::Bullet) continue;
    art::Canvas& f = s.frame(i);
    f.clear();
    art::Mask m(f.w, f.h);
    art::paint(f, m.circle(f.w / 2.0f, 12, 4), art::makeRamp(art::rgb(150, 60, 60)));
  }
}
}  // namespace

ARTGEN_SHEET(artcat::kPorkSheet, pending);
