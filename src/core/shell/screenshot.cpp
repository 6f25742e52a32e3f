#include "core/shell/screenshot.h"

#include <allegro.h>
#include <loadpng.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "core/base/globals.h"
#include "core/base/helpers.h"
#include "core/base/paths.h"
#include "core/base/safe_save.h"

namespace {
const int MAX_SCREENSHOTS = 9999;
const char* const NOT_SAVED = "SCREENSHOT NOT SAVED";
const int NOTE_FRAMES = 150;  // about three seconds at the game's pace

int noteFramesLeft = 0;

// The picture as 24-bit colour: a 32-bit memory bitmap's alpha bytes are all 0, which a
// PNG viewer would show as wholly transparent.
bool writeOpaquePng(const char* tempPath, void* context) {
  BITMAP* picture = static_cast<BITMAP*>(context);
  BITMAP* colour = create_bitmap_ex(24, picture->w, picture->h);
  if (!colour) return false;
  blit(picture, colour, 0, 0, 0, 0, picture->w, picture->h);
  const bool saved = save_png(tempPath, colour, nullptr) == 0;
  destroy_bitmap(colour);
  return saved;
}

std::string notSaved(const std::string& what, const char* why) {
  fprintf(stderr, "vexmire: screenshot %s cannot be saved (%s)\n", what.c_str(), why);
  noteFramesLeft = NOTE_FRAMES;
  return "";
}

}  // namespace

std::string saveScreenshot(BITMAP* picture) {
  const std::string folder = screenshotFolder();
  std::error_code failed;
  std::filesystem::create_directories(folder, failed);
  char name[32];
  for (int n = 1; n <= MAX_SCREENSHOTS; ++n) {
    snprintf(name, sizeof name, "/vexmire-%04d.png", n);
    const std::string path = folder + name;
    if (std::filesystem::exists(path, failed)) continue;
    // Written beside its name and renamed into place: a full disk leaves no empty file
    // behind, and the number stays free for the next try.
    if (saveFileWith(path, writeOpaquePng, picture)) return path;
    return notSaved(path, strerror(errno));
  }
  return notSaved(folder + "/vexmire-NNNN.png", "every number is taken");
}

void drawScreenshotNote(BITMAP* picture) {
  if (noteFramesLeft == 0) return;
  --noteFramesLeft;
  const int w = static_cast<int>(strlen(NOT_SAVED)) * 8, x = (picture->w - w) / 2, y = picture->h - 20;
  rectfill(picture, x - 3, y - 3, x + w + 2, y + 10, makecol32(0, 0, 0));
  textPrint(picture, x, y, makecol32(255, 64, 64), "%s", NOT_SAVED);
}
