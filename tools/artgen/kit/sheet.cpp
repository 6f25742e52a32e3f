/*
 * Caches source files, holds the frames of a sheet and keeps the registry of things to draw.
 * Registrar objects at file scope add entries to the one Registry during static initialisation. A
 * drawing function then fills frames through a SheetBuilder, and compose copies them onto one
 * canvas, so clearUnused has an effect only when called before it.
 */
#include "kit/sheet.h"

#include <filesystem>

namespace art {

const GridFile& Context::grids(const std::string& rel) {
  auto& slot = gridCache[rel];
  // If reading throws, the slot stays empty and the next call tries again. Entries are never
  // removed, so the returned reference lasts as long as the Context.
  if (!slot) slot = std::make_unique<GridFile>(readGrids(asset(rel)));
  return *slot;
}

const RecordFile& Context::records(const std::string& rel) {
  auto& slot = recordCache[rel];
  if (!slot) slot = std::make_unique<RecordFile>(readRecords(asset(rel)));
  return *slot;
}

SheetBuilder::SheetBuilder(const artcat::SheetInfo& info) : info(info) {
  const artcat::Geometry& g = info.geometry;
  for (int i = 0; i < g.gridFrames(); ++i) frames.emplace_back(g.w, g.h);
  // The extra frame must go last: compose takes it with frames.back().
  if (g.extraW > 0) frames.emplace_back(g.extraW, g.extraH);
}

Canvas& SheetBuilder::frame(int i) {
  if (i < 0 || i >= count())
    throw std::runtime_error(std::string("sheet ") + info.name + " has no frame " + std::to_string(i));
  return frames[static_cast<size_t>(i)];
}

const Canvas& SheetBuilder::frame(int i) const { return const_cast<SheetBuilder*>(this)->frame(i); }

void SheetBuilder::clearUnused() {
  for (int i = 0; i < count(); ++i)
    if (!info.useOf(i)) frames[static_cast<size_t>(i)].clear();
}

Canvas SheetBuilder::compose() const {
  const artcat::Geometry& g = info.geometry;
  Canvas sheet(g.sheetW(), g.sheetH());
  sheet.fill(MAGENTA);
  for (int i = 0; i < g.gridFrames(); ++i) {
    const int c = i % g.cols, r = i / g.cols;
    // The step includes the separator, so with frames 32 wide column 2 starts at 66.
    sheet.draw(frames[static_cast<size_t>(i)], c * (g.w + 1), r * (g.h + 1));
  }
  if (g.extraW > 0) sheet.draw(frames.back(), g.extraX, g.extraY);
  return sheet;
}

// Built on the first call, so it is ready for a Registrar in any source file, whatever the order
// of static initialisation.
Registry& Registry::get() {
  static Registry r;
  return r;
}

// Only the address of info is kept, so it must outlive the registry's use.
Registrar::Registrar(const artcat::SheetInfo& info, SheetFn fn) {
  Registry::get().sheets.push_back({&info, std::move(fn)});
}

Registrar::Registrar(const char* path, int w, int h, PictureFn fn, bool masked) {
  Registry::get().pictures.push_back({path, w, h, std::move(fn), masked, std::filesystem::path(path).stem().string()});
}

Registrar::Registrar(std::initializer_list<int> iconSizes, PictureFn fn) {
  for (int size : iconSizes) {
    const std::string side = std::to_string(size);
    // fn is copied rather than moved because each size needs it.
    Registry::get().pictures.push_back(
        {"icons/hicolor/" + side + "x" + side + "/apps/vexmire.png", size, size, fn, true, "icon-" + side});
  }
}

Registrar::Registrar(ReviewEntry review) { Registry::get().reviews.push_back(std::move(review)); }

}  // namespace art
