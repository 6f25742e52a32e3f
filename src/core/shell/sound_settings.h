// sound.cfg, beside config.cfg: the music and effects volumes set on the title's Sound page,
// each a step from 0 (silent) to VOLUME_STEPS (full). A missing or damaged file gives the
// defaults; config.cfg keeps its own lines.
#pragma once

const int VOLUME_STEPS = 10;

struct sound_volumes {
  int music = VOLUME_STEPS;
  int effects = VOLUME_STEPS;
};

sound_volumes readSoundSettings();
void writeSoundSettings(const sound_volumes& volumes);

// Starts the library's sound with these drivers at the mix's levels: a voice in the centre
// plays at full level, not at half, and the headroom of the mix is kept in the volumes that
// the music and the effects play at (applyVolumes).
void installMixer(int digiDriver, int midiDriver);
// Takes effect at once: the music through the library's MIDI volume, the effects through
// the volume that every effect is played at.
void applyVolumes(const sound_volumes& volumes);
// The play_sample volume of every effect.
int effectVolume();
