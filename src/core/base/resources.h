// Loading of the data tree. A file that is missing, cut short or not what the game needs is
// rejected with a `data_file_error` naming it; start-up turns that into the message and exit
// code 1 (`stopOnDataFault`), so the game never runs on with missing frames or sounds.
#pragma once
#include <allegro.h>

#include <stdexcept>
#include <string>

#include "core/base/data_files.h"

class data_file_error : public std::runtime_error {
 public:
  data_file_error(const std::string& file, const std::string& problem);
  const std::string file;
};

// The size a picture must have: exactly w x h, or with one more column and row when
// `trailingSeparator` allows a separator after the last frame of a sheet.
struct picture_size {
  int w, h;
  bool trailingSeparator = false;
};

// A BMP picture whose header is consistent and whose pixels are all in the file; with a size,
// also of that size. Both are checked before the library's loader reads the file.
BITMAP* requireBitmap(const char* file);
BITMAP* requireBitmap(const char* file, const picture_size& size);
// A screen picture, at the size the game draws it.
BITMAP* requireBitmap(const data_files::picture_file& picture);
// A PCM WAV file as the sound generator writes it (one format chunk, then one of samples
// at the effects' rate, mono or stereo, 8 or 16 bits, filling the file) and a MIDI song of
// the generator's format and beat whose tracks all lie inside the file: checked before the
// library's loaders, which would otherwise take a damaged header's sizes on trust.
SAMPLE* requireSample(const char* file);
MIDI* requireMidi(const char* file);
// Stops on a path that is not a regular file (missing, a folder, a device).
void requireRegularFile(const char* file);
[[noreturn]] void dataFileError(const char* file, const char* problem);
// Ends the program for a rejected data file: text mode, the message, exit code 1.
[[noreturn]] void stopOnDataFault(const data_file_error& fault);
