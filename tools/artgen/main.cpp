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

#include "common/image.h"
#include "common/staged.h"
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

// What one run draws: every registered sheet and picture, or those named on the command line.
struct Request {
  std::string assets;
  fs::path review;
  std::set<std::string> only;
  bool wants(const std::string& name) const { return only.empty() || only.count(name) != 0; }
};

// What one run drew, kept for the review pictures.
struct Drawn {
  std::vector<std::unique_ptr<SheetBuilder>> sheets;
  std::vector<std::pair<std::string, Canvas>> pictures;
  std::vector<std::string> faults;
};

// Sheets and pictures in the order of their files, so that every run draws alike.
void sortEntries(Registry& reg) {
  std::sort(reg.sheets.begin(), reg.sheets.end(),
            [](const SheetEntry& a, const SheetEntry& b) { return std::string(a.info->path) < b.info->path; });
  std::sort(reg.pictures.begin(), reg.pictures.end(),
            [](const PictureEntry& a, const PictureEntry& b) { return a.path < b.path; });
}

void refuseSharedPaths(const Registry& reg) {
  std::set<std::string> paths;
  for (const SheetEntry& e : reg.sheets)
    if (!paths.insert(e.info->path).second) throw std::runtime_error(std::string("two sheets write ") + e.info->path);
  for (const PictureEntry& e : reg.pictures)
    if (!paths.insert(e.path).second) throw std::runtime_error("two pictures write " + e.path);
}

void drawSheets(const Request& req, const Registry& reg, Context& ctx, common::staged_output& out, Drawn& drawn) {
  for (const SheetEntry& e : reg.sheets) {
    if (!req.wants(e.info->name)) continue;
    auto s = std::make_unique<SheetBuilder>(*e.info);
    e.draw(*s, ctx);
    s->clearUnused();
    check(*s, drawn.faults);
    common::writeBmp(s->compose().picture(MAGENTA), out.place(e.info->path).string());
    drawn.sheets.push_back(std::move(s));
  }
}

void drawPictures(const Request& req, const Registry& reg, Context& ctx, common::staged_output& out, Drawn& drawn) {
  for (const PictureEntry& e : reg.pictures) {
    if (!req.wants(e.name)) continue;
    Canvas c(e.w, e.h);
    e.draw(c, ctx);
    if (c.w != e.w || c.h != e.h) drawn.faults.push_back(e.path + " changed its size");
    if (c.empty()) drawn.faults.push_back(e.path + " is empty");
    const common::image picture = c.picture(e.masked ? MAGENTA : rgb(0, 0, 0));
    if (fs::path(e.path).extension() == ".png")
      common::writePng(picture, out.place(e.path).string(), common::png_clear::see_through);
    else
      common::writeBmp(picture, out.place(e.path).string());
    drawn.pictures.emplace_back(e.name, c);
  }
}

void writeReview(const fs::path& file, const Canvas& c, Colour clearAs = rgb(0, 0, 0)) {
  common::writePng(c.picture(clearAs), file.string());
}

// Contact sheets and pictures of this run; the sample scenes and mock screens only when
// every sheet was drawn.
void writeReviews(const Request& req, const Registry& reg, Context& ctx, const Drawn& drawn) {
  fs::create_directories(req.review);
  std::vector<const SheetBuilder*> all;
  for (const auto& s : drawn.sheets) {
    writeReview(req.review / (std::string(s->info.name) + ".png"), contactSheet(*s));
    all.push_back(s.get());
  }
  for (const auto& [name, c] : drawn.pictures) writeReview(req.review / (name + ".png"), c, rgb(90, 90, 100));
  if (!req.only.empty()) return;
  writeReview(req.review / "scenes.png", sampleScenes(all));
  Sheets byName;
  for (const SheetBuilder* s : all) byName[s->info.name] = s;
  for (const ReviewEntry& r : reg.reviews) writeReview(req.review / (r.name + ".png"), r.draw(byName, ctx));
}

// Draws everything asked for; the data files move into place only when none has a fault.
int run(const Request& req) {
  Registry& reg = Registry::get();
  sortEntries(reg);
  refuseSharedPaths(reg);
  Context ctx(req.assets);
  Drawn drawn;
  {
    common::staged_output out(".artgen-staging");
    drawSheets(req, reg, ctx, out, drawn);
    drawPictures(req, reg, ctx, out, drawn);
    if (!drawn.faults.empty()) {
      for (const std::string& f : drawn.faults) std::fprintf(stderr, "artgen: %s\n", f.c_str());
      return 1;
    }
    out.commit();
  }
  writeReviews(req, reg, ctx, drawn);
  std::printf("artgen: %zu sheets and %zu pictures written; review pictures in %s\n", drawn.sheets.size(),
              drawn.pictures.size(), req.review.string().c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: artgen <assets/art folder> <review folder> [name ...]\n");
    return 2;
  }
  Request req{argv[1], argv[2], std::set<std::string>(argv + 3, argv + argc)};
  try {
    return run(req);
  } catch (const std::exception& ex) {
    std::fprintf(stderr, "artgen: %s\n", ex.what());
    return 1;
  }
}
