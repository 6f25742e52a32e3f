/*
 * Builds two kinds of picture from finished sheets without changing them: a page with all frames
 * of one sheet, and a strip that stands one frame per suitable sheet on drawn ground. Both work
 * out the canvas size before drawing and label through tinyText. The margins in the size sums
 * match those in the drawing positions, so change them together.
 */
#include "kit/review.h"

#include <algorithm>
#include <cstring>

namespace art {

namespace {

// Returns 15 characters that tinyText reads row by row, three to a row, with '1' for a set pixel.
// Lower case uses the capitals, and characters not handled here come out blank.
const char* tinyGlyph(char ch) {
  static const char* digits[10] = {"111101101101111", "010110010010111", "111001111100111", "111001111001111",
                                   "101101111001001", "111100111001111", "111100111101111", "111001001010010",
                                   "111101111101111", "111101111001111"};
  static const char* letters[26] = {
      "010101111101101", "110101110101110", "011100100100011", "110101101101110", "111100110100111", "111100110100100",
      "011100101101011", "101101111101101", "111010010010111", "001001001101010", "101101110101101", "100100100100111",
      "101111111101101", "110101101101101", "010101101101010", "110101110100100", "010101101111011", "110101110101101",
      "011100010001110", "111010010010010", "101101101101111", "101101101101010", "101101111111101", "101101010101101",
      "101101010010010", "111001010100111"};
  if (ch >= '0' && ch <= '9') return digits[ch - '0'];
  if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 32);
  if (ch >= 'A' && ch <= 'Z') return letters[ch - 'A'];
  if (ch == '_') return "000000000000111";
  if (ch == '-') return "000000111000000";
  return "000000000000000";
}

Colour kBack = rgb(92, 96, 108), kCell = rgb(118, 122, 134), kUnused = rgb(70, 72, 80);

}  // namespace

void tinyText(Canvas& c, int x, int y, const std::string& text, Colour col) {
  for (char ch : text) {
    const char* g = tinyGlyph(ch);
    for (int i = 0; i < 15; ++i)
      if (g[i] == '1') c.set(x + i % 3, y + i / 3, col);
    // Three columns and a gap; a blank glyph takes up the same space.
    x += 4;
  }
}

Canvas contactSheet(const SheetBuilder& sheet, int zoom) {
  const artcat::Geometry& g = sheet.info.geometry;
  // The minimum of 20 leaves room for the index under narrow frames. The 12 extra rows hold that
  // label, which starts 2 below the frame and is 5 high.
  const int cellW = std::max(g.w * zoom + 4, 20), cellH = g.h * zoom + 12;
  const int cols = g.cols;
  int width = cols * cellW + 4;
  if (g.extraW > 0) width = std::max(width, g.extraW * zoom + 8);
  int height = 12 + g.rows * cellH + 4;
  if (g.extraW > 0) height += g.extraH * zoom + 14;
  Canvas out(width, height);
  out.fill(kBack);
  tinyText(out, 4, 3, sheet.info.name, rgb(255, 255, 255));
  bool ground = false;
  // A single ground use turns on the feet line for all used grid frames of the sheet.
  for (size_t i = 0; i < sheet.info.nUses; ++i) ground |= sheet.info.uses[i].use == artcat::Use::Ground;
  auto cell = [&](int index, int x, int y) {
    const Canvas& f = sheet.frame(index);
    const bool used = sheet.info.useOf(index) != nullptr;
    fillRect(out, x, y, f.w * zoom, f.h * zoom, used ? kCell : kUnused);
    if (used && ground && index < g.gridFrames()) {
      // the feet row, as a faint line, and the anchor as a dot
      for (int xx = 0; xx < f.w * zoom; xx += 2)
        out.set(x + xx, y + sheet.feetRow() * zoom + zoom - 1, rgb(150, 160, 120));
    }
    // The feet line is already down and the anchor comes afterwards, so the artwork can cover the
    // line but not the anchor.
    out.draw(f.scaled(zoom), x, y);
    if (used && index < g.gridFrames())
      fillRect(out, x + sheet.anchorX() * zoom, y + sheet.anchorY() * zoom, zoom, zoom, rgb(255, 255, 0));
    tinyText(out, x, y + f.h * zoom + 2, std::to_string(index), used ? rgb(255, 255, 255) : rgb(140, 140, 150));
  };
  for (int i = 0; i < g.gridFrames(); ++i) cell(i, 4 + (i % cols) * cellW, 12 + (i / cols) * cellH);
  // The extra frame comes after the grid frames, so its index is gridFrames(), for which cell
  // leaves out feet line and anchor.
  if (g.extraW > 0) cell(g.gridFrames(), 4, 12 + g.rows * cellH + 2);
  return out;
}

Canvas sampleScenes(const std::vector<const SheetBuilder*>& sheets) {
  // One strip at 1x; the picture shows it at 1x and again at 2x below.
  struct Pick {
    const SheetBuilder* s;
    int frame;
    bool ground;
  };
  std::vector<Pick> picks;
  int stripW = 16;
  int tallest = 0;
  for (const SheetBuilder* s : sheets) {
    if (s->info.dx == 0 && s->info.dy == 0) continue;  // screen-placed sheets (the display)
    // strstr finds the empty word in any text, so the third pass accepts the first ground use
    // whatever its description. The best < 0 test ends the search at the first match.
    int best = -1;
    bool ground = false;
    // a walking or standing frame shows a kind best; else any frame on the ground
    for (const char* word : {"walk", "stand", ""})
      for (size_t i = 0; i < s->info.nUses && best < 0; ++i)
        if (s->info.uses[i].use == artcat::Use::Ground && std::strstr(s->info.uses[i].what, word))
          best = s->info.uses[i].first, ground = true;
    // With no ground use the first listed use serves; ground stays false, so the frame is later
    // drawn 30 pixels higher.
    for (size_t i = 0; i < s->info.nUses && best < 0; ++i) best = s->info.uses[i].first;
    if (best < 0) continue;
    picks.push_back({s, best, ground});
    stripW += s->info.geometry.w + 10;
    tallest = std::max(tallest, s->info.geometry.h);
  }
  const int groundY = 20 + tallest + 24;  // visible ground line of the strip
  const int stripH = groundY + 24;
  Canvas strip(stripW, stripH);
  gradient(strip, 0, 0, stripW, groundY, rgb(40, 44, 86), rgb(120, 96, 120), 6);
  for (int x = 0; x < stripW; ++x) {
    for (int y = groundY; y < stripH; ++y) {
      const int d = y - groundY;
      Colour c = d < 2   ? rgb(112, 168, 64)
                 : d < 4 ? rgb(72, 120, 48)
                         : ((x * 7 + y * 13) % 11 == 0 ? rgb(70, 48, 36) : rgb(96, 66, 44));
      strip.set(x, y, c);
    }
  }
  int x = 12;
  for (const Pick& p : picks) {
    const Canvas& f = p.s->frame(p.frame);
    // anchor y = surface = ground line - 32; frame top = anchor - dy
    const int anchorY = p.ground ? groundY - 32 : groundY - 32 - 30;
    // With groundY 100 and dy 8, a ground frame starts at row 60, and its row dy + 32 = 40 lands
    // on 100, the top row of grass.
    strip.draw(f, x, anchorY - p.s->info.dy);
    // The distance from the first pick gives the index, which alternates names between rows 4 and
    // 11 to keep neighbours apart. This needs p to be a reference into picks, not a copy.
    tinyText(strip, x, 4 + (static_cast<int>(&p - &picks[0]) % 2) * 7, p.s->info.name, rgb(255, 255, 255));
    x += f.w + 10;
  }
  // Room for the strip, a gap of 4 rows and the strip at double size.
  Canvas out(stripW * 2, stripH * 3 + 4);
  out.fill(kBack);
  out.draw(strip, 0, 0);
  out.draw(strip.scaled(2), 0, stripH + 4);
  return out;
}

}  // namespace art
