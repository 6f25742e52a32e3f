// What the two swooping flyers share, the insect and the bat: each waits unseen at its
// start, arms itself while the hero is inside its stretch of the stage, and when its
// launch clock opens it is put 384 pixels beside the hero and flies across the screen.
// Leaving its window or dying sends it back to waiting, from where it can start again.
// The kinds give their own window check, launch course and flight details.
#pragma once
#include <climits>

#include "enemies/enemy.h"
#include "core/base/view_size.h"

struct flyer_kind {
  enemy_kind family;
  int windowRight;      // the window's right bound on screen; the left one is the placement's
  int lastFlyingFrame;  // the wing beat runs from FIRST_FLYING_FRAME to this
  int firstDeathFrame;
  // Screen rows that count as inside the window wherever the x lies (the bat's); the
  // default holds none.
  int windowTop = INT_MAX, windowBottom = INT_MIN;
};

class flyer : public enemy {
 public:
  static constexpr int WING_TIMER = 0, DEATH_TIMER = 1, LAUNCH_TIMER = 2;
  static constexpr int WAITING_FRAME = 0, FIRST_FLYING_FRAME = 1, DEATH_END_FRAME = 12;
  static constexpr int LAUNCH_DISTANCE = VIEW_W;  // put this far beside the hero: a screen away

  flyer(const flyer_kind& kind, const char* file, int startX, int startY, BITMAP* out, int shared,
        const flyer* prototype);

  // Waiting at its start, facing left.
  void resetObj(bool on);
  // Placed and flagged from its frame; drawn while in its window.
  void place(int scrollX, int scrollY);
  void drawSprite(int scrollX, int scrollY) const;
  // Its window: the columns up to the kind's right bound, or the kind's band of rows.
  bool inWindow() const {
    return (placement.marginLeft <= screenX && screenX <= kind.windowRight) ||
           (kind.windowTop <= screenY && screenY <= kind.windowBottom);
  }

  bool isWaiting() const { return waiting; }
  bool isReady() const { return ready; }
  bool isFlying() const { return flying; }
  bool isDying() const { return dying; }
  int getDX() const { return dx; }
  int getDY() const { return dy; }

 protected:
  // Back to waiting where it is, with full energy; an armed flyer stays armed.
  void rewait();
  // A waiting flyer arms itself while the hero's x lies in its range, which starts at
  // startX and is startY wide. True when it did: that ends the frame's update.
  bool armWhileHeroInRange();
  // An armed flyer takes off when its launch clock opens; the kind then places it.
  bool launchDue();
  // One frame of flight or of the death: the wing beat, then the move or, instead, a
  // registered strike. True when it moved.
  bool glide();

  const flyer_kind& kind;
  int dx = 0, dy = 0;
  bool ready = false, flying = false, waiting = true, dying = false;

 private:
  // Every strike restarts the launch clock; the last one starts the death.
  void answerStrike(strike_result strike);
  void dieOnFrame();
};
