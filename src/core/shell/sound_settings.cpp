#include "core/shell/sound_settings.h"

#include <allegro.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "core/base/paths.h"
#include "core/base/safe_save.h"

namespace {

const char* const SOUND_FILE = "sound.cfg";
// The library's volumes at the top step. The songs are balanced in their channels to the
// mix's level (tools/soundgen/mixmeter.cpp measures it); effects play right of centre (pan
// 150), and their top leaves the headroom that a few of them at once over the music's
// peaks need to stay below clipping.
const int MUSIC_FULL = 255, EFFECTS_FULL = 100;

int effectsVolume = EFFECTS_FULL;

int scaled(int step, int full) { return full * step / VOLUME_STEPS; }

// One key word and its step; anything else, or a step out of range, is damage.
bool readStep(FILE* f, const char* word, int* step) {
  char found[16];
  int value;
  if (fscanf(f, "%15s%d", found, &value) != 2) return false;
  if (strcmp(found, word) != 0 || value < 0 || value > VOLUME_STEPS) return false;
  *step = value;
  return true;
}

}  // namespace

sound_volumes readSoundSettings() {
  sound_volumes read;
  FILE* f = fopen(userFile(SOUND_FILE).c_str(), "r");
  if (!f) return read;
  const bool whole = readStep(f, "[music]", &read.music) && readStep(f, "[effects]", &read.effects);
  fclose(f);
  return whole ? read : sound_volumes{};
}

void writeSoundSettings(const sound_volumes& volumes) {
  char text[64];
  snprintf(text, sizeof text, "[music]\n%d\n[effects]\n%d\n", volumes.music, volumes.effects);
  // The old volumes stay whole when the new ones cannot be written.
  if (!saveFile(userFile(SOUND_FILE), text))
    fprintf(stderr, "vexmire: %s cannot be written (%s)\n", userFile(SOUND_FILE).c_str(), strerror(errno));
}

void installMixer(int digiDriver, int midiDriver) {
  set_volume_per_voice(0);
  install_sound(digiDriver, midiDriver, nullptr);
  set_volume(255, -1);
}

void applyVolumes(const sound_volumes& volumes) {
  set_volume(-1, scaled(volumes.music, MUSIC_FULL));
  effectsVolume = scaled(volumes.effects, EFFECTS_FULL);
}

int effectVolume() { return effectsVolume; }
