// artgen: draws every picture and sprite sheet of the data tree that is ours to draw, checks
// them against the frame-usage catalogue, and only when all of them succeeded moves them into
// data/. Review pictures go to a separate folder.
//
//   artgen <assets/art folder> <review folder>      (run in the game's run folder)
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "kit/io.h"
#include "kit/review.h"
#include "kit/sheet.h"

namespace fs = std::filesystem;
using namespace art;

namespace {

std::string describe(const artcat::SheetInfo& info, int frame) {
  const artcat::FrameUse* u = info.useOf(frame);
  return std::string(info.name) + " frame " + std::to_string(frame) + (u ? std::string(" (") + u->what + ")" : "");
}

void check(const SheetBuilder& s, std::vector<std::string>& faults) {
  const artcat::SheetInfo& info = s.info;
  for (int i = 0; i < s.count(); ++i) {
    const artcat::FrameUse* u = info.useOf(i);
    if (!u) continue;
    const Canvas& f = s.frame(i);
    if (f.empty()) {
      faults.push_back(describe(info, i) + " is empty");
      continue;
    }
    if (u->use == artcat::Use::Ground && f.lowestRow() != info.feetRow())
      faults.push_back(describe(info, i) + " stands on row " + std::to_string(f.lowestRow()) + ", its feet row is " +
                       std::to_string(info.feetRow()));
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: artgen <assets/art folder> <review folder> [name ...]\n");
    return 2;
  }
  const std::string assets = argv[1];
  const fs::path review = argv[2];
  std::set<std::string> only;
  for (int i = 3; i < argc; ++i) only.insert(argv[i]);
  const fs::path staging = ".artgen-staging";
  Registry& reg = Registry::get();
  std::sort(reg.sheets.begin(), reg.sheets.end(),
            [](const SheetEntry& a, const SheetEntry& b) { return std::string(a.info->path) < b.info->path; });
  std::sort(reg.pictures.begin(), reg.pictures.end(),
            [](const PictureEntry& a, const PictureEntry& b) { return a.path < b.path; });
  try {
    std::set<std::string> paths;
    for (const SheetEntry& e : reg.sheets)
      if (!paths.insert(e.info->path).second) throw std::runtime_error(std::string("two sheets write ") + e.info->path);
    for (const PictureEntry& e : reg.pictures)
      if (!paths.insert(e.path).second) throw std::runtime_error("two pictures write " + e.path);

    fs::remove_all(staging);
    Context ctx(assets);
    std::vector<std::string> faults;
    std::vector<std::unique_ptr<SheetBuilder>> built;
    std::vector<std::pair<std::string, std::string>> moves;  // staged file, final file
    auto stage = [&](const std::string& path) {
      const fs::path p = staging / path;
      fs::create_directories(p.parent_path());
      moves.emplace_back(p.string(), path);
      return p.string();
    };
    for (const SheetEntry& e : reg.sheets) {
      if (!only.empty() && !only.count(e.info->name)) continue;
      auto s = std::make_unique<SheetBuilder>(*e.info);
      e.draw(*s, ctx);
      s->clearUnused();
      check(*s, faults);
      writeBmp(stage(e.info->path), s->compose());
      built.push_back(std::move(s));
    }
    std::vector<std::pair<std::string, Canvas>> pictures;
    for (const PictureEntry& e : reg.pictures) {
      const std::string name = fs::path(e.path).stem().string();
      if (!only.empty() && !only.count(name)) continue;
      Canvas c(e.w, e.h);
      e.draw(c, ctx);
      if (c.w != e.w || c.h != e.h) faults.push_back(e.path + " changed its size");
      if (c.empty()) faults.push_back(e.path + " is empty");
      writeBmp(stage(e.path), c, e.masked ? MAGENTA : rgb(0, 0, 0));
      pictures.emplace_back(name, c);
    }
    if (!faults.empty()) {
      for (const std::string& f : faults) std::fprintf(stderr, "artgen: %s\n", f.c_str());
      fs::remove_all(staging);
      return 1;
    }
    for (const auto& [from, to] : moves) {
      fs::create_directories(fs::path(to).parent_path());
      fs::rename(from, to);
    }
    fs::remove_all(staging);

    fs::create_directories(review);
    std::vector<const SheetBuilder*> all;
    for (const auto& s : built) {
      writePng((review / (std::string(s->info.name) + ".png")).string(), contactSheet(*s));
      all.push_back(s.get());
    }
    for (const auto& [name, c] : pictures) writePng((review / (name + ".png")).string(), c, rgb(90, 90, 100));
    if (only.empty()) {
      writePng((review / "scenes.png").string(), sampleScenes(all));
      Sheets byName;
      for (const SheetBuilder* s : all) byName[s->info.name] = s;
      for (const ReviewEntry& r : reg.reviews) writePng((review / (r.name + ".png")).string(), r.draw(byName, ctx));
    }
    std::printf("artgen: %zu sheets and %zu pictures written; review pictures in %s\n", built.size(),
                pictures.size(), review.string().c_str());
  } catch (const std::exception& ex) {
    std::fprintf(stderr, "artgen: %s\n", ex.what());
    std::error_code ignored;
    fs::remove_all(staging, ignored);
    return 1;
  }
  return 0;
}
