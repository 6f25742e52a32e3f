// The generated enemy sheets, read through the game's own sheet cutting: the grid of every
// kind, every catalogued frame drawn and nothing else, standing frames on their feet row,
// and the frames lent to bullets drawn where a bullet's mask can find them.
#include <allegro.h>
#include <gtest/gtest.h>

#include "../tools/artgen/enemies/catalog.h"
#include "world/sprite.h"

namespace {

struct Solid {
  int lowest = -1;         // lowest row with a solid pixel
  int top = -1;            // highest row with a solid pixel
  bool symmetric = true;   // every solid pixel has its mirror image solid too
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

// The geometry the game cuts each kind's sheet by.
struct Kind {
  const artcat::SheetInfo* info;
  sheet_layout layout;
};

const Kind KINDS[] = {
    {&artcat::kBladeSheet, {25, 1, 46, 46, false}},
    {&artcat::kZombieSheet, {25, 2, 46, 46, false}},
    {&artcat::kSkeletonSheet, {25, 2, 46, 46, false}},
    {&artcat::kVoltureSheet, {19, 2, 62, 46, false}},
    {&artcat::kRedVexmireSheet, {25, 1, 46, 46, false}},
    {&artcat::kRedVexmireKingSheet, {15, 1, 76, 46, false}},
    {&artcat::kPlantSheet, {25, 3, 46, 46, false}},
    {&artcat::kGhostSheet, {25, 1, 46, 46, false}},
    {&artcat::kBatSheet, {25, 1, 46, 46, false}},
    {&artcat::kGiantSheet, {25, 3, 46, 46, false}},
    {&artcat::kFirewallSheet, {25, 1, 46, 100, false}},
    {&artcat::kInsectSheet, {24, 1, 49, 46, false}},
    {&artcat::kFireGrizzlySheet, {18, 3, 64, 64, false}},
    {&artcat::kClamSheet, {25, 3, 46, 46, false}},
    {&artcat::kTurtleSheet, {19, 3, 62, 40, false}},
    {&artcat::kLittleDevilSheet, {57, 1, 20, 25, false}},
    {&artcat::kBigCrabSheet, {12, 2, 92, 49, false}},
    {&artcat::kPorkSheet, {17, 3, 67, 53, false}},
};

void PrintTo(const Kind& k, std::ostream* os) { *os << k.info->name; }

// Where a bullet's anchor lies in any frame it is lent (its draw offset).
const int BULLET_ANCHOR_ROW = 12;

class ArtEnemies : public ::testing::TestWithParam<Kind> {};

TEST_P(ArtEnemies, SheetCutsIntoTheCataloguedFrames) {
  const Kind& k = GetParam();
  const artcat::SheetInfo& info = *k.info;
  EXPECT_EQ(info.geometry.cols, k.layout.cols);
  EXPECT_EQ(info.geometry.rows, k.layout.rows);
  EXPECT_EQ(info.geometry.w, k.layout.w);
  EXPECT_EQ(info.geometry.h, k.layout.h);

  sprite s(k.layout, sprite_placement{info.dx, info.dy, -32});
  s.loadSpriteFrames(info.path);
  ASSERT_EQ(s.frameCount(), k.layout.cols * k.layout.rows);
  for (int i = 0; i < s.frameCount(); ++i) {
    SCOPED_TRACE(testing::Message() << info.name << " frame " << i);
    EXPECT_EQ(s.frames[i]->w, k.layout.w);
    EXPECT_EQ(s.frames[i]->h, k.layout.h);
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
      EXPECT_LE(solid.top, BULLET_ANCHOR_ROW) << use->what;
      EXPECT_GE(solid.lowest, BULLET_ANCHOR_ROW) << use->what;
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
  const Kind& k = GetParam();
  sprite s(k.layout, sprite_placement{k.info->dx, k.info->dy, -32});
  s.loadSpriteFrames(k.info->path);
  for (size_t u = 0; u < k.info->nUses; ++u) {
    const artcat::FrameUse& use = k.info->uses[u];
    for (int i = use.first + 1; i <= use.last; ++i)
      EXPECT_FALSE(samePicture(s.frames[i - 1], s.frames[i]))
          << k.info->name << " frames " << i - 1 << " and " << i << " (" << use.what << ") are the same";
  }
}

INSTANTIATE_TEST_SUITE_P(EveryKind, ArtEnemies, ::testing::ValuesIn(KINDS),
                         [](const testing::TestParamInfo<Kind>& p) { return std::string(p.param.info->name); });

TEST(ArtEnemiesCatalogue, FeetRowsFollowTheDrawOffsets) {
  // Standing feet lie 32 pixels below the anchor, so each kind's feet row is fixed by its
  // draw offset.
  const struct {
    const artcat::SheetInfo* info;
    int feetRow;
  } cases[] = {{&artcat::kZombieSheet, 44},      {&artcat::kRedVexmireKingSheet, 44},
               {&artcat::kFireGrizzlySheet, 62}, {&artcat::kPorkSheet, 50},
               {&artcat::kTurtleSheet, 38},      {&artcat::kBigCrabSheet, 38}};
  for (const auto& c : cases) EXPECT_EQ(c.info->feetRow(), c.feetRow) << c.info->name;
}

}  // namespace
