// The generated hero, weapon, magic, display and bonus sheets, read through the game's own
// sheet cutting: frame count and size, every catalogued frame drawn, standing frames on the
// feet row of their draw offset.
#include <allegro.h>
#include <gtest/gtest.h>

#include <string>

#include "../tools/artgen/catalog/hero.h"
#include "core/base/data_files.h"
#include "world/sprite.h"

namespace {

// Each mask of a cut sheet: the lowest row with a solid pixel, -1 when the frame is empty.
int lowestSolidRow(BITMAP* mask) {
  for (int y = mask->h - 1; y >= 0; --y)
    for (int x = 0; x < mask->w; ++x)
      if (mask->line[y][x]) return y;
  return -1;
}

// The generated sheet cut as the game cuts it (the catalogue and the game share the grid,
// core/base/sheets.h): every frame of its size, every catalogued frame drawn and nothing else.
void checkSheet(const artcat::SheetInfo& info) {
  SCOPED_TRACE(info.path);
  const sheet_layout& layout = info.geometry;
  sprite s(layout, sprite_placement{info.dx, info.dy, -32});
  s.loadSpriteFrames(info.path);
  ASSERT_EQ(s.frameCount(), layout.frameCount());
  for (int i = 0; i < s.frameCount(); ++i) {
    BITMAP* frame = s.frames[i];
    const bool extra = i >= layout.gridFrames();
    EXPECT_EQ(frame->w, extra ? layout.extraW : layout.w) << "frame " << i;
    EXPECT_EQ(frame->h, extra ? layout.extraH : layout.h) << "frame " << i;
    const artcat::FrameUse* use = info.useOf(i);
    const int lowest = lowestSolidRow(s.colFrames[0][i]);
    if (!use) {
      EXPECT_EQ(lowest, -1) << "frame " << i << " is not in the catalogue but has pixels";
      continue;
    }
    EXPECT_NE(lowest, -1) << "frame " << i << " (" << use->what << ") is empty";
    if (use->use == artcat::Use::Ground) {
      EXPECT_EQ(lowest, info.feetRow()) << "frame " << i << " (" << use->what << ") does not stand on its feet row";
    }
  }
}

}  // namespace

TEST(ArtHero, PlayerSheet) { checkSheet(artcat::kPlayerSheet); }

TEST(ArtHero, WeaponSheet) { checkSheet(artcat::kWeaponSheet); }

TEST(ArtHero, MagicSheet) { checkSheet(artcat::kMagicSheet); }

TEST(ArtHero, DisplaySheet) { checkSheet(artcat::kOsdSheet); }

TEST(ArtHero, BonusSheet) { checkSheet(artcat::kBonusSheet); }

TEST(ArtHero, StandingFeetRowFollowsTheDrawOffset) {
  // A 46x46 frame drawn at (23, 12) from its anchor has its feet on row 44.
  EXPECT_EQ(artcat::kPlayerSheet.feetRow(), 44);
  EXPECT_EQ(artcat::kWeaponSheet.feetRow(), 44);
  EXPECT_EQ(artcat::kBonusSheet.feetRow(), 44);
}

// Share of a frame's solid pixels that are warm (red well above blue: gold or skin), and of
// those that are skin-like (warm and not saturated yellow).
struct Tones {
  int solid = 0, warm = 0, skin = 0;
};
Tones tonesOf(BITMAP* frame) {
  Tones t;
  for (int y = 0; y < frame->h; ++y)
    for (int x = 0; x < frame->w; ++x) {
      const int c = getpixel(frame, x, y);
      const int r = getr32(c), g = getg32(c), b = getb32(c);
      if (r == 255 && g == 0 && b == 255) continue;
      ++t.solid;
      if (r - b > 60) ++t.warm;
      if (r - b > 60 && b > 60 && g - b < 60) ++t.skin;
    }
  return t;
}

TEST(ArtHero, DressesArePlainToSeeAndShareTheirPoses) {
  sprite s(sheets::PLAYER.grid, placementOf(sheets::PLAYER, -32));
  s.loadSpriteFrames(artcat::kPlayerSheet.path);
  for (int pose : {0, 1, 3, 7, 8, 9, 11, 14, 17, 18, 24}) {
    SCOPED_TRACE("pose " + std::to_string(pose));
    // the gold body is the steel body in other colours, plus the cape: every steel pixel is
    // solid in the gold frame too
    BITMAP* steel = s.colFrames[0][pose];
    BITMAP* gold = s.colFrames[0][50 + pose];
    int missing = 0;
    for (int y = 0; y < 46; ++y)
      for (int x = 0; x < 46; ++x) missing += steel->line[y][x] && !gold->line[y][x];
    EXPECT_EQ(missing, 0);
    const Tones st = tonesOf(s.frames[pose]), go = tonesOf(s.frames[50 + pose]), ba = tonesOf(s.frames[25 + pose]);
    EXPECT_LT(st.warm * 4, st.solid) << "steel armour is cool grey";
    EXPECT_GT(go.warm * 2, go.solid) << "gold armour is warm";
    EXPECT_GT(ba.skin, 4 * (st.skin + 1)) << "without armour the hero shows his skin";
    EXPECT_GT(ba.skin, 2 * go.skin) << "gold does not read as skin";
  }
}

TEST(ArtScreens, PicturesHaveTheirSizes) {
  using namespace data_files::pictures;
  for (const data_files::picture_file& p : {LOADING, INTRO, TITLE, CURSOR, STAGE_MAP, STAGE_MARK, FOG, WATER}) {
    BITMAP* b = load_bmp(p.path, nullptr);
    ASSERT_NE(b, nullptr) << p.path;
    EXPECT_EQ(b->w, p.w) << p.path;
    EXPECT_EQ(b->h, p.h) << p.path;
    destroy_bitmap(b);
  }
  BITMAP* water = load_bmp("data/sfx/water.bmp", nullptr);
  ASSERT_NE(water, nullptr);
  EXPECT_EQ(water->w, 192) << "five copies 192 apart must join without a gap";
  destroy_bitmap(water);
  BITMAP* cursor = load_bmp("data/kestro.bmp", nullptr);
  ASSERT_NE(cursor, nullptr);
  EXPECT_LE(cursor->w, 19) << "the cursor stands left of the menu texts at x 155";
  EXPECT_LE(cursor->h, 12 + 2) << "one menu line is 12 pixels";
  destroy_bitmap(cursor);
}
