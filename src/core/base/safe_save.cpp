#include "core/base/safe_save.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

long SAVE_SPACE_LEFT = -1;

namespace {

// What a full disk would have left of the file: its first SAVE_SPACE_LEFT bytes.
bool fitsOnDisk(int fd, off_t size) {
  if (SAVE_SPACE_LEFT < 0 || size <= SAVE_SPACE_LEFT) return true;
  if (ftruncate(fd, SAVE_SPACE_LEFT) != 0) return false;
  errno = ENOSPC;
  return false;
}

// Flushes a written file to the disk and checks it holds at least `leastSize` bytes.
bool syncWritten(const std::string& file, off_t leastSize) {
  const int fd = open(file.c_str(), O_RDWR);
  if (fd < 0) return false;
  struct stat st;
  const bool whole = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && fitsOnDisk(fd, st.st_size) &&
                     st.st_size >= leastSize && fsync(fd) == 0;
  if (!whole && errno == 0) errno = EIO;  // a short file sets no errno of its own
  const int saved = errno;
  close(fd);
  errno = saved;
  return whole;
}

// Renames the temporary file over `path` when it was written whole, removes it otherwise.
bool finish(const std::string& temp, const std::string& path, bool written, off_t leastSize) {
  if (written && syncWritten(temp, leastSize) && rename(temp.c_str(), path.c_str()) == 0) return true;
  const int saved = errno;
  unlink(temp.c_str());
  errno = saved;
  return false;
}

bool writeContents(const char* tempPath, const std::string& contents) {
  FILE* f = fopen(tempPath, "wb");
  if (!f) return false;
  const bool wrote = fwrite(contents.data(), 1, contents.size(), f) == contents.size();
  const bool flushed = fflush(f) == 0;
  const int saved = errno;
  const bool closed = fclose(f) == 0;
  if (!(wrote && flushed)) errno = saved;
  return wrote && flushed && closed;
}

}  // namespace

std::string tempFileFor(const std::string& path) { return path + ".saving"; }

bool saveFileWith(const std::string& path, temp_writer write, void* context) {
  const std::string temp = tempFileFor(path);
  errno = 0;
  return finish(temp, path, write(temp.c_str(), context), 1);
}

bool saveFile(const std::string& path, const std::string& contents) {
  const std::string temp = tempFileFor(path);
  errno = 0;
  return finish(temp, path, writeContents(temp.c_str(), contents), static_cast<off_t>(contents.size()));
}
