// The generated enemy sheets, read through the game's own sheet cutting: the grid of every
// kind, every catalogued frame drawn and nothing else, standing frames on their feet row,
// and the frames lent to bullets drawn where a bullet's mask can find them.
#include <allegro.h>
#include <gtest/gtest.h>

#include <string_view>

#include "../tools/artgen/enemies/catalog.h"
#include "enemies/roster.h"
#include "world/sprite.h"

namespace {

// The art catalogue and the kind list name the same kinds: an entry of a kind not in the
// list, or a kind without an entry (its sheet then never art-tested), stops the build.
template <class... K>
constexpr bool ofAListedKind(const artcat::SheetInfo* info, kind_list<K...>) {
  return ((std::string_view(info->path) == K::ROW.sheet.path) || ...);
}
constexpr bool catalogued(const char* path) {
  for (const artcat::SheetInfo* info : artcat::kEnemySheets)
    if (std::string_view(info->path) == path) return true;
  return false;
}
template <class... K>
constexpr bool everyKindCatalogued(kind_list<K...>) {
  return (catalogued(K::ROW.sheet.path) && ...);
}
constexpr bool everyEntryListed() {
  for (const artcat::SheetInfo* info : artcat::kEnemySheets)
    if (!ofAListedKind(info, enemy_kinds{})) return false;
  return true;
}
static_assert(everyEntryListed(), "an art catalogue entry is of no kind in the kind list (enemies/kinds.h)");
static_assert(everyKindCatalogued(enemy_kinds{}), "a kind of the kind list has no art catalogue entry");

struct Solid {
  int lowest = -1;        // lowest row with a solid pixel
  int top = -1;           // highest row with a solid pixel
  bool symmetric = true;  // every solid pixel has its mirror image solid too
};

Solid measure(BITMAP* mask) {
  Solid s;
  for (int y = 0; y < mask->h; ++y)
    for (int x = 0; x < mask->w; ++x) {
      if (!mask->line[y][x]) continue;
      if (s.top < 0) s.top = y;
      s.lowest = y;
      if (!mask->line[y][mask->w - 1 - x]) s.symmetric = false;
    }
  return s;
}

// Each kind's sheet, with the grid the game cuts it by (core/base/sheets.h, which the catalogue
// reads too).
using Kind = const artcat::SheetInfo*;

class ArtEnemies : public ::testing::TestWithParam<Kind> {};

TEST_P(ArtEnemies, SheetCutsIntoTheCataloguedFrames) {
  const artcat::SheetInfo& info = *GetParam();
  const sheet_layout& layout = info.geometry;
  sprite s(layout, sprite_placement{info.dx, info.dy, -32});
  s.loadSpriteFrames(info.path);
  ASSERT_EQ(s.frameCount(), layout.gridFrames());
  for (int i = 0; i < s.frameCount(); ++i) {
    SCOPED_TRACE(testing::Message() << info.name << " frame " << i);
    EXPECT_EQ(s.frames[i]->w, layout.w);
    EXPECT_EQ(s.frames[i]->h, layout.h);
    const Solid solid = measure(s.colFrames[0][i]);
    const artcat::FrameUse* use = info.useOf(i);
    if (!use) {
      EXPECT_EQ(solid.lowest, -1) << "the game never shows this frame, yet it has pixels";
      continue;
    }
    ASSERT_NE(solid.lowest, -1) << use->what << ": empty";
    if (use->use == artcat::Use::Ground) {
      EXPECT_EQ(solid.lowest, info.feetRow()) << use->what;
    }
    if (use->use == artcat::Use::Bullet) {
      // Bullets are tested with the unmirrored mask even when drawn mirrored, and are aimed
      // from their anchor row.
      EXPECT_TRUE(solid.symmetric) << use->what;
      EXPECT_LE(solid.top, sheets::BULLET_DY) << use->what;
      EXPECT_GE(solid.lowest, sheets::BULLET_DY) << use->what;
    }
  }
}

bool samePicture(BITMAP* a, BITMAP* b) {
  for (int y = 0; y < a->h; ++y)
    for (int x = 0; x < a->w; ++x)
      if (getpixel(a, x, y) != getpixel(b, x, y)) return false;
  return true;
}

TEST_P(ArtEnemies, EveryAnimationMoves) {
  // Frames the game steps through one after another (a walk, a wing beat, a death) must each
  // show something new, or the animation stands still on screen.
  const artcat::SheetInfo& info = *GetParam();
  sprite s(info.geometry, sprite_placement{info.dx, info.dy, -32});
  s.loadSpriteFrames(info.path);
  for (size_t u = 0; u < info.nUses; ++u) {
    const artcat::FrameUse& use = info.uses[u];
    for (int i = use.first + 1; i <= use.last; ++i)
      EXPECT_FALSE(samePicture(s.frames[i - 1], s.frames[i]))
          << info.name << " frames " << i - 1 << " and " << i << " (" << use.what << ") are the same";
  }
}

INSTANTIATE_TEST_SUITE_P(EveryKind, ArtEnemies, ::testing::ValuesIn(artcat::kEnemySheets),
                         [](const testing::TestParamInfo<Kind>& p) { return std::string(p.param->name); });

TEST(ArtEnemiesCatalogue, FeetRowsFollowTheDrawOffsets) {
  // Standing feet lie 32 pixels below the anchor, so each kind's feet row is fixed by its
  // draw offset.
  const struct {
    const artcat::SheetInfo* info;
    int feetRow;
  } cases[] = {{&artcat::kZombieSheet, 44}, {&artcat::kRedVexmireKingSheet, 44}, {&artcat::kFireGrizzlySheet, 62},
               {&artcat::kPorkSheet, 50},   {&artcat::kTurtleSheet, 38},         {&artcat::kBigCrabSheet, 38}};
  for (const auto& c : cases) EXPECT_EQ(c.info->feetRow(), c.feetRow) << c.info->name;
}

}  // namespace
