// The bonus sheet.
#include "catalog/hero.h"
#include "kit/kit.h"

namespace {
void drawBonus(art::SheetBuilder& s, art::Context&) { art::drawPlaceholders(s, art::rgb(150, 160, 180)); }
}  // namespace

ARTGEN_SHEET(artcat::kBonusSheet, drawBonus);
