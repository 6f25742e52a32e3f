// The generated sound data as the game gets it: every effect and song through Allegro's
// own loaders, and the instrument set that Allegro's MIDI synthesiser reads.
#include <allegro.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/base/data_files.h"

namespace {

std::string effectPath(const char* name) { return std::string(data_files::effectPath(name)); }

// The samples of a 16-bit mono SAMPLE from -1 to 1 (Allegro keeps them unsigned).
std::vector<double> samplesOf(const SAMPLE* s) {
  const auto* data = static_cast<const uint16_t*>(s->data);
  std::vector<double> out(s->len);
  for (unsigned long i = 0; i < s->len; ++i) out[i] = (data[i] - 32768.0) / 32768.0;
  return out;
}

// RMS of the loudest 40 ms: how loud an effect strikes the ear at its peak.
double loudness(const std::vector<double>& v, int rate) {
  const size_t window = static_cast<size_t>(rate / 25);
  double sum = 0, best = 0;
  for (size_t i = 0; i < v.size(); ++i) {
    sum += v[i] * v[i];
    if (i >= window) sum -= v[i - window] * v[i - window];
    best = std::max(best, sum);
  }
  return std::sqrt(best / static_cast<double>(std::min(window, v.size())));
}

double peakOf(std::vector<double>::const_iterator from, std::vector<double>::const_iterator to) {
  double peak = 0;
  for (auto it = from; it != to; ++it) peak = std::max(peak, std::fabs(*it));
  return peak;
}

TEST(SoundEffects, EveryEffectLoadsShortAudibleAndWithoutClicks) {
  for (const char* name : data_files::fx::ALL) {
    SCOPED_TRACE(name);
    SAMPLE* s = load_sample(effectPath(name).c_str());
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->bits, 16);
    ASSERT_EQ(s->stereo, 0);
    const double seconds = static_cast<double>(s->len) / s->freq;
    EXPECT_GE(seconds, 0.05);
    EXPECT_LE(seconds, 3.0);
    const std::vector<double> v = samplesOf(s);
    const double peak = peakOf(v.begin(), v.end());
    EXPECT_GT(peak, 0.1) << "too quiet to hear at the game's volume";
    EXPECT_LT(peak, 0.99) << "clips";
    // It starts and ends at silence and swells in and out within a few milliseconds, so
    // that starting or ending it does not click.
    EXPECT_LT(std::fabs(v.front()), 0.01);
    EXPECT_LT(std::fabs(v.back()), 0.01);
    const long edge = s->freq / 2000;
    EXPECT_LT(peakOf(v.begin(), v.begin() + edge), 0.25 * peak);
    EXPECT_LT(peakOf(v.end() - edge, v.end()), 0.25 * peak);
    destroy_sample(s);
  }
}

TEST(SoundEffects, LoudnessIsMatchedSoThatNoneDrownsTheOthers) {
  std::map<std::string, double> level;
  for (const char* name : data_files::fx::ALL) {
    SAMPLE* s = load_sample(effectPath(name).c_str());
    ASSERT_NE(s, nullptr) << name;
    level[name] = 20 * std::log10(loudness(samplesOf(s), s->freq));
    destroy_sample(s);
  }
  std::vector<double> sorted;
  for (const auto& [name, db] : level) sorted.push_back(db);
  std::sort(sorted.begin(), sorted.end());
  const double median = sorted[sorted.size() / 2];
  for (const auto& [name, db] : level) {
    EXPECT_LT(db, median + 6) << name << " is much louder than the others";
    EXPECT_GT(db, median - 10) << name << " is lost among the others";
  }
}

// What a song's MIDI data says, read event by event from Allegro's loaded tracks.
struct SongFacts {
  double seconds = 0;
  int notes = 0;
  std::set<int> channels;     // channels with notes
  std::set<int> programs;     // programs chosen, counted from 1
  std::set<int> drumKeys;     // keys struck on the drum channel
  std::set<long> trackEnds;   // the last tick of each track
  int notesLeftSounding = 0;  // note starts without an end by the track's end
  int notesOnFirstTick = 0;   // Allegro sounds these before the channels' volume
  int beatsPerBar = 4;
  int divisions = 0;
};

uint32_t readLength(const unsigned char*& p) {
  uint32_t value = 0;
  do value = (value << 7) | (*p & 0x7f);
  while (*p++ & 0x80);
  return value;
}

void readTrack(const unsigned char* p, const unsigned char* end, SongFacts& facts, double& microsPerBeat) {
  long tick = 0;
  unsigned char status = 0;
  std::map<int, int> sounding;  // channel * 128 + key -> count
  while (p < end) {
    tick += readLength(p);
    if (*p & 0x80) status = *p++;
    if (status == 0xff) {
      const unsigned char type = *p++;
      const uint32_t length = readLength(p);
      if (type == 0x51) microsPerBeat = (p[0] << 16) | (p[1] << 8) | p[2];
      if (type == 0x58) facts.beatsPerBar = p[0];
      p += length;
      if (type == 0x2f) break;
      continue;
    }
    if (status == 0xf0 || status == 0xf7) {
      p += readLength(p);
      continue;
    }
    const int kind = status & 0xf0, channel = status & 0x0f;
    const int a = *p++;
    const int b = (kind == 0xc0 || kind == 0xd0) ? 0 : *p++;
    if (kind == 0xc0) facts.programs.insert(a + 1);
    if (kind == 0x90 && b > 0) {
      ++facts.notes;
      if (tick == 0) ++facts.notesOnFirstTick;
      facts.channels.insert(channel);
      if (channel == 9) facts.drumKeys.insert(a);
      ++sounding[channel * 128 + a];
    } else if ((kind == 0x80 || kind == 0x90) && sounding[channel * 128 + a] > 0) {
      --sounding[channel * 128 + a];
    }
  }
  for (const auto& [note, count] : sounding) facts.notesLeftSounding += count;
  facts.trackEnds.insert(tick);
}

SongFacts readSong(const MIDI* midi) {
  SongFacts facts;
  facts.divisions = midi->divisions;
  double microsPerBeat = 500000;
  for (const auto& track : midi->track)
    if (track.data) readTrack(track.data, track.data + track.len, facts, microsPerBeat);
  facts.seconds = *facts.trackEnds.rbegin() * microsPerBeat / midi->divisions / 1e6;
  return facts;
}

// A song read through load_midi; one that does not load fails the test.
std::optional<SongFacts> loadSong(const char* song) {
  const data_files::songPath file(song);
  MIDI* midi = load_midi(file);
  if (!midi) {
    ADD_FAILURE() << file.text << " does not load";
    return std::nullopt;
  }
  const SongFacts facts = readSong(midi);
  destroy_midi(midi);
  return facts;
}

struct SongCase {
  const char* file;  // the song's name in the music folder
  bool loops;
  double shortest, longest;  // seconds
};

// Every song the game plays: the stage songs loop, the title song plays once.
std::vector<SongCase> songCases() {
  std::vector<SongCase> cases;
  for (const char* song : data_files::STAGE_SONGS) cases.push_back({song, true, 60, 150});
  cases.push_back({data_files::TITLE_SONG, false, 25, 120});
  return cases;
}

TEST(SoundSongs, EverySongLoadsHasItsLengthAndPlaysSeveralParts) {
  for (const SongCase& c : songCases()) {
    SCOPED_TRACE(c.file);
    const std::optional<SongFacts> song = loadSong(c.file);
    if (!song) continue;
    const SongFacts& facts = *song;
    EXPECT_GE(facts.seconds, c.shortest);
    EXPECT_LE(facts.seconds, c.longest);
    EXPECT_GE(facts.notes, 200);
    EXPECT_GE(facts.channels.size(), 4u) << "melody, accompaniment, bass and drums";
    EXPECT_EQ(facts.channels.count(9), 1u) << "the songs have drums";
  }
}

// A looping player restarts when the last track ends: every track must end together, on
// a bar line, with no note still held, or the loop stumbles or leaves a note hanging.
TEST(SoundSongs, StageSongsComeBackToTheirStartCleanly) {
  for (const SongCase& c : songCases()) {
    SCOPED_TRACE(c.file);
    const std::optional<SongFacts> song = loadSong(c.file);
    if (!song) continue;
    const SongFacts& facts = *song;
    EXPECT_EQ(facts.notesLeftSounding, 0);
    EXPECT_EQ(facts.notesOnFirstTick, 0) << "a note of the first tick sounds at full volume, and clips";
    if (c.loops) {
      EXPECT_EQ(facts.trackEnds.size(), 1u) << "tracks end at different ticks";
      EXPECT_EQ(*facts.trackEnds.rbegin() % (facts.divisions * facts.beatsPerBar), 0) << "not on a bar line";
    }
  }
}

std::string readText(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string patchFile(const std::string& name) {
  return std::string(data_files::soundPath(data_files::sound_folders::PATCHES, name.c_str()));
}

// default.cfg: "PROGRAM NAME" lines, then the drums by key inside the multipatch block.
void readPatchIndex(std::map<int, std::string>& programs, std::map<int, std::string>& drums) {
  std::istringstream in(readText(patchFile(data_files::patch_list::FILE_NAME)));
  bool inDrums = false;
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::string number, name;
    if (!(words >> number >> name) || number[0] == '#') continue;
    if (name == "begin_multipatch")
      inDrums = true;
    else if (number == "end_multipatch")
      inDrums = false;
    else
      (inDrums ? drums : programs)[std::stoi(number)] = name;
  }
}

bool fileExists(const std::string& path) { return std::ifstream(path).good(); }

TEST(SoundSongs, EveryInstrumentAndDrumOfTheSongsIsInThePatchSet) {
  std::map<int, std::string> programs, drums;
  readPatchIndex(programs, drums);
  for (const SongCase& c : songCases()) {
    SCOPED_TRACE(c.file);
    const std::optional<SongFacts> song = loadSong(c.file);
    if (!song) continue;
    const SongFacts& facts = *song;
    for (int program : facts.programs) {
      ASSERT_EQ(programs.count(program), 1u) << "program " << program << " would be silent";
      EXPECT_TRUE(fileExists(patchFile(programs[program] + ".pat"))) << programs[program];
    }
    for (int key : facts.drumKeys) {
      ASSERT_EQ(drums.count(key), 1u) << "drum " << key << " would be silent";
      EXPECT_TRUE(fileExists(patchFile(drums[key] + ".pat"))) << drums[key];
    }
  }
}

// Allegro reads allegro.cfg from the working directory; the game runs in the run folder.
TEST(SoundSongs, AllegroConfigOfTheRunFolderLeadsToThePatchSet) {
  push_config_state();
  set_config_file("allegro.cfg");
  const std::string patches = get_config_string("sound", "patches", "");
  pop_config_state();
  ASSERT_FALSE(patches.empty());
  EXPECT_TRUE(fileExists(patches)) << patches;
  EXPECT_NE(readText(patches).find("begin_multipatch"), std::string::npos);
}

}  // namespace
