#include "hero/weapon.h"

#include "core/base/helpers.h"
#include "world/map.h"

namespace {
const sheet_layout LAYOUT = sheets::WEAPON.grid;
const sprite_placement PLACEMENT = placementOf(sheets::WEAPON, -32);

// Pool bands: first slot, slots (= how many may fly at once) and projectiles per volley.
struct band {
  int first, slots, multi;
};
const band BANDS[weapon::KINDS][2] = {
    {{0, 2, 0}, {2, 3, 0}},   {{5, 3, 0}, {8, 5, 0}},   {{13, 1, 0}, {14, 2, 0}},
    {{16, 1, 0}, {17, 4, 2}}, {{21, 4, 2}, {25, 9, 3}}, {{34, 3, 0}, {37, 15, 5}},
};

const int KIND_LANCE = weapon::LANCE, KIND_DAGGER = 1, KIND_AXE = 2, KIND_BLADE = 3, KIND_FAN = 4, KIND_FIRE_BOMB = 5;
// Timer slots: the impact pictures, the frame loops, the gravity steps.
const int T_IMPACT = 0, T_LOOP = 1, T_GRAVITY = 2;
const int HARD_FIRST = 25, HARD_LAST = 27, SOFT_FIRST = 50, SOFT_LAST = 51;
// Where the blade's picture sits beside the hero, by frame, facing right.
struct blade_place {
  int frame, dx, dy;
};
const blade_place BLADE_PLACES[] = {
    {15, -9, -13}, {16, 27, -2}, {17, 27, -2}, {18, 2, -17}, {19, -5, -27},
    {40, 9, -3},   {41, 29, 12}, {42, 29, 12}, {43, 10, 13}, {44, -10, 24},
};
const int FAN_DRIFT[] = {0, -1, -3};
// The powered spinning axe leaves a one-colour trail of its last frame.
const int TRAIL_R = 255, TRAIL_G = 200, TRAIL_B = 80;
// How far below the floor of its layer a forward throw may sink before it strikes it.
const int FLOOR_SINK = 10, FLOOR_REACH = 999;
}  // namespace

weapon::weapon(const char* sheet, BITMAP* out, int sharedIndex, weapon* prototype) : sprite(LAYOUT, PLACEMENT) {
  initFrames(sheet, sharedIndex, prototype, out);
  createTimers({1, 1, 0, 0, 0});
}

int weapon::setActWeapon(int k, bool powered) {
  kind = k;
  multi = BANDS[k][powered].multi;
  return BANDS[k][powered].slots;
}

int weapon::minIndex(int k, bool powered) {
  kind = k;
  return BANDS[k][powered].first;
}

void weapon::shoot(int x, int y, bool left, int dir, int layer, bool crouch, bool up, bool down, bool powered) {
  if (fired) return;
  sword = false;
  burnTime = 0;
  burnStart = burnEnd = 0;
  powerUp = powered;
  moveDir = dir;
  flip = left;
  fired = true;
  canHitFlag = true;
  // A slot thrown again must be able to land again.
  landed = 0;
  animLoop = hasGravity = false;
  drift = gravity = 0;
  worldX = x;
  worldY = y;
  startKind(x, y, crouch, up, down);
  timeLeft = range;
  damage = power;
  platLayer = layer;
  timers[T_LOOP].reset();
  timers[T_GRAVITY].reset();
}

// The picture starts one frame past baseFrame per direction.
void weapon::setFlight(int s, int d, int r, int p, int base) {
  speed = s;
  drift = d;
  range = r;
  power = p;
  baseFrame = base;
  actFrame = base + moveDir + 1;
}

void weapon::setLoop(int start, int end, int tick) {
  animLoop = true;
  loopStart = start;
  loopEnd = end;
  timers[T_LOOP].setTick(tick);
}

void weapon::startKind(int x, int y, bool crouch, bool up, bool down) {
  switch (kind) {
    case KIND_LANCE:
      setFlight(powerUp ? 7 : 6, 0, 80, powerUp ? 2 : 1, powerUp ? 44 : 0);
      break;
    case KIND_DAGGER:
      setFlight(powerUp ? 10 : 8, 0, 80, 1, powerUp ? 31 : 3);
      worldX = x + random(8) - 4;
      worldY = y + random(10) - 6;
      break;
    case KIND_AXE:
      setFlight(6, -3, 80, 4, 6);
      setLoop(7, 14, powerUp ? 0 : 1);
      break;
    case KIND_BLADE:
      if (powerUp && index % 2 == 0)
        startBladeShot(x, y, crouch, up, down);
      else
        startBlade(x, y, crouch, up, down);
      break;
    case KIND_FAN:
      startFan();
      break;
    case KIND_FIRE_BOMB:
      startFireBomb(y);
      break;
  }
}

// A blade swung beside the hero: it does not travel, its picture follows him.
void weapon::startBlade(int x, int y, bool crouch, bool up, bool down) {
  sword = true;
  const int first = up ? 18 : down ? 43 : crouch ? 40 : 15;
  const int last = up ? 19 : down ? 44 : crouch ? 42 : 17;
  setFlight(0, 0, up || down ? 9 : 6, powerUp ? 6 : 2, first - 1);
  actFrame = first;
  setLoop(first, last, up || down ? 3 : 1);
  worldX = flip ? x - 23 : x + 23;
  worldY = y + 2;
}

// The powered blade's short projectile, thrown from the blade's reach.
void weapon::startBladeShot(int x, int y, bool crouch, bool up, bool down) {
  const int first = up ? 38 : down ? 39 : crouch ? 37 : 36;
  setFlight(6, 0, up || down ? 13 : 11, 1, first - 1);
  actFrame = first;
  const int reach = up ? 12 : down ? 6 : 23;
  worldX = flip ? x - reach : x + reach;
  worldY = y + 2;
}

// A fan: the slot's place in its volley picks its climb.
void weapon::startFan() {
  const int place = multi > 0 ? index % multi : 0;
  const bool straight = place == 0;
  const int base = straight ? (powerUp ? 69 : 19) : (powerUp ? 53 : 28);
  setFlight(powerUp ? 8 : 6, FAN_DRIFT[place], 120, 1, base);
}

// A fire bomb arcs under gravity, lands and burns. A powered volley has one visible lead
// bomb; the others fly slower and unseen, spreading their fires along the ground.
void weapon::startFireBomb(int y) {
  worldY = y + 2;
  hasGravity = true;
  gravity = 2;
  timers[T_GRAVITY].setTick(4);
  if (!powerUp) {
    setFlight(4, -3, 120, 1, 74);
    setLoop(75, 79, 2);
    burnTime = 36;
    burnStart = 80;
    burnEnd = 89;
    return;
  }
  const bool lead = index % 5 == 0;
  setFlight(lead ? 5 : index % 5, -3, 120, 1, lead ? 99 : 0);
  if (lead)
    setLoop(100, 101, 1);
  else
    setLoop(0, 0, 1);
  burnTime = 56;
  burnStart = 102;
  burnEnd = 120;
}

void weapon::animSprite() {
  advanceImpacts();
  if (fired) fly();
}

void weapon::advanceImpacts() {
  if (!timers[T_IMPACT].isOn()) return;
  if (hardAnim && ++hardFrame > HARD_LAST) hardAnim = false;
  if (softAnim && ++softFrame > SOFT_LAST) softAnim = false;
}

void weapon::fly() {
  const int ground = platformMap->getActPlatform(worldX, worldY) + 7;
  vx = flip ? -speed : speed;
  vy = speed;
  --timeLeft;
  if (timeLeft < 1 || !inFlightWindow()) {
    fired = false;
    return;
  }
  const bool gravityStep = timers[T_GRAVITY].isOn();
  const int sideways = flip ? -drift : drift;
  bool sinking;
  switch (moveDir) {
    case FORWARD:
      worldX += vx;
      worldY += drift;
      if (gravityStep) drift += gravity;
      sinking = drift > 0;
      break;
    case UPWARD:
      worldY -= vy;
      worldX += sideways;
      if (gravityStep) speed -= gravity;
      sinking = speed < 0;
      break;
    default:
      worldY += vy;
      worldX += sideways;
      if (gravityStep) speed += gravity;
      sinking = speed > 0;
      break;
  }
  if (hasGravity && sinking && worldY > ground && !landed) hitGround(ground);
}

void weapon::strikeFloor(int scrollX, int scrollY) {
  if (!fired || moveDir != FORWARD) return;
  const int px = scrollX + screenX + 20, py = scrollY + screenY;
  if (platformMap->getActPlatLayerValue(px, py, platLayer, FLOOR_REACH) + FLOOR_SINK < py) hitHard();
}

void weapon::place(int scrollX, int scrollY) {
  placeOnScreen(scrollX, scrollY);
  if (!fired) return;
  if (animLoop && timers[T_LOOP].isOn() && ++actFrame > loopEnd) actFrame = loopStart;
  if (kind == KIND_BLADE) placeBlade();
}

void weapon::drawSprite(int scrollX, int scrollY) const {
  if (fired) {
    if (kind == KIND_AXE && powerUp && actFrame % 2 == 0)
      draw_character_ex(outBitmap, colFrames[flip ? 1 : 0][actFrame - 1], screenX, screenY,
                        makecol(TRAIL_R, TRAIL_G, TRAIL_B), -1);
    drawFrame();
  }
  if (hardAnim) drawFrameAt(hardFrame, impactX - scrollX, impactY - scrollY, flip);
  if (softAnim) drawFrameAt(softFrame, impactX - scrollX, impactY - scrollY, flip);
}

void weapon::placeBlade() {
  for (const blade_place& p : BLADE_PLACES) {
    if (p.frame != actFrame) continue;
    screenX = flip ? *playerXP - p.dx : *playerXP + p.dx;
    screenY = *playerYP + p.dy;
  }
}

void weapon::hit(int n) {
  if (n != 0) --damage;
  if (damage > 0) return;
  fired = false;
  timeLeft = 0;
  canHitFlag = false;
  worldX = worldY = 0;
  actFrame = 0;
}

// A throw sets everything else it flies by; only the flight and the impact pictures go on
// by themselves.
void weapon::putAway() { fired = hardAnim = softAnim = false; }

void weapon::hitSoft() {
  softFrame = SOFT_FIRST;
  if (--damage == 0) canHitFlag = false;
  softAnim = true;
  markImpact();
  hit(0);
}

// Only a swung blade survives something hard.
void weapon::hitHard() {
  playSample(SAMPLE_HARD);
  hardFrame = HARD_FIRST;
  if (!sword) damage = 0;
  canHitFlag = false;
  hardAnim = true;
  markImpact();
  hit(0);
}

void weapon::markImpact() {
  impactX = worldX - 23;
  impactY = worldY - 12;
}

void weapon::hitGround(int groundY) {
  playSample(SAMPLE_FLAME);
  landed = 1;
  worldY = groundY - 7;
  animLoop = true;
  loopStart = actFrame = burnStart;
  loopEnd = burnEnd;
  timeLeft = burnTime;
  gravity = drift = speed = vx = 0;
}
