// Every sprite sheet of the game: its file in the data tree, the grid it is cut into and
// the anchor of its frames. The game cuts the sheets by these rows, the art generator's
// catalogue draws them by the same rows, and the tests read them from here; nothing here
// needs Allegro, so the generators include it too.
#pragma once

// The grid of a sheet: frames of w x h, one pixel apart, and one extra frame of its own
// size outside the grid when extraW is set.
struct sheet_layout {
  int cols, rows;
  int w, h;
  bool mirrored;  // the game keeps a second mask row, mirrored left to right
  int extraX = 0, extraY = 0, extraW = 0, extraH = 0;
  constexpr int gridFrames() const { return cols * rows; }
  constexpr int frameCount() const { return cols * rows + (extraW > 0 ? 1 : 0); }
  constexpr int sheetW() const { return cols * (w + 1) - 1 > extraX + extraW ? cols * (w + 1) - 1 : extraX + extraW; }
  constexpr int sheetH() const { return rows * (h + 1) - 1 > extraY + extraH ? rows * (h + 1) - 1 : extraY + extraH; }
};

struct sheet_file {
  const char* name;  // the kind's name, e.g. "turtle"
  const char* path;  // relative to the run folder
  sheet_layout grid;
  int dx, dy;  // draw offset: the anchor lies dx right of and dy below the frame's corner
};

// The tile sheets of the stage layers, as the stage compiler writes them and the game cuts
// them: square tiles STRIDE pixels apart (a one-pixel gap), COLUMNS to a row, at most
// MAX_TILES to a sheet.
namespace tile_sheet {
inline constexpr int TILE_SIZE = 32, STRIDE = TILE_SIZE + 1, COLUMNS = 32, MAX_TILES = COLUMNS * COLUMNS;
}

namespace sheets {

// The hero, his weapons, his magic, the head-up display and the items.
inline constexpr sheet_file PLAYER = {
    "player", "data/obj/player/player.bmp", {25, 7, 46, 46, true, 0, 541, 104, 59}, 23, 12};
inline constexpr sheet_file WEAPON = {"weapon", "data/obj/player/weapon.bmp", {25, 5, 46, 46, true}, 23, 12};
inline constexpr sheet_file MAGIC = {"magic", "data/obj/player/magic.bmp", {24, 4, 48, 48, true}, 23, 8};
inline constexpr sheet_file OSD = {"osd", "data/obj/player/osd.bmp", {33, 3, 32, 30, false}, 0, 0};
inline constexpr sheet_file BONUS = {"bonus", "data/obj/player/bonus.bmp", {25, 3, 46, 46, false}, 23, 12};

// The moving platforms and chests, drawn by the stage compiler.
inline constexpr sheet_file MOBILE = {"mobile", "data/obj/mobile/mobile.bmp", {22, 3, 48, 54, false}, 24, 20};

// The eighteen enemy kinds.
inline constexpr sheet_file BLADE = {"blade", "data/obj/enemies/blade.bmp", {25, 1, 46, 46, false}, 23, 12};
inline constexpr sheet_file ZOMBIE = {"zombie", "data/obj/enemies/zombie.bmp", {25, 2, 46, 46, false}, 23, 12};
inline constexpr sheet_file SKELETON = {"skeleton", "data/obj/enemies/skeleton.bmp", {25, 2, 46, 46, false}, 23, 12};
inline constexpr sheet_file VOLTURE = {"volture", "data/obj/enemies/volture.bmp", {19, 2, 62, 46, false}, 30, 12};
inline constexpr sheet_file RED_VEXMIRE = {
    "red_vexmire", "data/obj/enemies/red_vexmire.bmp", {25, 1, 46, 46, false}, 23, 12};
inline constexpr sheet_file RED_VEXMIRE_KING = {
    "red_vexmire_king", "data/obj/enemies/red_vexmire_king.bmp", {15, 1, 76, 46, false}, 38, 12};
inline constexpr sheet_file PLANT = {"plant_mk2", "data/obj/enemies/plant_mk2.bmp", {25, 3, 46, 46, false}, 23, 12};
inline constexpr sheet_file GHOST = {"ghost", "data/obj/enemies/ghost.bmp", {25, 1, 46, 46, false}, 23, 12};
inline constexpr sheet_file BAT = {"bat", "data/obj/enemies/bat.bmp", {25, 1, 46, 46, false}, 23, 12};
inline constexpr sheet_file GIANT = {"giant", "data/obj/enemies/giant.bmp", {25, 3, 46, 46, false}, 23, 12};
inline constexpr sheet_file FIREWALL = {"firewall", "data/obj/enemies/firewall.bmp", {25, 1, 46, 100, false}, 23, 12};
inline constexpr sheet_file INSECT = {"insect", "data/obj/enemies/insect.bmp", {24, 1, 49, 46, false}, 23, 12};
inline constexpr sheet_file FIRE_GRIZZLY = {
    "fire_grizzly", "data/obj/enemies/fire_grizzly.bmp", {18, 3, 64, 64, false}, 30, 30};
inline constexpr sheet_file CLAM = {"clam", "data/obj/enemies/clam.bmp", {25, 3, 46, 46, false}, 23, 12};
inline constexpr sheet_file TURTLE = {"turtle", "data/obj/enemies/turtle.bmp", {19, 3, 62, 40, false}, 31, 6};
inline constexpr sheet_file LITTLE_DEVIL = {
    "little_devil", "data/obj/enemies/little_devil.bmp", {57, 1, 20, 25, false}, 31, 6};
inline constexpr sheet_file BIG_CRAB = {"big_crab", "data/obj/enemies/big_crab.bmp", {12, 2, 92, 49, false}, 31, 6};
inline constexpr sheet_file PORK = {"pork", "data/obj/enemies/pork.bmp", {17, 3, 67, 53, false}, 31, 18};

// The hero's sheet by name: four dresses of FRAMES_PER_DRESS poses (steel, bare, gold,
// dying), then the overlays drawn over or beside the body, and the big flash outside the grid.
namespace player_frames {
inline constexpr int FRAMES_PER_DRESS = 25;
// Body poses (actFrame within the dress row).
inline constexpr int F_STAND = 0, F_WALK_FIRST = 1, F_WALK_LAST = 6, F_CROUCH = 7, F_JUMP_MOVING = 8,
                     F_JUMP_STANDING = 9, F_THROW = 10, F_THROW_CROUCH = 12, F_THROW_UP = 14, F_THROW_DOWN = 16,
                     F_CLIMB_FIRST = 18, F_CLIMB_LAST = 21, F_CLIMB_DOWN = 23, F_KNOCKED = 24, F_GOLD_FIRST = 41,
                     F_CAST = 43, F_GOLD_END = 44;
// In the dying dress: the heap of bones, and the last frame of the fall.
inline constexpr int F_DEAD = 20, F_DEATH_LAST = 21;
// Overlay frames: the six armour pieces of the gold and of the steel armour, the gold
// sparkle, the shield piece, the cape beside the moving poses and below the standing jump,
// the gauge glow (from O_GLOW, or O_GLOW_FULL for a full gauge, frames GLOW_FIRST to
// GLOW_LAST), the held shield of every pose and the gold shield.
inline constexpr int O_ARMOUR = 75, O_SPARKLE = 87, O_SPARKLE_FLASH = 91, O_SHIELD_PIECE = 94, O_CAPE = 100,
                     O_CAPE_STANDING_JUMP = 109, O_GLOW = 100, O_GLOW_FULL = 103, O_HELD_SHIELD = 125,
                     O_SHIELD_GOLD = 132, O_SHIELD_GOLD_JUMP = 133;
inline constexpr int ARMOUR_PIECES = 6, SPARKLES = 4;
inline constexpr int GLOW_FIRST = 19, GLOW_LAST = 21;
// The big flash at the end of the gold transformation: the frame outside the grid.
inline constexpr int BIG_FLASH = PLAYER.grid.gridFrames();
}  // namespace player_frames

// Bullets draw their owner's lent frames with this anchor.
inline constexpr int BULLET_DX = 23, BULLET_DY = 12;

}  // namespace sheets
