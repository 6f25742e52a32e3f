/*
 * Runs the hero on flags, speeds and one action frame shared by all the steps. moveSprite turns
 * held keys into flags, speeds and throws; animSprite spends them, picking the frame and moving
 * worldX and worldY; platformSprite then looks up the platform, stair and wall that both consult
 * next time. place turns the world position into scroll and screen position, which must be done
 * before drawSprite reads them. Hits and pick-ups arrive between steps and mostly just set flags,
 * so their effect shows when animSprite next runs. The map, OSD, shield item and the stage, lives
 * and score pointers must be set before play starts.
 */
#include "hero/player.h"

#include <cstdlib>

#include "core/base/data_files.h"
#include "core/base/globals.h"
#include "core/base/play_keys.h"
#include "core/base/stage_count.h"
#include "core/shell/assists.h"
#include "hero/bonus.h"
#include "hero/magic.h"
#include "hero/osd.h"
#include "hero/hero_moves.h"
#include "hero/weapon.h"
#include "world/ground.h"
#include "world/map.h"

namespace {

const sheet_layout PLAYER_SHEET = sheets::PLAYER.grid;
const sprite_placement PLAYER_PLACEMENT = placementOf(sheets::PLAYER, -46);

// Timer slots.
const int T_WALK = 0, T_POSE = 1, T_BLINK = 2, T_WAIT = 3, T_DEATH = 4, T_GOLD = 5, T_CAST = 6, T_GLOW = 7;

// Sample slots (SOUNDS names their effects).
const int S_GAUGE_DOWN = 0, S_LAND = 1, S_ARMOUR_HIT = 2, S_DEAD = 3, S_ARMOUR_UP = 4, S_SHIELD_HIT = 5, S_BONUS = 6,
          S_GAUGE_UP = 7, S_THROW = 8, S_STAGE_CLEAR = 14;

// The sheet's frames by name (core/base/sheets.h).
using namespace sheets::player_frames;
using namespace hero_moves;
// Leaving a cleared stage he holds the key up: the second frame of the upward throw.
const int F_VICTORY = F_THROW_UP + 1;

const int PIECES_FLY_FRAMES = 85;
// The gauge gains 1 for each step fire is held, up to 76, and loses 15 a step once fire is
// released or a cast begins.
const int FULL_GAUGE = 76, GAUGE_GLOW_FROM = 30, GAUGE_SOUND_AT = 25, GAUGE_DRAIN = 15;
const int SHIELD_DROP_HEIGHT = 38;
const int TREASURE_POINTS[] = {200, 500, 800, 1100, 0};

// The screen area the hero's anchor is kept inside.

bool held(play_key k) { return playKeyHeld(k); }

// The rises pass the jump's frame count here, the falls pass the world height.
void accelerate(int count, int* speed) { *speed = spedUp(count, *speed); }

}  // namespace

player::player(const char* sheet, int x, int y, BITMAP* out) : sprite(PLAYER_SHEET, PLAYER_PLACEMENT) {
  initFrames(sheet, 0, nullptr, out);
  powerUp = false;
  // With init true the reset stops before the ground lookup and the placing: there is no map yet,
  // and the timers are made only at the end of this constructor.
  resetPlayer(x, y, true);
  createWeapons(out);
  createMagic(out);
  // One period for each T_ slot, in slot order: walk 2, pose 2, blink 3, wait 130, death 4, gold
  // 16, cast 70, glow 1. A new timer needs its constant and its period at the same place.
  createTimers({2, 2, 3, 130, 4, 16, 70, 1});
}

player::~player() {
  // Weapon 0 owns the shared frames and sounds, so it goes last.
  for (int i = N_WEAPONS - 1; i >= 0; --i) delete weapons[i];
  delete magicP;
}

// Weapon 0 loads the sounds and is handed to the other weapons, which borrow from it, so it has to
// be made first.
void player::createWeapons(BITMAP* out) {
  weapons[0] = new weapon(sheets::WEAPON.path, out, 0, nullptr);
  weapons[0]->loadSample(data_files::effectPath(data_files::fx::HARD), weapon::SAMPLE_HARD);
  weapons[0]->loadSample(data_files::effectPath(data_files::fx::FLAME), weapon::SAMPLE_FLAME);
  for (int i = 1; i < N_WEAPONS; ++i) {
    weapons[i] = new weapon("", out, i, weapons[0]);
    weapons[i]->assignSample(weapon::SAMPLE_HARD, weapons[0]);
    weapons[i]->assignSample(weapon::SAMPLE_FLAME, weapons[0]);
  }
  maxShots = 2;
  for (int i = 0; i < N_WEAPONS; ++i) {
    weapons[i]->setIndex(i);
    // The weapons get the addresses of his screen position, not its values, so the hero must stay
    // at one place in memory for as long as they live.
    weapons[i]->setPlayerXP(&screenX);
    weapons[i]->setPlayerYP(&screenY);
  }
}

void player::createMagic(BITMAP* out) {
  magicP = new magic(sheets::MAGIC.path, out, 0, nullptr);
  using namespace data_files;
  magicP->loadSample(effectPath(fx::HARD), 0);
  magicP->loadSample(effectPath(fx::MAGIC_STORM), 1);
  magicP->loadSample(effectPath(fx::MAGIC_STORM), 2);
  magicP->loadSample(effectPath(fx::MAGIC_STARS), 3);
  magicP->setPlayerXP(&screenX);
  magicP->setPlayerYP(&screenY);
}

// Resets what belongs to one try. The power-up, the platform layer, the weapon in hand and the
// timers are left alone and carry over.
void player::resetPlayer(int x, int y, bool init) {
  startX = x;
  startY = y;
  worldX = posX = x;
  worldY = posY = platY = y;
  scrollX = scrollY = 0;
  scrollCenterX = SCROLL_CENTRE_X;
  scrollCenterY = SCROLL_CENTRE_Y;
  vx = vy = jumpTime = 0;
  actFrame = F_STAND;
  dress = STEEL;
  gaugeFrame = shownGaugeFrame = GLOW_FIRST;
  magicGauge = 0;
  armourTime = shieldTime = 0;
  fireReady = standing = hittable = true;
  magicpw = flip = movingLeft = walking = gold = magicFire = false;
  jumping = jumpFalling = hitJump = hitFalling = crouch = climbing = false;
  clearShootFlags();
  falling = turn = dead = deathDone = readyGo = hitted = spared = false;
  armourFlying = armourFlipped = shieldFlying = shieldFlipped = shield = keyTaked = false;
  if (init) return;
  // The ground lookup comes first, then the placing; both need the platform map, and the scroll
  // limits of calcMax must already suit it.
  platformSprite();
  place();
}

void player::startGame() {
  // Cleared before changeWeapon below, which passes powerUp on to the weapons and the OSD.
  powerUp = false;
  actPlatLayer = 0;
  for (weapon* w : weapons) w->putAway();
  changeWeapon(weapon::LANCE);
}

// The scroll limit is the part of the map that does not fit in view: 100 columns with 20 showing
// and tiles of 32 give 80 * 32 = 2560. It must be worked out again whenever the map changes.
void player::calcMax() {
  maxScrollX = (platformMap->getTotCol() - platformMap->getNumCol()) * platformMap->getTileW();
  maxScrollY = (platformMap->getTotRow() - platformMap->getNumRow()) * platformMap->getTileH();
}

void player::setPlatformMap(map* m) {
  platformMap = m;
  for (weapon* w : weapons) w->setPlatformMap(m);
}

int player::getActWeapon() const { return weapons[0]->getActWeapon(); }

int player::getNMagic() const { return magicP->getNSprites(); }

BITMAP* player::getActFrameColP(bool shieldMask) const {
  // The shield mask depends on the action frame alone, while the body mask also moves with the
  // dress.
  const int frame = shieldMask ? O_HELD_SHIELD + actFrame : bodyFrame();
  return colFrames[flip ? 1 : 0][frame];
}

bool player::anyShoot() const { return shootStand || shootCrouch || shootUp || shootDown; }

void player::clearShootFlags() { shootStand = shootCrouch = shootUp = shootDown = false; }

void player::stopSample(int slot) const {
  if (samples[slot]) stop_sample(samples[slot]);
}

// ---- Keyboard --------------------------------------------------------------------------

void player::moveSprite() {
  // Both ways of ending a try, deathFrames and takeExitKey, restart the wait timer as they set
  // deathDone, so the request comes one full wait later. This stands before the return for a dead
  // hero, or it would not be reached.
  if (deathDone && timers[T_WAIT].isOn()) {
    if (!keyTaked) --*livesP;
    readyGo = true;
  }
  if (screenY > SCREEN_BOTTOM && !dead) {
    dead = true;
    // The dress goes first, because setHitted picks the death sound by it. Armour does not help
    // against a drop below the screen, and the test on dead makes this happen once.
    dress = NAKED;
    setHitted(true);
  }
  if (dead || keyTaked) return;
  magicpw = dress == GOLD;
  // Any dress but gold empties the gauge and stops a cast on each step, so losing the gold armour
  // also ends its magic.
  if (!magicpw) clearCharge();
  // Fire held on a ladder keeps fireReady down, so he does not throw on leaving it until the key
  // has been let go.
  if (climbing) fireReady = false;
  if (!held(PLAY_FIRE)) fireReady = true;
  // Ahead of the return for a cast, because the gauge has to go on draining while the cast runs.
  if (magicpw) gaugeStep();
  if (magicFire) return;
  if (gold) {
    clearCharge();
    return;
  }
  if (hitJump || hitFalling) return;
  if (climbing) {
    climbControl();
    return;
  }
  if (!jumping && !jumpFalling && !anyShoot()) groundControl();
  // A jump begun in groundControl comes through here in the same step, unless a throw started with
  // it.
  if ((jumping || jumpFalling) && !anyShoot() && !climbing) airControl();
}

// The gauge empties and a cast under way stops.
void player::clearCharge() {
  magicGauge = 0;
  magicFire = false;
}

void player::gaugeStep() {
  const bool fire = held(PLAY_FIRE);
  // Letting go at a full gauge starts the cast. On a ladder the gauge neither fills, drains nor
  // fires, so a full one is kept until he is off it.
  if (!fire && magicGauge == FULL_GAUGE && !climbing) {
    stopSample(S_GAUGE_UP);
    magicFire = true;
    timers[T_GOLD].reset();
    timers[T_DEATH].reset();
  }
  if (!fire || magicFire) {
    if (climbing) return;
    magicGauge = magicGauge > GAUGE_DRAIN ? magicGauge - GAUGE_DRAIN : 0;
    // The falling sound plays when a drain step lands between 6 and 30. Let go at 50, the gauge
    // runs 35, 20, 5, 0 and sounds once, at 20; let go at 45 it runs 30, 15, 0 and sounds twice.
    if (magicGauge >= 6 && magicGauge <= 30 && !magicFire) {
      stopSample(S_GAUGE_UP);
      playSample(S_GAUGE_DOWN);
    }
  } else if (!climbing && magicGauge < FULL_GAUGE) {
    if (++magicGauge == GAUGE_SOUND_AT) playSample(S_GAUGE_UP);
  }
}

void player::climbControl() {
  if (held(PLAY_UP)) worldY -= CLIMB_SPEED;
  if (held(PLAY_DOWN)) worldY += CLIMB_SPEED;
  // stair is what platformSprite found at his last place; once there is no ladder under him the
  // climb ends.
  if (stair == 0) climbing = false;
  jumping = jumpFalling = false;
  clearShootFlags();
}

void player::groundControl() {
  const bool left = held(PLAY_LEFT), right = held(PLAY_RIGHT);
  // Walking is dropped here and set again by walkTowards below if an arrow is still held, so
  // letting go stops him at once.
  if (!left || !right) {
    walking = false;
    standing = true;
  }
  if (!held(PLAY_DOWN)) {
    crouch = false;
    standing = true;
  }
  if (left && !right) walkTowards(true);
  // With both arrows held right wins, as it does in airControl.
  if (right) walkTowards(false);
  // Stair 1 is taken with up and stair 2 with down; on any other ground down makes him crouch.
  if (held(PLAY_UP) && stair == 1) grabLadder(F_CLIMB_FIRST);
  if (held(PLAY_DOWN)) {
    if (stair == 2) {
      grabLadder(F_CLIMB_DOWN);
    } else {
      crouch = true;
      walking = standing = false;
    }
  }
  if (held(PLAY_JUMP) && !falling) {
    jumping = true;
    crouch = false;
    vy = JUMP_SPEED;
    // The press is used up, so holding the key does not jump again on landing.
    releasePlayKey(PLAY_JUMP);
    jumpTime = 0;
  }
  if (held(PLAY_FIRE) && fireReady) {
    walking = standing = false;
    throwPose(false);
  }
}

void player::walkTowards(bool left) {
  walking = true;
  crouch = standing = false;
  // The facing is only marked to change; movement turns him in animSprite. movingLeft changes at
  // once, as the wall lookup in platformSprite needs the new direction.
  if (flip != left) turn = true;
  movingLeft = left;
  vx = left ? -WALK_SPEED : WALK_SPEED;
}

void player::grabLadder(int frame) {
  climbing = true;
  standing = walking = false;
  actFrame = frame;
  const int tileW = platformMap->getTileW();
  // Integer division drops the part inside the tile, which centres him on the ladder: with tiles
  // of 32, a worldX of 100 becomes 96 + LADDER_CENTRE.
  worldX = tileW * (worldX / tileW) + LADDER_CENTRE;
}

// The arrows turn him in the air but leave walking and vx as they were at take-off, so he cannot
// steer a jump.
void player::airControl() {
  const bool left = held(PLAY_LEFT), right = held(PLAY_RIGHT);
  if (!left || !right) standing = true;
  if (!held(PLAY_DOWN)) {
    crouch = false;
    standing = true;
  }
  if ((left && !right && !flip) || (right && flip)) turn = true;
  if (held(PLAY_JUMP)) releasePlayKey(PLAY_JUMP);
  if (held(PLAY_FIRE) && fireReady) {
    standing = false;
    throwPose(true);
  }
}

// Picks the throw pose from crouch and the arrows, then throws.
void player::throwPose(bool inAir) {
  // Downward throws exist only in the air, and there down wins over up.
  const bool down = inAir && held(PLAY_DOWN), up = !down && held(PLAY_UP);
  clearShootFlags();
  if (down) {
    shootDown = true;
    actFrame = F_THROW_DOWN;
  } else if (up) {
    shootUp = true;
    actFrame = F_THROW_UP;
  } else if (crouch) {
    shootCrouch = true;
    actFrame = F_THROW_CROUCH;
  } else {
    shootStand = true;
    actFrame = F_THROW;
  }
  // shootWeapon reads the pose flags set above, so the throw comes after them.
  shootWeapon();
  crouch = false;
  // One throw for each press: moveSprite arms it again when fire is let go.
  fireReady = false;
}

// ---- Weapons and magic -----------------------------------------------------------------

void player::shootWeapon() {
  const int kind = getActWeapon();
  playSample(S_THROW + kind);
  const int gx = posX + platformMap->getScrollX(), gy = posY + platformMap->getScrollY();
  const int side = flip ? -4 : 4;
  int x = gx + side, y = gy - 4, dir = weapon::FORWARD;
  if (shootCrouch) {
    y = gy + 10;
  } else if (shootUp) {
    x = gx;
    dir = weapon::UPWARD;
  } else if (shootDown) {
    x = gx;
    y = gy + 6;
    dir = weapon::DOWNWARD;
  }
  const int first = weapons[0]->minIndex(kind, powerUp);
  const int multi = weapons[first]->getMulti();
  // A multi of 0 counts as a group of one; as a loop step, 0 would never advance.
  const int group = multi > 0 ? multi : 1;
  // Weapons are thrown in whole groups. With first 12, maxShots 6 and groups of 3 the choices are
  // 12 to 14 and 15 to 17, and the first with all its weapons idle is thrown. With both busy,
  // nothing is.
  for (int g = first; g < first + maxShots; g += group) {
    if (!groupFree(g, group)) continue;
    for (int i = g; i < g + group; ++i)
      weapons[i]->shoot(x, y, flip, dir, actPlatLayer, shootCrouch, shootUp, shootDown, powerUp);
    return;
  }
}

bool player::groupFree(int first, int count) const {
  for (int i = first; i < first + count; ++i)
    if (i >= N_WEAPONS || weapons[i]->isFired()) return false;
  return true;
}

void player::shootMagic() {
  // castPose comes here on each step of a cast, not just the first, with his place at that moment.
  const int gx = posX + platformMap->getScrollX(), gy = posY + platformMap->getScrollY();
  magicP->shoot(gx - 4, gy - 4, flip, 0, actPlatLayer, false, false, false);
}

// ---- Animation and movement ------------------------------------------------------------

void player::animSprite() {
  // Done before the returns below, so weapons already thrown are still handled after his death or
  // the key.
  for (weapon* w : weapons) w->strikeFloor(scrollX, scrollY);
  if (keyTaked) {
    victoryPose();
    return;
  }
  if (deathDone) return;
  // A fatal hit (time out, a drop below the screen) does not wait for the transformation,
  // which would put the gold armour back on.
  const bool fatalHit = hitted && dress == NAKED && !spared;
  // The transformation waits for the ground and goes before casting and hits. A hit that is not
  // fatal stays waiting in hitted until the transformation or the cast is over.
  if (gold && !inAir() && !fatalHit) {
    goldTransformation();
  } else if (magicFire && !inAir() && !climbing) {
    castPose();
  } else if (!dead) {
    if (hitted) hitReaction();
    if (!hittable && timers[T_WAIT].isOn()) hittable = true;
    if (hitJump)
      knockBackRise();
    else if (hitFalling)
      knockBackFall();
    else
      movement();
  } else {
    deathFrames();
  }
}

void player::goldTransformation() {
  dress = GOLD;
  // startGold sets the same frame, but if he was in the air movement has replaced it since, so the
  // sequence starts over here on the ground.
  if (actFrame < F_GOLD_FIRST) {
    actFrame = F_GOLD_FIRST;
    goldFrame = O_SPARKLE;
    timers[T_DEATH].reset();
    timers[T_GOLD].reset();
  }
  if (timers[T_GOLD].isOn()) ++actFrame;
  if (actFrame == F_GOLD_END) {
    gold = false;
    actFrame = F_GOLD_FIRST;
  }
  // Two timers run side by side: T_GOLD turns the body frames and the quicker T_DEATH, borrowed
  // while he is alive, turns the sparkle.
  if (!timers[T_DEATH].isOn()) return;
  // The sparkle flickers between two frames, then runs on into the big flash.
  if (actFrame < F_CAST) {
    if (++goldFrame > O_SPARKLE + 1) goldFrame = O_SPARKLE;
  } else {
    ++goldFrame;
  }
}

void player::castPose() {
  shootMagic();
  if (actFrame < F_CAST) {
    actFrame = F_CAST;
    timers[T_CAST].reset();
    // The cast's pace comes from the magic, so it is read afresh for each cast.
    timers[T_CAST].setTick(magicP->getTick());
  }
  if (timers[T_CAST].isOn()) ++actFrame;
  if (actFrame == F_GOLD_END) {
    magicFire = false;
    actFrame = F_CAST;
  }
}

void player::hitReaction() {
  standing = true;
  walking = jumping = jumpFalling = crouch = climbing = falling = turn = false;
  clearShootFlags();
  // The spare hit knocks him back alone: armour and shield stay.
  if (!spared) loseToHit();
  // Cleared only after loseToHit has been decided by it, ready for the next hit.
  spared = false;
  hittable = false;
  hitted = false;
  // He is thrown backwards, so the wall lookup must look behind him: facing left he moves right.
  movingLeft = !flip;
  hitJump = true;
  hitFalling = false;
  jumpTime = 0;
  vy = JUMP_SPEED;
  vx = KNOCK_SPEED;
  actFrame = F_KNOCKED;
  // Starts the blinking time. animSprite makes him hittable again when this timer comes round.
  timers[T_WAIT].reset();
}

void player::loseToHit() {
  // One layer a hit: gold to steel, steel to naked, naked to dying. The else chain keeps a single
  // hit from falling through several.
  if (dress == NAKED) {
    dress = DYING;
    // A transformation still waiting for the landing would put the gold armour back on the
    // dead hero; any other hit leaves it waiting.
    gold = false;
  } else if (dress == STEEL) {
    dress = NAKED;
    resetArmour();
  } else if (dress == GOLD) {
    dress = STEEL;
    resetArmour();
  }
  if (shield) dropShield();
}

void player::dropShield() {
  // A dropped shield is put back on the stage as a pick-up above him, unlike one broken in
  // setShildHit, which just flies apart.
  shield = false;
  shildP->setStartX(worldX);
  shildP->setStartY(worldY - SHIELD_DROP_HEIGHT);
  shildP->resetObj(true, bonus::SHIELD);
}

// A knock-back throws the hero away from the way he faces.
void player::knockBackStep() {
  // At a wall he still rises and falls, but moves no further sideways.
  if (wall == 0) worldX += flip ? vx : -vx;
}

void player::knockBackRise() {
  knockBackStep();
  if (++jumpTime == JUMP_RISE_FRAMES) {
    hitJump = false;
    hitFalling = true;
    vy = FALL_START_SPEED;
  }
  accelerate(jumpTime, &vy);
  worldY += vy;
}

void player::knockBackFall() {
  knockBackStep();
  worldY += vy;
  if (worldY < platY) {
    accelerate(worldY, &vy);
    // The death frames run downwards, and start while he is still falling.
    if (dress == DYING && timers[T_DEATH].isOn() && actFrame > F_DEATH_LAST) --actFrame;
    return;
  }
  // Set exactly on the platform, since the last step may have carried him past it. A dying hero
  // counts as dead only from this landing.
  worldY = platY;
  if (dress == DYING) {
    dead = true;
    return;
  }
  hitJump = hitFalling = false;
  vy = 0;
  playSample(S_LAND);
}

void player::deathFrames() {
  // Each frame turned restarts the wait, so it is counted from the last one. Then comes F_DEAD,
  // and moveSprite waits once more before asking for the restart.
  if (timers[T_DEATH].isOn() && actFrame > F_DEATH_LAST) {
    --actFrame;
    timers[T_WAIT].reset();
  }
  if (timers[T_WAIT].isOn()) {
    timers[T_WAIT].reset();
    actFrame = F_DEAD;
    deathDone = true;
  }
}

void player::movement() {
  if (turn) {
    if (wall == 1) vx = 0;
    flip = !flip;
    turn = false;
  }
  // The default frame; walking, jumping, crouching and throwing below replace it, so their order
  // decides which pose is seen.
  if (standing) actFrame = F_STAND;
  if (climbing) {
    climbFrames();
    return;
  }
  if (walking && !jumping && !jumpFalling) walk();
  // Returning on landing skips the step by vy at the end, so he stays on the platform height.
  if (jumpFalling && jumpFall()) return;
  if (jumping) jumpRise();
  if (crouch) actFrame = F_CROUCH;
  if (falling && !anyShoot()) actFrame = F_STAND;
  throwFrames();
  worldY += vy;
}

void player::walk() {
  // vx takes no effect at a wall, though the walking frames go on turning.
  if (wall == 0) worldX += vx;
  if (timers[T_WALK].isOn() && ++actFrame > F_WALK_LAST) actFrame = F_WALK_FIRST;
}

void player::airStep() {
  if (!anyShoot()) actFrame = walking ? F_JUMP_MOVING : F_JUMP_STANDING;
  if (walking && wall == 0) worldX += vx;
}

// Returns true on landing, which ends the frame's movement.
bool player::jumpFall() {
  airStep();
  if (platY <= worldY) {
    jumping = jumpFalling = walking = false;
    vy = 0;
    worldY = platY;
    playSample(S_LAND);
    return true;
  }
  accelerate(worldY, &vy);
  return false;
}

void player::jumpRise() {
  airStep();
  if (++jumpTime == JUMP_RISE_FRAMES) {
    jumping = false;
    jumpFalling = true;
    vy = FALL_START_SPEED;
  }
  accelerate(jumpTime, &vy);
}

// Each throw pose has two frames; the flag ends when the second has been shown.
void player::throwFrames() {
  struct pose {
    bool* flag;
    int last;
  };
  const pose poses[] = {{&shootStand, F_THROW + 1},
                        {&shootCrouch, F_THROW_CROUCH + 1},
                        {&shootUp, F_THROW_UP + 1},
                        {&shootDown, F_THROW_DOWN + 1}};
  for (const pose& p : poses) {
    if (!*p.flag || !timers[T_POSE].isOn()) continue;
    // A throw begins on its first frame. One timer turn shows the second; the next would pass it,
    // so the frame is held there and the flag cleared, which gives the controls back.
    if (++actFrame > p.last) {
      actFrame = p.last;
      *p.flag = false;
    }
  }
}

void player::climbFrames() {
  if (actFrame < F_CLIMB_FIRST) actFrame = F_CLIMB_FIRST;
  if ((held(PLAY_UP) || held(PLAY_DOWN)) && timers[T_POSE].isOn() && ++actFrame > F_CLIMB_LAST)
    actFrame = F_CLIMB_FIRST;
  jumping = jumpFalling = false;
  clearShootFlags();
}

bool player::inAir() const { return jumping || jumpFalling || falling; }

// ---- Ground contact --------------------------------------------------------------------

void player::platformSprite() {
  const bool airborne = jumpFalling || jumping || climbing || hitFalling || hitJump;
  if (!airborne) {
    // settle works with the platform found on the last call; platY is looked up again only
    // afterwards, for the place he has now.
    falling = ground::settle(worldY, vy, platY);
    // Off an edge he drops straight down.
    if (falling) vx = 0;
  }
  platY = platformMap->getActPlatform(worldX, worldY);
  const int onMobile = platformMap->getActPlatformMobile(worldX, worldY);
  // The nearer of the fixed and the moving platform counts. At worldY 200 with platforms at 232
  // and 210, the distances are 32 and 10, so 210 is taken; on a tie the fixed one stays.
  if (std::abs(onMobile - worldY) < std::abs(platY - worldY)) platY = onMobile;
  stair = platformMap->getActStair(worldX, worldY);
  wall = platformMap->getActWall(movingLeft, worldX, worldY);
  if (wall == 0) wall = platformMap->getActWallMobile(movingLeft, worldX, worldY);
  // In the air the layer stays that of his last footing, which his throws also use.
  if (worldY == platY && !falling && !airborne) updatePlatLayer();
}

void player::updatePlatLayer() {
  switch (*stageP) {
    case 1:
      actPlatLayer = platformMap->getActPlatLayer(worldX, worldY, 1, true);
      break;
    case 3:
      // On stage 3 the layer is left as it was.
      break;
    default:
      actPlatLayer = platformMap->getActPlatLayer(worldX, worldY, 0, false);
  }
}

// ---- Hits, armour and shield -----------------------------------------------------------

void player::setHitted(bool h) {
  hitted = h;
  // Such a hit always counts, so any spare already granted to a waiting hit is taken back.
  spared = false;
  soundHit();
}

void player::takeHit() {
  if (spared) return;  // this frame's hit took the spare one
  // A hit already waiting (a fatal one too) is not undone by the spare.
  spared = !hitted && takeSpareHit();
  hitted = true;
  soundHit();
}

// A hit that kills sounds his death; any other, the armour's ring.
void player::soundHit() {
  stopSample(S_GAUGE_UP);
  // The dress is still the one from before the hit, as hitReaction runs later: naked here means
  // this hit takes his life.
  playSample(dress == NAKED && !spared ? S_DEAD : S_ARMOUR_HIT);
}

void player::setShildHit(bool) {
  playSample(S_SHIELD_HIT);
  resetShild();
  shield = false;
}

void player::resetArmour() {
  armourFlipped = flip;
  armourFlying = true;
  armourTime = 0;
  for (int i = 0; i < 6; ++i) {
    armourX[i] = screenX;
    // Pairs start in three rows: i / 2 gives 0, 0, 1, 1, 2, 2, so 10 and 5 pixels above screenY
    // and level with it. These are screen places, so the pieces do not move with the scroll.
    armourY[i] = screenY - 10 + 5 * (i / 2);
  }
}

void player::moveArmour() {
  const int d = armourFlipped ? -1 : 1;
  if (++armourTime == PIECES_FLY_FRAMES) armourFlying = false;
  // The fall gains 1 pixel a frame every 5 frames. The top pair, with lift 2, rises by 2 for
  // frames 1 to 4, by 1 for 5 to 9, hangs for 10 to 14 and then drops.
  const int g = armourTime / 5;
  // Pieces in pairs fly apart, the upper pairs faster and higher.
  const int dx[6] = {-2 * d, 2 * d, -2 * d, 2 * d, -d, d};
  const int lift[6] = {2, 2, 1, 1, 0, 0};
  for (int i = 0; i < 6; ++i) {
    armourX[i] += dx[i];
    armourY[i] += g - lift[i];
  }
}

void player::resetShild() {
  shieldFlipped = flip;
  shieldFlying = true;
  shieldTime = 0;
  shieldX[0] = shieldX[1] = screenX;
  shieldY[0] = screenY - 10;
  shieldY[1] = screenY;
}

void player::moveShild() {
  const int d = shieldFlipped ? -1 : 1;
  if (++shieldTime == PIECES_FLY_FRAMES) shieldFlying = false;
  const int g = shieldTime / 5;
  // The upper half flies back and rises first; the lower half goes forward and only falls.
  shieldX[0] -= 2 * d;
  shieldY[0] += g - 2;
  shieldX[1] += d;
  shieldY[1] += g;
}

// ---- Pick-ups --------------------------------------------------------------------------

void player::takeBonus(int type, int extra) {
  switch (type) {
    case bonus::ARMOUR:
      // Plain armour does not take gold away.
      if (dress != GOLD) dress = STEEL;
      playSample(S_ARMOUR_UP);
      // Taking armour also ends the blinking time, so he can be hurt again at once.
      hittable = true;
      break;
    case bonus::GOLD_ARMOUR:
      // Gold needs steel under it: a hero without armour gets only steel from this bonus.
      if (dress == STEEL || dress == GOLD)
        startGold();
      else
        dress = STEEL;
      playSample(S_ARMOUR_UP);
      hittable = true;
      break;
    case bonus::WEAPON:
      clearCharge();
      stopSample(S_GAUGE_UP);
      changeWeapon(extra);
      break;
    case bonus::TREASURE:
      playSample(S_BONUS);
      // The range check guards the table, so an unknown treasure sounds but scores nothing.
      if (extra >= 0 && extra < 5) *scoreP += TREASURE_POINTS[extra];
      break;
    case bonus::SHIELD:
      shield = true;
      break;
    case bonus::POWER_UP:
      powerUp = true;
      // The same weapon is chosen again so that the weapons, maxShots and the OSD take up the
      // power-up.
      changeWeapon(getActWeapon());
      break;
    case bonus::EXIT_KEY:
      takeExitKey();
      break;
    default:
      break;
  }
}

// The key ends the try as a finished death does, but costs no life: the hero stops where
// he stands and holds the key up to the jingle until his restart request. The restart opens
// the next stage; the last stage has no next one, and the game is won instead.
void player::takeExitKey() {
  if (*stageP == STAGES - 1) GAME_CLEARED = true;
  keyTaked = true;
  deathDone = true;
  timers[T_WAIT].reset();
  // This stops the blinking only; isHittable still answers no, because the key is taken.
  hittable = true;
  if (gold) dress = GOLD;  // a transformation under way is finished, not lost
  gold = walking = jumping = jumpFalling = hitJump = hitFalling = climbing = crouch = false;
  clearShootFlags();
  clearCharge();
  stopSample(S_GAUGE_UP);
  vx = 0;
  // The stage's song gives way to the jingle.
  stop_midi();
  playSample(S_STAGE_CLEAR);
}

// Taken in the air, the key lets him come down first. A dying hero lies where he fell.
void player::victoryPose() {
  if (dress == DYING) return;
  if (worldY < platY) {
    worldY = worldY + vy < platY ? worldY + vy : platY;
    actFrame = F_JUMP_STANDING;
  } else {
    worldY = platY;
    actFrame = F_VICTORY;
  }
}

void player::startGold() {
  gold = true;
  timers[T_GOLD].reset();
  timers[T_DEATH].reset();
  goldFrame = O_SPARKLE;
  actFrame = F_GOLD_FIRST;
}

void player::changeWeapon(int kind) {
  // Each weapon has to be told; maxShots keeps the answer of the last one.
  for (weapon* w : weapons) maxShots = w->setActWeapon(kind, powerUp);
  osdP->setActWeapon(kind, powerUp);
  magicP->setActWeapon(kind);
}

// ---- Drawing ---------------------------------------------------------------------------

void player::place() {
  scrollAndPlace();
  if (armourFlying) moveArmour();
  if (shieldFlying) moveShild();
  if (!blinking()) turnGauge();
}

void player::drawSprite() const {
  if (!blinking() || timers[T_BLINK].isOn() || actFrame == F_KNOCKED) {
    drawShild(true);
    drawCloak();
    if (!blinking()) drawGauge();
    drawOverlay(bodyFrame());
    drawShild(false);
  }
  // Outside the blinking test, since the hit that starts the blinking also sends the pieces
  // flying.
  drawFlyingPieces();
  if (actFrame == F_GOLD_FIRST && shield) drawOverlay(O_SHIELD_GOLD);
  if (gold) {
    if (shield) drawGoldShield();
    if (goldFrame == O_SPARKLE_FLASH)
      drawFrameAt(BIG_FLASH, screenX - 30, screenY - 14, false);
    else
      drawFrameAt(goldFrame, screenX, screenY, false);
  }
  if (magicFire && shield) drawGoldShield();
}

// The hero is held at the scroll centre while the stage scrolls under him, walks to the
// screen edges at the ends of the stage, and never leaves the screen.
void player::scrollAndPlace() {
  posX = worldX < scrollCenterX ? worldX : scrollCenterX;
  // The scroll compared here is still that of the last placing. With a centre of 160 and a limit
  // of 1000, worldX 500 gives posX 160 and scroll 340; at the limit, worldX 1200 gives posX 200.
  if (scrollX == maxScrollX) posX = worldX - scrollX;
  posY = worldY < scrollCenterY ? worldY : scrollCenterY;
  if (scrollY == maxScrollY) posY = worldY - scrollY;
  scrollX = worldX > scrollCenterX ? worldX - scrollCenterX : 0;
  if (scrollX > maxScrollX) scrollX = maxScrollX;
  scrollY = worldY > scrollCenterY ? worldY - scrollCenterY : 0;
  if (scrollY > maxScrollY) scrollY = maxScrollY;
  // The clamps write back to the world position too, or he would go on walking unseen beyond the
  // edge.
  if (posX < MIN_POS_X) posX = worldX = MIN_POS_X;
  if (posX > MAX_POS_X) {
    posX = MAX_POS_X;
    worldX = maxScrollX + MAX_POS_X;
  }
  if (posY < MIN_POS_Y) posY = worldY = MIN_POS_Y;
  if (posY > MAX_POS_Y) {
    posY = MAX_POS_Y;
    worldY = maxScrollY + MAX_POS_Y;
  }
  // screenY is also from the last placing, so the push shows in the world position now and on the
  // screen at the next one.
  if (screenY < TOP_PUSH_BELOW) worldY += TOP_PUSH;
  screenX = posX - placement.dx;
  screenY = posY - placement.dy;
}

// The sheet holds one block of 25 body frames for each dress: gold (2) at action frame 3 is frame
// 53.
int player::bodyFrame() const { return dress * FRAMES_PER_DRESS + actFrame; }

void player::drawOverlay(int frame) const { drawFrameAt(frame, screenX, screenY, flip); }

void player::drawGoldShield() const { drawOverlay(actFrame == F_JUMP_MOVING ? O_SHIELD_GOLD_JUMP : O_SHIELD_GOLD); }

void player::drawFlyingPieces() const {
  // The pieces follow the dress he is left with, so it must change before they are drawn: steel
  // lost leaves 1 and frames 6 to 11 of the set, gold lost leaves 0 and frames 0 to 5.
  if (armourFlying)
    for (int i = 0; i < 6; ++i) drawFrameAt(O_ARMOUR + 6 * dress + i, armourX[i], armourY[i], armourFlipped);
  if (shieldFlying)
    for (int i = 0; i < 2; ++i) drawFrameAt(O_SHIELD_PIECE, shieldX[i], shieldY[i], shieldFlipped);
}

void player::drawShild(bool behind) const {
  // No held shield during the transformation, the cast frames or death; drawSprite lays the gold
  // shield over him in the first two.
  if (!shield || gold || dress == DYING || actFrame >= F_GOLD_FIRST) return;
  const bool inFront = actFrame == F_STAND || actFrame == F_CROUCH || actFrame == F_JUMP_STANDING ||
                       (actFrame >= F_CLIMB_FIRST && actFrame <= F_CLIMB_DOWN);
  // drawSprite calls this before and after the body, and just one of the calls draws: the
  // standing, crouching, standing-jump and climbing frames have the shield in front, the others
  // behind.
  if (inFront != behind) drawOverlay(O_HELD_SHIELD + actFrame);
}

void player::drawCloak() const {
  if (dress != GOLD) return;
  // In these frames the cape is a picture of its own, 46 pixels behind his back, so its side
  // follows the facing.
  if (actFrame >= F_WALK_FIRST && actFrame <= F_JUMP_MOVING)
    drawFrameAt(O_CAPE + actFrame, flip ? screenX + 46 : screenX - 46, screenY, flip);
  else if (actFrame == F_JUMP_STANDING)
    drawFrameAt(O_CAPE_STANDING_JUMP, screenX, screenY + 46, flip);
}

// The glow starts afresh as the gauge passes 25 and 69; the frame drawn is the one before
// the glow timer turns it.
void player::turnGauge() {
  if (magicGauge == 25 || magicGauge == 69) gaugeFrame = GLOW_FIRST;
  shownGaugeFrame = gaugeFrame;
  if (timers[T_GLOW].isOn() && ++gaugeFrame > GLOW_LAST) gaugeFrame = GLOW_FIRST;
}

void player::drawGauge() const {
  if (magicGauge > GAUGE_GLOW_FROM) drawOverlay((magicGauge == FULL_GAUGE ? O_GLOW_FULL : O_GLOW) + shownGaugeFrame);
}

void player::debug() {
  const int red = makecol(255, 0, 0);
  putpixel(outBitmap, posX, posY, makecol(255, 0, 255));
  putpixel(outBitmap, posX - 1, posY, red);
  putpixel(outBitmap, posX + 1, posY, red);
  putpixel(outBitmap, posX, posY - 1, red);
  putpixel(outBitmap, posX, posY + 1, red);
  // An arrow from 15 to 32 pixels below the anchor; the four points after it form the head.
  vline(outBitmap, posX, posY + 32 - 17, posY + 32, red);
  putpixel(outBitmap, posX - 2, posY + 30, red);
  putpixel(outBitmap, posX + 2, posY + 30, red);
  putpixel(outBitmap, posX - 1, posY + 31, red);
  putpixel(outBitmap, posX + 1, posY + 31, red);
}
