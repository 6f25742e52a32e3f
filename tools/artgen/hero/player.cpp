// The player sheet.
#include "catalog/hero.h"
#include "kit/kit.h"

namespace {
void drawPlayer(art::SheetBuilder& s, art::Context&) {
  art::drawPlaceholders(s, art::rgb(150, 160, 180));
  const art::Ramp steel = art::makeRamp(art::rgb(150, 160, 180)), gold = art::makeRamp(art::rgb(220, 170, 40));
  for (int i = 50; i < 75; ++i) s.frame(i).swap(steel, gold);
}
}  // namespace

ARTGEN_SHEET(artcat::kPlayerSheet, drawPlayer);
