#include "core/shell/patches.h"

#include <allegro.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>

#include "core/base/data_files.h"

namespace {

// A Gravis patch: a 129-byte header, the instrument's 63 bytes, the first layer's 47, then
// each sample's 96-byte header and its data. What the library's synthesiser reads of it
// and plays by: the magic, one instrument of one layer, the layer's sample count (which the
// header's waveform count repeats), and of each sample its length, loop, rate, key range,
// root key and mode.
const size_t PATCH_HEADER = 129, INSTRUMENT = 63, LAYER = 47, SAMPLE_HEADER = 96;
const char PATCH_MAGIC[] = "GF1PATCH110\0ID#000002";  // with its final NUL: 22 bytes
const char OLD_PATCH_MAGIC[] = "GF1PATCH100\0ID#000002";
const size_t INSTRUMENTS_AT = 82, WAVEFORMS_AT = 85, LAYERS_AT = PATCH_HEADER + 22;
const size_t SAMPLES_AT = PATCH_HEADER + INSTRUMENT + 6;
const int MODE_16_BITS = 1;

uint32_t le16(const std::string& b, size_t at) { return uint8_t(b[at]) | uint8_t(b[at + 1]) << 8; }
uint32_t le32(const std::string& b, size_t at) { return le16(b, at) | le16(b, at + 2) << 16; }

bool regularFile(const std::string& file) {
  struct stat st;
  return stat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Why one sample's header (at `at`) cannot be played, or "".
std::string sampleFault(const std::string& b, size_t at) {
  const uint32_t length = le32(b, at + 8), loopStart = le32(b, at + 12), loopEnd = le32(b, at + 16);
  const uint32_t rate = le16(b, at + 20), low = le32(b, at + 22), high = le32(b, at + 26), root = le32(b, at + 30);
  const bool wide = (uint8_t(b[at + 55]) & MODE_16_BITS) != 0;
  if (length == 0 || (wide && length % 2 != 0)) return "has a sample of no whole length";
  if (loopStart > loopEnd || loopEnd > length) return "has a sample loop outside its sample";
  if (rate == 0 || root == 0 || low > high) return "has a sample without a rate, root key or key range";
  return "";
}

}  // namespace

std::string patchFault(const std::string& file) {
  if (!regularFile(file)) return access(file.c_str(), F_OK) == 0 ? "is not a regular file" : "is missing";
  std::ifstream in(file, std::ios::binary);
  if (!in) return "is missing";
  const std::string b((std::istreambuf_iterator<char>(in)), {});
  const size_t firstSample = PATCH_HEADER + INSTRUMENT + LAYER;
  if (b.size() < firstSample ||
      (b.compare(0, sizeof PATCH_MAGIC, PATCH_MAGIC, sizeof PATCH_MAGIC) != 0 &&
       b.compare(0, sizeof OLD_PATCH_MAGIC, OLD_PATCH_MAGIC, sizeof OLD_PATCH_MAGIC) != 0))
    return "is not an instrument patch";
  const uint32_t samples = uint8_t(b[SAMPLES_AT]);
  if (b[INSTRUMENTS_AT] != 1 || b[LAYERS_AT] != 1 || samples == 0 || le16(b, WAVEFORMS_AT) != samples)
    return "has a header whose instrument, layer or sample counts are not one patch's";
  uint64_t at = firstSample;
  for (uint32_t s = 0; s < samples; ++s) {
    if (at + SAMPLE_HEADER > b.size()) return "is cut short";
    const std::string fault = sampleFault(b, at);
    if (!fault.empty()) return fault;
    at += SAMPLE_HEADER + le32(b, at + 8);
  }
  if (at > b.size()) return "is cut short";
  return at < b.size() ? "holds more than its samples" : "";
}

namespace {

bool plainName(const std::string& name) {
  for (char c : name)
    if (!isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-' && c != '.') return false;
  return true;
}

// A patch named as the sound generator names them (a letter and three digits: p005, d036)
// is its own program's or drum key's: a damaged letter or number would give a song another
// instrument, or none. Other names are a list made by hand and go unchecked.
bool onItsNumber(const std::string& name, const std::string& program, bool drums) {
  using namespace data_files::patch_list;
  const bool generated = name.size() == 4 && isalpha(static_cast<unsigned char>(name[0])) &&
                         name.find_first_not_of("0123456789", 1) == std::string::npos;
  if (!generated) return true;
  const int n = program.size() > 4 ? -1 : std::stoi(program);
  return name == std::string(patchName(drums ? DRUM_PATCH : PROGRAM_PATCH, n));
}

// What a list holds: the patch names of its "program name" lines (# comments and the drum
// block's opening and closing lines name no file), the number of a line of anything else
// (0: none), and whether its last entry closes the drum block, as a whole list's does.
struct list_entries {
  std::vector<std::string> names;
  int badLine = 0;
  const char* problem = "";
  bool ended = false;
};

list_entries readEntries(std::istream& list) {
  using namespace data_files::patch_list;
  list_entries entries;
  int number = 0;
  bool drums = false;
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
      entries.problem = "is not a program and a patch name";
      return entries;
    }
    if (name == DRUMS_BEGIN) {
      drums = true;
      continue;
    }
    if (!onItsNumber(name, program, drums)) {
      entries.badLine = number;
      entries.problem = "names another patch than its program's";
      return entries;
    }
    entries.names.push_back(name.find('.') == std::string::npos ? name + ".pat" : name);
  }
  return entries;
}

// Why the list itself cannot be used, or "" when it is whole.
std::string listFault(const list_entries& entries) {
  if (entries.badLine > 0) return "line " + std::to_string(entries.badLine) + ": " + entries.problem;
  if (entries.names.empty()) return "names no instrument";
  if (!entries.ended) return std::string("is cut short: it does not end with ") + data_files::patch_list::DRUMS_END;
  return "";
}

}  // namespace

std::vector<std::string> unusablePatches(const std::string& list) {
  if (!regularFile(list))
    return {"instrument list '" + list + "' " + (access(list.c_str(), F_OK) == 0 ? "is not a regular file" : "is missing")};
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
