/*
 * Decides where the program finds its data and keeps settings and screenshots, then moves the
 * process into the data's place. findPaths stores what choosePaths works out in `chosen`, which
 * enterPaths and the lookups read, so it has to run before them. A data folder at a fixed place
 * relative to the binary is what marks a run as installed.
 */
#include "core/base/paths.h"

#include <allegro.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

game_paths chosen;

bool isSet(const char* value) { return value && *value; }

// The XDG rule: a relative or empty $XDG_..._HOME is ignored for HOME/`fallback`; "" when
// neither is set.
std::string xdgFolder(const char* xdgHome, const char* home, const char* fallback, const char* below) {
  // With home /home/u, fallback .config and below vexmire, an xdgHome of /x gives /x/vexmire, but
  // a relative x gives /home/u/.config/vexmire.
  if (isSet(xdgHome) && fs::path(xdgHome).is_absolute()) return (fs::path(xdgHome) / below).string();
  if (isSet(home)) return (fs::path(home) / fallback / below).string();
  return "";
}

// The running binary, as the kernel names it (whatever name or link started it).
std::string ownBinary() {
  // With the error code a failed read does not throw: it gives an empty name, on which choosePaths
  // returns early.
  std::error_code error;
  const fs::path self = fs::read_symlink("/proc/self/exe", error);
  return error ? std::string() : self.string();
}

}  // namespace

game_paths choosePaths(const std::string& binary, const char* xdgConfigHome, const char* xdgDataHome,
                       const char* home) {
  game_paths paths;
  if (binary.empty()) return paths;
  std::error_code error;
  const fs::path data = fs::weakly_canonical(fs::absolute(binary).parent_path() / VEX_DATA_FROM_BINARY, error);
  if (error || !fs::is_directory(data / "data", error)) return paths;
  paths.installed = true;
  // The folder that holds data, not data itself, because the game's file names begin with it, as
  // in data/title.bmp.
  paths.dataFolder = data.string();
  // Taken as an absolute path before enterPaths changes the working directory, so the fallbacks
  // still point to where the program was started.
  const std::string here = fs::current_path().string();
  // Without either variable the working directory is all there is: said, not silent.
  auto orHere = [&](std::string folder, const char* variable, const char* what, const fs::path& instead) {
    if (!folder.empty()) return folder;
    if (!paths.warning.empty()) paths.warning += "; ";
    paths.warning += std::string("neither ") + variable + " nor HOME is set: " + what + " " + instead.string();
    return instead.string();
  };
  paths.userFolder = orHere(xdgFolder(xdgConfigHome, home, ".config", "vexmire"), "XDG_CONFIG_HOME",
                            "settings are kept in", here);
  paths.screenshotFolder = orHere(xdgFolder(xdgDataHome, home, ".local/share", "vexmire/screenshots"),
                                  "XDG_DATA_HOME", "screenshots go to", fs::path(here) / "screenshots");
  return paths;
}

void findPaths() {
  chosen = choosePaths(ownBinary(), std::getenv("XDG_CONFIG_HOME"), std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

void enterPaths() {
  if (!chosen.installed) return;
  if (!chosen.warning.empty()) fprintf(stderr, "vexmire: %s\n", chosen.warning.c_str());
  std::error_code error;
  // A failure here is reported and the run goes on, whereas failing to enter the data folder ends
  // it, because the game's files are opened by relative names.
  fs::create_directories(chosen.userFolder, error);
  if (error)
    fprintf(stderr, "vexmire: cannot make %s (%s): settings are not kept\n", chosen.userFolder.c_str(),
            error.message().c_str());
  fs::current_path(chosen.dataFolder, error);
  if (error) {
    fprintf(stderr, "vexmire: cannot enter the data folder %s: %s\n", chosen.dataFolder.c_str(),
            error.message().c_str());
    exit(1);
  }
  // Allegro looks for allegro.cfg beside the binary, not in the working directory.
  set_config_file("allegro.cfg");
}

const game_paths& gamePaths() { return chosen; }

std::string userFile(const std::string& name) {
  // Without a user folder the bare name is returned, which resolves against the working directory.
  return chosen.userFolder.empty() ? name : (fs::path(chosen.userFolder) / name).string();
}

const std::string& screenshotFolder() { return chosen.screenshotFolder; }

namespace {

std::string shown(const std::string& folder) {
  return folder.empty() ? fs::current_path().string() + " (the working directory)" : folder;
}

}  // namespace

std::string shownDataFolder() { return shown(chosen.dataFolder); }
std::string shownUserFolder() { return shown(chosen.userFolder); }
std::string shownScreenshotFolder() {
  if (chosen.installed) return chosen.screenshotFolder;
  return (fs::current_path() / chosen.screenshotFolder).string() + " (in the working directory)";
}
