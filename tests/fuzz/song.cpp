// A MIDI song through the header check and, where it passes, the library's loader: what
// the check takes is read without allocating past the file (a flipped track length asked
// for 4 GB).
#include <allegro.h>

#include "core/base/data_files.h"
#include "core/base/resources.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::start();
  static const std::string file = fuzz::scratch("song.mid");
  fuzz::writeFile(file, data, size);
  MIDI* song = nullptr;
  try {
    song = requireMidi(file.c_str());
  } catch (const data_file_error&) {
    return 0;  // rejected by name
  }
  fuzz::require(song->divisions == data_files::SONG_TICKS_PER_BEAT, "the songs' beat");
  destroy_midi(song);
  return 0;
}
