/*
 * Turns the instruments and drum keys that the songs use into links in one folder, with an index
 * that names them. writePatchSet first checks the songs against the collection and gathers what
 * they use, and only then creates the index and the links, so the complaints come before the first
 * write. writeAllegroConfig is separate and only puts the index path it is given into the
 * configuration.
 */
#include "patches.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>

#include "common/source.h"
#include "core/base/data_files.h"

namespace fs = std::filesystem;

namespace soundgen {
namespace {

// The collection's files start with the number: "Tone_000/048_String_Ensemble_1_Marcato.pat"
// is program 49, "Drum_000/036_Kick_2.pat" drum key 36.
fs::path findPatch(const std::string& freepats, const char* bank, int number) {
  char prefix[8];
  std::snprintf(prefix, sizeof prefix, "%03d_", number);
  // With an error code, a bank folder that cannot be opened gives an empty loop instead of an
  // exception, so it ends as "not found", an empty path.
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(fs::path(freepats) / bank, error)) {
    const std::string name = entry.path().filename().string();
    // The prefix must stand at position 0, and its underscore ends the number: 48 gives "048_",
    // which "0480_x.pat" does not match.
    if (name.rfind(prefix, 0) == 0 && entry.path().extension() == ".pat") return entry.path();
  }
  return {};
}

// A link to the collection's file, not a copy: installed, the game plays the instruments
// where the freepats package keeps them (and a package build links them there too).
void linkPatch(const fs::path& from, const std::string& folder, const std::string& name) {
  const fs::path link = fs::path(folder) / (name + ".pat");
  // create_symlink fails on a name that exists, so the link of an earlier run goes first. This
  // removes the link itself, not the file it points to.
  fs::remove(link);
  // A relative target would be resolved from the link's folder, not from the working directory.
  fs::create_symlink(fs::absolute(from), link);
}

}  // namespace

void writePatchSet(const std::vector<SongSource>& songs, const std::string& freepats, const std::string& folder) {
  // Sets link each instrument once however many songs share it, and keep the index in ascending
  // order.
  std::set<int> programs, drums;
  for (const SongSource& s : songs) {
    for (size_t i = 0; i < s.song.tracks.size(); ++i) {
      const Track& track = s.song.tracks[i];
      if (track.drums) continue;
      // Programs count from 1 and file numbers from 0: program 49 looks for "048_". Drum keys
      // below are used unshifted.
      if (findPatch(freepats, "Tone_000", track.program - 1).empty())
        common::fail(s.path, track.line,
                     "program " + std::to_string(track.program) + " of track '" + track.name +
                         "' has no instrument in " + freepats);
      programs.insert(track.program);
    }
    for (const Note& n : s.song.notes) {
      if (!s.song.tracks[n.track].drums) continue;
      if (findPatch(freepats, "Drum_000", n.key).empty())
        common::fail(s.path, s.song.tracks[n.track].line,
                     "drum key " + std::to_string(n.key) + " has no instrument in " + freepats);
      drums.insert(n.key);
    }
  }
  std::ofstream index(fs::path(folder) / data_files::patch_list::FILE_NAME);
  index << "# The instruments of the game's songs, by General MIDI program (counted from 1),\n"
           "# and the drums by key inside the drum block.\n";
  for (int program : programs) {
    const std::string name(data_files::patch_list::patchName(data_files::patch_list::PROGRAM_PATCH, program));
    linkPatch(findPatch(freepats, "Tone_000", program - 1), folder, name);
    index << program << " " << name << "\n";
  }
  index << data_files::patch_list::DRUM_PROGRAM << " " << data_files::patch_list::DRUMS_BEGIN << "\n";
  for (int key : drums) {
    const std::string name(data_files::patch_list::patchName(data_files::patch_list::DRUM_PATCH, key));
    linkPatch(findPatch(freepats, "Drum_000", key), folder, name);
    index << key << " " << name << "\n";
  }
  index << data_files::patch_list::DRUMS_END << "\n";
  // A failed stream stays failed, so this one test after the flush covers the opening and every
  // write above.
  if (!index.flush()) throw std::runtime_error(folder + "/" + data_files::patch_list::FILE_NAME + ": cannot be written");
}

void writeAllegroConfig(const std::string& path, const std::string& patchIndex) {
  std::ofstream out(path);
  out << "# Written by the build. Allegro's software MIDI synthesiser finds the instruments of\n"
         "# the songs here; the game must be started from this folder. The sound effects get 16\n"
         "# voices of their own besides the music's, so that overlapping effects are not cut.\n"
         "[sound]\n"
         "patches = "
      << patchIndex << "\n"
      << "digi_voices = 16\n";
  if (!out.flush()) throw std::runtime_error(path + ": cannot be written");
}

}  // namespace soundgen
