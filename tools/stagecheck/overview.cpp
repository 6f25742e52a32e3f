#include "overview.h"

#include <algorithm>
#include <memory>
#include <string>

#include "common/image.h"
#include "core/game/stage_plans.h"
#include "effects/fire.h"

namespace {

const int VIEW_W = 384, VIEW_H = 224;

// The stage's fire, if it burns, with the values the stage gives it, burnt for a while so
// that its flames stand full.
std::unique_ptr<fire> stageFire(const stage_world& w, BITMAP* view) {
  const stage_plan& plan = STAGE_PLANS[w.plan.stage];
  for (int i = 0; i < plan.effectCount; ++i) {
    const effect_spot& e = plan.effects[i];
    if (e.slot != FIRE) continue;
    auto flames = std::make_unique<fire>(e.x, e.y, view, 0, nullptr);
    if (e.power != KEEP) flames->setPower(e.power);
    flames->setFade(e.fade);
    for (int frame = 0; frame < 120; ++frame) {
      flames->timeSFX();
      flames->placeSFX(0, 0);
    }
    return flames;
  }
  return nullptr;
}

// Each screen-sized window is drawn as the game draws it there: the back layer at half
// the scroll, the fire, then the main and the top layer.
BITMAP* composeLayers(const stage_world& w) {
  BITMAP* whole = create_bitmap_ex(32, w.width(), w.height());
  BITMAP* view = create_bitmap_ex(32, VIEW_W, VIEW_H);
  std::unique_ptr<fire> flames = stageFire(w, view);
  clear_to_color(whole, makecol32(0, 0, 0));
  for (map* m : {w.back, w.main, w.top}) m->setOutBitmap(view);
  for (int sy = 0; sy < w.height(); sy += VIEW_H)
    for (int sx = 0; sx < w.width(); sx += VIEW_W) {
      clear_to_color(view, makecol32(0, 0, 0));
      w.back->setHScroll(false, sx / 2);
      w.back->setVScroll(false, sy / 2);
      for (map* m : {w.main, w.top}) {
        m->setHScroll(false, sx);
        m->setVScroll(false, sy);
      }
      w.back->scrollMap();
      w.back->drawMap();
      if (flames) {
        flames->placeSFX(sx, sy);
        flames->drawSFX(sx, sy);
      }
      w.main->scrollMap();
      w.main->drawMap();
      // The platforms at their start places, with the draw offset of the mobile class.
      for (const placed_platform& p : w.plan.platforms)
        draw_sprite(view, w.mobiles.front()->frames[p.frame], p.x - 24 - sx, p.y - 20 - sy);
      w.top->scrollMap();
      w.top->drawMap();
      blit(view, whole, 0, 0, sx, sy, VIEW_W, VIEW_H);
    }
  destroy_bitmap(view);
  return whole;
}

void markCollision(const stage_world& w, BITMAP* b) {
  const int yellow = makecol32(255, 255, 0), red = makecol32(255, 40, 40), cyan = makecol32(0, 255, 255);
  const int green = makecol32(0, 255, 80), white = makecol32(255, 255, 255);
  for (int x = 0; x < w.width(); ++x) {
    // Every surface of the column, drawn where the floor is seen: 32 pixels lower.
    for (int y = 0, s; (s = w.main->getActPlatform(x, y)) != w.noPlatform(); y = s + 9) putpixel(b, x, s + 32, yellow);
    for (int y = 0; y < w.height(); ++y) {
      if (x % 2 == 0 && w.main->getActWall(false, x, y)) putpixel(b, x + 2, y + 32, red);
      if (x % 2 == 0 && w.main->getActWall(true, x, y)) putpixel(b, x - 2, y + 32, red);
      if (x % 4 == 0 && y % 4 == 0 && w.stair(x, y)) putpixel(b, x, y + 32, cyan);
    }
  }
  std::vector<spot> spots = w.plan.standing;
  for (const spot& s : {w.plan.start, w.plan.restart, w.plan.king}) spots.push_back(s);
  for (const spot& s : spots) {
    int feet = s.y + 32;
    hline(b, s.x - 6, feet, s.x + 6, green);
    vline(b, s.x, feet - 10, feet, green);
    textout_centre_ex(b, font, s.what.c_str(), s.x, feet - 22, white, -1);
  }
  // Each walker's way, at the height it walks at (its feet drawn 32 pixels lower), with a
  // mark where it starts.
  const int orange = makecol32(255, 150, 0);
  for (const walker& k : w.plan.walkers) {
    const int feet = k.y + 32;
    hline(b, std::min(k.startX, k.minX), feet + 2, std::max(k.startX, k.maxX), orange);
    vline(b, k.minX, feet - 4, feet + 6, orange);
    vline(b, k.maxX, feet - 4, feet + 6, orange);
    rectfill(b, k.startX - 2, feet - 2, k.startX + 2, feet + 6, orange);
    const std::string label = k.what + " " + std::to_string(k.slot);
    textout_ex(b, font, label.c_str(), std::max(k.startX, k.maxX) - text_length(font, label.c_str()), feet + 8, orange,
               -1);
  }
  vline(b, w.plan.checkpointX, 0, w.height(), green);
  textout_ex(b, font, "checkpoint", w.plan.checkpointX + 4, 4, green, -1);
}

common::image toImage(BITMAP* b) {
  common::image img(b->w, b->h);
  for (int y = 0; y < b->h; ++y)
    for (int x = 0; x < b->w; ++x) {
      int c = getpixel(b, x, y);
      img.px[size_t(y) * b->w + x] = common::colour(getr32(c) << 16 | getg32(c) << 8 | getb32(c));
    }
  return img;
}

}  // namespace

void writeOverviews(const stage_world& w, const std::string& base) {
  BITMAP* whole = composeLayers(w);
  common::writePng(toImage(whole), base + ".png");
  markCollision(w, whole);
  common::writePng(toImage(whole), base + "-collision.png");
  destroy_bitmap(whole);
}
