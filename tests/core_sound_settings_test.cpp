#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "core/shell/sound_settings.h"
#include "support/harness.h"

namespace {

void writeFile(const char* name, const std::string& text) { std::ofstream(name, std::ios::binary) << text; }

TEST(SoundSettings, WrittenVolumesAreReadBack) {
  harness::TempDir dir;
  writeSoundSettings({3, 7});
  const sound_volumes read = readSoundSettings();
  EXPECT_EQ(read.music, 3);
  EXPECT_EQ(read.effects, 7);
  writeSoundSettings({0, VOLUME_STEPS});
  EXPECT_EQ(readSoundSettings().music, 0);
  EXPECT_EQ(readSoundSettings().effects, VOLUME_STEPS);
}

// Whatever is wrong with the file, the game starts with both volumes at their defaults.
TEST(SoundSettings, AMissingOrDamagedFileGivesTheDefaults) {
  const char* const damaged[] = {
      nullptr,                                           // no file at all
      "",                                                // empty
      "[music]\n4\n",                                    // cut short
      "[music]\nloud\n[effects]\n4\n",                   // not a number
      "[music]\n11\n[effects]\n4\n",                     // above full
      "[music]\n-1\n[effects]\n4\n",                     // below silent
      "[effects]\n4\n[music]\n4\n",                      // key words swapped
      "[music]\n4\n[sfx]\n4\n",                          // unknown key word
      "\x01\x02\xff\xfe garbage",                        // not text
      "[musicmusicmusicmusicmusic]\n4\n[effects]\n4\n",  // a key word longer than any
  };
  const sound_volumes defaults;
  for (const char* text : damaged) {
    harness::TempDir dir;
    if (text) writeFile("sound.cfg", text);
    const sound_volumes read = readSoundSettings();
    EXPECT_EQ(read.music, defaults.music) << (text ? text : "(missing)");
    EXPECT_EQ(read.effects, defaults.effects) << (text ? text : "(missing)");
  }
}

TEST(SoundSettings, TheEffectsVolumeFollowsItsStep) {
  applyVolumes({VOLUME_STEPS, VOLUME_STEPS});
  const int full = effectVolume();
  EXPECT_GT(full, 0);
  EXPECT_LE(full, 255);
  applyVolumes({VOLUME_STEPS, VOLUME_STEPS / 2});
  EXPECT_EQ(effectVolume(), full / 2);
  applyVolumes({VOLUME_STEPS, 0});
  EXPECT_EQ(effectVolume(), 0);
  applyVolumes(sound_volumes{});
}

}  // namespace
