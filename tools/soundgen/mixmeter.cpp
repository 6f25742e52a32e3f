// mixmeter: how loud the game sounds, measured in Allegro's own mixer as the game drives it.
// The game runs headless with a sound driver of ours that hands the mixer's output to the
// meter instead of a sound card, and a timer of ours that the game's clock drives: every
// millisecond the game waits, the MIDI player gets its millisecond and the mixer mixes a
// millisecond of sound. So the music keeps its tempo against play exactly as in a window,
// however fast the machine, and the same run always gives the same numbers.
//
// Measured: the title theme from its first note to its end; each stage's song once through
// alone; and play, its effects over the music while the stage's song plays, in each stage's
// recorded run (tests/replays) or, for a stage without one, a scripted walk that throws.
// The voices and the instruments come from the run folder's allegro.cfg, as in the game; the
// mixing rate is the one the game's ALSA output runs at; the volumes are the Sound page's
// defaults.
#include <allegro.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/base/data_files.h"
#include "core/program/frame.h"
#include "core/shell/frame_input.h"
#include "core/base/globals.h"
#include "core/base/helpers.h"
#include "core/game/replay.h"
#include "core/base/resources.h"
#include "core/game/roster.h"
#include "core/shell/sound_settings.h"
#include "core/game/stages.h"
#include "core/program/startup.h"
// The mixer's and the timer queue's own entry points, for the drivers below; after the
// game's headers, whose names it would otherwise take.
#include <allegro/internal/aintern.h>

namespace {

const int MIX_RATE = 44100;
// The mixer mixes in blocks of this many stereo frames (23 ms), as the game's ALSA output
// does (it writes 4096 bytes at a time): effects started in one block start together.
const int CHUNK_FRAMES = 1024;
const int METER_DIGI = AL_ID('M', 'E', 'T', 'R');
const int METER_TIMER = AL_ID('M', 'E', 'T', 'T');
// What the mix comes to, the title theme alone and play with its effects over the music.
const double TARGET_DB = -16, BAND_DB = 1;
// Clipped samples allowed, per million: a lone sample cut off where a few effects started in
// one block meet a peak of the music is not heard; clipping that is heard runs far above
// this (the title theme had 3500 per million, play 19, before the songs were balanced).
const double CLIPPED_PER_MILLION = 1;
// A scripted walk's length in frames (57 s of play).
const int WALK_FRAMES = 3000;

// ---- The meter ---------------------------------------------------------------------------

struct loudness {
  double sumSquares = 0;
  long samples = 0;
  int peak = 0;      // of the signed 16-bit samples, 0 to 32768
  long clipped = 0;  // samples at full scale: the mixer cut them off
  void add(int sample) {
    sumSquares += static_cast<double>(sample) * sample;
    ++samples;
    const int size = std::abs(sample);
    if (size > peak) peak = size;
    if (size >= 32767) ++clipped;
  }
  double rmsDb() const { return samples ? 10 * std::log10(sumSquares / samples / (32768.0 * 32768.0)) : -200; }
  double peakLevel() const { return peak / 32768.0; }
  double seconds() const { return samples / 2.0 / MIX_RATE; }
  double clippedPerMillion() const { return samples ? 1e6 * clipped / samples : 0; }
};

loudness* listening = nullptr;  // where the mixed sound goes; none: it is mixed and dropped
bool whileMusicOnly = false;    // heard only while a song plays
std::vector<short> chunk(CHUNK_FRAMES * 2);
double framesDue = 0;

void mixChunk() {
  _mix_some_samples(reinterpret_cast<uintptr_t>(chunk.data()), 0, TRUE);
  if (!listening || (whileMusicOnly && midi_pos < 0)) return;
  for (short s : chunk) listening->add(s);
}

// One millisecond of the game's life: its clock, the library's timers (the MIDI player),
// and the sound mixed meanwhile.
void millisecond() {
  count();
  _handle_timer_tick(MSEC_TO_TIMER(1));
  framesDue += MIX_RATE / 1000.0;
  while (framesDue >= CHUNK_FRAMES) {
    mixChunk();
    framesDue -= CHUNK_FRAMES;
  }
}

// ---- The drivers -------------------------------------------------------------------------

int meterDetect(int input) { return input ? FALSE : TRUE; }
int meterInit(int input, int voices);
void meterExit(int input) { _mixer_exit(); }
int meterBufferSize() { return CHUNK_FRAMES; }

DIGI_DRIVER meterDigi;

// The library's own mixer behind every voice call, as its sound card drivers have it.
DIGI_DRIVER digiDriver() {
  DIGI_DRIVER d{};
  d.id = METER_DIGI;
  d.name = d.desc = d.ascii_name = "mixmeter";
  d.max_voices = MIXER_MAX_SFX;
  d.def_voices = MIXER_DEF_SFX;
  d.detect = meterDetect;
  d.init = meterInit;
  d.exit = meterExit;
  d.buffer_size = meterBufferSize;
  d.init_voice = _mixer_init_voice;
  d.release_voice = _mixer_release_voice;
  d.start_voice = _mixer_start_voice;
  d.stop_voice = _mixer_stop_voice;
  d.loop_voice = _mixer_loop_voice;
  d.get_position = _mixer_get_position;
  d.set_position = _mixer_set_position;
  d.get_volume = _mixer_get_volume;
  d.set_volume = _mixer_set_volume;
  d.ramp_volume = _mixer_ramp_volume;
  d.stop_volume_ramp = _mixer_stop_volume_ramp;
  d.get_frequency = _mixer_get_frequency;
  d.set_frequency = _mixer_set_frequency;
  d.sweep_frequency = _mixer_sweep_frequency;
  d.stop_frequency_sweep = _mixer_stop_frequency_sweep;
  d.get_pan = _mixer_get_pan;
  d.set_pan = _mixer_set_pan;
  d.sweep_pan = _mixer_sweep_pan;
  d.stop_pan_sweep = _mixer_stop_pan_sweep;
  d.set_echo = _mixer_set_echo;
  d.set_tremolo = _mixer_set_tremolo;
  d.set_vibrato = _mixer_set_vibrato;
  return d;
}

int meterInit(int input, int voices) {
  meterDigi.voices = voices;
  return _mixer_init(CHUNK_FRAMES * 2, MIX_RATE, TRUE, TRUE, &meterDigi.voices);
}

int timerInit() { return 0; }
void timerExit() {}
TIMER_DRIVER meterTimer;

// No install_int of its own: the library keeps the queue, and millisecond() runs it.
TIMER_DRIVER timerDriver() {
  TIMER_DRIVER t{};
  t.id = METER_TIMER;
  t.name = t.desc = t.ascii_name = "mixmeter";
  t.init = timerInit;
  t.exit = timerExit;
  return t;
}

_DRIVER_INFO digiList[] = {{METER_DIGI, &meterDigi, TRUE}, {0, nullptr, 0}};
_DRIVER_INFO midiList[] = {{MIDI_DIGMID, &midi_digmid, TRUE}, {0, nullptr, 0}};
_DRIVER_INFO timerList[] = {{METER_TIMER, &meterTimer, TRUE}, {0, nullptr, 0}};

// Everything runs on this one thread, so the library's locks have nothing to keep apart.
int oneThread;
void* createLock() { return &oneThread; }
void noLock(void*) {}

_DRIVER_INFO* digiDrivers() { return digiList; }
_DRIVER_INFO* midiDrivers() { return midiList; }
_DRIVER_INFO* timerDrivers() { return timerList; }

void startMeter() {
  meterDigi = digiDriver();
  meterTimer = timerDriver();
  system_none.digi_drivers = digiDrivers;
  system_none.midi_drivers = midiDrivers;
  system_none.timer_drivers = timerDrivers;
  system_none.create_mutex = createLock;
  system_none.destroy_mutex = noLock;
  system_none.lock_mutex = noLock;
  system_none.unlock_mutex = noLock;
  if (!initHeadless() || install_timer() != 0) {
    fprintf(stderr, "mixmeter: the library did not start\n");
    exit(2);
  }
  // The run folder's allegro.cfg, which the game's library reads at its start in a window:
  // the instrument set and the voices.
  set_config_file("allegro.cfg");
  WAIT_TICK = millisecond;
}

// The sound started afresh, as at the game's start: no voice or mixing position left over
// from an earlier measure, so that each measure is the same whatever was measured before.
void startSound() {
  remove_sound();
  framesDue = 0;
  installMixer(METER_DIGI, MIDI_DIGMID);
  if (!digi_driver || digi_driver->id != METER_DIGI || !midi_driver || midi_driver->id != MIDI_DIGMID) {
    fprintf(stderr, "mixmeter: the sound did not start: %s\n", allegro_error);
    exit(2);
  }
  applyVolumes(sound_volumes{});
}

// ---- What is measured --------------------------------------------------------------------

loudness songLoudness(MIDI* song) {
  startSound();
  loudness l;
  listening = &l;
  playMusic(song, false);
  while (midi_pos >= 0) millisecond();
  listening = nullptr;
  stop_midi();
  return l;
}

// A walk to the right that throws and jumps now and then: effects at a player's pace.
replay_log scriptedWalk(int stage, int frames) {
  replay_log walk;
  walk.stage = stage;
  const unsigned right = 1u << PLAY_RIGHT, fire = 1u << PLAY_FIRE, jump = 1u << PLAY_JUMP;
  for (int f = 0; f < frames; ++f) {
    unsigned keys = right;
    if (f % 40 < 3) keys |= fire;
    if (f % 90 >= 60 && f % 90 < 72) keys |= jump;
    walk.addFrame(keys);
  }
  return walk;
}

// Play, heard while the stage's song plays: not the stage map nor "Ready Go" before it. A
// recorded run that drifts from its recording no longer plays what it recorded: that is
// said, and the run fails the measure.
loudness playLoudness(const replay_log& run, bool* drifted) {
  startSound();
  loudness l;
  CLOCK_LOCKED = true;
  startReplay(run);
  startGameOf(run);
  listening = &l;
  whileMusicOnly = true;
  while (!replayDone() && replayDrift().frame < 0 && playFrame()) {
  }
  listening = nullptr;
  whileMusicOnly = false;
  *drifted = replayDrift().frame >= 0;
  if (*drifted) fprintf(stderr, "mixmeter: stage %d: %s\n", run.stage, describeDrift(replayDrift()).c_str());
  stopSession();
  stop_midi();
  GAME_OVER = 0;
  return l;
}

// Prints a measure; with `checked`, whether it lies in the band and does not clip.
bool report(const std::string& what, const loudness& l, bool checked) {
  const bool inBand = std::fabs(l.rmsDb() - TARGET_DB) <= BAND_DB && l.clippedPerMillion() <= CLIPPED_PER_MILLION;
  printf("%-30s %6.1f dBFS RMS  peak %.3f  clipped %ld (%.2f per million)  (%.1f s)%s\n", what.c_str(), l.rmsDb(),
         l.peakLevel(), l.clipped, l.clippedPerMillion(), l.seconds(),
         !checked ? "  (not checked)"
         : inBand ? ""
                  : "  <- out of band");
  return !checked || inBand;
}

// A stage's play: its recorded run, checked against the band, or where the stage has none,
// a scripted walk, only shown: the walker's deaths restart the song, whose quiet start
// then counts for more than in play.
bool measurePlay(const std::string& folder, int stage) {
  const std::string file = folder + "/stage" + std::to_string(stage + 1) + ".vexrec";
  const std::string name = "stage " + std::to_string(stage) + " play, ";
  bool drifted = false;
  if (access(file.c_str(), F_OK) != 0) {
    report(name + "scripted walk", playLoudness(scriptedWalk(stage, WALK_FRAMES), &drifted), false);
    return true;
  }
  replay_log run;
  std::string error;
  if (!readReplay(file, &run, &error)) {
    fprintf(stderr, "mixmeter: %s\n", error.c_str());
    return false;
  }
  const bool inBand = report(name + "recorded run", playLoudness(run, &drifted), true);
  return inBand && !drifted;
}

bool measureGame(const std::string& folder) {
  initObjects();
  MIDI* theme = requireMidi(data_files::songPath(data_files::TITLE_SONG));
  bool allInBand = report("title theme", songLoudness(theme), true);
  destroy_midi(theme);
  for (int s = 0; s < STAGES; ++s)
    allInBand &= report("stage " + std::to_string(s) + " song alone", songLoudness(music[s]), true);
  for (int s = 0; s < STAGES; ++s) allInBand &= measurePlay(folder, s);
  printf("%s: %.0f +- %.0f dBFS RMS, at most %.0f clipped sample per million\n", allInBand ? "in band" : "OUT OF BAND",
         TARGET_DB, BAND_DB, CLIPPED_PER_MILLION);
  return allInBand;
}

// One song file, for balancing its tracks: its loudness, peak and clipped samples.
int measureSong(const char* file) {
  MIDI* song = load_midi(file);
  if (!song) {
    fprintf(stderr, "mixmeter: %s: not a MIDI file\n", file);
    return 2;
  }
  report(file, songLoudness(song), false);
  destroy_midi(song);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const bool oneSong = argc == 3 && std::string(argv[1]) == "--song";
  if (argc != 2 && !oneSong) {
    fprintf(stderr,
            "usage: mixmeter REPLAY_FOLDER     the title theme, the songs and play against the mix's level\n"
            "       mixmeter --song FILE.mid   one song\n"
            "In the run folder, beside data/ and allegro.cfg.\n");
    return 2;
  }
  startMeter();
  if (oneSong) return measureSong(argv[2]);
  try {
    return measureGame(argv[1]) ? 0 : 1;
  } catch (const data_file_error& fault) {
    fprintf(stderr, "mixmeter: %s\n", fault.what());
    return 2;
  }
}
