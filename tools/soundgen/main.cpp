// soundgen ASSETS FREEPATS, run in the game's run folder: synthesises every sound effect
// into data/sound/fx/, writes the songs to data/sound/music/ and the instrument set of the
// MIDI synthesiser to data/sound/patches/, and writes allegro.cfg. Everything is built in a
// scratch folder first and moved into place only when all of it succeeded.
#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "effects.h"
#include "midi.h"
#include "patches.h"
#include "common/staged.h"
#include "core/base/data_files.h"
#include "wav.h"

namespace fs = std::filesystem;
using namespace soundgen;

namespace {

// The effects the game loads from data/sound/fx/ (core/base/data_files.h).
const auto& kEffectNames = data_files::fx::ALL;

// The stage songs play in the stages, looping; the title song is the intro and title theme
// and plays once.
std::vector<std::string> songNames() {
  std::vector<std::string> names(std::begin(data_files::STAGE_SONGS), std::end(data_files::STAGE_SONGS));
  names.push_back(data_files::TITLE_SONG);
  return names;
}

void writeEffects(const fs::path& assets, const fs::path& folder) {
  const std::string path = (assets / "sound" / "effects.txt").string();
  const std::vector<Effect> effects = readEffects(source_file(path));
  for (const char* name : kEffectNames) {
    auto found = std::find_if(effects.begin(), effects.end(), [&](const Effect& e) { return e.name == name; });
    if (found == effects.end()) common::fail(path, 0, std::string("the game needs the effect '") + name + "'");
  }
  for (const Effect& e : effects) {
    if (std::find(std::begin(kEffectNames), std::end(kEffectNames), e.name) == std::end(kEffectNames))
      common::fail(path, 0, "the game plays no effect '" + e.name + "'");
    writeWav((folder / (e.name + ".wav")).string(), renderEffect(e), kEffectRate);
  }
}

std::vector<SongSource> writeSongs(const fs::path& assets, const fs::path& folder) {
  std::vector<SongSource> songs;
  for (const std::string& name : songNames()) {
    const std::string path = (assets / "music" / (name + ".song")).string();
    SongSource source{path, readSong(source_file(path))};
    const bool intro = name == data_files::TITLE_SONG;
    if (source.song.loop == intro)
      common::fail(
          path, 0,
          intro ? "the intro theme plays once, it needs 'loop no'" : "a stage song repeats, it needs 'loop yes'");
    common::writeFile((folder / (name + ".mid")).string(), midiFile(source.song));
    songs.push_back(source);
  }
  return songs;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: soundgen ASSETS FREEPATS (run in the game's run folder)\n");
    return 2;
  }
  const fs::path assets = argv[1];
  try {
    common::staged_output out("data/.sound-new");
    using namespace data_files::sound_folders;
    const fs::path sound = out.place(ROOT);
    for (const char* part : {FX, MUSIC, PATCHES}) fs::create_directories(sound / part);
    writeEffects(assets, sound / FX);
    writePatchSet(writeSongs(assets, sound / MUSIC), argv[2], (sound / PATCHES).string());
    const std::string patchList(data_files::soundPath(PATCHES, data_files::patch_list::FILE_NAME));
    writeAllegroConfig(out.place("allegro.cfg").string(), patchList);
    out.commit();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "soundgen: %s\n", e.what());
    return 1;
  }
  return 0;
}
