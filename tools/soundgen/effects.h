// Sound effects: each is a few simple voices (tones and noise with a pitch glide, a
// loudness envelope and an optional sweeping filter) mixed, cleaned up at both ends and
// brought to a common loudness, so that no effect drowns the others at the game's one
// playing volume.
#pragma once
#include <string>
#include <vector>

#include "common/source.h"
#include "core/base/data_files.h"

namespace soundgen {

using common::source_error;
using common::source_file;
using common::source_line;

constexpr int kEffectRate = data_files::EFFECT_RATE;

enum class Wave { Sine, Triangle, Square, Saw, Noise };
enum class FilterKind { None, Lowpass, Highpass, Bandpass };

// A value that glides exponentially from `from` to `to` over a layer.
struct Glide {
  double from = 0;
  double to = 0;
};

struct Layer {
  Wave wave = Wave::Sine;
  double at = 0, length = 0;
  Glide freq;
  int steps = 0;  // 0: a smooth glide; N: N even steps
  double attack = 0.002, hold = 0, curve = 2, gain = 1;
  FilterKind filter = FilterKind::None;
  Glide cutoff;
  double q = 0.7;
  double vibratoRate = 0, vibratoDepth = 0;  // per second, semitones
  double tremoloRate = 0, tremoloDepth = 0;  // per second, 0 to 1
};

struct Effect {
  std::string name;
  double levelDb = 0;  // loudness against the common target
  std::vector<Layer> layers;
};

std::vector<Effect> readEffects(const source_file& source);
// The finished effect, mono samples from -1 to 1 at kEffectRate, silent at both ends.
std::vector<float> renderEffect(const Effect& effect);
// The loudness measure that the levels are matched on: the RMS of the loudest 40 ms.
double loudness(const std::vector<float>& samples);

}  // namespace soundgen
