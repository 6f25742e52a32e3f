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

// Bullets draw their owner's lent frames with this anchor.
inline constexpr int BULLET_DX = 23, BULLET_DY = 12;

}  // namespace sheets
