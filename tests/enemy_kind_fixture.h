// Helpers of the flying, trap and shooter kinds' tests: an object built over a solid sheet
// in a temporary folder, a hero position it follows, frames played as the game plays them,
// and control over the object's timer gates.
#pragma once
#include <allegro.h>

#include <memory>

#include "core/base/globals.h"
#include "enemy_world.h"
#include "support/harness.h"

class KindTest : public HeadlessTest {
 protected:
  // Object 0 of a kind, over a solid sheet of the kind's layout, following the hero.
  template <class E>
  std::unique_ptr<E> make(const sheet_layout& layout, int x, int y) {
    writeSolidSheet("kind.bmp", layout);
    auto e = std::make_unique<E>("kind.bmp", x, y, VSCR, 0, nullptr);
    e->setCtrlXP(&heroX);
    e->setCtrlYP(&heroY);
    return e;
  }
  // One frame as the game runs it: placed and drawn (at the test's scroll), its bullets
  // moved on, then timed and updated.
  template <class E>
  void frame(E& e) {
    e.place(scrollX, scrollY);
    e.drawSprite(scrollX, scrollY);
    e.moveBullets();
    e.timeSprite();
    e.animSprite();
  }
  template <class E>
  void play(E& e, int n) {
    for (int i = 0; i < n; ++i) frame(e);
  }
  // The gate opens in the next frame, and then every second frame until muted.
  template <class E>
  static void fireNext(E& e, int slot) {
    e.timers[slot].setTick(0);
    e.timers[slot].reset();
  }
  // The gate stays shut for the rest of the test.
  template <class E>
  static void mute(E& e, int slot) {
    e.timers[slot].setTick(1 << 24);
    e.timers[slot].reset();
  }

  harness::TempDir dir;
  int heroX = 0, heroY = 0;
  int scrollX = 0, scrollY = 0;
};
