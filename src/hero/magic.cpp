#include "hero/magic.h"

namespace {
const sheet_layout LAYOUT = sheets::MAGIC.grid;
const sprite_placement PLACEMENT = placementOf(sheets::MAGIC, -48);

const int KIND_RAIN = 0, KIND_WALL = 2, KIND_FOUNTAIN = 3;
// Timer slots: the impact pictures, the sprites' frame loops, the rain's steps.
const int T_IMPACT = 0, T_LOOP = 1, T_STEP = 2;
const int SAMPLE_HARD = 0, SAMPLE_RAIN = 1, SAMPLE_WALL = 2, SAMPLE_FOUNTAIN = 3;
const int HARD_FIRST = 25, HARD_LAST = 27, SOFT_FIRST = 28, SOFT_LAST = 29;
const int BURST_FRAMES = 16;
// Screen limits beyond which a gliding drop is gone.
const int GLIDE_LEFT = -48, GLIDE_RIGHT = 432;
// The fountain's hero sprite changes its picture after the first quarter of the cast.
const int FOUNTAIN_LATE = 600, FOUNTAIN_LATE_FRAME = 54;

// One sprite of the wall cast: its offset from the cast point (facing right) and frames.
struct wall_piece {
  int sprite, dx, dy, first, last;
};
// Facing left the pieces left and right of the hero swap places.
int mirroredOffset(int dx) { return dx == 0 ? 0 : 1 - dx; }

const wall_piece WALL[] = {
    {0, -47, -2, 54, 58}, {1, 48, -2, 59, 63},  {2, -47, -49, 30, 34},
    {3, 0, -49, 40, 44},  {4, 48, -49, 35, 39}, {magic::HERO_SPRITE, 0, 0, 49, 53},
};
}  // namespace

magic::magic(const char* sheet, BITMAP* out, int sharedIndex, magic* prototype) : sprite(LAYOUT, PLACEMENT) {
  initFrames(sheet, sharedIndex, prototype, out);
  for (int i = 0; i < N_SPRITES; ++i) setSprite(i, OFF, 0, 0, 0, 1, 4);
  createTimers({1, 2, 1, 0, 0});
}

void magic::setSprite(int i, int state, int wx, int wy, int frame, int loopStart, int loopEnd) {
  spriteState[i] = state;
  spriteWX[i] = wx;
  spriteWY[i] = wy;
  spriteFrame[i] = frame;
  spriteLoopStart[i] = loopStart;
  spriteLoopEnd[i] = loopEnd;
  burstTime[i] = 0;
}

bool magic::castsSprites() const { return kind == KIND_RAIN || kind == KIND_WALL || kind == KIND_FOUNTAIN; }

void magic::shoot(int x, int y, bool left, int dir, int layer, bool, bool, bool) {
  if (fired) return;
  moveDir = dir;
  flip = left;
  fired = true;
  canHitFlag = true;
  if (kind == KIND_RAIN)
    startRain(x, y);
  else if (kind == KIND_WALL)
    startWall(x, y);
  else if (kind == KIND_FOUNTAIN)
    startFountain(x, y);
  timeLeft = range;
  damage = power;
  platLayer = layer;
  timers[T_LOOP].reset();
}

void magic::setCast(int sample, int r, int tick, int sx, int sy, int base) {
  playSample(sample);
  range = r;
  castTick = tick;
  speedX = sx;
  speedY = sy;
  baseFrame = base;
}

// Drops fall from far above the hero, burst at his height and glide away on both sides.
void magic::startRain(int x, int y) {
  setCast(SAMPLE_RAIN, 800, 70, 0, 48, 0);
  for (int i = 0; i < N_SPRITES; ++i) setSprite(i, FALLING, x, y - 240 - 48 * i, 1 + i % 2, 1, 4);
  setSprite(HERO_SPRITE, FALLING, x, y - 240 - 48 * HERO_SPRITE, 9, 23, 23);
}

// A wall of fire stands around the hero for a short while.
void magic::startWall(int x, int y) {
  setCast(SAMPLE_WALL, 300, 74, 0, 0, 0);
  for (int i = 0; i < N_SPRITES; ++i) setSprite(i, OFF, 0, 0, 0, 1, 4);
  for (const wall_piece& p : WALL)
    setSprite(p.sprite, STANDING, x + (flip ? mirroredOffset(p.dx) : p.dx), y + p.dy, p.first, p.first, p.last);
}

// Sparks rise from the ground in a fan, sink and come back to the hero.
void magic::startFountain(int x, int y) {
  setCast(SAMPLE_FOUNTAIN, 800, 90, 4, -4, 72);
  for (int i = 0; i < N_SPRITES; ++i) {
    const int side = (i % 2 == 0) == flip ? 1 : -1;
    setSprite(i, RISING, x + side * 10 * i, y + 12 * i, i == 4 || i == 5 ? 75 : 76, 75, 76);
  }
  spriteFrame[0] = spriteFrame[1] = 72;
  spriteLoopStart[0] = spriteLoopStart[1] = 73;
  spriteLoopEnd[0] = spriteLoopEnd[1] = 74;
  setSprite(HERO_SPRITE, RISING, spriteWX[HERO_SPRITE], spriteWY[HERO_SPRITE], 53, 53, 53);
}

void magic::animSprite() {
  advanceImpacts();
  if (!fired || !castsSprites()) return;
  for (int i = 0; i < HERO_SPRITE; ++i) {
    vx = flip ? -speedX : speedX;
    vy = speedY;
    if (--timeLeft < 1) fired = false;
    if (kind == KIND_RAIN) moveRain(i);
    if (kind == KIND_FOUNTAIN) moveFountain(i);
  }
}

void magic::advanceImpacts() {
  if (!timers[T_IMPACT].isOn()) return;
  if (hardAnim && ++hardFrame > HARD_LAST) hardAnim = false;
  if (softAnim && ++softFrame > SOFT_LAST) softAnim = false;
}

void magic::moveRain(int i) {
  const bool step = timers[T_STEP].isOn();
  switch (spriteState[i]) {
    case FALLING:
      if (step) {
        spriteWX[i] += vx;
        spriteWY[i] += vy;
      }
      if (spriteY[i] > *playerYP - 24) {
        spriteState[i] = BURSTING;
        spriteLoopStart[i] = spriteFrame[i] = 5;
        spriteLoopEnd[i] = 8;
        burstTime[i] = 0;
      }
      break;
    case BURSTING:
      if (++burstTime[i] == BURST_FRAMES) spriteState[i] = GLIDING;
      break;
    case GLIDING:
      if (step) spriteWX[i] += i % 2 == 0 ? speedY / 2 : -speedY / 2;
      if (spriteX[i] < GLIDE_LEFT || spriteX[i] > GLIDE_RIGHT) spriteState[i] = OFF;
      break;
  }
}

void magic::moveFountain(int i) {
  // Even sprites head for the hero's back, odd ones for his front.
  const int back = flip ? 1 : -1;
  const int homeward = i % 2 == 0 ? back : -back;
  switch (spriteState[i]) {
    case RISING:
      spriteWX[i] += i % 2 == 0 ? vx : -vx;
      spriteWY[i] += vy;
      if (spriteY[i] < *playerYP - 100) spriteState[i] = SINKING;
      break;
    case SINKING:
      spriteWX[i] += homeward * -vy / 2;
      spriteWY[i] -= vy;
      if (spriteY[i] > *playerYP - 5) spriteState[i] = GLIDING;
      break;
    case GLIDING:
      spriteWX[i] += homeward * speedX;
      if (*playerXP - 10 < spriteX[i] && spriteX[i] < *playerXP + 10) spriteState[i] = OFF;
      break;
  }
}

void magic::place(int scrollX, int scrollY) {
  for (int i = 0; i < HERO_SPRITE; ++i) {
    if (spriteState[i] == BURSTING) continue;
    spriteX[i] = spriteWX[i] - scrollX - (flip ? 17 : 23);
    spriteY[i] = spriteWY[i] - scrollY - 8;
  }
  spriteX[HERO_SPRITE] = *playerXP + (flip ? 1 : -3);
  spriteY[HERO_SPRITE] = *playerYP - 2;
  // The hero sprite's world position follows him, so that its impacts show where it struck.
  spriteWX[HERO_SPRITE] = spriteX[HERO_SPRITE] + scrollX + 23;
  spriteWY[HERO_SPRITE] = spriteY[HERO_SPRITE] + scrollY + 12;
  if (fired && castsSprites())
    for (int i = 0; i < N_SPRITES; ++i)
      if (isSpriteShown(i)) turnSpriteFrame(i);
}

void magic::drawSprite(int scrollX, int scrollY) const {
  if (fired && castsSprites())
    for (int i = 0; i < N_SPRITES; ++i)
      if (isSpriteShown(i)) drawSpriteFrame(i);
  if (hardAnim) drawFrameAt(hardFrame, hardImpactX - scrollX, hardImpactY - scrollY, flip);
  if (softAnim) drawFrameAt(softFrame, softImpactX - scrollX, softImpactY - scrollY, flip);
}

// Bursting drops of the rain are not shown; every cast hides the sprites it switched off.
bool magic::isSpriteShown(int i) const {
  return canSpriteStrike(i) && (kind != KIND_RAIN || spriteState[i] != BURSTING);
}

bool magic::canSpriteStrike(int i) const { return castsSprites() && spriteState[i] != OFF; }

void magic::turnSpriteFrame(int i) {
  if (timers[T_LOOP].isOn() && ++spriteFrame[i] > spriteLoopEnd[i]) spriteFrame[i] = spriteLoopStart[i];
  if (kind == KIND_FOUNTAIN && i == HERO_SPRITE && timeLeft < FOUNTAIN_LATE)
    spriteFrame[i] = spriteLoopStart[i] = spriteLoopEnd[i] = FOUNTAIN_LATE_FRAME;
}

void magic::drawSpriteFrame(int i) const {
  bool mirrored = flip;
  if (kind == KIND_FOUNTAIN) {
    // Rising sparks come out of the ground: hidden until they are above the hero's top.
    if (spriteState[i] == RISING && spriteY[i] >= *playerYP) return;
    mirrored = (i % 2 == 1) != flip;
  }
  drawFrameAt(spriteFrame[i], spriteX[i], spriteY[i], mirrored);
}

void magic::hitSoft(int i) {
  if (softAnim) return;
  softFrame = SOFT_FIRST;
  softAnim = true;
  softImpactX = spriteWX[i] - 23;
  softImpactY = spriteWY[i] - 12;
}

void magic::hitHard(int i) {
  if (hardAnim) return;
  playSample(SAMPLE_HARD);
  hardFrame = HARD_FIRST;
  hardAnim = true;
  hardImpactX = spriteWX[i] - 23;
  hardImpactY = spriteWY[i] - 12;
}
