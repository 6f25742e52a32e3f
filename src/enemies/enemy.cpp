/*
 * Keeps the state that enemy kinds share: start position, energy, owned bullets, timers and a
 * carried vase. The constructor builds the frames, bullets and timers, after which `place`,
 * `drawSprite` and `moveBullets` skip an inactive enemy. A strike waits in `hitted`; `getScore`
 * must read the energy before `takeStrike` spends it, or the wrong strike is paid.
 */
#include "enemies/enemy.h"

#include "core/base/helpers.h"
#include "hero/bonus.h"

enemy::enemy(const enemy_kind& kind, const char* file, int startX, int startY, BITMAP* out, int sharedIndex,
             const enemy* prototype)
    : sprite(kind.sheet, kind.placement),
      startX(startX),
      startY(startY),
      startEnergy(kind.energy),
      points(kind.points),
      diesAtEveryStrike(kind.diesAtEveryStrike) {
  initFrames(file, sharedIndex, prototype, out);
  createBullets(kind.gun, out);
  createTimers(kind.timers);
}

static_assert(timer_ticks::SLOTS <= sprite::MAX_TIMERS);

// A tick of {100, 100} gives 100 plus a random part, while {2} gives 2 and draws no random number,
// so fixed ticks leave the stream untouched.
int drawnTick(const tick_draw& tick) { return tick.randomUpTo > 0 ? random(tick.randomUpTo) + tick.least : tick.least; }

void enemy::createTimers(const timer_ticks& ticks) {
  nTimers = timer_ticks::SLOTS;
  for (int slot = 0; slot < nTimers; ++slot) timers[slot] = timer(drawnTick(ticks.of(slot)));
}

enemy::~enemy() {
  for (int i = 0; i < nBullets; ++i) delete bullets[i];
}

void enemy::createBullets(const gun_layout& gun, BITMAP* out) {
  // The count must not exceed MAX_BULLETS, 8; nothing here checks it.
  nBullets = gun.count;
  for (int i = 0; i < nBullets; ++i) {
    bullets[i] = new bullet("", out, 1, gun.firstFrame, gun.lastFrame, gun.mode);
    bullets[i]->lendFrames(this, gun.lentFrames);
  }
}

void enemy::resetObj(bool on) {
  active = on;
  // A new start position takes effect only here, so set it before the reset. The timers are not
  // touched and keep their phase.
  worldX = startX;
  worldY = startY;
  platY = startY;
  actFrame = 0;
  flip = false;
  harmful = hittable = hitted = false;
  energy = startEnergy;
  haveVase = false;
  for (int i = 0; i < nBullets; ++i) bullets[i]->resetObj();
}

void enemy::place(int scrollX, int scrollY) {
  if (!active) return;
  placeOnScreen(scrollX, scrollY);
  placeBullets(scrollX, scrollY);
}

void enemy::drawSprite(int, int) const {
  if (!active) return;
  drawFrame();
  drawBullets();
}

int enemy::getScore() {
  // With energy 2 the first strike finds 2 and pays nothing; the second finds 1 and pays.
  if (energy != 1) return 0;
  releaseVase();
  return points;
}

void enemy::takeVase(bonus* v, int chance, int offsetX, int offsetY) {
  // The random number is drawn last, so an inactive or already laden enemy uses none.
  if (!active || haveVase || random(chance) != 0) return;
  vase = v;
  vase->resetObj(true, bonus::VASE);
  // The vase gets the addresses of the carrier's coordinates, not their values, so the enemy must
  // stay where it is in memory while they are in use.
  vase->setVaseX(&worldX);
  vase->setVaseY(&worldY);
  vase->setVasepx(offsetX);
  vase->setVasepy(offsetY);
  vase->setAttached(true);
  haveVase = true;
}

void enemy::releaseVase() {
  if (!haveVase) return;
  vase->setAttached(false);
  haveVase = false;
}

strike_result enemy::takeStrike() {
  if (!hitted) return strike_result::NONE;
  // Cleared at once, so that one registered strike costs one energy however often this is called.
  hitted = false;
  if (!diesAtEveryStrike) {
    playSample(HIT_SOUND);
    if (--energy != 0) return strike_result::HURT;
  }
  playSample(DEATH_SOUND);
  return strike_result::KILLED;
}

void enemy::shootAtHero(int x, int y) {
  for (int i = 0; i < nBullets; ++i) {
    // At most one bullet leaves per call; with all of them in flight nothing is shot.
    if (bullets[i]->isFired()) continue;
    bullets[i]->shoot(x, y, *ctrlX, *ctrlY + 7, flip);
    return;
  }
}

void enemy::placeBullets(int scrollX, int scrollY) {
  for (int i = 0; i < nBullets; ++i) bullets[i]->place(scrollX, scrollY);
}

void enemy::drawBullets() const {
  for (int i = 0; i < nBullets; ++i) bullets[i]->drawSprite();
}

void enemy::moveBullets() {
  if (!active) return;
  for (int i = 0; i < nBullets; ++i) {
    bullets[i]->timeSprite();
    bullets[i]->animSprite();
  }
}

void enemy::debug() {
  const int x = screenX + placement.dx, y = screenY + placement.dy;
  rectfill(outBitmap, x - 1, y - 1, x + 1, y + 1, makecol(255, 0, 0));
}

void enemy::flagContacts(std::initializer_list<frame_range> harmfulFrames,
                         std::initializer_list<frame_range> hittableFrames) {
  // No ranges means false. For a ghost on frame 8, harmful 9 to 10 fails and hittable 8 to 10
  // holds.
  auto holds = [&](std::initializer_list<frame_range> ranges) {
    for (const frame_range& r : ranges)
      if (r.holds(actFrame)) return true;
    return false;
  };
  harmful = holds(harmfulFrames);
  hittable = holds(hittableFrames);
}
