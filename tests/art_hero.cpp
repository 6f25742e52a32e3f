// The generated hero, weapon, magic, display and bonus sheets, read through the game's own
// sheet cutting: frame count and size, every catalogued frame drawn, standing frames on the
// feet row of their draw offset.
#include <allegro.h>
#include <gtest/gtest.h>

#include <string>

#include "../tools/artgen/catalog/hero.h"
#include "world/sprite.h"

namespace {

// Each mask of a cut sheet: the lowest row with a solid pixel, -1 when the frame is empty.
int lowestSolidRow(BITMAP* mask) {
  for (int y = mask->h - 1; y >= 0; --y)
    for (int x = 0; x < mask->w; ++x)
      if (mask->line[y][x]) return y;
  return -1;
}

struct Expected {
  const artcat::SheetInfo* info;
  sheet_layout layout;  // the game's geometry of the class
};

void checkSheet(const Expected& e) {
  const artcat::SheetInfo& info = *e.info;
  SCOPED_TRACE(info.path);
  // The catalogue agrees with the geometry the game cuts by.
  EXPECT_EQ(info.geometry.cols, e.layout.cols);
  EXPECT_EQ(info.geometry.rows, e.layout.rows);
  EXPECT_EQ(info.geometry.w, e.layout.w);
  EXPECT_EQ(info.geometry.h, e.layout.h);
  EXPECT_EQ(info.geometry.frameCount(), e.layout.frameCount());

  sprite s(e.layout, sprite_placement{info.dx, info.dy, -32});
  s.loadSpriteFrames(info.path);
  ASSERT_EQ(s.frameCount(), e.layout.frameCount());
  for (int i = 0; i < s.frameCount(); ++i) {
    BITMAP* frame = s.frames[i];
    const bool extra = i >= e.layout.cols * e.layout.rows;
    EXPECT_EQ(frame->w, extra ? e.layout.extraW : e.layout.w) << "frame " << i;
    EXPECT_EQ(frame->h, extra ? e.layout.extraH : e.layout.h) << "frame " << i;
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

TEST(ArtHero, PlayerSheet) {
  checkSheet({&artcat::kPlayerSheet, {25, 7, 46, 46, true, 0, 541, 104, 59}});
}

TEST(ArtHero, WeaponSheet) { checkSheet({&artcat::kWeaponSheet, {25, 5, 46, 46, true}}); }

TEST(ArtHero, MagicSheet) { checkSheet({&artcat::kMagicSheet, {24, 4, 48, 48, true}}); }

TEST(ArtHero, DisplaySheet) { checkSheet({&artcat::kOsdSheet, {33, 3, 32, 30, false}}); }

TEST(ArtHero, BonusSheet) { checkSheet({&artcat::kBonusSheet, {25, 3, 46, 46, false}}); }

TEST(ArtHero, StandingFeetRowFollowsTheDrawOffset) {
  // A 46x46 frame drawn at (23, 12) from its anchor has its feet on row 44.
  EXPECT_EQ(artcat::kPlayerSheet.feetRow(), 44);
  EXPECT_EQ(artcat::kWeaponSheet.feetRow(), 44);
  EXPECT_EQ(artcat::kBonusSheet.feetRow(), 44);
}

TEST(ArtHero, HeroDressesShareOnePose) {
  // Steel, bare and gold standing frames are separate pictures of the same stance: each is
  // drawn, and the steel and gold ones differ only in colour (same silhouette).
  sprite s({25, 7, 46, 46, true, 0, 541, 104, 59}, {23, 12, -32});
  s.loadSpriteFrames(artcat::kPlayerSheet.path);
  for (int pose : {0, 1, 8, 18, 24}) {
    BITMAP* steel = s.colFrames[0][pose];
    BITMAP* gold = s.colFrames[0][50 + pose];
    int differ = 0, colourDiffers = 0;
    for (int y = 0; y < 46; ++y)
      for (int x = 0; x < 46; ++x) {
        differ += steel->line[y][x] != gold->line[y][x];
        if (steel->line[y][x] && gold->line[y][x] &&
            getpixel(s.frames[pose], x, y) != getpixel(s.frames[50 + pose], x, y))
          ++colourDiffers;
      }
    EXPECT_EQ(differ, 0) << "pose " << pose;
    EXPECT_GT(colourDiffers, 100) << "pose " << pose;
  }
}

TEST(ArtScreens, PicturesHaveTheirSizes) {
  struct Pic {
    const char* path;
    int w, h;  // h exact; w at least
  };
  for (const Pic& p : {Pic{"data/background.bmp", 640, 480}, Pic{"data/competition.bmp", 640, 480},
                       Pic{"data/title.bmp", 384, 224}, Pic{"data/stagemap.bmp", 688, 224},
                       Pic{"data/sfx/fog.bmp", 551, 224}, Pic{"data/sfx/water.bmp", 192, 40}}) {
    BITMAP* b = load_bmp(p.path, nullptr);
    ASSERT_NE(b, nullptr) << p.path;
    EXPECT_GE(b->w, p.w) << p.path;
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
