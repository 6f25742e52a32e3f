// Sheets and pictures, and the registry that lists every file the generator writes.
#pragma once
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "catalog/usage.h"
#include "kit/canvas.h"
#include "kit/source.h"

namespace art {

// What a drawing function gets besides its sheet: the asset folder and cached sources.
class Context {
 public:
  explicit Context(std::string assetRoot) : root(std::move(assetRoot)) {}
  // Path of a file under assets/art/.
  std::string asset(const std::string& rel) const { return root + "/" + rel; }
  // Sources under assets/art/, read once and kept (paths relative to assets/art/).
  const GridFile& grids(const std::string& rel);
  const RecordFile& records(const std::string& rel);

 private:
  std::string root;
  std::map<std::string, std::unique_ptr<GridFile>> gridCache;
  std::map<std::string, std::unique_ptr<RecordFile>> recordCache;
};

// The frames of one sheet, each a canvas of the frame size (the extra frame has its own
// size). Frames are drawn facing right; the game mirrors them.
class SheetBuilder {
 public:
  explicit SheetBuilder(const artcat::SheetInfo& info);
  const artcat::SheetInfo& info;
  int count() const { return static_cast<int>(frames.size()); }
  Canvas& frame(int i);
  const Canvas& frame(int i) const;
  // The anchor point inside a frame (the draw offset) and the feet row of a standing class.
  int anchorX() const { return info.dx; }
  int anchorY() const { return info.dy; }
  int feetRow() const { return info.feetRow(); }
  // Clears every frame that the usage table does not name.
  void clearUnused();
  // The whole sheet: magenta background, frames on the grid with one-pixel separators.
  Canvas compose() const;

 private:
  std::vector<Canvas> frames;
};

using SheetFn = std::function<void(SheetBuilder&, Context&)>;
using PictureFn = std::function<void(Canvas&, Context&)>;

struct SheetEntry {
  const artcat::SheetInfo* info;
  SheetFn draw;
};
struct PictureEntry {
  std::string path;  // relative to the run folder, e.g. "data/title.bmp"; a .png keeps clear pixels see-through
  int w, h;
  PictureFn draw;
  bool masked;       // clear pixels are written as magenta (sprites); otherwise black
  std::string name;  // on the command line and in the review folder: the file name without extension
};

// A review picture made from finished sheets (looked up by class name), e.g. a mock screen.
using Sheets = std::map<std::string, const SheetBuilder*>;
struct ReviewEntry {
  std::string name;
  std::function<Canvas(const Sheets&, Context&)> draw;
};

class Registry {
 public:
  static Registry& get();
  std::vector<SheetEntry> sheets;
  std::vector<PictureEntry> pictures;
  std::vector<ReviewEntry> reviews;
};

struct Registrar {
  Registrar(const artcat::SheetInfo& info, SheetFn fn);
  Registrar(const char* path, int w, int h, PictureFn fn, bool masked = false);
  explicit Registrar(ReviewEntry review);
  // The desktop icon at each size, as icons/hicolor/<size>x<size>/apps/vexmire.png.
  Registrar(std::initializer_list<int> iconSizes, PictureFn fn);
};
// Registers a review picture: ARTGEN_REVIEW("hud", drawHudMock); written as review/hud.png.
#define ARTGEN_REVIEW(name, fn)                                 \
  static ::art::Registrar ARTGEN_CAT(artgenReview_, __LINE__) { \
    ::art::ReviewEntry { name, fn }                             \
  }

#define ARTGEN_CAT2(a, b) a##b
#define ARTGEN_CAT(a, b) ARTGEN_CAT2(a, b)
// Registers a sheet: ARTGEN_SHEET(artcat::kZombieSheet, drawZombie);
#define ARTGEN_SHEET(info, fn) \
  static ::art::Registrar ARTGEN_CAT(artgenSheet_, __LINE__) { info, fn }
// Registers a picture: ARTGEN_PICTURE("data/title.bmp", 384, 224, drawTitle);
#define ARTGEN_PICTURE(path, w, h, fn) \
  static ::art::Registrar ARTGEN_CAT(artgenPicture_, __LINE__) { path, w, h, fn }
// Registers the icon: ARTGEN_ICONS((16, 32), drawIcon); reviewed as review/icon-16.png and so on.
#define ARTGEN_ICONS(sizes, fn) \
  static ::art::Registrar ARTGEN_CAT(artgenIcons_, __LINE__) { {ARTGEN_UNPAREN sizes}, fn }
#define ARTGEN_UNPAREN(...) __VA_ARGS__
// A picture whose clear pixels are the magenta mask colour (a sprite such as the cursor).
#define ARTGEN_SPRITE(path, w, h, fn) \
  static ::art::Registrar ARTGEN_CAT(artgenSprite_, __LINE__) { path, w, h, fn, true }

}  // namespace art
