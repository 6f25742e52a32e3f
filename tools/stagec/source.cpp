/*
 * Turns the text of a stage source into a stage_source. parseStage and loadStage both end in
 * readStage, which wraps each line in a line_reader and hands it to readLine; the command word
 * there picks the reader that checks the other words and stores the result. The size must be known
 * before the first piece, because the allowed coordinates derive from it. The first fault throws,
 * so a caller gets a complete stage_source or none.
 */
#include "source.h"

#include "art.h"

namespace stagec {

namespace {

// One line of the source split into words, with helpers that fail naming the line.
struct line_reader {
  const std::string& file;
  int line;
  std::vector<std::string> words;

  [[noreturn]] void error(const std::string& what) const { fail(file, line, what); }

  // Counts include the command word, so a ladder with its three numbers has 4. Call this before
  // reading words by index, which is unchecked.
  void expectCount(size_t least, size_t most, const char* usage) const {
    if (words.size() < least || words.size() > most) error(std::string("expected: ") + usage);
  }
  int number(size_t i) const {
    const std::string& w = words[i];
    size_t used = 0;
    int v = 0;
    // stoi throws both on a word that does not start with a number and on one too large for int;
    // either way `used` ends as 0.
    try {
      v = std::stoi(w, &used);
    } catch (const std::exception&) {
      used = 0;
    }
    // stoi stops at the first character that does not fit: '1x0' gives 1 with `used` 1, short of
    // the length 3, so the word is refused.
    if (used == 0 || used != w.size()) error("'" + w + "' is not a whole number");
    return v;
  }
  int numberIn(size_t i, int lo, int hi, const char* what) const {
    int v = number(i);
    if (v < lo || v > hi)
      error(std::string(what) + " " + std::to_string(v) + " is outside " + std::to_string(lo) + " to " +
            std::to_string(hi));
    return v;
  }
  // A trailing `front` word; it is taken off the word list.
  bool takeFront() {
    // The size test keeps the command word itself in place. This has to run before expectCount,
    // whose limits leave `front` out.
    if (words.size() > 1 && words.back() == "front") {
      words.pop_back();
      return true;
    }
    return false;
  }
  int named(size_t i, int index, const char* what) const {
    if (index < 0) error(std::string("unknown ") + what + " '" + words[i] + "'");
    return index;
  }
};

void requireSize(const stage_source& s, const line_reader& r) {
  // 0 can only mean not given yet, since `screens` accepts nothing below 1.
  if (s.screensX == 0) r.error("'screens' must come before the pieces of the stage");
}

void halfCellX(const line_reader& r, int x) {
  // Faces stand on whole or half cells, where the walls that stop a mover can stand
  // without running past the stage's 50 wall definitions.
  if (x % 16 != 0) r.error("x " + std::to_string(x) + " must be a multiple of 16");
}

void readSolid(stage_source& s, line_reader& r, bool ledge) {
  requireSize(s, r);
  bool front = r.takeFront();
  if (ledge)
    r.expectCount(5, 6, "ledge MATERIAL X0 X1 Y [THICKNESS] [front]");
  else
    r.expectCount(5, 6, "ground MATERIAL X0 X1 Y [Y_AT_X1] [front]");
  solid_piece p{};
  p.line = r.line;
  p.front = front;
  p.material = r.named(1, materialIndex(r.words[1]), "material");
  p.x0 = r.numberIn(2, 0, s.width() + 32, "x");
  p.x1 = r.numberIn(3, 0, s.width() + 32, "x");
  // Also keeps x1 - x0 above zero; paintTerrain divides by it to interpolate the surface.
  if (p.x1 <= p.x0) r.error("the piece must end right of where it starts");
  halfCellX(r, p.x0);
  halfCellX(r, p.x1);
  p.y0 = p.y1 = r.numberIn(4, -16, s.height() - 8, "y");
  if (ledge) {
    // Thickness 0 means solid down to the stage's bottom, so a ledge needs at least 4, while
    // ground keeps the 0 it was initialised with.
    p.thickness = r.words.size() > 5 ? r.numberIn(5, 4, s.height(), "thickness") : 24;
  } else if (r.words.size() > 5) {
    p.y1 = r.numberIn(5, -16, s.height() - 8, "y");
  }
  s.solids.push_back(p);
}

void readLadder(stage_source& s, line_reader& r) {
  requireSize(s, r);
  r.expectCount(4, 4, "ladder X TOP BOTTOM");
  ladder_piece p{r.line, r.numberIn(1, 0, s.width() - 1, "x"), r.numberIn(2, 0, s.height(), "top"),
                 r.numberIn(3, 0, s.height(), "bottom")};
  // Compares cell rows, not pixels: 448 to 560 spans rows 14 to 17, but 40 to 60 stays in row 1.
  // In a shared row deriveStairs would overwrite the top cell's code with the foot's.
  if (p.bottom / 32 <= p.top / 32) r.error("a ladder must reach at least one cell row down");
  s.ladders.push_back(p);
}

void readWater(stage_source& s, line_reader& r) {
  requireSize(s, r);
  r.expectCount(4, 4, "water X0 X1 Y");
  water_piece p{r.line, r.numberIn(1, 0, s.width() + 32, "x"), r.numberIn(2, 0, s.width() + 32, "x"),
                r.numberIn(3, -32, s.height(), "y")};
  if (p.x1 <= p.x0) r.error("the water must end right of where it starts");
  s.waters.push_back(p);
}

void readDeco(stage_source& s, line_reader& r) {
  requireSize(s, r);
  bool front = r.takeFront();
  r.expectCount(4, 4, "deco NAME X Y [front]");
  deco_piece p{r.line, r.named(1, decoIndex(r.words[1]), "ornament"), r.numberIn(2, -64, s.width() + 64, "x"),
               r.numberIn(3, -64, s.height() + 64, "y"), front};
  s.decos.push_back(p);
}

void readLine(stage_source& s, line_reader& r) {
  const std::string& key = r.words[0];
  if (key == "stage") {
    r.expectCount(2, 2, "stage NUMBER");
    s.stage = r.numberIn(1, 0, 4, "stage");
  } else if (key == "screens") {
    r.expectCount(3, 3, "screens ACROSS DOWN");
    // The maps hold 300 cells a side, one more than the stage is wide and high.
    s.screensX = r.numberIn(1, 1, 24, "screens across");
    // 42 screens need 42 * 7 + 1 = 295 rows and 43 would need 302; likewise 24 across need 289
    // columns and 25 would need 301.
    s.screensY = r.numberIn(2, 1, 42, "screens down");
    s.screensLine = r.line;
  } else if (key == "back") {
    r.expectCount(2, 2, "back PICTURE");
    s.back = r.named(1, backIndex(r.words[1]), "back picture");
    s.backLine = r.line;
  } else if (key == "ground" || key == "ledge") {
    readSolid(s, r, key == "ledge");
  } else if (key == "ladder") {
    readLadder(s, r);
  } else if (key == "water") {
    readWater(s, r);
  } else if (key == "deco") {
    readDeco(s, r);
  } else {
    r.error("unknown command '" + key + "'");
  }
}

}  // namespace

stage_source readStage(const common::source_file& source) {
  const std::string& file = source.path();
  stage_source s;
  s.file = file;
  for (const common::source_line& line : source.lines()) {
    line_reader r{file, line.number, line.words};
    readLine(s, r);
  }
  // Something absent has no line of its own, so the fault names the line after the last: 3 for a
  // source of two lines.
  const int last = static_cast<int>(source.all().size()) + 1;
  if (s.stage < 0) fail(file, last, "the source never says which 'stage' it is");
  if (s.screensX == 0) fail(file, last, "the source never gives the 'screens' of the stage");
  if (s.back < 0) fail(file, last, "the source never names its 'back' picture");
  return s;
}

stage_source parseStage(const std::string& file, const std::string& text) {
  return readStage(common::source_file(file, text));
}

stage_source loadStage(const std::string& file) { return readStage(common::source_file(file)); }

}  // namespace stagec
