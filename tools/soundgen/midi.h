// Standard MIDI files (format 1) from songs, as Allegro's load_midi and any other player
// read them.
#pragma once
#include "common/bytes.h"
#include "core/base/data_files.h"
#include "song.h"

namespace soundgen {

using common::Bytes;

constexpr int kTicksPerBeat = data_files::SONG_TICKS_PER_BEAT;

// One conductor track with the tempo, then one track per song track. Every note ends by
// the song's last tick and every track ends exactly there, so a looping player comes back
// to the first beat in time.
Bytes midiFile(const Song& song);
// The MIDI channel of each track: instruments from 0 upwards past 9, the drums on 9.
int channelOf(const Song& song, size_t track);

}  // namespace soundgen
