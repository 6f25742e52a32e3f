// Saving a file so that a crash, a kill or a full disk never loses the old one: the new
// contents go to a temporary file beside it, are flushed to the disk, and only then renamed
// over the old name (a rename within one folder is atomic). On any failure the temporary file
// is removed and the old file stays as it was.
#pragma once
#include <string>

// Writes `contents` as the whole of `path`. False when anything failed; errno tells why.
bool saveFile(const std::string& path, const std::string& contents);

// For writers that need a file name of their own (a PNG encoder, say): `write` is handed the
// temporary file's name and answers whether it wrote it whole; the file is then flushed to the
// disk and renamed to `path`. An empty file counts as a failed write.
using temp_writer = bool (*)(const char* tempPath, void* context);
bool saveFileWith(const std::string& path, temp_writer write, void* context);

// For tests: while not -1, every save finds the disk full once its temporary file holds
// this many bytes (the file is cut there and the save fails with ENOSPC), as a full disk or
// a write killed halfway would leave it.
extern long SAVE_SPACE_LEFT;

// The temporary name used for `path`, so that tests and tidy-ups can find a left-over one.
std::string tempFileFor(const std::string& path);
