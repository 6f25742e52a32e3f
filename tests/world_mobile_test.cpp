// Moving platforms and chests: the frame table, the chests' trigger, rise, hits and bonus
// sequence, and the platforms' loops and rides.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/base/globals.h"
#include "small_worlds.h"
#include "support/harness.h"
#include "world/map.h"
#include "world/mobile.h"

namespace {

// Frame 1: faces 10 and 12 high 20 and 22, insets 3 and 4, surface 30 above the anchor.
const std::string TABLE = harness::mobileTable({"0 0 0 0 0 0 0", "10 12 20 22 3 4 30"});

// Gives each test a temporary folder holding one sheet and one frame table, a prototype built from
// them, and factories for chests and platforms that take that prototype. Tests advance objects by
// hand through frame().
class Mobiles : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    // Both files must exist before the prototype is built, since it is constructed from their
    // names. They land in the temporary folder because the dir member is constructed before SetUp
    // runs.
    small_worlds::writeSheet("mobile.bmp", sheets::MOBILE.grid);
    std::ofstream("mobile.dat") << TABLE;
    prototype = std::make_unique<mobile>("mobile.bmp", "mobile.dat", 0, 0, 44, 49, mobile::CHEST, VSCR, 0, nullptr);
    BONUS_SEQ = 0;
  }

  // The trigger line lies at x + disX. The chest receives the addresses of heroX and heroY, so a
  // test can move the hero after building it. The returned reference stays valid while objects
  // grows, because the vector moves only the pointers.
  mobile& chest(int x, int y, int disX, int disY) {
    auto m = std::make_unique<mobile>("", "mobile.dat", x, y, disX, disY, mobile::CHEST, VSCR, int(objects.size()) + 1,
                                      prototype.get());
    m->setBonusSeqP(&BONUS_SEQ);
    m->setCtrlXP(&heroX);
    m->setCtrlYP(&heroY);
    objects.push_back(std::move(m));
    return *objects.back();
  }
  mobile& platform(int type, int first, int last) {
    objects.push_back(std::make_unique<mobile>("", "mobile.dat", 200, 500, first, last, type, VSCR,
                                               int(objects.size()) + 1, prototype.get()));
    return *objects.back();
  }
  // One frame as the loop runs it: drawn with the scroll, then updated by the enemy pass.
  static void frame(mobile& m, int scrollX = 0, int scrollY = 0) {
    // The order matters to the expectations below: the object is placed and drawn before its
    // timers and animation advance, so a getter read after frame() shows the state the next frame
    // will draw.
    m.place(scrollX, scrollY);
    m.drawSprite(scrollX, scrollY);
    m.timeSprite();
    m.animSprite();
  }
  static void frames(mobile& m, int n, int scrollX = 0) {
    for (int i = 0; i < n; ++i) frame(m, scrollX);
  }

  // Members are destroyed in reverse order: the objects go first, then the prototype they were
  // given, and the folder last.
  harness::TempDir dir;
  std::unique_ptr<mobile> prototype;
  std::vector<std::unique_ptr<mobile>> objects;
  int heroX = 0, heroY = 0;
};

TEST_F(Mobiles, TheFrameTableDescribesTheCurrentFrame) {
  // First and last frame are both 1, so the getters must read the second record of TABLE.
  mobile& p = platform(mobile::STILL, 1, 1);
  EXPECT_EQ(p.getWallLeft(), 10);
  EXPECT_EQ(p.getWallRight(), 12);
  EXPECT_EQ(p.getWallHLeft(), 20);
  EXPECT_EQ(p.getWallHRight(), 22);
  EXPECT_EQ(p.getHHit(), 3);
  EXPECT_EQ(p.getVHit(), 4);
  EXPECT_EQ(p.getMobileH(), 30);
  EXPECT_EQ(platform(mobile::STILL, 5, 5).getMobileH(), 0) << "frames beyond the table are flat";
}

TEST_F(Mobiles, AMalformedFrameTableIsRejectedNamingTheFileTheLineAndTheValue) {
  const std::string good = harness::mobileTable();
  // The table with line `line` (1 is the count) replaced.
  const auto withLine = [&good](int line, const std::string& text) {
    size_t start = 0;
    for (int l = 1; l < line; ++l) start = good.find('\n', start) + 1;
    return good.substr(0, start) + text + good.substr(good.find('\n', start));
  };
  struct bad_table {
    std::string contents;
    const char* problem;
  } cases[] = {
      {"0\n", "line 1: counts 0 frame records, not one for each of the 66 frames"},
      {"65\n" + good.substr(good.find('\n') + 1), "line 1: counts 65 frame records"},
      {withLine(1, "101"), "line 1: counts 101 frame records"},
      {withLine(1, "-1"), "line 1: counts -1 frame records"},
      {good + "0 0 0 0 0 0 0\n", "line 68: holds more than it should"},
      {good.substr(0, good.size() / 2), "line 34: ends early"},
      {withLine(3, "1 2 x 4 5 6 7"), "line 3: holds 'x', which is not a number"},
      {withLine(3, "1 2 3 4 5 6 99999999999"), "line 3: holds 99999999999, too large"},
      {withLine(2, "49 0 0 0 0 0 0"), "line 2: has a left face offset 49, outside -48 to 48"},
      {withLine(2, "0 -49 0 0 0 0 0"), "line 2: has a right face offset -49, outside -48 to 48"},
      {withLine(9, "0 0 2147483647 0 0 0 0"), "line 9: has a left face height 2147483647, outside -54 to 54"},
      {withLine(9, "0 0 0 -55 0 0 0"), "line 9: has a right face height -55"},
      {withLine(4, "0 0 0 0 -1 0 0"), "line 4: has a horizontal hit inset -1, outside 0 to 24"},
      {withLine(4, "0 0 0 0 0 28 0"), "line 4: has a vertical hit inset 28, outside 0 to 27"},
      {withLine(67, "0 0 0 0 0 0 -2147483648"), "line 67: has a standing height -2147483648"},
      {"", "line 1: ends early"},
  };
  for (const bad_table& c : cases) {
    std::ofstream("bad.dat") << c.contents;
    // The sheet is the good one from SetUp, so the table is the only bad input. The file name and
    // the problem together form the regular expression.
    EXPECT_TRUE(harness::rejects([] { mobile("mobile.bmp", "bad.dat", 0, 0, 1, 1, mobile::STILL, VSCR, 0, nullptr); },
                                 std::string("'bad.dat' ") + c.problem))
        << c.contents.substr(0, 40);
  }
  EXPECT_TRUE(harness::rejects([] { mobile("mobile.bmp", "none.dat", 0, 0, 1, 1, mobile::STILL, VSCR, 0, nullptr); },
                               "'none.dat' is missing"));
}

// A table at the edges of every range loads: the ranges are the whole frame, no less.
TEST_F(Mobiles, AFrameTableAtTheEdgesOfItsRangesLoads) {
  // The two records hold opposite extremes, so both ends of each range are loaded. The object
  // shows frame 1, hence the height 54 and not -54.
  std::ofstream("edges.dat") << harness::mobileTable({"-48 48 -54 54 0 0 -54", "48 -48 54 -54 24 27 54"});
  mobile m("mobile.bmp", "edges.dat", 0, 0, 1, 1, mobile::STILL, VSCR, 0, nullptr);
  EXPECT_EQ(m.getMobileH(), 54);
}

TEST_F(Mobiles, AChestRisesOnlyOnceTheHeroHasCrossedItsTriggerLineWhileItIsOnScreen) {
  // The chest stands at x 300. With disX -70 the line is at 230, so a hero at 229 has crossed it
  // and one at 230 has not; with disX 80 the line is at 380 and 381 has crossed. The scroll cases
  // put the chest at 408 and -24 from the screen's left, the last places that count as on screen;
  // 409 and -25 do not.
  struct trigger_case {
    int disX, heroX, heroY, scrollX;
    bool rises;
  } cases[] = {
      {-70, 229, 100, 0, true},     {-70, 230, 100, 0, false},  {-70, 229, 200, 0, false},
      {80, 381, 100, 0, true},      {80, 380, 100, 0, false},   {-70, 229, 100, -108, true},
      {-70, 229, 100, -109, false}, {-70, 229, 100, 324, true}, {-70, 229, 100, 325, false},
  };
  for (const trigger_case& c : cases) {
    SCOPED_TRACE(testing::Message() << "disX " << c.disX << " hero " << c.heroX << "," << c.heroY << " scroll "
                                    << c.scrollX);
    mobile& m = chest(300, 150, c.disX, 50);
    heroX = c.heroX;
    heroY = c.heroY;
    frames(m, 40, c.scrollX);
    // A chest that has risen rests on frame 49, and one that was never triggered stays on 44.
    EXPECT_EQ(m.getActFrame(), c.rises ? 49 : 44);
  }
}

TEST_F(Mobiles, ChestsTakeTheirPlaceInTheBonusSequenceInTheOrderTheyRiseAndItWrapsAfterEight) {
  // The value of BONUS_SEQ after each rise. A chest takes the value from before the step: the
  // eighth takes place 7 and turns the counter to 0, and the ninth takes place 0 again.
  const int expectedSeq[] = {1, 2, 3, 4, 5, 6, 7, 0, 1};
  // The trigger lines are at 100 - 10 = 90, so a hero at 0 has already crossed them and each chest
  // takes its place on its first frame.
  heroX = 0;
  std::vector<mobile*> chests;
  for (int i = 0; i < 9; ++i) {
    mobile& m = chest(100, 150, -10, 50);
    frame(m);
    EXPECT_EQ(BONUS_SEQ, expectedSeq[i]) << "chest " << i;
    chests.push_back(&m);
  }
  // Second chest: place 1, whose bonus depends on the dress.
  EXPECT_EQ(chests[1]->getBonusSeq(0, false, false), 2);
  EXPECT_EQ(chests[1]->getBonusSeq(1, true, true), 0);
  EXPECT_EQ(chests[1]->getBonusSeq(2, false, false), 3);
  EXPECT_EQ(chests[7]->getBonusSeq(2, false, false), 7) << "the power-up in gold armour";
  EXPECT_EQ(chests[7]->getBonusSeq(3, false, false), 0) << "nothing while dying";
  EXPECT_EQ(chests[8]->getBonusSeq(0, false, false), 0) << "the ninth starts over";
}

TEST_F(Mobiles, AChestCanBeStruckOnlyOnceRisenAndOpensAtTheThirdHit) {
  mobile& m = chest(100, 150, -10, 50);
  std::vector<int> hittableFrames;
  for (int i = 0; i < 40; ++i) {
    frame(m);
    if (m.isHittable()) hittableFrames.push_back(m.getActFrame());
  }
  ASSERT_FALSE(hittableFrames.empty());
  EXPECT_EQ(hittableFrames.front(), 48);
  EXPECT_EQ(m.getEnergy(), 3);
  // setHitted only marks the hit; the next frame takes the energy. The first hit leaves the
  // picture at 49, the second moves it to 50 and the third starts the opening.
  m.setHitted(true);
  frame(m);
  EXPECT_EQ(m.getEnergy(), 2);
  EXPECT_EQ(m.getActFrame(), 49);
  m.setHitted(true);
  frame(m);
  EXPECT_EQ(m.getEnergy(), 1);
  EXPECT_EQ(m.getActFrame(), 50);
  m.setHitted(true);
  frame(m);
  EXPECT_EQ(m.getEnergy(), 0);
  // While the chest opens its frame number may only grow, up to 54. Once done it falls back to 44,
  // so last is not updated after that point.
  int last = m.getActFrame();
  for (int i = 0; i < 30 && !m.isDone(); ++i) {
    frame(m);
    if (!m.isDone()) {
      EXPECT_GE(m.getActFrame(), last);
      last = m.getActFrame();
    }
  }
  EXPECT_TRUE(m.isDone());
  EXPECT_EQ(last, 54);
  EXPECT_EQ(m.getActFrame(), 44);
  frame(m);
  EXPECT_FALSE(m.isHittable());
  m.resetObj(true);
  EXPECT_EQ(m.getEnergy(), 3) << "a stage reset puts the chest back";
  EXPECT_FALSE(m.isDone());
}

TEST_F(Mobiles, TwoQuickHitsWhileTheChestStillRisesLeaveItOpenToTheThird) {
  mobile& m = chest(100, 150, -10, 50);
  while (!m.isHittable()) frame(m);
  // Frame 48 comes just before the resting frame 49, so both hits arrive before the rise has
  // ended.
  ASSERT_EQ(m.getActFrame(), 48);
  for (int hit = 0; hit < 2; ++hit) {
    m.setHitted(true);
    frame(m);
  }
  // Gives the rise time to finish. The chest must settle on 50, the picture after two hits, and
  // still accept the third.
  for (int i = 0; i < 20; ++i) frame(m);
  EXPECT_EQ(m.getActFrame(), 50);
  EXPECT_TRUE(m.isHittable());
  m.setHitted(true);
  for (int i = 0; i < 30; ++i) frame(m);
  EXPECT_TRUE(m.isDone());
}

TEST_F(Mobiles, AnAnimatedPlatformLoopsItsFramesAndARidingOneTurnsPastItsLimits) {
  mobile& animated = platform(mobile::ANIMATED, 3, 4);
  mobile& rider = platform(mobile::RIDING, 5, 5);
  rider.setMinY(500);
  rider.setMaxY(640);
  // Start values beyond any position in the ride, so the first frame replaces both.
  int lowest = 1 << 30, highest = -lowest;
  std::vector<int> seen;
  for (int i = 0; i < 400; ++i) {
    frame(animated);
    frame(rider);
    lowest = std::min(lowest, *rider.getPosYP());
    highest = std::max(highest, *rider.getPosYP());
    // Stores a frame number only when it changes, so the list should read 3, 4, 3, 4 however long
    // each picture lasts.
    if (seen.empty() || seen.back() != animated.getActFrame()) seen.push_back(animated.getActFrame());
  }
  // The platform turns only after passing a limit, so it reaches one pixel beyond each: 499 for
  // 500 and 641 for 640.
  EXPECT_EQ(lowest, 499);
  EXPECT_EQ(highest, 641);
  ASSERT_GE(seen.size(), 4u);
  for (size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i], i % 2 == 0 ? 3 : 4);
}

TEST_F(Mobiles, TheHeroStandsOnARidingPlatformsSurfaceAsItMoves) {
  std::unique_ptr<map> stage = small_worlds::flatStage(40, 30, {29});
  mobile& rider = platform(mobile::RIDING, 1, 1);  // surface 30 above the anchor
  rider.setMinY(500);
  rider.setMaxY(640);
  mobile* list[] = {&rider};
  stage->setMobileP(list, 1);
  for (int i = 0; i < 10; ++i) {
    frame(rider);
    // Recomputed after each frame, since the platform has moved. Feet 3 pixels above the surface
    // or 8 below it must both be given the surface row itself.
    const int top = *rider.getPosYP() - 30;
    EXPECT_EQ(stage->getActPlatformMobile(200 - 23, top - 3), top);
    EXPECT_EQ(stage->getActPlatformMobile(200 - 23, top + 8), top);
  }
}

}  // namespace
