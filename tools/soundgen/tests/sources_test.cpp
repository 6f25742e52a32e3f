// The hand-written sources: what the song and effect readers make of them, and that every
// mistake is reported with the file and line it stands on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "effects.h"
#include "song.h"

namespace soundgen {
namespace {

const char* const kSongHead =
    "tempo 120\n"
    "bar 4 2\n"
    "loop yes\n"
    "track lead program=74\n"
    "track drums drums\n";

Song song(const std::string& body) { return readSong(source_file("t.song", std::string(kSongHead) + body)); }

struct Fault {
  const char* body;     // follows kSongHead, which ends on line 5
  const char* message;  // expected start of what()
};

// Reads each fault's text and expects it refused with its message.
template <size_t N, typename Read>
void expectRefused(const Fault (&faults)[N], Read read) {
  for (const Fault& f : faults) {
    // Shows the offending text with any failure in this round, as all rows share the same checks.
    SCOPED_TRACE(f.body);
    try {
      read(f.body);
      ADD_FAILURE() << "accepted";
    } catch (const source_error& e) {
      // Searching backwards from position 0 can match only at the very start, so an expected
      // message may stop early but must include file and line. Only source_error is caught;
      // another type of exception fails the test.
      EXPECT_EQ(std::string(e.what()).rfind(f.message, 0), 0u) << e.what();
    }
  }
}

// Reading stops at the first fault, so a text such as "swing 3" never gets as far as the missing
// 'play' line. That fault belongs to the whole song, and its message carries no line number.
TEST(SongSource, MistakesAreNamedWithFileAndLine) {
  const Fault faults[] = {
      {"section a\nlead | c4 d4 e4 |\nplay a\n", "t.song:7: bar 1 of 'lead' has 3 steps, a bar has 4"},
      {"section a\nlead | c4 h4 e4 f4 |\nplay a\n", "t.song:7: 'h4' is not a note"},
      {"section a\nlead | c4 d e4 f4 |\nplay a\n", "t.song:7: 'd' needs an octave"},
      {"section a\nlead | c4:9 |\nplay a\n", "t.song:7: bar 1 of 'lead' has 9 steps"},
      {"section a\nlead | - c4 d4 e4 |\nplay a\n", "t.song:7: '-' holds the note before it"},
      {"section a\nlead | % |\nplay a\n", "t.song:7: '%' repeats the bar before it"},
      {"section a\ndrums | k q k k |\nplay a\n", "t.song:7: 'q' in 'q' is not a drum"},
      {"section a\nbass | c4:4 |\nplay a\n", "t.song:7: 'bass' is neither a setting nor a track"},
      {"section a\nlead | c4:4 | c4:4 |\ndrums | k:4 |\nplay a\n",
       "t.song:8: 'drums' fills 4 steps of section 'a', which has 8"},
      {"section a\nlead | c4:4 |\nplay a b\n", "t.song:8: there is no section 'b'"},
      {"section a\nlead | c4:4 |\nplay a*0\n", "t.song:8: the repeat count of 'a*0'"},
      {"section a\nlead | c4:4 |\ntempo 90\nplay a\n", "t.song:8: 'tempo' belongs before the first section"},
      {"section a\nlead | c4:4 |\n", "t.song: the song has no 'play' line"},
      {"track pad program=200\n", "t.song:6: program must be a whole number from 1 to 128"},
      {"track pad volume=90\n", "t.song:6: track 'pad' needs program="},
      {"track lead program=1\n", "t.song:6: track 'lead' is given twice"},
      {"track pad program=1 colour=red\n", "t.song:6: unknown setting 'colour'"},
      {"swing 3\n", "t.song:6: unknown setting 'swing'"},
  };
  expectRefused(faults, [](const std::string& text) { song(text); });
}

TEST(SongSource, NotesChordsHoldsRepeatsAndSectionOrder) {
  // '#' inside a word is a sharp, at the start of a word a comment.
  const Song s = song(
      "section a\n"
      "lead | c4+e4:2 - f#5 | % |   # a chord held for three steps, then the bar again\n"
      "section b\n"
      "drums | k . s! . |\n"
      "play a b*2\n");
  // Section a has two bars of 4 steps and b has one, played twice: 8 + 2 * 4.
  EXPECT_EQ(s.length, 16);
  // The chord and the single note make 3, doubled by '%' to 6; the two drums of b, played twice,
  // add 4.
  ASSERT_EQ(s.notes.size(), 10u);
  EXPECT_EQ(s.notes[0].key, 60);
  // The length 2 and one '-' make 3, for both notes of the chord.
  EXPECT_EQ(s.notes[0].length, 3);
  EXPECT_EQ(s.notes[1].key, 64);
  EXPECT_EQ(s.notes[1].length, 3);
  EXPECT_EQ(s.notes[2].key, 78);  // f#5
  EXPECT_EQ(s.notes[2].start, 3);
  EXPECT_EQ(s.notes[3].start, 4);  // the bar again
  // Index 5 is the f#5 of the repeated bar: 4 + 3.
  EXPECT_EQ(s.notes[5].start, 7);
  EXPECT_EQ(s.notes[6].start, 8);  // section b, twice
  EXPECT_EQ(s.notes[6].key, 36);
  EXPECT_EQ(s.notes[7].key, 38);
  // The drum track sets no velocity, so '!' adds its 25 to the default of 90.
  EXPECT_EQ(s.notes[7].velocity, 90 + 25);
  // The second copy of b begins at 12 and its snare comes two steps later.
  EXPECT_EQ(s.notes[9].start, 14);
}

TEST(SongSource, ASongThatPlaysOnceGetsABarToRingOut) {
  const Song s =
      readSong(source_file("t.song", "bar 4 2\nloop no\ntrack a program=1\nsection x\na | c4:4 |\nplay x\n"));
  EXPECT_FALSE(s.loop);
  // The section's 4 steps and one quiet bar of 4; a looping song would stay at 4.
  EXPECT_EQ(s.length, 8);
}

// No head precedes these texts, so the numbers count from their own first line. An effect without
// layers is reported without a line.
TEST(EffectSource, MistakesAreNamedWithFileAndLine) {
  const Fault faults[] = {
      {"sine len=0.1 freq=100\n", "fx.txt:1: a layer must follow an 'effect NAME' line"},
      {"effect a\nbuzz len=0.1\n", "fx.txt:2: unknown layer 'buzz'"},
      {"effect a\nsine freq=100\n", "fx.txt:2: a layer needs len= above 0"},
      {"effect a\nsine len=0.1\n", "fx.txt:2: a tone needs freq="},
      {"effect a\nsine len=0.1 freq=loud\n", "fx.txt:2: freq must be a number, not 'loud'"},
      {"effect a\nsine len=0.1 freq=0:100\n", "fx.txt:2: freq must be above 0"},
      {"effect a\nnoise len=0.1 lowpass=500 highpass=100\n", "fx.txt:2: a layer takes one filter"},
      {"effect a\nnoise len=0.1 attack=0.2\n", "fx.txt:2: attack and hold are longer than the layer"},
      {"effect a\nnoise len=0.1 tremolo=5\n", "fx.txt:2: tremolo takes RATE:DEPTH"},
      {"effect a\nnoise len=0.1 len=0.2\n", "fx.txt:2: 'len' is given twice"},
      {"effect a\nnoise len=0.1\neffect a\n", "fx.txt:3: effect 'a' is given twice"},
      {"effect a\n", "fx.txt: effect 'a' has no layers"},
  };
  expectRefused(faults, [](const std::string& text) { readEffects(source_file("fx.txt", text)); });
}

// Renders only the first effect of the text; at() throws if there is none.
std::vector<float> render(const std::string& text) {
  return renderEffect(readEffects(source_file("fx.txt", text)).at(0));
}

// The layer gains 0.1 and 5 lie a factor of 50 apart, yet both effects must come out equally loud.
// In decibels a level of -6 is a factor of 10^(-6/20), about 0.501, hence the expected half.
TEST(EffectRendering, EveryEffectComesOutAtTheCommonLoudnessAndLevelShiftsIt) {
  const double plain = loudness(render("effect a\nsine len=0.3 freq=440 gain=0.1\n"));
  const double loud = loudness(render("effect a\nnoise len=0.3 gain=5\n"));
  const double lowered = loudness(render("effect a level=-6\nsine len=0.3 freq=440 gain=0.1\n"));
  EXPECT_NEAR(plain, loud, 0.01) << "the gain of a layer sets only its share of the mix";
  EXPECT_NEAR(lowered / plain, 0.5, 0.02);
}

TEST(EffectRendering, LoudPeaksAreHeldBelowClipping) {
  // In decibels a level of 20 asks for ten times the amplitude. The upper bound keeps the peak
  // under full scale, and the lower one makes sure that the sound was not just turned down.
  const std::vector<float> v = render("effect a level=20\nsine len=0.3 freq=440\n");
  float peak = 0;
  for (float s : v) peak = std::max(peak, std::fabs(s));
  EXPECT_LT(peak, 0.98f);
  EXPECT_GT(peak, 0.9f);
}

// Noise is part of the recipe because a changing random seed would show there. Each call parses
// and renders afresh, and the samples are compared exactly, without a tolerance.
TEST(EffectRendering, TheSameRecipeGivesTheSameSamples) {
  const char* recipe =
      "effect a\nnoise len=0.2 freq=3000:200 bandpass=900:300 q=3\nsaw len=0.2 freq=100:50 vibrato=5:1\n";
  EXPECT_EQ(render(recipe), render(recipe));
}

}  // namespace
}  // namespace soundgen
