/*
 * Each loader returns a loaded Allegro object or does not return at all, so callers need no null
 * check; all three fail through dataFileError.
 */
#include "core/resources.h"

#include <cstdio>
#include <cstdlib>

void dataFileError(const char* file, const char* problem) {
  // Leaves the graphics mode first so the message can be read; gfx_driver is null while none is
  // set.
  if (gfx_driver) set_gfx_mode(GFX_TEXT, 0, 0, 0, 0);
  fprintf(stderr, "vexmire: data file '%s' %s\n", file, problem);
  exit(1);
}

BITMAP* requireBitmap(const char* file) {
  BITMAP* bmp = load_bmp(file, nullptr);
  if (!bmp) dataFileError(file, "is missing or is not a readable BMP picture");
  return bmp;
}

SAMPLE* requireSample(const char* file) {
  SAMPLE* sample = load_sample(file);
  if (!sample) dataFileError(file, "is missing or is not a readable WAV sample");
  return sample;
}

MIDI* requireMidi(const char* file) {
  MIDI* midi = load_midi(file);
  if (!midi) dataFileError(file, "is missing or is not a readable MIDI song");
  return midi;
}
