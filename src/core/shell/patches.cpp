#include "core/shell/patches.h"

#include <allegro.h>

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>

#include "core/base/data_files.h"

namespace {

// A Gravis patch: a 129-byte header, the instrument's 63 bytes, the first layer's 47 (its
// sample count at byte 6), then each sample's 96-byte header (its length at byte 8) and data.
const size_t PATCH_HEADER = 129, INSTRUMENT = 63, LAYER = 47, SAMPLE = 96;
const char* const PATCH_MAGIC = "GF1PATCH1";

uint32_t le32(const std::string& b, size_t at) {
  return uint8_t(b[at]) | uint8_t(b[at + 1]) << 8 | uint8_t(b[at + 2]) << 16 | uint32_t(uint8_t(b[at + 3])) << 24;
}

// Why the patch cannot be used, or "" when it is whole.
std::string patchFault(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return "is missing";
  const std::string b((std::istreambuf_iterator<char>(in)), {});
  const size_t firstSample = PATCH_HEADER + INSTRUMENT + LAYER;
  if (b.size() < firstSample || b.compare(0, 9, PATCH_MAGIC) != 0) return "is not an instrument patch";
  const int samples = uint8_t(b[PATCH_HEADER + INSTRUMENT + 6]);
  uint64_t at = firstSample;
  for (int s = 0; s < samples; ++s) {
    if (at + SAMPLE > b.size()) return "is cut short";
    at += SAMPLE + le32(b, at + 8);
  }
  return at > b.size() ? "is cut short" : "";
}

bool plainName(const std::string& name) {
  for (char c : name)
    if (!isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-' && c != '.') return false;
  return true;
}

// What a list holds: the patch names of its "program name" lines (# comments and the drum
// block's opening and closing lines name no file), the number of a line of anything else
// (0: none), and whether its last entry closes the drum block, as a whole list's does.
struct list_entries {
  std::vector<std::string> names;
  int badLine = 0;
  bool ended = false;
};

list_entries readEntries(std::istream& list) {
  using namespace data_files::patch_list;
  list_entries entries;
  int number = 0;
  for (std::string line; std::getline(list, line);) {
    ++number;
    std::istringstream words(line.substr(0, line.find('#')));
    std::string program, name, more;
    if (!(words >> program)) continue;
    entries.ended = program == DRUMS_END && !(words >> more);
    if (entries.ended) continue;
    const bool isProgram = program.find_first_not_of("0123456789") == std::string::npos;
    if (!isProgram || !(words >> name) || words >> more || !plainName(name)) {
      entries.badLine = number;
      return entries;
    }
    if (name == DRUMS_BEGIN) continue;
    entries.names.push_back(name.find('.') == std::string::npos ? name + ".pat" : name);
  }
  return entries;
}

// Why the list itself cannot be used, or "" when it is whole.
std::string listFault(const list_entries& entries) {
  if (entries.badLine > 0) return "line " + std::to_string(entries.badLine) + ": is not a program and a patch name";
  if (entries.names.empty()) return "names no instrument";
  if (!entries.ended) return std::string("is cut short: it does not end with ") + data_files::patch_list::DRUMS_END;
  return "";
}

}  // namespace

std::vector<std::string> unusablePatches(const std::string& list) {
  std::ifstream in(list);
  if (!in) return {"instrument list '" + list + "' is missing"};
  const std::string folder = list.find('/') == std::string::npos ? "" : list.substr(0, list.rfind('/') + 1);
  const list_entries entries = readEntries(in);
  const std::string damage = listFault(entries);
  if (!damage.empty()) return {"instrument list '" + list + "' " + damage};
  std::vector<std::string> faults;
  for (const std::string& name : entries.names) {
    const std::string file = folder + name, fault = patchFault(file);
    if (!fault.empty()) faults.push_back("instrument patch '" + file + "' " + fault);
  }
  return faults;
}

void reportUnusablePatches() {
  const char* list = get_config_string("sound", "patches", nullptr);
  if (!list || !*list) return;  // the library's own instruments, if any: nothing of ours
  for (const std::string& fault : unusablePatches(list))
    fprintf(stderr, "vexmire: %s; the songs play without it\n", fault.c_str());
}
