// The kinds that keep a numbered state whose state 0 keeps them out of sight: the turtle,
// the little devil, the big crab and the boar. Their frame decides when they hurt, when
// they can be struck and when weapons bounce off them; they own three bullets and may be
// left behind by the hero. All but the big crab carry vases.
#pragma once
#include <climits>

#include "enemies/enemy.h"

struct lurker_kind {
  enemy_kind family;
  frame_range harmful;   // frames in which touching it hurts the hero
  frame_range hittable;  // frames in which a weapon strikes it
  frame_range hard;      // frames in which weapons bounce off it
  int firstDeathFrame;
  int dyingState;  // the kind's state number of its death
  // The drawing window's vertical limits on screen; only the little devil has any.
  int screenTop = INT_MIN, screenBottom = INT_MAX;
};

class lurker : public enemy {
 public:
  static constexpr int HIDDEN = 0;  // the state in which the object is not drawn
  static constexpr int DEATH_TIMER = 2;
  // Farther than this from the hero, sideways, the object leaves play.
  static constexpr int LEAVE_DISTANCE = 400;
  static constexpr int LEAVE_DEPTH = 990;  // ... and below this world y

  lurker(const lurker_kind& kind, const char* file, int startX, int startY, BITMAP* out, int shared,
         const lurker* prototype);

  // Hidden, at a random x from 0 to PLACE_RANGE and the start y, standing still.
  void resetObj(bool on);
  // Hidden: only the contact flags go off. Otherwise placed and flagged from its frame. Its
  // bullets are placed either way.
  void place(int scrollX, int scrollY);
  void drawSprite(int scrollX, int scrollY) const;
  // Drawn and heard only here: the component's columns and the kind's rows.
  bool inView() const { return inScreen() && kind.screenTop <= screenY && screenY <= kind.screenBottom; }
  bool isHard() const { return hard; }
  // Fires the first idle bullet at the hero from just ahead of the anchor.
  void shootBullet() { shootAheadAtHero(); }

  int getState() const { return state; }
  int getDX() const { return dx; }

 protected:
  // The hero has left the object behind: too far sideways, or the object fell too deep.
  bool leftBehind() const;
  // The death sequence, after the strike that kills it.
  void startDying();
  // One step of the death frames; true once `endFrame` is reached.
  bool deathOver(int endFrame) { return stepTowardFrame(DEATH_TIMER, endFrame); }
  // The ground under the anchor: the first platform surface at or below it.
  int groundBelow() const;

  const lurker_kind& kind;
  int state = HIDDEN;
  bool hard = false;
  int dx = 0, dy = 0;
};
