// The instrument set for Allegro's software MIDI synthesiser (DIGMID): the GUS patches
// of the instruments and drums that the songs use, as links to the files of the freepats
// collection, with the default.cfg index that names them.
#pragma once
#include <string>
#include <vector>

#include "song.h"

namespace soundgen {

struct SongSource {
  std::string path;
  Song song;
};

// Writes default.cfg and the .pat links into `folder`. An instrument or drum that the
// collection lacks is a fault of the song, named with the file and line of its track.
void writePatchSet(const std::vector<SongSource>& songs, const std::string& freepats, const std::string& folder);
// The allegro.cfg that points the game, started from the run folder, at the patch set and
// gives the sound effects enough voices.
void writeAllegroConfig(const std::string& path, const std::string& patchIndex);

}  // namespace soundgen
