#include "core/base/helpers.h"

#include <chrono>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "core/base/globals.h"
#include "core/base/quit.h"

void (*WAIT_TICK)() = nullptr;

namespace {

// Gives the processor back for a little less than `left` milliseconds: a sleep may end a
// little late, and the last millisecond is slept alone so that the wait ends on the tick it
// asked for.
void sleepAtMost(int left) { rest(left > 1 ? left - 1 : 1); }

}  // namespace

void count() { counter = counter + 1; }

namespace {
bool liveClock = false;
std::chrono::steady_clock::time_point liveStart;
}  // namespace

void startLiveClock() {
  liveStart = std::chrono::steady_clock::now() - std::chrono::milliseconds(counter);
  liveClock = true;
}

int AR_Clock() {
  if (!liveClock) return counter;
  const auto since = std::chrono::steady_clock::now() - liveStart;
  return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}

void wait(int ms) {
  const int end = AR_Clock() + ms;
  for (int left = ms; left > 0; left = end - AR_Clock()) {
    if (WAIT_TICK)
      WAIT_TICK();
    else
      sleepAtMost(left);
    quitIfCloseRequested();
  }
}

bool keyPressedOnce(int scancode) {
  if (!key[scancode]) return false;
  key[scancode] = 0;
  return true;
}

namespace {
const unsigned EFFECT_SEED = 1;
random_stream playStream(DEFAULT_PLAY_SEED);
random_stream effectStream(EFFECT_SEED);
}  // namespace

// The classic linear congruential step; its upper 15 bits are the draw.
int random_stream::draw(int n) {
  state = state * 1103515245u + 12345u;
  return static_cast<int>((state >> 16) & 0x7FFFu) % (n + 1);
}

int random(int n) { return playStream.draw(n); }

int effectRandom(int n) { return effectStream.draw(n); }

void seedRandomStreams(unsigned playSeed) {
  playStream = random_stream(playSeed);
  effectStream = random_stream(EFFECT_SEED);
}

unsigned playRandomState() { return playStream.getState(); }

void playMusic(MIDI* song, bool loop) {
  if (midi_driver && midi_driver->id != MIDI_NONE) play_midi(song, loop);
}

void textPrint(BITMAP* bmp, int x, int y, int colour, const char* format, ...) {
  char text[128];
  va_list args;
  va_start(args, format);
  vsnprintf(text, sizeof text, format, args);
  va_end(args);
  textout_ex(bmp, font, text, x, y, colour, -1);
}

void fade32(BITMAP* bmp) {
  for (int x = 0; x < bmp->w; ++x) {
    for (int y = 0; y < bmp->h; ++y) {
      const int c = getpixel(bmp, x, y);
      const int r = getr32(c) - 20, g = getg32(c) - 20, b = getb32(c) - 20;
      putpixel(bmp, x, y, makecol32(r < 0 ? 0 : r, g < 0 ? 0 : g, b < 0 ? 0 : b));
    }
  }
}

void drawBar(int percent, int colour, int width) {
  rect(screen, 1, 1, width - 2, 15, colour);
  const int fill = ((width - 7) * percent) / 100;
  rectfill(screen, 3, 3, fill + 3, 13, colour);
}

void _scanline(BITMAP* bmp, int mode) {
  int shift;
  switch (mode) {
    case 1:
      shift = 3;
      break;
    case 2:
      shift = 2;
      break;
    case 3:
      shift = 1;
      break;
    default:
      return;  // no such filter strength: leave the picture alone
  }
  // c - (c >> shift) on all three components at once: the mask keeps each shifted
  // component inside its own byte, and no component can borrow from its neighbour.
  const uint32_t low = 0xFFu >> shift;
  const uint32_t mask = (low << 16) | (low << 8) | low;
  // The sizes in locals: a store through a row could change an int of the bitmap, as far
  // as the compiler knows, and rereading them after every store would keep the loop scalar.
  const int w = bmp->w, h = bmp->h;
  for (int y = 0; y < h; y += 2) {
    uint32_t* row = reinterpret_cast<uint32_t*>(bmp->line[y]);
    for (int x = 0; x < w; ++x) {
      const uint32_t c = row[x] & 0xFFFFFFu;
      row[x] = c - ((c >> shift) & mask);
    }
  }
}

int angle2P(int x1, int y1, int x2, int y2) {
  const fixed slope = fixdiv(itofix(y1 - y2), itofix(x1 - x2));
  int a = fixtoi(fixatan(slope));
  if (x2 > x1 && y2 < y1) a = -a;
  if (x2 <= x1) a = 128 - a;
  if (y2 > y1 && x2 > x1) a = 255 - a;
  return a;
}
