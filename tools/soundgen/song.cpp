/*
 * Turns the lines of a song source into one list of notes timed in steps. readSong walks the lines
 * once: settings and tracks come first, then sections, whose track lines each pass through a
 * BarReader that appends notes to the open section, and play lines, which copy finished sections
 * end to end into the song. Notes refer to their track by index, which holds because no track can
 * be added once a section exists. The code relies on source.fail not returning, so a fault ends
 * the reading and no half-read song comes back.
 */
#include "song.h"

#include <algorithm>
#include <map>

namespace soundgen {
namespace {

struct DrumName {
  const char* name;
  int key;
};

// One letter per drum of the General MIDI kit, so that drum bars read like a grid.
constexpr DrumName kKit[] = {
    {"k", 36}, {"K", 35}, {"s", 38}, {"S", 40}, {"x", 37}, {"a", 39}, {"h", 42}, {"p", 44},
    {"o", 46}, {"c", 49}, {"C", 57}, {"r", 51}, {"b", 53}, {"g", 54}, {"z", 55}, {"l", 41},
    {"L", 43}, {"m", 45}, {"M", 47}, {"t", 48}, {"T", 50}, {"w", 76}, {"i", 81}, {"n", 52},
};

struct Section {
  std::string name;
  int line;
  std::vector<Note> notes;             // starts relative to the section
  // This is also where a further line of the same track in the section carries on.
  std::map<size_t, long> trackLength;  // steps written per track
  std::map<size_t, int> trackLastLine;
  // Stays 0 until closeSection sets it to the length of the longest track.
  long length = 0;
};

// Parses one track line of a section: bars separated by '|', tokens of one or more steps.
class BarReader {
 public:
  // The lookup creates an entry of 0 for a track new to the section; a second line of the track
  // starts where the first one ended.
  BarReader(const source_file& source, const Song& song, size_t track, Section& section, int line)
      : source(source), song(song), track(track), section(section), line(line), cursor(section.trackLength[track]) {}

  // Word 0 is the track name. Empty bars are skipped, so the opening and closing '|' add nothing,
  // and a last bar without its closing '|' still counts.
  void read(const std::vector<std::string>& words) {
    std::vector<std::string> bar;
    for (size_t i = 1; i < words.size(); ++i) {
      if (words[i] == "|") {
        if (!bar.empty()) finishBar(bar);
        bar.clear();
      } else {
        bar.push_back(words[i]);
      }
    }
    if (!bar.empty()) finishBar(bar);
    section.trackLength[track] = cursor;
    section.trackLastLine[track] = line;
  }

 private:
  void finishBar(const std::vector<std::string>& bar) {
    ++barNumber;
    // The '%' must stand alone in its bar; next to other tokens it goes to readToken, which
    // refuses it as a note or drum.
    if (bar.size() == 1 && bar[0] == "%") return repeatBar();
    const long start = cursor;
    const size_t firstNote = section.notes.size();
    for (const std::string& token : bar) readToken(token);
    // With bars of 4 steps, "c4+e4:2 - f#5" passes as 2 + 1 + 1.
    if (cursor - start != song.barSteps)
      source.fail(line, "bar " + std::to_string(barNumber) + " of '" + song.tracks[track].name + "' has " +
                            std::to_string(cursor - start) + " steps, a bar has " + std::to_string(song.barSteps));
    lastBar.assign(section.notes.begin() + static_cast<long>(firstNote), section.notes.end());
    // Bar-relative starts let repeatBar place the copy anywhere: a note 3 steps into its bar,
    // repeated at step 4, starts at 7.
    for (Note& n : lastBar) n.start -= start;
  }

  void repeatBar() {
    if (cursor == 0) source.fail(line, "'%' repeats the bar before it, but there is none");
    for (Note n : lastBar) {
      n.start += cursor;
      section.notes.push_back(n);
    }
    cursor += song.barSteps;
    // Otherwise a '-' after the repeat would lengthen notes of an earlier bar instead of the
    // copies.
    held.clear();
  }

  // Suffixes come off from the right, so the accent stands last and the length before it, as in
  // "c4+e4:2!". All notes of a chord share both.
  void readToken(const std::string& token) {
    if (token == "-") {
      // After a rest nothing is held but resting is set, so '-' just prolongs the silence. held
      // outlives the bar line, so a '-' that opens a bar lengthens notes of the bar before.
      if (held.empty() && !resting) source.fail(line, "'-' holds the note before it, but there is none");
      for (size_t i : held) section.notes[i].length += 1;
      cursor += 1;
      return;
    }
    std::string body = token;
    int velocity = song.tracks[track].velocity;
    if (body.back() == '!' || body.back() == '?') {
      // A velocity of 90 becomes 115 or 60. The lower limit is 1 because MIDI takes a note-on with
      // velocity 0 as a note-off.
      velocity = body.back() == '!' ? std::min(127, velocity + 25) : std::max(1, velocity - 30);
      body.pop_back();
    }
    long steps = 1;
    const size_t colon = body.find(':');
    if (colon != std::string::npos) {
      steps = source.integer(line, body.substr(colon + 1), "the length of '" + token + "'", 1, 1024);
      body = body.substr(0, colon);
    }
    held.clear();
    resting = body == ".";
    if (!resting) {
      size_t from = 0;
      // The bound includes body.size() so that the empty part after a trailing '+', as in "c4+",
      // still reaches keyOf and is refused.
      while (from <= body.size()) {
        const size_t plus = std::min(body.find('+', from), body.size());
        const int key = keyOf(body.substr(from, plus - from), token);
        // An index stays valid when push_back moves the notes; a pointer would not.
        held.push_back(section.notes.size());
        section.notes.push_back({track, cursor, steps, key, velocity});
        from = plus + 1;
      }
    }
    cursor += steps;
  }

  // For a drum track this is a plain lookup in the kit. Otherwise it adds up letter, accidental,
  // octave and transpose: f#5 is 5 + 1 + 12 * 6 = 78 and c4 is 60.
  int keyOf(const std::string& name, const std::string& token) const {
    const Track& t = song.tracks[track];
    if (t.drums) {
      const int key = drumKey(name);
      if (key < 0) source.fail(line, "'" + name + "' in '" + token + "' is not a drum of the kit");
      return key;
    }
    static const std::map<char, int> semitone = {{'c', 0}, {'d', 2}, {'e', 4}, {'f', 5}, {'g', 7}, {'a', 9}, {'b', 11}};
    size_t i = 0;
    if (name.empty() || !semitone.count(name[0])) source.fail(line, "'" + token + "' is not a note, a rest or a hold");
    int key = semitone.at(name[i++]);
    // A 'b' is a note in first place and a flat in second, so "bb3" is B flat.
    if (i < name.size() && (name[i] == '#' || name[i] == 'b')) key += name[i++] == '#' ? 1 : -1;
    // Exactly one character must be left. Testing that first also keeps name[i] from being read
    // past the octave.
    if (i + 1 != name.size() || name[i] < '0' || name[i] > '8')
      source.fail(line, "'" + token + "' needs an octave from 0 to 8 after the note name");
    key += 12 * (name[i] - '0' + 1) + t.transpose;
    // Untransposed keys run from 11 (cb0) to 120 (b#8), so only transpose can push one out of
    // range.
    if (key < 0 || key > 127) source.fail(line, "'" + token + "' lies outside the MIDI keys");
    return key;
  }

  const source_file& source;
  const Song& song;
  size_t track;
  Section& section;
  int line;
  long cursor;
  int barNumber = 0;
  std::vector<size_t> held;  // the notes that '-' lengthens
  bool resting = false;
  std::vector<Note> lastBar;  // relative to its bar, for '%'
};

void readTrack(const source_file& source, const source_line& line, Song& song) {
  if (line.words.size() < 2) source.fail(line.number, "a track needs a name");
  Track track;
  track.name = line.words[1];
  track.line = line.number;
  // readSong matches these words before it looks for tracks, so a track with such a name could
  // never be given notes.
  for (const char* keyword : {"tempo", "bar", "loop", "track", "section", "play"})
    if (track.name == keyword) source.fail(line.number, "'" + track.name + "' cannot name a track");
  for (const Track& t : song.tracks)
    if (t.name == track.name) source.fail(line.number, "track '" + track.name + "' is given twice");
  size_t first = 2;
  if (line.words.size() > 2 && line.words[2] == "drums") {
    track.drums = true;
    first = 3;
  }
  const auto options = source.options(line, first, {"program", "volume", "pan", "velocity", "transpose"});
  const int n = line.number;
  if (options.count("program")) {
    if (track.drums) source.fail(n, "the drum track takes no program");
    track.program = source.integer(n, options.at("program"), "program", 1, 128);
  } else if (!track.drums) {
    source.fail(n, "track '" + track.name + "' needs program= (or 'drums')");
  }
  if (options.count("volume")) track.volume = source.integer(n, options.at("volume"), "volume", 0, 127);
  if (options.count("pan")) track.pan = source.integer(n, options.at("pan"), "pan", 0, 127);
  if (options.count("velocity")) track.velocity = source.integer(n, options.at("velocity"), "velocity", 1, 127);
  if (options.count("transpose")) track.transpose = source.integer(n, options.at("transpose"), "transpose", -48, 48);
  const long melodic = std::count_if(song.tracks.begin(), song.tracks.end(), [](const Track& t) { return !t.drums; });
  // MIDI has 16 channels and General MIDI keeps one of them for percussion, which leaves 15.
  if (!track.drums && melodic == 15) source.fail(n, "a song has room for 15 instrument tracks");
  // The two counts are equal only as long as no drum track has been added.
  if (track.drums && melodic != static_cast<long>(song.tracks.size())) source.fail(n, "a song has one drum track");
  song.tracks.push_back(track);
}

size_t trackNamed(const source_file& source, const source_line& line, const Song& song) {
  for (size_t i = 0; i < song.tracks.size(); ++i)
    if (song.tracks[i].name == line.words[0]) return i;
  source.fail(line.number, "'" + line.words[0] + "' is neither a setting nor a track of this song");
}

// The longest track sets the length, so a first pass must finish before the second can compare.
// With tracks of 8 and 4 steps the one with 4 is at fault, at its last line. A track without a
// line in the section is simply silent and is not checked.
void closeSection(const source_file& source, const Song& song, Section& section) {
  for (const auto& [track, length] : section.trackLength) section.length = std::max(section.length, length);
  for (const auto& [track, length] : section.trackLength)
    if (length != section.length)
      source.fail(section.trackLastLine.at(track), "'" + song.tracks[track].name + "' fills " + std::to_string(length) +
                                                       " steps of section '" + section.name + "', which has " +
                                                       std::to_string(section.length));
  if (section.length == 0) source.fail(section.line, "section '" + section.name + "' has no bars");
}

// song.length is where the next copy begins. With a of 8 steps and b of 4, "play a b*2" puts
// copies at 0, 8 and 12 and ends at 16. A further play line carries on from there.
void playSections(const source_file& source, const source_line& line, const std::vector<Section>& sections,
                  Song& song) {
  for (size_t i = 1; i < line.words.size(); ++i) {
    std::string name = line.words[i];
    int times = 1;
    const size_t star = name.find('*');
    if (star != std::string::npos) {
      times = source.integer(line.number, name.substr(star + 1), "the repeat count of '" + name + "'", 1, 64);
      name = name.substr(0, star);
    }
    auto found = std::find_if(sections.begin(), sections.end(), [&](const Section& s) { return s.name == name; });
    if (found == sections.end()) source.fail(line.number, "there is no section '" + name + "' before this line");
    for (int t = 0; t < times; ++t) {
      for (Note n : found->notes) {
        n.start += song.length;
        song.notes.push_back(n);
      }
      song.length += found->length;
    }
  }
}

}  // namespace

int drumKey(const std::string& name) {
  for (const DrumName& d : kKit)
    if (name == d.name) return d.key;
  return -1;
}

Song readSong(const source_file& source) {
  Song song;
  std::vector<Section> sections;
  bool inSection = false, played = false;
  // Clearing inSection makes a second call harmless and means that track lines after a play line
  // are refused until another section opens.
  auto close = [&] {
    if (inSection) closeSection(source, song, sections.back());
    inSection = false;
  };
  for (const source_line& line : source.lines()) {
    const std::string& word = line.words[0];
    const int n = line.number;
    auto value = [&]() -> const std::string& {
      if (line.words.size() < 2) source.fail(n, "'" + word + "' needs a value");
      return line.words[1];
    };
    const bool setting = word == "tempo" || word == "bar" || word == "loop" || word == "track";
    if (setting && !sections.empty()) source.fail(n, "'" + word + "' belongs before the first section");
    if (word == "tempo") {
      song.tempo = source.integer(n, value(), "tempo", 20, 300);
    } else if (word == "bar") {
      if (line.words.size() != 3) source.fail(n, "'bar' takes the steps of a bar and of a beat");
      song.barSteps = source.integer(n, line.words[1], "steps of a bar", 1, 64);
      song.beatSteps = source.integer(n, line.words[2], "steps of a beat", 1, 8);
      // Within 1 to 8 only 5 and 7 fail to divide 96.
      if (96 % song.beatSteps != 0) source.fail(n, "a beat has 1, 2, 3, 4, 6 or 8 steps");
      if (song.barSteps % song.beatSteps != 0) source.fail(n, "a bar must hold whole beats");
    } else if (word == "loop") {
      if (value() != "yes" && value() != "no") source.fail(n, "loop is 'yes' or 'no'");
      song.loop = value() == "yes";
    } else if (word == "track") {
      readTrack(source, line, song);
    } else if (word == "section") {
      close();
      const std::string& name = value();
      for (const Section& s : sections)
        if (s.name == name) source.fail(n, "section '" + name + "' is given twice");
      sections.push_back({name, n, {}, {}, {}, 0});
      inSection = true;
    } else if (word == "play") {
      // The section's length is known only once it is closed, and playSections needs it to place
      // what follows.
      close();
      playSections(source, line, sections, song);
      played = true;
    } else if (inSection) {
      const size_t track = trackNamed(source, line, song);
      // The reader lasts for this line only, so its reference into sections is gone before another
      // push_back can move them.
      BarReader(source, song, track, sections.back(), n).read(line.words);
    } else {
      source.fail(n, "unknown setting '" + word + "'");
    }
  }
  // Checks a last section that no play line follows.
  close();
  if (song.tracks.empty()) source.fail(0, "the song has no tracks");
  if (!played) source.fail(0, "the song has no 'play' line");
  if (!song.loop) song.length += song.barSteps;  // a bar of quiet for the last notes to ring out
  // Sections hold their notes line by line, so starts jump back from track to track. The stable
  // sort keeps notes with equal starts, such as those of a chord, in the order written.
  std::stable_sort(song.notes.begin(), song.notes.end(),
                   [](const Note& a, const Note& b) { return a.start < b.start; });
  return song;
}

}  // namespace soundgen
