/*
 * Turns a recorded run into text and back, and drives the single recording or replay in progress.
 * Reading passes each line from the line reader to the parser. Both throw on bad input, and the
 * public reader turns that into false and a message. Starting a recording or a replay replaces the
 * shared session. After that, each frame of play needs one input step at its top and one mark
 * after it, because the key position and the frame count advance separately. Stopping ends the
 * session but leaves its log and drift readable until the next start.
 */
#include "core/game/replay.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "core/game/flow.h"
#include "core/base/globals.h"
#include "core/base/safe_save.h"
#include "core/shell/frame_input.h"
#include "core/game/roster.h"
#include "core/game/stages.h"
#include "hero/player.h"

namespace {

const char* const MAGIC = "vexmire-replay";
// A key mask in a file: one letter per play key, '.' for a key up.
const char KEY_LETTERS[PLAY_KEYS + 1] = "LRUDJF";
// The index is the armour value kept in the log and the name is what stands in the file, so
// changing the order changes what existing files mean.
const char* const ARMOUR_NAMES[] = {"steel", "none", "gold"};
const int ARMOURS = 3;
// Far more than any game lasts; a larger count is a damaged file.
const int MAX_FRAMES = 10000000;
const int MAX_LIVES = 99;

// Room kept for a recording, so that it does not allocate during play.
const size_t RESERVED_RUNS = 1 << 17, RESERVED_MARKS = 1 << 13;

// Bit k becomes the letter in place k, so with bits 0 and 4 set the text is "L...J.". Bits from
// PLAY_KEYS upward are dropped.
std::string keyText(unsigned keys) {
  std::string text(PLAY_KEYS, '.');
  for (int k = 0; k < PLAY_KEYS; ++k)
    if ((keys >> k) & 1u) text[k] = KEY_LETTERS[k];
  return text;
}

// The inverse of keyText. A letter counts only in its own place: "L....." gives 1, while "R....."
// is refused. After a false result the mask may be partly filled.
bool parseKeys(const std::string& text, unsigned* keys) {
  if (text.size() != PLAY_KEYS) return false;
  *keys = 0;
  for (int k = 0; k < PLAY_KEYS; ++k) {
    if (text[k] == KEY_LETTERS[k])
      *keys |= 1u << k;
    else if (text[k] != '.')
      return false;
  }
  return true;
}

// Each parse step fails with the reason, which the reader turns into the file's message.
struct parse_error {
  std::string reason;
};

// The file's lines one at a time, with the number of the line last read for messages.
class line_reader {
 public:
  explicit line_reader(std::istream& in) : in(in) {}
  // False at the end of the file; a last line without its newline was cut short.
  bool next(std::istringstream* fields) {
    std::string line;
    if (!std::getline(in, line)) return false;
    ++number;
    // getline meets the end of the file only when no newline closes the line, so even a complete
    // "end" is refused without one.
    if (in.eof()) throw parse_error{"cut short in line " + std::to_string(number)};
    // Giving the stream new text does not reset its end and fail flags, so a stream already read
    // to its end would refuse the next line without this.
    fields->clear();
    fields->str(line);
    return true;
  }
  int number = 0;

 private:
  std::istream& in;
};

// Reads the lines in their one fixed order and fills the log as it goes, so a throw leaves the log
// half filled. The order matters: the format decides which lines follow, and the frame count
// bounds the runs and the hashes.
class replay_parser {
 public:
  replay_parser(std::istream& in, replay_log* log) : lines(in), log(log) {}

  void parse() {
    readMagic();
    log->stage = namedNumber("stage", 0, STAGES - 1);
    log->lives = namedNumber("lives", 1, MAX_LIVES);
    log->armour = armour();
    // Read as 64 bits so that the whole unsigned range fits and a negative seed is refused instead
    // of wrapping round.
    log->seed = static_cast<unsigned>(namedNumber("seed", 0, INT64_C(0xFFFFFFFF)));
    // A file of format 1 has no such line, and the log keeps its default assists.
    if (log->version >= 2) log->assists = assists();
    // The count is not stored. It only checks the lists below, and replay_log::frames() later
    // works it out from the runs.
    const int frames = static_cast<int>(namedNumber("frames", 0, MAX_FRAMES));
    readRuns(frames);
    readMarks(frames);
    std::istringstream f;
    if (!lines.next(&f)) cutShort();
    std::string word, extra;
    if (!(f >> word) || word != "end" || (f >> extra)) damaged("expected \"end\"");
    // Even an empty line after "end" is refused.
    if (lines.next(&f)) damaged("text after \"end\"");
  }

 private:
  [[noreturn]] void damaged(const std::string& what) {
    throw parse_error{"damaged at line " + std::to_string(lines.number) + ": " + what};
  }
  [[noreturn]] void cutShort() { throw parse_error{"cut short: it ends before \"end\""}; }

  void line(std::istringstream* f) {
    if (!lines.next(f)) cutShort();
  }

  void readMagic() {
    std::istringstream f;
    std::string word;
    int version = 0;
    std::string extra;
    if (!lines.next(&f) || !(f >> word >> version) || word != MAGIC) throw parse_error{"not a replay file"};
    if (f >> extra) damaged("expected \"" + std::string(MAGIC) + " <format>\"");
    // Tested before any further line is read, so a newer file is reported as newer and not as
    // damaged at some line this parser does not know.
    if (version > REPLAY_VERSION)
      throw parse_error{"made by a newer version of the game (format " + std::to_string(version) +
                        "; this one reads up to " + std::to_string(REPLAY_VERSION) + ")"};
    if (version < 1) damaged("no such format");
    log->version = version;
  }

  // A line "name value" with the value inside [low, high].
  int64_t namedNumber(const char* name, int64_t low, int64_t high) {
    std::istringstream f;
    line(&f);
    std::string word, extra;
    int64_t value = 0;
    // The try for an extra word catches trailing text, also when it touches the number: "lives 3x"
    // reads 3 and then finds "x". A number too big for 64 bits fails the read itself.
    if (!(f >> word >> value) || word != name || (f >> extra))
      damaged(std::string("expected \"") + name + " <number>\"");
    if (value < low || value > high) damaged(std::string(name) + " out of range");
    return value;
  }

  int armour() {
    std::istringstream f;
    line(&f);
    std::string word, name, extra;
    if (!(f >> word >> name) || word != "armour" || (f >> extra)) damaged("expected \"armour <name>\"");
    for (int a = 0; a < ARMOURS; ++a)
      if (name == ARMOUR_NAMES[a]) return a;
    damaged("no such armour \"" + name + "\"");
  }

  // "assists grace G speed S spare P": grace 0 or 1, a game speed in percent, spare armour
  // 0 (off), 1 (once a try) or 2 (mending); format 3 knows no mending spare, format 2 ends
  // after the speed.
  assist_settings assists() {
    std::istringstream f;
    line(&f);
    const bool withSpare = log->version >= 3;
    const int lastSpare = static_cast<int>(log->version >= 4 ? spare_armour::MENDS : spare_armour::ONCE);
    // spareWord starts with the expected word so that the shared test below passes for format 2,
    // where it is never read. A format 2 line that does carry a spare value is refused as having
    // extra text.
    std::string word, graceWord, speedWord, spareWord = "spare", extra;
    int grace = -1, speed = 0, spare = 0;
    if (!(f >> word >> graceWord >> grace >> speedWord >> speed) || (withSpare && !(f >> spareWord >> spare)) ||
        word != "assists" || graceWord != "grace" || speedWord != "speed" || spareWord != "spare" || (f >> extra))
      damaged(withSpare ? "expected \"assists grace <0 or 1> speed <percent> spare <0 to " + std::to_string(lastSpare) +
                              ">\""
                        : "expected \"assists grace <0 or 1> speed <percent>\"");
    if ((grace != 0 && grace != 1) || !isGameSpeed(speed) || spare < 0 || spare > lastSpare)
      damaged("no such assists");
    assist_settings settings;
    settings.grace = grace == 1;
    settings.speed = speed;
    settings.spareArmour = static_cast<spare_armour>(spare);
    return settings;
  }

  // Every run must last at least one frame and the lengths must add up to the header's count. With
  // 100 frames, runs of 60 and 40 pass, 60 and 41 fail on the second line, and 60 alone fails
  // after the loop.
  void readRuns(int frames) {
    const int count = static_cast<int>(namedNumber("runs", 0, MAX_FRAMES));
    // 64 bits wide, because one damaged length near the top of int, added to the frames so far,
    // would overflow an int before the test against the header.
    int64_t total = 0;
    for (int i = 0; i < count; ++i) {
      std::istringstream f;
      line(&f);
      int length = 0;
      std::string text, extra;
      key_run run{};
      if (!(f >> length >> text) || (f >> extra) || length < 1 || !parseKeys(text, &run.keys))
        damaged("expected \"<frames> <keys>\"");
      run.frames = length;
      total += length;
      if (total > frames) damaged("more frames of keys than the header says");
      log->runs.push_back(run);
    }
    if (total != frames) damaged("fewer frames of keys than the header says");
  }

  // Frames must rise strictly, since markFrame looks only at the next mark and one out of order
  // would hold up all those behind it. For a run of 150 frames the marks 60, 120 and 150 are
  // accepted. Frame 0 is refused because `last` starts there.
  void readMarks(int frames) {
    const int count = static_cast<int>(namedNumber("hashes", 0, MAX_FRAMES));
    int last = 0;
    for (int i = 0; i < count; ++i) {
      std::istringstream f;
      line(&f);
      hash_mark mark{};
      if (!(f >> mark.frame)) damaged("expected \"<frame> <hashes>\"");
      for (uint32_t& part : mark.hash.part) {
        std::string hex;
        // Digits only: strtoul alone would also take a sign or "0x" and read another hash.
        const auto isHexDigit = [](unsigned char c) { return std::isxdigit(c) != 0; };
        if (!(f >> hex) || hex.size() != 8 || !std::all_of(hex.begin(), hex.end(), isHexDigit))
          damaged("expected eight hexadecimal digits");
        part = static_cast<uint32_t>(strtoul(hex.c_str(), nullptr, 16));
      }
      std::string extra;
      if (f >> extra) damaged("more hashes than the state has parts");
      const bool onBeat = mark.frame % HASH_EVERY == 0 || mark.frame == frames;
      if (mark.frame <= last || mark.frame > frames || !onBeat) damaged("hash at an unexpected frame");
      last = mark.frame;
      log->marks.push_back(mark);
    }
  }

  line_reader lines;
  replay_log* log;
};

// ---- The run in progress ------------------------------------------------------------------

enum class session_mode { NONE, RECORDING, REPLAYING };

// The log together with the place reached in it. `run` is the index of the current key run and
// `intoRun` the frames already taken from it. `framesDone` is counted apart from these, by
// markFrame.
struct session_state {
  session_mode mode = session_mode::NONE;
  replay_log log;
  int framesDone = 0;
  // Replaying: where the next frame's keys are, and the next hash to compare.
  size_t run = 0;
  int intoRun = 0;
  size_t nextMark = 0;
  replay_drift drift;
  bool demo = false;
};

session_state session;

}  // namespace

// Adds up all the runs anew on each call; an empty log gives 0.
int replay_log::frames() const {
  int total = 0;
  for (const key_run& run : runs) total += run.frames;
  return total;
}

// Frames with the keys 1, 1, 0 become two runs: two frames of 1, then one frame of 0.
void replay_log::addFrame(unsigned keys) {
  if (!runs.empty() && runs.back().keys == keys)
    ++runs.back().frames;
  else
    runs.push_back({1, keys});
}

// Use the log only after true: a failed check of the path leaves it as it was, but a failed parse
// leaves it reset and partly filled.
bool readReplay(const std::string& path, replay_log* log, std::string* error) {
  struct stat st;
  // Checked before opening, because opening something like a named pipe could wait for a writer.
  // If stat itself fails, both checks are passed over and the open below reports the reason.
  if (stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
    *error = path + ": is not a regular file";
    return false;
  }
  if (stat(path.c_str(), &st) == 0 && st.st_size > MAX_REPLAY_BYTES) {
    *error = path + ": is " + std::to_string(st.st_size) + " bytes, larger than any recorded run";
    return false;
  }
  std::ifstream in(path);
  if (!in) {
    *error = path + ": cannot be read (" + strerror(errno) + ")";
    return false;
  }
  *log = replay_log();
  try {
    replay_parser(in, log).parse();
  } catch (const parse_error& e) {
    *error = path + ": " + e.reason;
    return false;
  }
  return true;
}

// Writes the newest format whatever log.version says, so a log read from an older file goes out
// with the assists line its own format may have lacked. log.armour must be a valid index into
// ARMOUR_NAMES.
bool writeReplay(const std::string& path, const replay_log& log, std::string* error) {
  std::ostringstream out;
  out << MAGIC << ' ' << REPLAY_VERSION << "\nstage " << log.stage << "\nlives " << log.lives << "\narmour "
      << ARMOUR_NAMES[log.armour] << "\nseed " << log.seed << "\nassists grace " << (log.assists.grace ? 1 : 0)
      << " speed " << log.assists.speed << " spare " << static_cast<int>(log.assists.spareArmour) << "\nframes " << log.frames()
      << "\nruns " << log.runs.size() << '\n';
  for (const key_run& run : log.runs) out << run.frames << ' ' << keyText(run.keys) << '\n';
  out << "hashes " << log.marks.size() << '\n';
  for (const hash_mark& mark : log.marks) {
    out << mark.frame;
    // Exactly enough for a space, eight digits and the closing null.
    char hex[10];
    for (uint32_t part : mark.hash.part) {
      snprintf(hex, sizeof hex, " %08" PRIx32, part);
      out << hex;
    }
    out << '\n';
  }
  out << "end\n";
  if (!saveFile(path, out.str())) {
    *error = path + ": cannot be written (" + strerror(errno) + ")";
    return false;
  }
  return true;
}

// Overwrites the global ASSISTS without keeping the former settings; a caller that wants them back
// must save them first.
void startGameOf(const replay_log& header) {
  ASSISTS = header.assists;
  initGame(header.stage, header.lives, header.seed);
  if (header.armour != player::STEEL) PL->setDress(header.armour);
}

// The header may be a full log, since its keys and hashes are dropped here. The reserved 8192
// marks, one every 60 frames, cover 491520 frames; a longer recording still works but allocates.
void startRecording(const replay_log& header) {
  session = session_state();
  session.mode = session_mode::RECORDING;
  session.log = header;
  session.log.runs.clear();
  session.log.marks.clear();
  session.log.runs.reserve(RESERVED_RUNS);
  session.log.marks.reserve(RESERVED_MARKS);
}

void startReplay(const replay_log& log, bool demo) {
  session = session_state();
  session.mode = session_mode::REPLAYING;
  session.log = log;
  session.demo = demo;
}

// Adds the closing hash when the last frame was off the beat: 150 frames have marks at 60 and 120,
// and 150 is added here. Call it before the game state changes again, because the hash is taken
// now. The result refers into the session, so copy it to keep it past the next start.
const replay_log& stopSession() {
  const bool lastMarkMissing = session.log.marks.empty() || session.log.marks.back().frame != session.framesDone;
  // With no frame played no mark is added, as the reader refuses a mark at frame 0.
  if (session.mode == session_mode::RECORDING && session.framesDone > 0 && lastMarkMissing)
    session.log.marks.push_back({session.framesDone, hashState()});
  session.mode = session_mode::NONE;
  return session.log;
}

bool showingDemo() { return replaying() && session.demo; }

bool recording() { return session.mode == session_mode::RECORDING; }
bool replaying() { return session.mode == session_mode::REPLAYING; }

// Each call uses up one frame, so call it once a frame. Runs of two frames of 1 and one frame of 2
// give 1, 1, 2, and then 0, no keys, for good.
unsigned replayedKeys() {
  const std::vector<key_run>& runs = session.log.runs;
  if (session.run >= runs.size()) return 0;
  const unsigned keys = runs[session.run].keys;
  if (++session.intoRun >= runs[session.run].frames) {
    ++session.run;
    session.intoRun = 0;
  }
  return keys;
}

void recordKeys(unsigned keys) { session.log.addFrame(keys); }

// Replaying comes before recording and the keys go one way only: replayed keys are written over
// the play keys, while recorded ones are read from them. With no session only the clock moves.
void readFrameInput() {
  advancePlayClock();
  if (replaying())
    setPlayKeys(replayedKeys());
  else if (recording())
    recordKeys(playKeysDown());
}

// Counts the frame first, so that the hash is filed under the number of frames finished.
void markFrame() {
  if (session.mode == session_mode::NONE) return;
  ++session.framesDone;
  if (session.mode == session_mode::RECORDING) {
    if (session.framesDone % HASH_EVERY == 0) session.log.marks.push_back({session.framesDone, hashState()});
    return;
  }
  const std::vector<hash_mark>& marks = session.log.marks;
  if (session.nextMark >= marks.size() || marks[session.nextMark].frame != session.framesDone) return;
  const state_hash now = hashState();
  // The mark is passed whether or not it matches, so the next call waits for the one after it.
  const hash_mark& recorded = marks[session.nextMark++];
  const int part = recorded.hash.firstDifference(now);
  // Only the first drift is kept; once the states have parted, later differences tell nothing new.
  if (part == STATE_PARTS || session.drift.frame >= 0) return;
  // The frame is that of the hash, not of the cause: a drift at 120 after a match at 60 began
  // somewhere in frames 61 to 120.
  session.drift = {session.framesDone, part, recorded.hash.part[part], now.part[part]};
}

int sessionFrames() { return session.framesDone; }

// Turns true once markFrame has counted the last frame, so the closing hash has been compared by
// then. An empty log is done at once, and a stopped replay reports false.
bool replayDone() { return session.mode == session_mode::REPLAYING && session.framesDone >= session.log.frames(); }

const replay_drift& replayDrift() { return session.drift; }

// A drift with a frame of 0 or more must carry a valid part index, as markFrame gives it, because
// the part picks the name.
std::string describeDrift(const replay_drift& drift) {
  if (drift.frame < 0) return "every hash matches";
  char text[160];
  snprintf(text, sizeof text, "frame %d: the %s part differs (recorded %08" PRIx32 ", now %08" PRIx32 ")", drift.frame,
           STATE_PART_NAMES[drift.part], drift.recorded, drift.now);
  return text;
}
