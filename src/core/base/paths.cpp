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

// The XDG rule: a relative or empty $XDG_CONFIG_HOME is ignored.
std::string userFolderOf(const char* xdgConfigHome, const char* home, std::string* warning) {
  if (isSet(xdgConfigHome) && fs::path(xdgConfigHome).is_absolute())
    return (fs::path(xdgConfigHome) / "vexmire").string();
  if (isSet(home)) return (fs::path(home) / ".config" / "vexmire").string();
  const std::string here = fs::current_path().string();
  *warning = "neither XDG_CONFIG_HOME nor HOME is set: settings are kept in " + here;
  return here;
}

// The running binary, as the kernel names it (whatever name or link started it).
std::string ownBinary() {
  std::error_code error;
  const fs::path self = fs::read_symlink("/proc/self/exe", error);
  return error ? std::string() : self.string();
}

}  // namespace

game_paths choosePaths(const std::string& binary, const char* xdgConfigHome, const char* home) {
  game_paths paths;
  if (binary.empty()) return paths;
  std::error_code error;
  const fs::path data = fs::weakly_canonical(fs::absolute(binary).parent_path() / VEX_DATA_FROM_BINARY, error);
  if (error || !fs::is_directory(data / "data", error)) return paths;
  paths.installed = true;
  paths.dataFolder = data.string();
  paths.userFolder = userFolderOf(xdgConfigHome, home, &paths.warning);
  return paths;
}

void findPaths() { chosen = choosePaths(ownBinary(), std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME")); }

void enterPaths() {
  if (!chosen.installed) return;
  if (!chosen.warning.empty()) fprintf(stderr, "vexmire: %s\n", chosen.warning.c_str());
  std::error_code error;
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
  return chosen.userFolder.empty() ? name : (fs::path(chosen.userFolder) / name).string();
}

namespace {

std::string shown(const std::string& folder) {
  return folder.empty() ? fs::current_path().string() + " (the working directory)" : folder;
}

}  // namespace

std::string shownDataFolder() { return shown(chosen.dataFolder); }
std::string shownUserFolder() { return shown(chosen.userFolder); }
