#include "hero/bonus.h"

#include "core/base/helpers.h"
#include "world/ground.h"
#include "world/map.h"

namespace {
const sheet_layout LAYOUT = sheets::BONUS.grid;
const sprite_placement PLACEMENT = placementOf(sheets::BONUS, -32);

const int POP_UP_SPEED = -8;
const int CONTENT_ABOVE_VASE = 7;
const int WEAPON_FRAMES = 50, TREASURE_FRAMES = 25;
// Timer slots: the frame steps of the picture loop and of a breaking vase, and how long a
// taken treasure shows its value.
const int T_FRAME = 0, T_VALUE_SHOWN = 1;

// The picture loop and takeability of each type when it is switched on.
struct type_look {
  int type;
  int loopStart, loopEnd;
  int takeble;
};
const type_look LOOKS[] = {
    {bonus::NOTHING, 0, 0, 1}, {bonus::ARMOUR, 1, 1, 1},   {bonus::GOLD_ARMOUR, 2, 2, 1}, {bonus::SHIELD, 3, 3, 1},
    {bonus::TRAP, 4, 4, 1},    {bonus::POWER_UP, 6, 6, 1}, {bonus::EXIT_KEY, 5, 5, 1},    {bonus::VASE, 7, 11, 0},
};
}  // namespace

bonus::bonus(const char* sheet, int x, int y, BITMAP* out, int, int sharedIndex, bonus* prototype)
    : sprite(LAYOUT, PLACEMENT), startX(x), startY(y) {
  initFrames(sheet, sharedIndex, prototype, out);
  resetObj(true, NOTHING);
  takeble = 0;
  createTimers({2, 150, 0, 0, 0});
}

void bonus::resetObj(bool on, int t) {
  taked = 0;
  broken = 0;
  active = on;
  type = t;
  worldX = startX;
  worldY = startY;
  vaseDX = vaseDY = 0;
  vy = 0;
  platY = startY;
  setFrames(t);
  started = rising = falling = false;
}

// A weapon item draws its kind and a treasure its value; a type without a look keeps the
// frames it had.
void bonus::setFrames(int t) {
  if (t == WEAPON) {
    loopStart = WEAPON_FRAMES + 2 * random(5);
    loopEnd = loopStart + 1;
    takeble = 1;
  } else if (t == TREASURE) {
    loopStart = TREASURE_FRAMES + 4 * random(4);
    loopEnd = loopStart + 1;
    takeble = 0;
  } else {
    const type_look* look = nullptr;
    for (const type_look& l : LOOKS)
      if (l.type == t) look = &l;
    if (!look) return;
    loopStart = look->loopStart;
    loopEnd = look->loopEnd;
    takeble = look->takeble;
    if (t == VASE) attached = false;
  }
  actFrame = loopStart;
}

int bonus::getExtra() const {
  if (type == WEAPON) return (loopStart - WEAPON_FRAMES) / 2;
  if (type == TREASURE) return (loopStart - TREASURE_FRAMES) / 4;
  return 0;
}

// A taken treasure shows its value (the next two frames) for a while before it vanishes.
void bonus::setTaked(bool t) {
  if (taked) return;
  taked = t;
  actFrame += 2;
  loopStart += 2;
  loopEnd += 2;
  timers[T_VALUE_SHOWN].reset();
}

void bonus::animSprite() {
  if (!active) return;
  if (type == VASE)
    moveVase();
  else
    moveItem();
}

// Pops up 28 pixels, comes back down and falls on below its appearance point.
void bonus::moveItem() {
  if (type == TREASURE && taked && timers[T_VALUE_SHOWN].isOn()) {
    active = false;
    return;
  }
  if (!started) {
    rising = true;
    vy = POP_UP_SPEED;
    started = true;
  }
  if (rising) {
    ++vy;
    if (worldY > startY) {
      rising = false;
      falling = true;
      vy = 1;
    }
  }
  worldY += vy;
  if (rising && vy > 0) landOnStartSurface();
}

// The pop-up comes down faster than the landing snap can catch: an item placed on a surface
// (or sunk into it) would go on through. It lands where it comes back to that surface. An
// item placed above its ground falls on and is caught as usual.
void bonus::landOnStartSurface() {
  const int surface = ground::surfaceBelow(*platformMap, worldX, startY);
  if (surface > startY || worldY < surface) return;
  worldY = platY = surface;
  rising = false;
  vy = 0;
}

void bonus::moveVase() {
  if (attached) {
    worldX = *vaseXP + vaseDX;
    worldY = *vaseYP + vaseDY;
    vy = 0;
    return;
  }
  if (vy < ground::MAX_FALL) ++vy;
  if (!falling) broken = 1;
  if (broken && timers[T_FRAME].isOn()) breakVase();
  worldY += vy;
}

// The vase cracks frame by frame; half-way it lets its content out, at the end it is gone.
void bonus::breakVase() {
  ++actFrame;
  if (actFrame == loopStart + 1 && inVase) {
    inVase->setStartX(worldX);
    inVase->setStartY(worldY - CONTENT_ABOVE_VASE);
    inVase->resetObj(true, WEAPON + random(1));
  }
  if (actFrame > loopEnd) active = false;
}

void bonus::platformSprite() {
  if (!active || rising) return;
  // Fast enough to reach the ground in one step would pass through it (a key dropped from
  // high up would be lost, and the stage with it): the ground step caps the fall.
  falling = ground::settle(worldY, vy, platY);
  if (!falling) takeble = 1;
  platY = ground::surfaceBelow(*platformMap, worldX, worldY);
}

void bonus::place(int scrollX, int scrollY) {
  if (!active) return;
  placeOnScreen(scrollX, scrollY);
  if (inScreen() && type != VASE && timers[T_FRAME].isOn() && ++actFrame > loopEnd) actFrame = loopStart;
}

void bonus::drawSprite(int, int) const {
  if (active && inScreen()) drawFrame();
}
