#include "core/shell/screenshot.h"

#include <allegro.h>
#include <loadpng.h>

#include <cstdio>
#include <filesystem>

#include "core/base/paths.h"

namespace {
const char* const SCREENSHOT_FOLDER = "screenshots";
const int MAX_SCREENSHOTS = 9999;
}  // namespace

std::string saveScreenshot(BITMAP* picture) {
  const std::string folder = userFile(SCREENSHOT_FOLDER);
  std::error_code failed;
  std::filesystem::create_directories(folder, failed);
  char name[32];
  for (int n = 1; n <= MAX_SCREENSHOTS; ++n) {
    snprintf(name, sizeof name, "/vexmire-%04d.png", n);
    const std::string path = folder + name;
    if (std::filesystem::exists(path, failed)) continue;
    return save_png(path.c_str(), picture, nullptr) == 0 ? path : "";
  }
  return "";
}
