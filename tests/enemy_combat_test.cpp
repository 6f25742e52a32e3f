#include <allegro.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <climits>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "core/base/globals.h"
#include "core/game/roster.h"
#include "core/game/collision.h"
#include "core/game/enemy_pass.h"
#include "enemies/roster.h"
#include "enemy_world.h"
#include "hero/bonus.h"
#include "hero/magic.h"
#include "hero/player.h"
#include "hero/weapon.h"
#include "support/harness.h"
#include "core/base/sheets.h"
#include "world/mobile.h"

namespace {

// An enemy put in the state that its kind's own machine would leave it in.
template <class K>
struct posed : K {
  using K::K;
  void pose(bool hittable, bool hard, int energy) {
    this->hittable = hittable;
    this->hard = hard;
    this->energy = energy;
  }
  void setHarmful(bool h) { this->harmful = h; }
};
struct posed_volture : volture {
  using volture::volture;
  void pose(int energy) {
    hittable = true;
    this->energy = energy;
  }
};

// The type the suite builds for each kind: the posed one where the cases set its state.
template <class K>
struct built_as {
  using type = K;
};
template <>
struct built_as<volture> {
  using type = posed_volture;
};
template <class K>
requires std::is_base_of_v<lurker, K>
struct built_as<K> {
  using type = posed<K>;
};
template <class K>
using built = typename built_as<K>::type;

// The enemies and platforms are cut from solid sheets of their kinds' sizes: each mask covers
// its whole frame. The weapons, the magic and the hero are given solid masks of 46 x 46 as well.
const int MASKS = 512;

// A solid sheet of a kind's size, written beside the test.
std::string solidSheetOf(const sheet_file& kind) {
  const std::string file = std::string("solid-") + kind.name + ".bmp";
  BITMAP* sheet = harness::solidBitmap(kind.grid.sheetW(), kind.grid.sheetH(), makecol32(200, 30, 30));
  save_bmp(file.c_str(), sheet, nullptr);
  destroy_bitmap(sheet);
  return file;
}

template <class T, class K, int N>
void build(K* (&kind)[N], const std::string& sheet) {
  kind[0] = new T(sheet.c_str(), 0, 0, VSCR, 0, nullptr);
  for (int i = 1; i < N; ++i) kind[i] = new T("", 0, 0, VSCR, i, static_cast<T*>(kind[0]));
}

// The prototype goes last: it owns the frames the others borrow.
template <class T, class K, int N>
void destroy(K* (&kind)[N]) {
  for (int i = N - 1; i >= 0; --i) delete static_cast<T*>(kind[i]);
}

// The arrays that the cases reach into by name.
auto& zombies = ENEMIES<zombie>;
auto& skeletons = ENEMIES<skeleton>;
auto& columns = ENEMIES<firewall>;

// Calls f on every enemy of every kind.
template <class F>
void everyEnemy(F f) {
  forEveryEnemyKind([&f](auto& kind) {
    for (auto* e : kind) f(*e);
  });
}

// The roster's enemies, kept aside while this suite puts its own in their places.
std::vector<void*> savedEnemies;

void saveEnemies() {
  savedEnemies.clear();
  forEveryEnemyKind([](auto& kind) {
    for (auto* e : kind) savedEnemies.push_back(e);
  });
}

void restoreEnemies() {
  size_t i = 0;
  forEveryEnemyKind([&i](auto& kind) {
    for (auto*& e : kind) e = static_cast<std::remove_reference_t<decltype(e)>>(savedEnemies[i++]);
  });
}

template <class F>
void everyBonus(F f) {
  for (bonus* b : BONUSB) f(b);
  for (bonus* v : BVASE) f(v);
  f(KEY);
  f(SHILD);
}

class Combat : public HeadlessTest {
 protected:
  static void SetUpTestSuite() {
    saved = {PL, MOBILE, KEY, SHILD};
    saveEnemies();
    for (int i = 0; i < BONUSES; ++i) savedBonus[i] = BONUSB[i];
    for (int i = 0; i < VASES; ++i) savedVase[i] = BVASE[i];
    // The bonus sheet comes from the generated data tree of the run folder.
    BONUSB[0] = new bonus("data/obj/player/bonus.bmp", 0, 0, VSCR, 0, 0, nullptr);
    for (int i = 1; i < BONUSES; ++i) BONUSB[i] = new bonus("", 0, 0, VSCR, 0, i, BONUSB[0]);
    for (int i = 0; i < VASES; ++i) BVASE[i] = new bonus("", 0, 0, VSCR, 0, 1, BONUSB[0]);
    for (int k = 0; k < VASES; k += 2) BVASE[k]->setInvaseP(BVASE[k + 1]);
    KEY = new bonus("", 0, 0, VSCR, 0, 1, BONUSB[0]);
    SHILD = new bonus("", 0, 0, VSCR, 0, 1, BONUSB[0]);
    char cwd[PATH_MAX];
    runDir = getcwd(cwd, sizeof cwd) ? cwd : ".";
    dir = new harness::TempDir;
    { std::ofstream("mobile.dat") << harness::mobileTable(); }
    MOBILE = new mobile*[MOBILES];
    MOBILE[0] =
        new mobile(solidSheetOf(sheets::MOBILE).c_str(), "mobile.dat", 0, 0, 0, 0, mobile::STILL, VSCR, 0, nullptr);
    for (int i = 1; i < MOBILES; ++i)
      MOBILE[i] = new mobile("", "mobile.dat", 0, 0, 0, 0, mobile::STILL, VSCR, i, MOBILE[0]);
    buildEnemies();
    layer = enemy_stage().load().release();
    solid = create_bitmap_ex(8, 46, 46);
    clear_to_color(solid, 1);
    for (BITMAP*& m : solidMasks) m = solid;
  }
  static void buildEnemies() {
    build_order::forEach([]<class K, int N>(K*(&kind)[N]) { build<built<K>>(kind, solidSheetOf(K::ROW.sheet)); });
  }
  static void TearDownTestSuite() {
    forEveryEnemyKind([]<class K, int N>(K*(&kind)[N]) { destroy<built<K>>(kind); });
    for (int i = MOBILES - 1; i >= 0; --i) delete MOBILE[i];
    delete[] MOBILE;
    for (bonus* b : {KEY, SHILD}) delete b;
    for (bonus* v : BVASE) delete v;
    for (int i = BONUSES - 1; i >= 0; --i) delete BONUSB[i];
    delete layer;
    destroy_bitmap(solid);
    delete dir;
    PL = saved.hero, MOBILE = saved.mobiles, KEY = saved.key, SHILD = saved.shield;
    for (int i = 0; i < BONUSES; ++i) BONUSB[i] = savedBonus[i];
    for (int i = 0; i < VASES; ++i) BVASE[i] = savedVase[i];
    restoreEnemies();
  }

  void SetUp() override {
    HeadlessTest::SetUp();
    savedScore = SCORE;
    savedReadyGo = READY_GO;
    reset();
  }
  void TearDown() override {
    giveBackMasks();
    SCORE = savedScore;
    READY_GO = savedReadyGo;
  }
  // A fresh hero, every enemy off, no vase in play: each case of a table starts here.
  void reset() {
    giveBackMasks();
    // The hero reads his sheets from the run folder.
    const std::string here = dir->path();
    ASSERT_EQ(chdir(runDir.c_str()), 0);
    hero = std::make_unique<player>("data/obj/player/player.bmp", 0, 0, VSCR);
    ASSERT_EQ(chdir(here.c_str()), 0);
    PL = hero.get();
    PL->setPlatformMap(layer);
    heroMasks[0] = PL->colFrames[0];
    heroMasks[1] = PL->colFrames[1];
    PL->colFrames[0] = PL->colFrames[1] = solidMasks;
    magicMasks[0] = PL->getMagic()->colFrames[0];
    magicMasks[1] = PL->getMagic()->colFrames[1];
    putHeroAt(-3000, -3000);
    everyEnemy([](auto& e) {
      e.resetObj(false);
      e.setCtrlXP(PL->getGlobXP());
      e.setCtrlYP(PL->getGlobYP());
      e.setPlatformMap(layer);
    });
    everyBonus([](bonus* b) {
      b->resetObj(false, 0);
      b->setPlatformMap(layer);
    });
    for (int i = 0; i < MOBILES; ++i) MOBILE[i]->resetObj(false);
    SCORE = 0;
    READY_GO = 0;
  }
  // The hero and his magic own their masks again before they go.
  void giveBackMasks() {
    if (!hero) return;
    PL->colFrames[0] = heroMasks[0];
    PL->colFrames[1] = heroMasks[1];
    PL->getMagic()->colFrames[0] = magicMasks[0];
    PL->getMagic()->colFrames[1] = magicMasks[1];
  }

  static void putHeroAt(int x, int y) {
    PL->screenX = x;
    PL->screenY = y;
  }
  // An undead in its first walking frame (harmful and hittable) drawn at screen (x, y).
  static void standAt(undead& e, int x, int y) {
    e.resetObj(true);
    e.actFrame = undead::FIRST_WALK_FRAME;
    e.worldX = x + 23;
    e.worldY = y + 12;
    e.place(0, 0);
    e.drawSprite(0, 0);
  }
  // A kind whose machine is not under test, switched on and drawn at screen (x, y).
  static void placeAt(enemy& e, int x, int y) {
    e.resetObj(true);
    e.screenX = x;
    e.screenY = y;
  }
  // Weapon i thrown and one frame into its flight, then seen at screen (x, y).
  weapon* throwAt(int i, int x, int y) {
    weapon* w = PL->getWeapon(i);
    w->setPlatformMap(layer);
    w->shoot(1000, 200, false, weapon::FORWARD, 1, false, false, false, false);
    w->animSprite();
    w->screenX = x;
    w->screenY = y;
    w->colFrames[0] = w->colFrames[1] = solidMasks;
    EXPECT_TRUE(w->isFired() && w->canHit()) << "weapon " << i;
    return w;
  }
  // The magic, cast as a wall of fire, with part 0 at screen (x, y) and the others far off.
  static magic* castAt(int x, int y) {
    magic* m = PL->getMagic();
    m->setActWeapon(2);
    m->shoot(3000, 3000, false, 0, 1, false, false, false);
    m->animSprite();
    for (int k = 0; k < magic::HERO_SPRITE; ++k) {
      m->getPosXP()[k] = k == 0 ? x + 23 : -5000;
      m->getPosYP()[k] = k == 0 ? y + 8 : -5000;
    }
    m->place(0, 0);
    m->drawSprite(0, 0);
    m->colFrames[0] = m->colFrames[1] = solidMasks;
    return m;
  }
  // A bullet of `owner` in flight, seen at screen (x, y).
  static bullet* bulletAt(enemy& owner, int i, int x, int y) {
    bullet* b = owner.getBullet(i);
    b->shoot(x + 23, y + 12, x + 500, y + 19, false);
    b->place(0, 0);
    b->animSprite();  // its first frame of flight: now it can hurt
    b->place(-3, 0);
    return b;
  }

  struct saved_globals {
    player* hero;
    mobile** mobiles;
    bonus *key, *shield;
  };
  static saved_globals saved;
  static bonus* savedBonus[BONUSES];
  static bonus* savedVase[VASES];
  static harness::TempDir* dir;
  static std::string runDir;
  static ::map* layer;
  static BITMAP* solid;
  static BITMAP* solidMasks[MASKS];
  std::unique_ptr<player> hero;
  int savedScore = 0, savedReadyGo = 0;
  BITMAP** heroMasks[2] = {};
  BITMAP** magicMasks[2] = {};
};
Combat::saved_globals Combat::saved;
bonus* Combat::savedBonus[BONUSES];
bonus* Combat::savedVase[VASES];
harness::TempDir* Combat::dir;
std::string Combat::runDir;
::map* Combat::layer;
BITMAP* Combat::solid;
BITMAP* Combat::solidMasks[MASKS];

TEST_F(Combat, OneWeaponStrikeAFrameInKindOrder) {
  struct strike_case {
    const char* what;
    int zombieX, skeletonX;  // screen x of zombies[0] and skeletons[2]; the weapons fly at 100 and 300
    bool secondWeapon;
    int score;
    bool zombieStruck, skeletonStruck;
  };
  const strike_case cases[] = {
      {"a weapon on both strikes the skeleton", 100, 100, false, 100, false, true},
      {"the first weapon wins over a later one", 100, 300, true, 50, true, false},
      {"a later weapon strikes when the first touches nothing", 600, 300, true, 100, false, true},
  };
  for (const strike_case& c : cases) {
    reset();
    standAt(*zombies[0], c.zombieX, 50);
    standAt(*skeletons[2], c.skeletonX, 50);
    throwAt(1, 100, 50);
    if (c.secondWeapon) throwAt(2, 300, 50);
    collisionWeaponEnemies();
    EXPECT_EQ(SCORE, c.score) << c.what;
    EXPECT_EQ(zombies[0]->isHitted(), c.zombieStruck) << c.what;
    EXPECT_EQ(skeletons[2]->isHitted(), c.skeletonStruck) << c.what;
  }
}

// What a weapon meets in each of the special rows of the weapon pass.
TEST_F(Combat, HardTargetsStopTheWeaponAndAreNotStruck) {
  struct hard_case {
    const char* what;
    enemy* target;
    bool hittable, hard;
    bool weaponStops, struck;
  };
  auto* turtleObj = static_cast<posed<turtle>*>(ENEMIES<turtle>[1]);
  auto* devil = static_cast<posed<little_devil>*>(ENEMIES<little_devil>[0]);
  auto* crab = static_cast<posed<big_crab>*>(ENEMIES<big_crab>[1]);
  auto* boar = static_cast<posed<pork>*>(ENEMIES<pork>[3]);
  const hard_case cases[] = {
      {"blade", ENEMIES<blade>[4], false, false, true, false},
      {"fire column", columns[2], false, false, true, false},
      {"turtle in its shell", turtleObj, true, true, true, false},
      {"open turtle", turtleObj, true, false, true, true},
      {"little devil, hard", devil, false, true, true, false},
      {"boar, hard", boar, false, true, true, false},
      {"boar, neither", boar, false, false, false, false},
      {"big crab, hittable", crab, true, false, true, false},
      {"big crab, hard", crab, false, true, true, false},
      {"big crab, neither", crab, false, false, false, false},
  };
  for (const hard_case& c : cases) {
    reset();
    placeAt(*c.target, 100, 50);
    turtleObj->pose(c.target == turtleObj && c.hittable, c.target == turtleObj && c.hard, 2);
    devil->pose(c.target == devil && c.hittable, c.target == devil && c.hard, 1);
    crab->pose(c.target == crab && c.hittable, c.target == crab && c.hard, 2);
    boar->pose(c.target == boar && c.hittable, c.target == boar && c.hard, 2);
    weapon* w = throwAt(1, 100, 50);
    collisionWeaponEnemies();
    EXPECT_EQ(!w->isFired(), c.weaponStops) << c.what;
    EXPECT_EQ(c.target->isHitted(), c.struck) << c.what;
    EXPECT_EQ(SCORE, 0) << c.what;
  }
}

TEST_F(Combat, TheFireColumnIsTestedTenPixelsInsideItsTopAndBottom) {
  placeAt(*columns[0], 100, 50 + 46 - 8);  // overlaps the weapon's bottom 8 rows only
  weapon* w = throwAt(1, 100, 50);
  collisionWeaponEnemies();
  EXPECT_TRUE(w->isFired());
  columns[0]->screenY = 50 + 46 - 24;
  collisionWeaponEnemies();
  EXPECT_FALSE(w->isFired());
}

TEST_F(Combat, OnlyTheKillingStrikePaysAndBothPassesPayForIt) {
  auto* bird = static_cast<posed_volture*>(ENEMIES<volture>[0]);
  struct pay_case {
    int energy, score;
  };
  for (const pay_case& c : {pay_case{2, 0}, pay_case{1, 200}}) {
    reset();
    placeAt(*bird, 100, 50);
    bird->pose(c.energy);
    throwAt(1, 100, 50);
    collisionWeaponEnemies();
    EXPECT_TRUE(bird->isHitted());
    EXPECT_EQ(SCORE, c.score) << "energy " << c.energy;
  }
}

// Shots are tested in the order plant, giant, grizzly, clam, turtle, little devil.
TEST_F(Combat, TheShieldBlocksOneShotAndTheNextShotHurts) {
  putHeroAt(100, 50);
  PL->setShild(true);
  bullet* blocked = bulletAt(*ENEMIES<giant>[2], 0, 100, 50);
  bullet* second = bulletAt(*ENEMIES<clam>[0], 1, 100, 50);
  bullet* third = bulletAt(*ENEMIES<turtle>[0], 2, 100, 50);
  collisionShildBullets();
  EXPECT_FALSE(blocked->isFired());
  EXPECT_FALSE(PL->getShild());
  EXPECT_TRUE(second->isFired());
  collisionPlayerBullets();
  EXPECT_FALSE(second->isFired());
  EXPECT_TRUE(third->isFired()) << "one shot hurts a frame";
}

TEST_F(Combat, TheBoarsShotsMeetOnlyTheShield) {
  putHeroAt(100, 50);
  bullet* b = bulletAt(*ENEMIES<pork>[1], 0, 100, 50);
  collisionPlayerBullets();
  EXPECT_TRUE(b->isFired());
  PL->setShild(true);
  collisionShildBullets();
  EXPECT_FALSE(b->isFired());
}

TEST_F(Combat, TheMagicPassesThroughBladesColumnsAndCrabs) {
  auto* crab = static_cast<posed<big_crab>*>(ENEMIES<big_crab>[0]);
  placeAt(*ENEMIES<blade>[0], 100, 50);
  placeAt(*columns[3], 100, 50);
  placeAt(*crab, 100, 50);
  crab->pose(true, true, 1);
  standAt(*zombies[9], 100, 50);
  magic* m = castAt(100, 50);
  ASSERT_TRUE(m->isFired() && m->canHit());
  collisionMagicEnemies();
  EXPECT_TRUE(zombies[9]->isHitted());
  EXPECT_FALSE(crab->isHitted());
  EXPECT_EQ(SCORE, 50);
}

TEST_F(Combat, AMagicPartThatIsOffStrikesNothing) {
  magic* m = castAt(300, 50);
  int off = -1;
  for (int k = 0; k < PL->getNMagic() && off < 0; ++k)
    if (!m->canSpriteStrike(k)) off = k;
  ASSERT_GE(off, 0) << "the wall of fire leaves a part unused";
  m->getPosXP()[off] = 100 + 23;
  m->getPosYP()[off] = 50 + 8;
  m->place(0, 0);
  m->drawSprite(0, 0);
  m->colFrames[0] = m->colFrames[1] = solidMasks;
  standAt(*zombies[9], 100, 50);
  collisionMagicEnemies();
  EXPECT_FALSE(zombies[9]->isHitted());
  EXPECT_EQ(SCORE, 0);
}

// The rain's drops burst at the hero's height beside him: hidden while they burst, they
// strike there for their 16 frames, before they glide away.
TEST_F(Combat, ABurstingRainDropStrikesWhereItBurst) {
  putHeroAt(100, 100);
  magic* m = PL->getMagic();
  m->setActWeapon(0);
  m->shoot(PL->getX() + 200, PL->getY(), false, 0, 1, false, false, false);
  for (int i = 0; i < 200 && m->getState(0) != magic::BURSTING; ++i) {
    m->place(0, 0);
    m->drawSprite(0, 0);
    m->timeSprite();
    m->animSprite();
  }
  ASSERT_EQ(m->getState(0), magic::BURSTING);
  ASSERT_FALSE(m->isSpriteShown(0));
  m->colFrames[0] = m->colFrames[1] = solidMasks;
  standAt(*zombies[9], m->getX(0), m->getY(0));
  ASSERT_TRUE(m->canHit());
  collisionMagicEnemies();
  EXPECT_TRUE(zombies[9]->isHitted());
}

TEST_F(Combat, AWeaponAndTheMagicOnTheSameSkeletonBothPay) {
  standAt(*skeletons[0], 100, 50);
  throwAt(1, 100, 50);
  castAt(100, 50);
  collisionWeaponEnemies();
  collisionMagicEnemies();
  EXPECT_EQ(SCORE, 200);
}

// Carriers that could take a vase: active, off screen, in their taking state.
class VaseHandOut : public Combat {
 protected:
  void offScreenSkeletons(int screenX) {
    for (int i = 0; i < skeleton::ROW.count; ++i) {
      placeAt(*skeletons[i], screenX, 50);
      skeletons[i]->worldX = 1000 + 40 * i;
    }
    READY_GO = 1;  // frozen: they stay off screen and out of their rise
  }
  int carriers() const {
    int n = 0;
    for (skeleton* s : skeletons) n += s->getHaveVase();
    return n;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) Enemies();
  }
};

TEST_F(VaseHandOut, EachFreePairGoesToOneOffScreenCarrier) {
  offScreenSkeletons(1000);
  frames(3000);
  EXPECT_EQ(carriers(), VASES / 2);
  for (int k = 0; k < VASES; k += 2) {
    EXPECT_TRUE(BVASE[k]->isActive()) << k;
    EXPECT_TRUE(BVASE[k]->isAttached()) << k;
  }
}

TEST_F(VaseHandOut, NoVaseForCarriersOnScreenOrPairsInUse) {
  struct hand_case {
    const char* what;
    int screenX;
    int busySlot;  // a slot switched on before the hand-out, or -1
    int expectedCarriers;
  };
  const hand_case cases[] = {
      {"carriers on screen", 100, -1, 0},
      {"a pair's content in play", 1000, 3, VASES / 2 - 1},
  };
  for (const hand_case& c : cases) {
    reset();
    offScreenSkeletons(c.screenX);
    if (c.busySlot >= 0) BVASE[c.busySlot]->resetObj(true, bonus::TREASURE);
    frames(3000);
    EXPECT_EQ(carriers(), c.expectedCarriers) << c.what;
    if (c.busySlot >= 0) {
      EXPECT_FALSE(BVASE[c.busySlot - 1]->isActive()) << c.what;
    }
  }
}

TEST_F(VaseHandOut, TheKillingStrikeDropsTheVaseWhichBreaksIntoItsContent) {
  offScreenSkeletons(1000);
  frames(3000);
  // Hanging above the floor, so that the vase has somewhere to fall.
  for (skeleton* s : skeletons) s->worldY = enemy_stage::FLOOR_Y - 100;
  frames(1);
  skeleton* carrier = nullptr;
  for (skeleton* s : skeletons)
    if (s->getHaveVase()) carrier = s;
  ASSERT_NE(carrier, nullptr);
  carrier->setHitted(true);
  EXPECT_EQ(carrier->getScore(), 100);
  EXPECT_FALSE(carrier->getHaveVase());
  int dropped = -1, attached = 0;
  for (int k = 0; k < VASES; k += 2) {
    attached += BVASE[k]->isAttached();
    if (!BVASE[k]->isAttached()) dropped = k;
  }
  EXPECT_EQ(attached, VASES / 2 - 1);
  ASSERT_GE(dropped, 0);
  for (int i = 0; i < 300 && !BVASE[dropped + 1]->isActive(); ++i) frames(1);
  EXPECT_TRUE(BVASE[dropped + 1]->isActive()) << "the vase never broke into its content";
  EXPECT_EQ(carriers(), VASES / 2 - 1) << "a pair in use is not handed out again";
}

TEST_F(VaseHandOut, DuringTheReadyGoPauseEnemiesStandStillWhileVasesRideWithThem) {
  offScreenSkeletons(1000);
  zombies[0]->resetObj(true);
  frames(3000);
  EXPECT_FALSE(zombies[0]->isRising()) << "updated during the pause";
  for (skeleton* s : skeletons) s->worldX += 7;
  frames(1);
  int riding = 0;
  for (int k = 0; k < VASES; k += 2)
    for (skeleton* s : skeletons)
      riding += s->getHaveVase() && *BVASE[k]->getPosXP() == s->worldX && *BVASE[k]->getPosYP() == s->worldY + 2;
  EXPECT_EQ(riding, VASES / 2);
}

// The hero handles a registered hurt in his own update: his armour goes.
bool heroWasHurt() {
  const int dress = PL->getDress();
  PL->animSprite();
  return PL->getDress() != dress;
}

TEST_F(Combat, ContactHurtsWhileTheEnemyIsHarmful) {
  auto* devil = static_cast<posed<little_devil>*>(ENEMIES<little_devil>[2]);
  struct contact_case {
    const char* what;
    int heroX;  // the enemy stands at screen x 100
    std::function<void()> place;
    bool hurt;
  };
  const contact_case cases[] = {
      {"walking zombie", 100, [] { standAt(*zombies[3], 100, 50); }, true},
      {"rising zombie", 100,
       [] {
         standAt(*zombies[3], 100, 50);
         zombies[3]->actFrame = 3;
         zombies[3]->place(0, 0);
         zombies[3]->drawSprite(0, 0);
       },
       false},
      {"a blade, whatever its flags", 100, [] { placeAt(*ENEMIES<blade>[6], 100, 50); }, true},
      {"a fire column", 100, [] { placeAt(*columns[9], 100, 50); }, true},
      {"a harmless plant", 100, [] { placeAt(*ENEMIES<plant_mk2>[0], 100, 50); }, false},
      // The little devil is tested 2 pixels in from the edges, the others 12.
      {"little devil, 8 pixels of overlap", 100 + 20 - 8,
       [devil] {
         placeAt(*devil, 100, 50);
         devil->setHarmful(true);
       },
       true},
      {"skeleton, 8 pixels of overlap", 100 + 46 - 8, [] { standAt(*skeletons[5], 100, 50); }, false},
  };
  for (const contact_case& c : cases) {
    reset();
    c.place();
    putHeroAt(c.heroX, 50);
    collisionPlayerEnemies();
    EXPECT_EQ(heroWasHurt(), c.hurt) << c.what;
  }
}

TEST_F(Combat, AHeroWhoCannotBeHurtIsNotTouchedByContactsOrShots) {
  putHeroAt(100, 50);
  standAt(*zombies[0], 100, 50);
  collisionPlayerEnemies();
  ASSERT_TRUE(heroWasHurt());
  ASSERT_FALSE(PL->isHittable());
  PL->setShild(true);
  bullet* b = bulletAt(*ENEMIES<clam>[4], 0, 100, 50);
  collisionShildBullets();
  collisionPlayerBullets();
  EXPECT_TRUE(b->isFired()) << "the shot passes through him";
  EXPECT_TRUE(PL->getShild());
}

}  // namespace
