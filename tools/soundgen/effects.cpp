/*
 * Turns a recipe text into effects, and each effect into finished samples. readEffects starts an
 * effect or adds a layer to the last one, line by line, and refuses bad values there, because the
 * rendering relies on lengths, pitches, curve and q being above 0. renderEffect adds every layer
 * into one mix: an oscillator driven by the gliding pitch, an optional filter, then envelope and
 * tremolo. The ends are cleaned before the loudness is measured and scaled, since the measure must
 * see the finished mix.
 */
#include "effects.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace soundgen {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTargetLoudness = 0.22;
constexpr double kPeakLimit = 0.97;

Wave waveNamed(const source_file& source, const source_line& line) {
  const std::string& name = line.words[0];
  if (name == "sine") return Wave::Sine;
  if (name == "triangle") return Wave::Triangle;
  if (name == "square") return Wave::Square;
  if (name == "saw") return Wave::Saw;
  if (name == "noise") return Wave::Noise;
  source.fail(line.number, "unknown layer '" + name + "' (sine, triangle, square, saw or noise)");
}

// Reads FROM:TO or one value: 200:800 gives {200, 800}, 440 gives {440, 440}. Both must be above 0
// because glideAt raises their ratio to a power.
Glide glide(const source_file& source, int line, const std::string& text, const std::string& what) {
  const size_t colon = text.find(':');
  const double from = source.number(line, text.substr(0, colon), what);
  const double to = colon == std::string::npos ? from : source.number(line, text.substr(colon + 1), what);
  if (from <= 0 || to <= 0) source.fail(line, what + " must be above 0");
  return {from, to};
}

void pair(const source_file& source, int line, const std::string& text, const std::string& what, double& rate,
          double& depth) {
  const size_t colon = text.find(':');
  if (colon == std::string::npos) source.fail(line, what + " takes RATE:DEPTH");
  rate = source.number(line, text.substr(0, colon), what + " rate");
  depth = source.number(line, text.substr(colon + 1), what + " depth");
}

Layer readLayer(const source_file& source, const source_line& line) {
  static const std::vector<std::string> keys = {"at",       "len",   "freq",    "steps",   "attack",
                                                "hold",     "curve", "gain",    "lowpass", "highpass",
                                                "bandpass", "q",     "vibrato", "tremolo"};
  Layer layer;
  layer.wave = waveNamed(source, line);
  const auto options = source.options(line, 1, keys);
  const int n = line.number;
  // An absent key leaves the default, so a missing len stays 0 and is refused below.
  auto seconds = [&](const char* key, double& value) {
    if (!options.count(key)) return;
    value = source.number(n, options.at(key), key);
    if (value < 0) source.fail(n, std::string(key) + " must not be negative");
  };
  seconds("at", layer.at);
  seconds("len", layer.length);
  seconds("attack", layer.attack);
  seconds("hold", layer.hold);
  if (layer.length <= 0) source.fail(n, "a layer needs len= above 0");
  if (layer.attack + layer.hold > layer.length) source.fail(n, "attack and hold are longer than the layer");
  // Even attack=0 ramps up over 1 ms, about 22 samples, instead of jumping in.
  layer.attack = std::max(layer.attack, 0.001);
  if (options.count("freq"))
    layer.freq = glide(source, n, options.at("freq"), "freq");
  else if (layer.wave != Wave::Noise)
    source.fail(n, "a tone needs freq=");
  else
    layer.freq = {kEffectRate, kEffectRate};
  if (options.count("steps")) layer.steps = source.integer(n, options.at("steps"), "steps", 2, 64);
  if (options.count("curve")) layer.curve = source.number(n, options.at("curve"), "curve");
  if (options.count("gain")) layer.gain = source.number(n, options.at("gain"), "gain");
  if (options.count("q")) layer.q = source.number(n, options.at("q"), "q");
  if (layer.curve <= 0 || layer.q <= 0) source.fail(n, "curve and q must be above 0");
  const std::pair<const char*, FilterKind> filters[] = {
      {"lowpass", FilterKind::Lowpass}, {"highpass", FilterKind::Highpass}, {"bandpass", FilterKind::Bandpass}};
  // A second filter key finds the kind already set and fails.
  for (const auto& [key, kind] : filters) {
    if (!options.count(key)) continue;
    if (layer.filter != FilterKind::None) source.fail(n, "a layer takes one filter");
    layer.filter = kind;
    layer.cutoff = glide(source, n, options.at(key), key);
  }
  if (options.count("vibrato"))
    pair(source, n, options.at("vibrato"), "vibrato", layer.vibratoRate, layer.vibratoDepth);
  if (options.count("tremolo"))
    pair(source, n, options.at("tremolo"), "tremolo", layer.tremoloRate, layer.tremoloDepth);
  return layer;
}

// Where a layer stands in its glide, 0 at the start and 1 at the end, stepped if asked.
double glidePosition(const Layer& layer, double t) {
  const double u = std::clamp(t / layer.length, 0.0, 1.0);
  if (layer.steps == 0) return u;
  // Dividing by steps - 1 lets the last step reach the end value: with 4 steps, u = 0.3 gives 1/3
  // and u = 0.75 gives 1. The min is for u = 1, which would give 4/3.
  return std::min(std::floor(u * layer.steps) / (layer.steps - 1), 1.0);
}

// Equal times multiply by equal ratios: a glide from 200 to 800 passes 400 halfway.
double glideAt(const Glide& g, double u) { return g.from * std::pow(g.to / g.from, u); }

// Rises in a line over the attack, stays at 1 for the hold, then falls to 0 at the layer's end.
// The curve bends the fall: halfway through it, curve 1 gives 0.5 and curve 2 gives 0.25.
double envelope(const Layer& layer, double t) {
  if (t < layer.attack) return t / layer.attack;
  if (t < layer.attack + layer.hold) return 1;
  const double fall = layer.length - layer.attack - layer.hold;
  if (fall <= 0) return 1;
  return std::pow(std::max(0.0, 1 - (t - layer.attack - layer.hold) / fall), layer.curve);
}

// Smooths the jump of a square or saw wave so that high tones do not alias.
double polyBlep(double phase, double step) {
  // Just after the jump: at phase 0 this gives -1, which pulls a square's 1 to 0, the middle of
  // its jump, and it fades out by phase = step. The branch below mirrors it before the jump.
  if (phase < step) {
    const double x = phase / step;
    return x + x - x * x - 1;
  }
  if (phase > 1 - step) {
    const double x = (phase - 1) / step;
    return x * x + x + x + 1;
  }
  return 0;
}

// The state-variable filter (trapezoidal form): stable while its corner moves.
class Filter {
 public:
  Filter(FilterKind kind, double q) : kind(kind), k(1 / q) {}
  double run(double in, double cutoff) {
    // The corner is held below half the sample rate, where the tangent runs off to infinity;
    // 9922.5 Hz is the highest.
    const double g = std::tan(kPi * std::min(cutoff, 0.45 * kEffectRate) / kEffectRate);
    const double a1 = 1 / (1 + g * (g + k)), a2 = g * a1, a3 = g * a2;
    const double v3 = in - ic2, v1 = a1 * ic1 + a2 * v3, v2 = ic2 + a2 * ic1 + a3 * v3;
    // Both states carry over to the next sample, so each layer needs a filter of its own, run in
    // sample order.
    ic1 = 2 * v1 - ic1;
    ic2 = 2 * v2 - ic2;
    switch (kind) {
      case FilterKind::Lowpass:
        return v2;
      case FilterKind::Highpass:
        return in - k * v1 - v2;
      case FilterKind::Bandpass:
        return k * v1;
      case FilterKind::None:
        break;
    }
    return in;
  }

 private:
  FilterKind kind;
  double k, ic1 = 0, ic2 = 0;
};

// A small fixed-seed generator: the same recipe always gives the same file.
class Noise {
 public:
  // The low bit is forced on because a state of 0 would stay 0 under the shifts and xors.
  explicit Noise(uint32_t seed) : state(seed | 1u) {}
  double next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state / 2147483648.0 - 1;
  }

 private:
  uint32_t state;
};

// An FNV-1a hash of the name, mixed with the layer's index so that noise layers of one effect
// differ. Renaming an effect or reordering its layers therefore changes its noise.
uint32_t seedFor(const std::string& name, size_t layer) {
  uint32_t h = 2166136261u;
  for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  return h ^ static_cast<uint32_t>(layer * 2654435761u);
}

// One layer's waveform, one sample per call.
class Oscillator {
 public:
  Oscillator(Wave wave, uint32_t seed) : wave(wave), noise(seed) {}
  // The step is the part of a cycle that one sample covers. Tones stop at 0.5, so that polyBlep's
  // two zones cannot overlap; noise may reach 1, which draws at every sample.
  double next(double freq) {
    // A noise layer draws a new value `freq` times a second: low rates give a coarse rumble.
    const double step = std::min(freq / kEffectRate, wave == Wave::Noise ? 1.0 : 0.5);
    double value = 0;
    switch (wave) {
      case Wave::Sine:
        value = std::sin(2 * kPi * phase);
        break;
      case Wave::Triangle:
        value = 1 - 4 * std::fabs(phase - 0.5);
        break;
      case Wave::Square:
        // A square jumps up at phase 0 and down at 0.5, so the second correction is taken half a
        // cycle on and subtracted.
        value = (phase < 0.5 ? 1 : -1) + polyBlep(phase, step) - polyBlep(std::fmod(phase + 0.5, 1.0), step);
        break;
      case Wave::Saw:
        value = 2 * phase - 1 - polyBlep(phase, step);
        break;
      case Wave::Noise:
        // The first sample must draw too, or the layer would stay at 0 until the phase first
        // wraps.
        if (!started || phase + step >= 1) held = noise.next();
        value = held;
        break;
    }
    started = true;
    phase = std::fmod(phase + step, 1.0);
    return value;
  }

 private:
  Wave wave;
  Noise noise;
  double phase = 0, held = 0;
  bool started = false;
};

double pitchAt(const Layer& layer, double t) {
  const double freq = glideAt(layer.freq, glidePosition(layer, t));
  if (layer.vibratoDepth == 0) return freq;
  // Twelve semitones make an octave, so a depth of 12 swings between half and double the pitch.
  return freq * std::pow(2.0, layer.vibratoDepth / 12 * std::sin(2 * kPi * layer.vibratoRate * t));
}

double loudnessAt(const Layer& layer, double t) {
  const double amp = layer.gain * envelope(layer, t);
  if (layer.tremoloDepth == 0) return amp;
  // Tremolo only takes loudness away: depth 0.5 swings between full and half.
  return amp * (1 - layer.tremoloDepth * (0.5 + 0.5 * std::sin(2 * kPi * layer.tremoloRate * t)));
}

void addLayer(const Layer& layer, uint32_t seed, std::vector<double>& mix) {
  Filter filter(layer.filter, layer.q);
  Oscillator oscillator(layer.wave, seed);
  const size_t first = static_cast<size_t>(std::lround(layer.at * kEffectRate));
  const size_t count = static_cast<size_t>(std::lround(layer.length * kEffectRate));
  for (size_t i = 0; i < count && first + i < mix.size(); ++i) {
    const double t = static_cast<double>(i) / kEffectRate;
    double value = oscillator.next(pitchAt(layer, t));
    if (layer.filter != FilterKind::None)
      value = filter.run(value, glideAt(layer.cutoff, std::clamp(t / layer.length, 0.0, 1.0)));
    mix[first + i] += loudnessAt(layer, t) * value;
  }
}

// Takes out any offset (an offset would thump at the start and end) and fades both ends.
void cleanEnds(std::vector<double>& mix) {
  // The pole, about 0.993, puts the corner of this high-pass near 25 Hz: a steady offset dies away
  // and higher tones pass.
  const double pole = std::exp(-2 * kPi * 25.0 / kEffectRate);
  double lastIn = 0, lastOut = 0;
  for (double& v : mix) {
    const double out = v - lastIn + pole * lastOut;
    lastIn = v;
    v = lastOut = out;
  }
  // These are 66 and 176 samples. The gain is exactly 0 at the first and last sample, and where
  // the fades overlap in a short mix the lower gain wins.
  const size_t fadeIn = kEffectRate * 3 / 1000, fadeOut = kEffectRate * 8 / 1000;
  for (size_t i = 0; i < mix.size(); ++i) {
    const size_t fromEnd = mix.size() - 1 - i;
    double g = 1;
    if (i < fadeIn) g = 0.5 - 0.5 * std::cos(kPi * i / fadeIn);
    if (fromEnd < fadeOut) g = std::min(g, 0.5 - 0.5 * std::cos(kPi * fromEnd / fadeOut));
    mix[i] *= g;
  }
}

template <typename T>
double loudestWindow(const std::vector<T>& samples) {
  const size_t window = kEffectRate / 25;
  double sum = 0, best = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    // Each square is added as it enters the window and subtracted as it leaves, so one pass covers
    // every window position.
    sum += static_cast<double>(samples[i]) * samples[i];
    if (i >= window) sum -= static_cast<double>(samples[i - window]) * samples[i - window];
    best = std::max(best, sum);
  }
  // A sound shorter than the window is averaged over its own length, and an empty one gives 0.
  return std::sqrt(best / std::min(window, std::max<size_t>(samples.size(), 1)));
}

}  // namespace

std::vector<Effect> readEffects(const source_file& source) {
  std::vector<Effect> effects;
  for (const source_line& line : source.lines()) {
    if (line.words[0] == "effect") {
      if (line.words.size() < 2) source.fail(line.number, "an effect needs a name");
      const std::string& name = line.words[1];
      for (const Effect& e : effects)
        if (e.name == name) source.fail(line.number, "effect '" + name + "' is given twice");
      Effect effect{name, 0, {}};
      const auto options = source.options(line, 2, {"level"});
      if (options.count("level")) effect.levelDb = source.number(line.number, options.at("level"), "level");
      effects.push_back(effect);
    } else if (effects.empty()) {
      source.fail(line.number, "a layer must follow an 'effect NAME' line");
    } else {
      effects.back().layers.push_back(readLayer(source, line));
    }
  }
  // Layers follow their effect's line, so this can only be checked once all lines are read.
  for (const Effect& e : effects)
    if (e.layers.empty()) source.fail(0, "effect '" + e.name + "' has no layers");
  return effects;
}

std::vector<float> renderEffect(const Effect& effect) {
  double end = 0;
  for (const Layer& l : effect.layers) end = std::max(end, l.at + l.length);
  // The extra 10 ms, 220 samples, hold the whole fade-out, so it does not eat into the last layer.
  std::vector<double> mix(static_cast<size_t>(std::lround(end * kEffectRate)) + kEffectRate / 100, 0.0);
  for (size_t i = 0; i < effect.layers.size(); ++i) addLayer(effect.layers[i], seedFor(effect.name, i), mix);
  cleanEnds(mix);
  double peak = 0;
  for (double v : mix) peak = std::max(peak, std::fabs(v));
  const double loud = loudestWindow(mix);
  // A silent mix gets 0 instead of a division by 0. Level 6 aims at about 0.44, level -6 at about
  // 0.11.
  double scale = loud > 0 ? kTargetLoudness * std::pow(10.0, effect.levelDb / 20) / loud : 0;
  // The peak limit wins over the loudness: a click with peak 1 and loudness 0.1 would be scaled by
  // 2.2 and gets 0.97 instead.
  if (peak * scale > kPeakLimit) scale = kPeakLimit / peak;
  std::vector<float> out(mix.size());
  for (size_t i = 0; i < mix.size(); ++i) out[i] = static_cast<float>(mix[i] * scale);
  return out;
}

double loudness(const std::vector<float>& samples) { return loudestWindow(samples); }

}  // namespace soundgen
