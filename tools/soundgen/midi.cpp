/*
 * Turns a song into the bytes of a MIDI file: a header, a conductor track with tempo and metre,
 * then one track per song track. The track builders gather events at absolute ticks, and
 * trackChunk sorts them and stores the gaps between them. Every track gets the same end tick,
 * which midiFile works out from the song's length in steps.
 */
#include "midi.h"

#include <algorithm>

namespace soundgen {

using namespace common;
namespace {

constexpr int kDrumChannel = 9;

struct Event {
  long tick;
  int order;  // at one tick: set-up first, then note ends, then note starts
  Bytes data;
};

// Seven bits go in each byte, with the top bit set on all but the last. The loop meets the low
// bits first, hence the reversal: 200 becomes 0x81 0x48, and 0 is still one byte.
void putLength(Bytes& out, uint32_t value) {
  Bytes reversed{static_cast<uint8_t>(value & 0x7f)};
  while (value >>= 7) reversed.push_back(static_cast<uint8_t>(0x80 | (value & 0x7f)));
  out.insert(out.end(), reversed.rbegin(), reversed.rend());
}

Bytes trackChunk(std::vector<Event> events, long endTick) {
  // At one tick a note's end must precede the next start of the same key, or it would silence the
  // new note.
  std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
    return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
  });
  // Added after the sort to stay last. No event may lie past endTick, as the unsigned gap would
  // wrap.
  events.push_back({endTick, 3, {0xff, 0x2f, 0x00}});
  Bytes body;
  long now = 0;
  for (const Event& e : events) {
    putLength(body, static_cast<uint32_t>(e.tick - now));
    body.insert(body.end(), e.data.begin(), e.data.end());
    now = e.tick;
  }
  Bytes chunk;
  putText(chunk, "MTrk");
  putBig(chunk, static_cast<uint32_t>(body.size()), 4);
  chunk.insert(chunk.end(), body.begin(), body.end());
  return chunk;
}

Bytes conductor(const Song& song, long endTick) {
  const uint32_t microsPerBeat = static_cast<uint32_t>(60000000 / song.tempo);
  Bytes tempo{0xff, 0x51, 0x03};
  putBig(tempo, microsPerBeat, 3);
  const int beats = song.barSteps / song.beatSteps;
  // The metre's lower number is stored as a power of two: 2 means quarter notes.
  Bytes meter{0xff, 0x58, 0x04, static_cast<uint8_t>(beats), 2, 24, 8};
  return trackChunk({{0, 0, tempo}, {0, 0, meter}}, endTick);
}

Bytes instrumentTrack(const Song& song, size_t index, long ticksPerStep) {
  const Track& track = song.tracks[index];
  const uint8_t ch = static_cast<uint8_t>(channelOf(song, index));
  std::vector<Event> events;
  // Programs count from 1 in the song but from 0 in the file.
  if (!track.drums)
    events.push_back({0, 0, {static_cast<uint8_t>(0xc0 | ch), static_cast<uint8_t>(track.program - 1)}});
  events.push_back({0, 0, {static_cast<uint8_t>(0xb0 | ch), 7, static_cast<uint8_t>(track.volume)}});
  events.push_back({0, 0, {static_cast<uint8_t>(0xb0 | ch), 10, static_cast<uint8_t>(track.pan)}});
  for (const Note& n : song.notes) {
    if (n.track != index) continue;
    // Allegro's player sounds the notes of the very first tick before the channels'
    // volume and pan, at full volume, and their sum clipped: they start one tick late.
    const long start = n.start == 0 ? 1 : n.start * ticksPerStep;
    const long end = std::min(n.start + n.length, song.length) * ticksPerStep;
    const uint8_t key = static_cast<uint8_t>(n.key);
    events.push_back({start, 2, {static_cast<uint8_t>(0x90 | ch), key, static_cast<uint8_t>(n.velocity)}});
    events.push_back({end, 1, {static_cast<uint8_t>(0x80 | ch), key, 0}});
  }
  return trackChunk(events, song.length * ticksPerStep);
}

}  // namespace

int channelOf(const Song& song, size_t track) {
  if (song.tracks[track].drums) return kDrumChannel;
  int channel = 0;
  for (size_t i = 0; i < track; ++i)
    if (!song.tracks[i].drums) ++channel;
  // Instruments step over the drum channel: the tenth gets 10, not 9.
  return channel >= kDrumChannel ? channel + 1 : channel;
}

Bytes midiFile(const Song& song) {
  // Whole-number division: beats keep their exact length only if beatSteps divides kTicksPerBeat.
  const long ticksPerStep = kTicksPerBeat / song.beatSteps;
  const long endTick = song.length * ticksPerStep;
  Bytes file;
  putText(file, "MThd");
  putBig(file, 6, 4);
  putBig(file, data_files::SONG_FORMAT, 2);
  putBig(file, static_cast<uint32_t>(song.tracks.size() + 1), 2);
  putBig(file, kTicksPerBeat, 2);
  const Bytes first = conductor(song, endTick);
  file.insert(file.end(), first.begin(), first.end());
  for (size_t i = 0; i < song.tracks.size(); ++i) {
    const Bytes chunk = instrumentTrack(song, i, ticksPerStep);
    file.insert(file.end(), chunk.begin(), chunk.end());
  }
  return file;
}

}  // namespace soundgen
