/*
 * Builds the hero's test world from nothing and steps it frame by frame. A hero_stage collects
 * cells, profiles and walls in memory, and toStage() turns them into the map texts that the stage
 * loader reads. build() first writes the sheets and sounds, then loads the stage and creates the
 * hero, display and shield item, which share counters and scroll positions through pointers. After
 * that, frame() draws into VSCR and advances the hero, so build() has to come first.
 */
#include "hero_player_world.h"

#include <sys/stat.h>

#include <cstdio>

#include "core/base/data_files.h"
#include "core/program/frame.h"
#include "core/base/globals.h"
#include "hero/magic.h"
#include "hero/weapon.h"
#include "core/game/hero_pass.h"

namespace {

// Creates each parent before its child: "data/obj/player" makes data, then data/obj, then the
// whole path. Results of mkdir are ignored, so a folder that already exists does no harm.
void makeDirs(const char* path) {
  std::string part;
  for (const char* p = path; *p; ++p) {
    if (*p == '/') mkdir(part.c_str(), 0755);
    part += *p;
  }
  mkdir(part.c_str(), 0755);
}

// A magenta sheet cut like `grid` (core/base/sheets.h), each frame with its colour block at
// (block, block), the extra frame too.
void writeSheet(const char* file, const sheet_layout& grid, int block) {
  // Frames are spaced one pixel wider and higher than their size, and the sheet grows if the extra
  // frame reaches beyond the grid.
  const int width = std::max(grid.cols * (grid.w + 1), grid.extraX + grid.extraW);
  const int height = std::max(grid.rows * (grid.h + 1), grid.extraY + grid.extraH);
  BITMAP* sheet = create_bitmap_ex(32, width, height);
  // Magenta is Allegro's mask colour for true-colour bitmaps, so only the small block of a frame
  // shows when it is drawn as a sprite.
  clear_to_color(sheet, makecol32(255, 0, 255));
  for (int r = 0; r < grid.rows; ++r)
    for (int c = 0; c < grid.cols; ++c) {
      const int x = c * (grid.w + 1) + block, y = r * (grid.h + 1) + block;
      rectfill(sheet, x, y, x + 3, y + 3, HeroWorld::frameColour(r * grid.cols + c));
    }
  // The extra frame takes the number after the last grid frame; a width of 0 means there is none.
  if (grid.extraW > 0)
    rectfill(sheet, grid.extraX + block, grid.extraY + block, grid.extraX + block + 3, grid.extraY + block + 3,
             HeroWorld::frameColour(grid.gridFrames()));
  save_bmp(file, sheet, nullptr);
  destroy_bitmap(sheet);
}

// A few bytes of silence in an 8-bit mono WAV file.
// Four silent 8-bit frames at the effects' rate, 22050 Hz.
void writeSound(const char* file) {
  const unsigned char wav[] = {'R', 'I', 'F', 'F', 40,  0,   0,   0,   'W',  'A',  'V', 'E', 'f',  'm',  't', ' ',
                               16,  0,   0,   0,   1,   0,   1,   0,   0x22, 0x56, 0,   0,   0x22, 0x56, 0,   0,
                               1,   0,   8,   0,   'd', 'a', 't', 'a', 4,    0,    0,   0,   128,  128,  128, 128};
  FILE* f = fopen(file, "wb");
  fwrite(wav, 1, sizeof wav, f);
  fclose(f);
}

std::string grid(const std::vector<int>& cells, int cols) {
  std::string text;
  // Ends a row after every `cols` cells: 1, 2, 3, 4 with two columns become the rows "1 2" and "3
  // 4".
  for (size_t i = 0; i < cells.size(); ++i) text += std::to_string(cells[i]) + ((i + 1) % cols == 0 ? "\n" : " ");
  return text;
}

}  // namespace

hero_stage::hero_stage(int cols, int rows)
    : cols(cols), rows(rows), platformCells(cols * rows, -1), stairCells(cols * rows, -1), wallCells(cols * rows, -1) {
  // Must be the first profile added, because the floor cells below hold its number, 0, and not a
  // height.
  addProfile(0);
  for (int c = 0; c < cols; ++c) platform(c, FLOOR_ROW) = 0;
}

// A cell with this profile has its surface at 32 * row - height, so height 24 in row 6 lies at 192
// - 24 = 168.
int hero_stage::addProfile(int height) {
  profiles.push_back(flatProfile(height));
  return static_cast<int>(profiles.size()) - 1;
}

// Walls are numbered from 0 on their own, apart from the profiles.
int hero_stage::addWall(int x, int height) {
  walls.emplace_back(x, height);
  return static_cast<int>(walls.size()) - 1;
}

test_stage hero_stage::toStage() const {
  test_stage s = emptyStage(12, 7, cols, rows);
  // A stage of 24 x 7 cells gives the header "12 7 32 32 2 1 24 7". The screen counts are whole
  // divisions, hence the need for multiples of 12 and 7.
  s.text["1.map"] = "12 7 32 32 " + std::to_string(cols / 12) + " " + std::to_string(rows / 7) + " " +
                    std::to_string(cols) + " " + std::to_string(rows) + "\n" + uniformGrid(cols, rows, "0");
  s.text["platform.map"] = grid(platformCells, cols);
  s.text["platform.dat"] = std::to_string(profiles.size()) + "\n";
  for (const std::string& p : profiles) s.text["platform.dat"] += p;
  s.text["stair.map"] = grid(stairCells, cols);
  s.text["wall.map"] = grid(wallCells, cols);
  s.text["wall.dat"] = std::to_string(walls.size()) + "\n";
  for (auto [x, h] : walls) s.text["wall.dat"] += std::to_string(x) + " " + std::to_string(h) + "\n";
  return s;
}

// Frame 73 gives (93, 40, 90) and frame 205 gives (25, 41, 90). Blue stays at 90, so no frame
// matches the black background or the magenta mask.
int HeroWorld::frameColour(int frame) { return makecol32(frame % 200 + 20, frame / 200 + 40, 90); }

void HeroWorld::build(const hero_stage& stage, int x, int y) {
  makeDirs("data/obj/player");
  makeDirs(data_files::soundPath(data_files::sound_folders::FX));
  writeSheet(sheets::PLAYER.path, sheets::PLAYER.grid, BLOCK);
  writeSheet(sheets::WEAPON.path, sheets::WEAPON.grid, BLOCK);
  writeSheet(sheets::MAGIC.path, sheets::MAGIC.grid, BLOCK);
  writeSheet(sheets::OSD.path, sheets::OSD.grid, OSD_BLOCK);
  writeSheet("bonus.bmp", sheets::BONUS.grid, BLOCK);
  for (const char* effect : data_files::fx::ALL) writeSound(data_files::effectPath(effect));

  layer = stage.toStage().load();
  hero = std::make_unique<player>("data/obj/player/player.bmp", 0, 0, VSCR);
  // The parameter `stage` hides the field of that name, so the field needs `this->`.
  hero->setStageP(&this->stage);
  hero->setLivesP(&lives);
  hero->setScoreP(&score);
  for (int slot = 0; slot < player::N_SAMPLES; ++slot)
    hero->loadSample(data_files::effectPath(player::SOUNDS[slot]), slot);
  display = std::make_unique<osd>("data/obj/player/osd.bmp", 0, 0, VSCR, 0, nullptr);
  display->setLivesP(&lives);
  display->setScoreP(&score);
  // These point into the hero, which is declared before the display and so is destroyed after it.
  display->setMagicpwP(hero->getMagicpwP());
  display->setMagicGaugeP(hero->getMagicGaugeP());
  display->setMinSecP(&minutes, &seconds);
  hero->setOSD(display.get());
  shieldItem = std::make_unique<bonus>("bonus.bmp", 0, 0, VSCR, 0, 0, nullptr);
  shieldItem->setPlatformMap(layer.get());
  shieldItem->resetObj(false, 0);

  layer->setCtrlXP(hero->getScrollXP());
  layer->setCtrlYP(hero->getScrollYP());
  layer->setSpeedX(2);
  layer->setSpeedY(2);
  hero->setPlatformMap(layer.get());
  hero->calcMax();
  hero->setShildP(shieldItem.get());
  hero->resetPlayer(x, y, false);
  layer->scrollMap();
}

// The picture shows the state left by the previous frame, since the hero moves only after drawing.
// A test comparing pixels with a pose reads the pose before calling this.
void HeroWorld::frame() {
  clear_to_color(VSCR, makecol32(0, 0, 0));
  hero->place();
  hero->drawSprite();
  runHero(*hero);
  layer->scrollMap();
}
