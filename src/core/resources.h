// Loading of the data tree. A file that is missing or unreadable stops start-up with a
// message naming it (exit code 1): the game never runs on with missing frames or sounds.
#pragma once
#include <allegro.h>

BITMAP* requireBitmap(const char* file);
SAMPLE* requireSample(const char* file);
MIDI* requireMidi(const char* file);
[[noreturn]] void dataFileError(const char* file, const char* problem);
