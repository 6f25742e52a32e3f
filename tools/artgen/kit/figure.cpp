/*
 * Collects masks and pictures with a depth and draws them sorted onto a canvas; it also draws
 * pixel-font text and reads colours and ramps from records. Callers add parts and fill the
 * returned masks first, then render, which leaves the figure unchanged and can be repeated at
 * other offsets. Measuring and drawing text share one glyph lookup, so both throw on the same
 * characters.
 */
#include "kit/figure.h"

#include <algorithm>
#include <cstdlib>

namespace art {

// The mask has the figure's full size, so shapes use figure coordinates. The reference points into
// the parts vector: finish with it before adding another part, since growth can move the elements.
Mask& Figure::part(int z, const Ramp& r, const Shade& s) {
  Part p;
  p.z = z;
  p.order = static_cast<int>(parts.size());
  p.mask = Mask(w, h);
  p.ramp = r;
  p.shade = s;
  parts.push_back(std::move(p));
  return parts.back().mask;
}

Mask& Figure::part(int z, const Ramp& r) { return part(z, r, defaultShade); }

Mask& Figure::limb(int z, const Ramp& r, Vec a, Vec b, float ra, float rb) {
  return limb(z, r, a, b, ra, rb, defaultShade);
}

Mask& Figure::limb(int z, const Ramp& r, Vec a, Vec b, float ra, float rb, const Shade& s) {
  Mask& m = part(z, r, s);
  m.capsule(a, b, ra, rb);
  return m;
}

void Figure::picture(int z, const Canvas& pic, int x, int y, bool flipX) {
  Part p;
  p.z = z;
  p.order = static_cast<int>(parts.size());
  p.pic = pic;
  p.px = x;
  p.py = y;
  p.flip = flipX;
  p.isPicture = true;
  parts.push_back(std::move(p));
}

void Figure::render(Canvas& c, int ox, int oy) const {
  std::vector<const Part*> order;
  for (const Part& p : parts) order.push_back(&p);
  // Sorting pointers keeps this method const; a plain sort could swap parts of equal depth.
  std::stable_sort(order.begin(), order.end(), [](const Part* a, const Part* b) { return a->z < b->z; });
  for (const Part* p : order) {
    if (p->isPicture)
      c.draw(p->pic, p->px + ox, p->py + oy, p->flip);
    else
      paint(c, p->mask, p->ramp, p->shade, ox, oy);
  }
}

namespace {
// The blank is called "space" because readGrids reads a name as one word. A lower-case letter
// without its own grid falls back to the capital: 'a' is 97, and 97 - 32 = 65 is 'A'.
const Canvas* glyph(const GridFile& font, char ch) {
  std::string key = ch == ' ' ? std::string("space") : std::string(1, ch);
  auto it = font.grids.find(key);
  if (it == font.grids.end() && ch >= 'a' && ch <= 'z')
    it = font.grids.find(std::string(1, static_cast<char>(ch - 32)));
  return it == font.grids.end() ? nullptr : &it->second;
}
}  // namespace

int textWidth(const GridFile& font, const std::string& text, int spacing) {
  int w = 0;
  for (char ch : text) {
    const Canvas* g = glyph(font, ch);
    if (!g) throw common::source_error(font.path, 0, std::string("has no glyph for '") + ch + "'");
    w += g->w + spacing;
  }
  // Every glyph added a gap, so the last one comes off: widths 3 and 5 with spacing 1 give 4 + 6 -
  // 1 = 9.
  return text.empty() ? 0 : w - spacing;
}

int drawText(Canvas& c, const GridFile& font, int x, int y, const std::string& text, Colour col, int spacing,
             bool keep) {
  const int x0 = x;
  for (char ch : text) {
    const Canvas* g = glyph(font, ch);
    if (!g) throw common::source_error(font.path, 0, std::string("has no glyph for '") + ch + "'");
    for (int gy = 0; gy < g->h; ++gy)
      for (int gx = 0; gx < g->w; ++gx)
        if (g->solid(gx, gy)) c.set(x + gx, y + gy, keep ? g->get(gx, gy) : col);
    x += g->w + spacing;
  }
  return x - x0 - spacing;
}

Colour colourOf(const Record& r, const std::string& key) {
  const std::string v = r.text(key);
  int c[3] = {-1, -1, -1};
  size_t pos = 0;
  for (int i = 0; i < 3; ++i) {
    const size_t end = v.find(',', pos);
    const std::string part = v.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
    char* stop = nullptr;
    const long n = std::strtol(part.c_str(), &stop, 10);
    // An empty item needs its own test: strtol stops at its terminator, so *stop is 0 just as
    // after a good number.
    if (part.empty() || *stop || n < 0 || n > 255)
      c[i] = -1;
    else
      c[i] = static_cast<int>(n);
    // The first two values need a comma after them and the third must have none, so "10,20" and
    // "1,2,3,4" both fail.
    if (c[i] < 0 || (i < 2 && end == std::string::npos) || (i == 2 && end != std::string::npos))
      r.fail("field '" + key + "' of '" + r.name + "' must be red,green,blue with values 0 to 255, found '" + v + "'");
    pos = end + 1;
  }
  return rgb(c[0], c[1], c[2]);
}

Ramp rampOf(const Record& r) {
  if (r.has("base") && !r.has("c0")) return makeRamp(colourOf(r, "base"));
  Ramp out;
  for (int i = 0; i < 5; ++i) out.c[i] = colourOf(r, "c" + std::to_string(i));
  return out;
}

}  // namespace art
