// The names of the data tree's files that are not sprite sheets (those are in
// core/base/sheets.h): the sound effects, the songs, the stage files, the instrument list and
// the screen pictures.
// The generators write these names and the game loads them; nothing here needs Allegro.
#pragma once
#include <cstdio>

#include "core/base/view_size.h"

namespace data_files {

// The sound generator's tree: the effects, the songs and the synthesiser's instruments each
// in a folder of their own under ROOT.
namespace sound_folders {
inline constexpr const char* ROOT = "data/sound";
inline constexpr const char* FX = "fx";
inline constexpr const char* MUSIC = "music";
inline constexpr const char* PATCHES = "patches";
}  // namespace sound_folders

// A path in the sound tree: soundPath(sound_folders::FX) is "data/sound/fx", and
// soundPath(sound_folders::FX, "land.wav") is "data/sound/fx/land.wav".
struct soundPath {
  char text[64];
  explicit soundPath(const char* folder, const char* file = nullptr) {
    std::snprintf(text, sizeof text, "%s/%s%s%s", sound_folders::ROOT, folder, file ? "/" : "", file ? file : "");
  }
  operator const char*() const { return text; }
};

// Sound effects: data/sound/fx/NAME.wav, written by the sound generator.
namespace fx {
inline constexpr const char* GAUGE_DOWN = "gauge_down";
inline constexpr const char* LAND = "land";
inline constexpr const char* ARMOUR_HIT = "armour01";
inline constexpr const char* DEAD = "dead";
inline constexpr const char* ARMOUR_UP = "armour02";
inline constexpr const char* SHIELD_HIT = "shild01";
inline constexpr const char* BONUS = "bonus";
inline constexpr const char* GAUGE_UP = "gauge_up";
inline constexpr const char* THROW = "throw01";  // a lance, an axe, knives or a fire bomb
inline constexpr const char* THROW_DAGGERS = "throw02";
inline constexpr const char* SWING_BLADE = "throw04";
inline constexpr const char* HARD = "hard";
inline constexpr const char* FLAME = "flame";
inline constexpr const char* MAGIC_STORM = "magic01";  // the storm and the ring of fire
inline constexpr const char* MAGIC_STARS = "magic03";
inline constexpr const char* SKELETON_RISE = "rise01";
inline constexpr const char* SKELETON_DEATH = "kill01";
inline constexpr const char* ZOMBIE_RISE = "rise02";
inline constexpr const char* ZOMBIE_DEATH = "kill02";  // the bat dies alike
inline constexpr const char* BIG_HIT = "hit01";
inline constexpr const char* HIT = "hit02";
inline constexpr const char* BIG_DEATH = "kill03";
inline constexpr const char* DEATH = "kill04";
inline constexpr const char* CHOP = "blade";  // a falling blade strikes the bottom, a container breaks
inline constexpr const char* STEP = "step";
inline constexpr const char* FIRE_UP = "fireup";
inline constexpr const char* SPRING = "boing";  // an ambusher springs
inline constexpr const char* THUNDER = "thunder";
inline constexpr const char* STAGE_MAP = "stagemap";
inline constexpr const char* STAGE_CLEAR = "stageclear";

// Every effect the game plays.
inline constexpr const char* ALL[] = {
    GAUGE_DOWN,     LAND,          ARMOUR_HIT,   DEAD,    ARMOUR_UP, SHIELD_HIT,  BONUS,       GAUGE_UP,
    THROW,          THROW_DAGGERS, SWING_BLADE,  HARD,    FLAME,     MAGIC_STORM, MAGIC_STARS, SKELETON_RISE,
    SKELETON_DEATH, ZOMBIE_RISE,   ZOMBIE_DEATH, BIG_HIT, HIT,       BIG_DEATH,   DEATH,       CHOP,
    STEP,           FIRE_UP,       SPRING,       THUNDER, STAGE_MAP, STAGE_CLEAR,
};
}  // namespace fx

// Every effect is a PCM WAV file of this sample rate; the game plays no other.
inline constexpr int EFFECT_RATE = 22050;

// The path of an effect's file, e.g. effectPath(fx::LAND) is "data/sound/fx/land.wav".
struct effectPath {
  char text[64];
  explicit effectPath(const char* name) {
    std::snprintf(text, sizeof text, "%s/%s/%s.wav", sound_folders::ROOT, sound_folders::FX, name);
  }
  operator const char*() const { return text; }
};

// Songs: data/sound/music/NAME.mid. Stage s plays STAGE_SONGS[s], looping; the intro and
// the title play the title song once.
inline constexpr const char* STAGE_SONGS[] = {"l1", "l2", "l3", "l4", "l5"};
inline constexpr const char* TITLE_SONG = "l6";

// Every song is a standard MIDI file of this format and this many ticks to the beat.
inline constexpr int SONG_FORMAT = 1;
inline constexpr int SONG_TICKS_PER_BEAT = 96;

struct songPath {
  char text[64];
  explicit songPath(const char* name) {
    std::snprintf(text, sizeof text, "%s/%s/%s.mid", sound_folders::ROOT, sound_folders::MUSIC, name);
  }
  operator const char*() const { return text; }
};

// The files of stage s, in data/maps/l<s + 1>/, written by the stage compiler.
namespace stage_files {
inline constexpr const char* BACK_TILES = "map0.bmp";
inline constexpr const char* BACK_MAP = "0.map";
inline constexpr const char* MAIN_TILES = "map1.bmp";
inline constexpr const char* MAIN_MAP = "1.map";
inline constexpr const char* TOP_TILES = "maph.bmp";
inline constexpr const char* TOP_MAP = "h.map";
inline constexpr const char* PLATFORM_MAP = "platform.map";
inline constexpr const char* PLATFORM_PROFILES = "platform.dat";
inline constexpr const char* STAIR_MAP = "stair.map";
inline constexpr const char* WALL_MAP = "wall.map";
inline constexpr const char* WALL_FACES = "wall.dat";
}  // namespace stage_files

// The folder of stage s, e.g. stageFolder(0) is "data/maps/l1"; a generator may write the
// tree somewhere else than the run folder's "data".
struct stageFolder {
  char text[256];
  explicit stageFolder(int stage, const char* data = "data") {
    std::snprintf(text, sizeof text, "%s/maps/l%d", data, stage + 1);
  }
  operator const char*() const { return text; }
};

// The platform sheet's frame table, beside the sheet (core/base/sheets.h), written by the stage
// compiler.
inline constexpr const char* MOBILE_FRAMES = "data/obj/mobile/mobile.dat";

// The instrument list of the software synthesiser (data/sound/patches/default.cfg),
// written by the sound generator: "PROGRAM NAME" lines, then the drums as "KEY NAME" lines
// in a block that "DRUM_PROGRAM DRUMS_BEGIN" opens and DRUMS_END closes. The generator
// always writes the block, so DRUMS_END is the list's last line: a list that ends on any
// other line was cut short, even where the cut fell at a line's end.
namespace patch_list {
// Its name in the patches folder.
inline constexpr const char* FILE_NAME = "default.cfg";
inline constexpr int DRUM_PROGRAM = 129;
inline constexpr const char* DRUMS_BEGIN = "begin_multipatch";
inline constexpr const char* DRUMS_END = "end_multipatch";
// The generator names a program's patch p005 (program 5) and a drum's d036 (key 36).
inline constexpr char PROGRAM_PATCH = 'p', DRUM_PATCH = 'd';
struct patchName {
  char text[8];
  patchName(char kind, int number) { std::snprintf(text, sizeof text, "%c%03d", kind, number % 1000); }
  operator const char*() const { return text; }
};
}  // namespace patch_list

// Screen pictures, drawn by the art generator at these sizes; the game draws them at these
// sizes too, so it takes no picture of another size.
struct picture_file {
  const char* path;
  int w, h;
  constexpr operator const char*() const { return path; }
};
namespace pictures {
inline constexpr picture_file LOADING = {"data/background.bmp", 640, 480};
inline constexpr picture_file INTRO = {"data/competition.bmp", 640, 480};
inline constexpr picture_file TITLE = {"data/title.bmp", VIEW_W, VIEW_H};
inline constexpr picture_file CURSOR = {"data/kestro.bmp", 18, 14};
inline constexpr picture_file STAGE_MAP = {"data/stagemap.bmp", 704, 224};
inline constexpr picture_file STAGE_MARK = {"data/stagemark.bmp", 18, 30};  // the mark of core/game/stage_map.h
inline constexpr picture_file FOG = {"data/sfx/fog.bmp", 768, 224};
inline constexpr picture_file WATER = {"data/sfx/water.bmp", 192, 40};
}  // namespace pictures

}  // namespace data_files
