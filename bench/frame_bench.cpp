// Frames of play headless on each stage: all layers and effects on, pacing off, the hero
// walking right, jumping and throwing. Each frame is timed beside a floor, six full-screen
// layers drawn and copied to the screen, so that a busy machine slows both alike: reports the median and p99
// of play frames and their ratios to the floor's median, the time of each phase of the
// frame, and the heap allocations made during the measured frames; then, with pacing on,
// the processor time that a second of play costs; then the replay speed of the recorded
// runs.
#include <allegro.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <thread>

#include "allocations.h"
#include "core/game/flow.h"
#include "core/program/frame.h"
#include "core/base/globals.h"
#include "core/base/helpers.h"
#include "core/game/replay.h"
#include "core/game/roster.h"
#include "core/game/enemy_pass.h"
#include "hero/player.h"
#include "core/program/startup.h"
#include "core/program/launch.h"
#include "core/shell/assists.h"

namespace {

using clock_type = std::chrono::steady_clock;

// Time spent in each step of the frame loop's own list (core/program/frame.h), by its place there.
const int MAX_STEPS = 16;

const int MAX_FRAMES = 1 << 16;
double frameTimes[MAX_FRAMES];
double floorTimes[MAX_FRAMES];
std::size_t totalAllocations = 0;
bool replayFailures = false;

void startHeadless() {
  if (!initHeadless()) exit(1);
  SCANLINES = 2;
  initObjects();
}

// The scripted player: walks right, jumps now and then, throws often.
void scriptKeys(int frame) {
  key[KEY_RIGHT] = 1;
  key[KEY_ALT] = frame % 45 == 0;
  key[KEY_LCONTROL] = frame % 12 == 0;
}

double microsSince(clock_type::time_point start) {
  return std::chrono::duration<double, std::micro>(clock_type::now() - start).count();
}

// The floor a frame is measured against: the frame's six layers as six full-screen 32-bit
// pictures drawn onto VSCR by the library's sprite blitter (every layer may have holes),
// then VSCR copied to the screen: what drawing the frame's layers whole would cost.
struct layer_floor {
  static const int LAYERS = 6;
  BITMAP* layers[LAYERS];
  layer_floor() {
    for (int i = 0; i < LAYERS; ++i) {
      layers[i] = create_bitmap_ex(32, VSCR->w, VSCR->h);
      clear_to_color(layers[i], makecol32(40 * i, 255 - 40 * i, 128));
    }
  }
  ~layer_floor() {
    for (BITMAP* layer : layers) destroy_bitmap(layer);
  }
  layer_floor(const layer_floor&) = delete;
  layer_floor& operator=(const layer_floor&) = delete;
  double timeOnce() const {
    const auto start = clock_type::now();
    for (BITMAP* layer : layers) draw_sprite(VSCR, layer, 0, 0);
    blit(VSCR, screen, 0, 0, 0, 0, VSCR->w, VSCR->h);
    return microsSince(start);
  }
};

// The value below which a share `q` (0 to 1) of the first n times lie; reorders them.
double quantile(double* times, int n, double q) {
  const int at = std::min(n - 1, static_cast<int>(q * n));
  std::nth_element(times, times + at, times + n);
  return times[at];
}

// One frame as playFrame runs it, each step of its list timed.
void timedFrame(double* stepTimes) {
  checkGame();
  if (GAME_OVER) return;
  int n = 0;
  for (const play_step& step : playSteps()) {
    const auto t = clock_type::now();
    step.run();
    stepTimes[n++] += microsSince(t);
  }
}

void playFrames(benchmark::State& state, const assist_settings& assists) {
  const int stage = static_cast<int>(state.range(0));
  const layer_floor floor;
  ASSISTS = assists;
  initGame(stage, 7);
  READY_GO = 0;
  MFPS = 100000;  // pacing off: the frame budget rounds to nothing
  double stepTimes[MAX_STEPS] = {};
  int frames = 0, played = 0;
  std::size_t made = 0;
  allocations::startCounting();
  for (auto _ : state) {
    scriptKeys(frames);
    // A restart shows the stage map screen, which loads its own picture and sound, and a
    // lost game shows its picture: neither is play, so neither is counted.
    const bool restarting = PL->getReadyGo();
    if (restarting) made += allocations::stopCounting();
    const double floorTime = floor.timeOnce();
    const auto start = clock_type::now();
    timedFrame(stepTimes);
    const double frameTime = microsSince(start);
    if (restarting) allocations::startCounting();
    if (!restarting && !GAME_OVER && played < MAX_FRAMES) {
      frameTimes[played] = frameTime;
      floorTimes[played++] = floorTime;
    }
    ++frames;
    if (GAME_OVER) {
      GAME_OVER = 0;
      LIVES = 7;
    }
  }
  made += allocations::stopCounting();
  totalAllocations += made;
  MFPS = 60;
  ASSISTS = {};
  if (played == 0) {
    state.SkipWithError("no frame of play was measured");
    return;
  }
  const double floorMedian = quantile(floorTimes, played, 0.5);
  const double median = quantile(frameTimes, played, 0.5), p99 = quantile(frameTimes, played, 0.99);
  state.counters["floor_us"] = floorMedian;
  state.counters["median_frame_us"] = median;
  state.counters["p99_frame_us"] = p99;
  state.counters["median_x_floor"] = median / floorMedian;
  state.counters["p99_x_floor"] = p99 / floorMedian;
  int n = 0;
  for (const play_step& step : playSteps()) state.counters[std::string(step.name) + "_us"] = stepTimes[n++] / frames;
  state.counters["allocations"] = static_cast<double>(made);
}

void BM_Frames(benchmark::State& state) { playFrames(state, {}); }
BENCHMARK(BM_Frames)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

// Every assist on: their marks and counters are drawn and counted in every frame too.
void BM_AssistedFrames(benchmark::State& state) {
  playFrames(state, {.grace = true, .speed = 70, .spareArmour = spare_armour::MENDS});
}
BENCHMARK(BM_AssistedFrames)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

// The clock of a paced run: each spin of wait() sleeps a real millisecond, and the counter
// follows the real time as the library's timer would, so that the time between frames is
// spent asleep and a frame lasts what it lasts in the game.
clock_type::time_point pacedStart;
void sleepOneTick() {
  std::this_thread::sleep_for(std::chrono::milliseconds(1));
  const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(clock_type::now() - pacedStart);
  while (counter < elapsed.count()) count();
}

// Frames of stage 0 paced as the game paces them (MFPS 60): the processor time that one
// second of play takes, idling included.
void BM_PacedPlay(benchmark::State& state) {
  initGame(0, 7);
  READY_GO = 0;
  int frames = 0;
  const std::clock_t cpuStart = std::clock();
  const auto start = clock_type::now();
  pacedStart = start - std::chrono::milliseconds(AR_Clock());
  for (auto _ : state) {
    scriptKeys(frames++);
    // A restart's stage map is not play: it runs on the quick clock.
    WAIT_TICK = PL->getReadyGo() ? count : sleepOneTick;
    playFrame();
    if (GAME_OVER) {
      GAME_OVER = 0;
      LIVES = 7;
    }
  }
  WAIT_TICK = count;
  const double cpuMs = 1000.0 * static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
  state.counters["cpu_ms_per_play_s"] = cpuMs / (microsSince(start) / 1e6);
  state.counters["frames_per_s"] = frames / (microsSince(start) / 1e6);
}

BENCHMARK(BM_PacedPlay)->Iterations(150)->Unit(benchmark::kMillisecond);

// A recorded run replayed headless, frame-locked, from its stage's start to its key; a run
// that drifts from its hashes fails the benchmark.
void BM_Replay(benchmark::State& state) {
  const int stage = static_cast<int>(state.range(0));
  char file[64];
  snprintf(file, sizeof file, "data/demo/stage%d.vexrec", stage + 1);
  replay_log run;
  std::string error;
  if (!readReplay(file, &run, &error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  MFPS = 100000;
  headless_result result;
  const auto start = clock_type::now();
  for (auto _ : state) result = replayHeadless(run);
  const double seconds = microsSince(start) / 1e6;
  MFPS = PACE_FPS;
  state.counters["frames"] = result.framesPlayed;
  state.counters["frames_per_s"] = result.framesPlayed / seconds;
  if (result.drift.frame >= 0 || !result.keyTaken) {
    replayFailures = true;
    state.SkipWithError((std::string(file) + ": " + describeDrift(result.drift)).c_str());
  }
}

BENCHMARK(BM_Replay)->DenseRange(0, 4)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (playSteps().size() > MAX_STEPS) {
    fprintf(stderr, "frame_bench: the frame has more steps than the %d it times\n", MAX_STEPS);
    return 1;
  }
  startHeadless();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (totalAllocations > 0) {
    fprintf(stderr, "frame_bench: %zu heap allocations during play (there must be none)\n", totalAllocations);
    return 1;
  }
  return replayFailures ? 1 : 0;
}
