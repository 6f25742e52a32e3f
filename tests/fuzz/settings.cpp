// The player's settings files as the game reads them at start-up: config.cfg, controls.cfg
// and sound.cfg (one input cut at PART_MARK lines). Whatever they hold, the game starts with
// settings it can use: a video mode and filter it has, keys it can read, volumes in range.
#include <allegro.h>

#include <cstdlib>
#include <string>

#include "core/shell/config.h"
#include "core/shell/controls.h"
#include "core/base/globals.h"
#include "core/shell/sound_settings.h"
#include "fuzz_support.h"

namespace {

void readAll() {
  initEnv();
  fuzz::require(SCREENRES >= 0 && SCREENRES < VIDEO_MODES, "a video mode the game has");
  fuzz::require(SCANLINES >= 0 && SCANLINES <= 3, "a scan-line filter the game has");
  fuzz::require(SCREENX == VIDEO_MODE[SCREENRES].width && SCREENY == VIDEO_MODE[SCREENRES].height,
                "the screen size of that mode");
  const controls keys = readControls();
  for (int a = 0; a < CONTROL_ACTIONS; ++a) {
    const int k = keys.key[a];
    fuzz::require(k > 0 && k < KEY_MAX && k != KEY_ESC && k != KEY_F12, "a key play can use");
    fuzz::require(actionOnKey(keys, keys.key[a]) == a, "one action a key");
  }
  const sound_volumes volumes = readSoundSettings();
  fuzz::require(volumes.music >= 0 && volumes.music <= VOLUME_STEPS, "a music volume step");
  fuzz::require(volumes.effects >= 0 && volumes.effects <= VOLUME_STEPS, "an effects volume step");
}

}  // namespace

// --write-seed=FILE writes the files a player's game starts from, by the game's own writers,
// as one input (the seed of this target), and ends.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  const std::string seedFile = fuzz::seedFileArgument(*argc, *argv);
  if (seedFile.empty()) return 0;
  fuzz::start();
  fuzz::inScratch([] {
    writeConf(3, 0, false, false, false);
    writeControls(defaultControls());
    writeSoundSettings(sound_volumes{});
  });
  std::string seed;
  for (const char* file : {"config.cfg", "controls.cfg", "sound.cfg"}) {
    if (!seed.empty()) seed += std::string("\n") + fuzz::PART_MARK + "\n";
    seed += fuzz::readFile(fuzz::scratch(file));
  }
  fuzz::writeFile(seedFile, seed);
  exit(0);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::start();
  const std::vector<std::string> parts = fuzz::splitParts(data, size, 3);
  fuzz::writeFile(fuzz::scratch("config.cfg"), parts[0]);
  fuzz::writeFile(fuzz::scratch("controls.cfg"), parts[1]);
  fuzz::writeFile(fuzz::scratch("sound.cfg"), parts[2]);
  fuzz::inScratch(readAll);
  return 0;
}
