// Songs as note data: tracks (an instrument each, or the drum kit), sections written as
// bars of steps, and the order the sections play in.
#pragma once
#include <string>
#include <vector>

#include "common/source.h"

namespace soundgen {

using common::source_error;
using common::source_file;
using common::source_line;

struct Track {
  std::string name;
  int program = 1;  // General MIDI program, counted from 1 as in the GM list
  bool drums = false;
  int volume = 100, pan = 64, velocity = 90, transpose = 0;
  int line = 0;  // where the track is declared, for complaints about its instrument
};

struct Note {
  size_t track;
  long start, length;  // in steps
  int key, velocity;
};

struct Song {
  int tempo = 120;    // beats per minute
  int barSteps = 16;  // steps in a bar
  int beatSteps = 4;  // steps in a beat
  bool loop = true;   // the song repeats and its end must lead back into its start
  std::vector<Track> tracks;
  std::vector<Note> notes;  // in playing order of the sections, sorted by start
  long length = 0;          // in steps, always whole bars
};

Song readSong(const source_file& source);
// The MIDI key of a drum name of the kit ('k' kick, 's' snare, ...), or -1.
int drumKey(const std::string& name);

}  // namespace soundgen
