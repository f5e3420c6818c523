// The face spa around its tools: the opening lock, the pages, what a page
// turn abandons, a second finger, and the level button.
#include "engine/input/event_dispatcher.h"
#include "shell/level_screen.h"
#include "spa_test_support.h"
#include "toolkit/hint_animation.h"

namespace spa_test {
namespace {

using namespace spa;

TEST_F(SpaTest, InputReturnsWhenTheOpeningVoiceHasHadItsTime) {
  h.runFor(0.9f);
  EXPECT_FALSE(h.played(kOpeningVoice));
  for (int n = 1; n <= 4; ++n) EXPECT_EQ(spa->icon(n)->getScale(), 0) << n;
  h.runFor(0.35f);
  EXPECT_TRUE(h.played(kOpeningVoice));
  for (int n = 1; n <= 4; ++n) EXPECT_EQ(spa->icon(n)->getScale(), 1) << n;

  // Entered directly (no iris to switch it on), dispatch stays off until 2.67 s.
  h.runFor(2.58f - 1.25f);
  EXPECT_FALSE(engine::Director::getInstance()->getEventDispatcher()->isEnabled());
  tap(spa->icon(kFirstShower)->getPosition());
  EXPECT_EQ(count(kPickSound), 0);
  h.runFor(0.12f);
  EXPECT_TRUE(engine::Director::getInstance()->getEventDispatcher()->isEnabled());
  pressIcon(kFirstShower);
  EXPECT_EQ(st().currentTool, kFirstShower);
  EXPECT_EQ(count(kPickSound), 1);
  release();
}

// Each row taps an arrow from where the last row left the panel.
struct PageRow {
  Vec2 arrow;
  int page;  // the page shown afterwards
  uint8_t next;
  uint8_t previous;
  std::vector<int> icons;  // the icons shown, in number order
};

TEST_F(SpaTest, TheArrowsOnlyReachPagesOneToFive) {
  unlock();
  const PageRow rows[] = {
      {kPreviousArrow, 1, kUsable, kLocked, {1, 2, 3, 4}},
      {kNextArrow, 2, kUsable, kUsable, {5, 6, 7, 8}},
      {kNextArrow, 3, kUsable, kUsable, {9, 10}},
      {kNextArrow, 4, kUsable, kUsable, {11, 12, 13, 14, 15}},
      {kNextArrow, 5, kLocked, kUsable, {16, 17}},
      {kNextArrow, 5, kLocked, kUsable, {16, 17}},
      {kPreviousArrow, 4, kUsable, kUsable, {11, 12, 13, 14, 15}},
      {kPreviousArrow, 3, kUsable, kUsable, {9, 10}},
      {kPreviousArrow, 2, kUsable, kUsable, {5, 6, 7, 8}},
      {kPreviousArrow, 1, kUsable, kLocked, {1, 2, 3, 4}},
  };
  for (const PageRow& row : rows) {
    tap(row.arrow);
    h.runFor(0.5f);
    EXPECT_EQ(st().page, row.page);
    EXPECT_EQ(spa->nextArrow()->getOpacity(), row.next) << row.page;
    EXPECT_EQ(spa->previousArrow()->getOpacity(), row.previous) << row.page;
    std::vector<int> shown;
    for (int n = 1; n <= kIconCount; ++n)
      if (spa->icon(n)->getScale() == 1) shown.push_back(n);
    EXPECT_EQ(shown, row.icons) << "page " << row.page;
  }
}

TEST_F(SpaTest, AnArrowTappedAgainDuringItsPulseIsIgnored) {
  unlock();
  tap(kNextArrow);
  h.runFor(0.2f);
  tap(kNextArrow);
  h.runFor(0.5f);
  EXPECT_EQ(st().page, 2);
  EXPECT_EQ(count("Other button.mp3"), 1);
}

TEST_F(SpaTest, TurningThePageAbandonsAnUnwashedMaskButKeepsTheFlags) {
  unlock();
  paintMask(kFirstBrush, 20);
  EXPECT_EQ(st().maskDotCount, 20);
  EXPECT_EQ(spa->mask(1)->getTag(), kMaskApplied);
  // The shower in the upper right shows the drops and unlocks the towel.
  pressIcon(kFirstShower);
  move({600, 720});
  release();
  EXPECT_EQ(dropsWithTag(kDropShowing), kDropCount);
  EXPECT_EQ(spa->icon(kFirstTowel)->getOpacity(), kUsable);

  nextPage();
  EXPECT_EQ(st().maskDotCount, 0);
  EXPECT_EQ(st().maskWashPending, 0);
  EXPECT_EQ(spa->maskTexture()->getTag(), kSnapshotStale);
  EXPECT_EQ(maskPixel({300, 560}).a, 0) << "the texture is cleared";
  EXPECT_FALSE(spa->mask(1)->isVisible());
  EXPECT_EQ(spa->mask(1)->getTag(), 0);
  EXPECT_EQ(dropsWithTag(kDropResting), kDropCount);
  EXPECT_EQ(spa->icon(kFirstTowel)->getOpacity(), kLocked);
  for (int n = 1; n <= kCoverageDotCount; ++n)
    EXPECT_EQ(spa->coverageDot(n)->getTag(), kDotUnpainted) << n;

  // A finished mask stays finished through page turns.
  tap(kPreviousArrow);
  h.runFor(0.5f);
  paintMask(kFirstBrush);
  EXPECT_EQ(st().mask1Done, 1);
  nextPage();
  tap(kPreviousArrow);
  h.runFor(0.5f);
  EXPECT_EQ(st().mask1Done, 1);
  EXPECT_EQ(st().maskWashPending, 0) << "but its wash is owed no more";
}

TEST_F(SpaTest, TurningThePageSendsRestingCucumbersAway) {
  unlock();
  goToPage(4);
  layCucumbers();
  EXPECT_EQ(spa->tool(kFirstCucumber)->getTag(), kCucumberResting);
  nextPage();
  for (int n : {kFirstCucumber, kSecondCucumber}) {
    EXPECT_EQ(spa->tool(n)->getPosition(), kParking) << n;
    EXPECT_EQ(spa->tool(n)->getTag(), kCucumberFree) << n;
  }
  EXPECT_EQ(st().leftCucumberPlaced, 0);
  EXPECT_EQ(st().rightCucumberPlaced, 0);
  EXPECT_TRUE(st().eyeMaskPraised);
}

TEST_F(SpaTest, ASecondFingerCannotPickWhileAToolIsHeld) {
  unlock();
  pressIcon(kFirstShower);
  ASSERT_EQ(st().currentTool, kFirstShower);
  EXPECT_EQ(loopsSounding(), 1);
  EXPECT_FALSE(spa->levelButton()->isVisible());

  press(spa->icon(kFirstBrush)->getPosition(), 1);
  EXPECT_EQ(st().currentTool, kFirstShower);
  EXPECT_EQ(spa->icon(kFirstBrush)->getScale(), 1);
  EXPECT_FALSE(spa->mask(1)->isVisible());
  EXPECT_FALSE(h.played(kMaskVoice));
  release(1);
  // The second finger's lift ends the hold, and the shower's loop with it.
  EXPECT_EQ(st().currentTool, 0);
  EXPECT_EQ(loopsSounding(), 0);
  release(0);

  // The level button is hidden while a tool is held: a tap there is nothing.
  h.runFor(0.6f);
  pressIcon(kFirstShower);
  press(spa->levelButton()->getPosition(), 1);
  EXPECT_FALSE(h.hostCalled("showInterstitialAd"));
  release(1);
  release(0);
  EXPECT_EQ(loopsSounding(), 0);
}

// A finger moving over the face with no tool in it carries nothing along.
TEST_F(SpaTest, AMoveWithNoToolInHandMovesNothing) {
  unlock();
  // Icons 1, 5 and 11 are decorations without a tool.
  std::vector<std::pair<engine::Sprite*, Vec2>> before;
  for (int n = 1; n <= kIconCount; ++n)
    for (engine::Sprite* s : {spa->icon(n), spa->tool(n)})
      if (s) before.emplace_back(s, s->getPosition());
  press({600, 500});
  move({300, 300});
  release();
  for (const auto& [sprite, at] : before) EXPECT_EQ(sprite->getPosition(), at);
}

TEST_F(SpaTest, TheLevelButtonLeavesForLevelSelection) {
  unlock();
  pressIcon(kFirstShower);
  release();
  tap(spa->levelButton()->getPosition());
  EXPECT_FALSE(engine::Director::getInstance()->getEventDispatcher()->isEnabled());
  EXPECT_EQ(loopsSounding(), 0);
  EXPECT_TRUE(h.played("Other button.mp3"));
  EXPECT_FALSE(h.hostCalled("showInterstitialAd"));
  h.runFor(0.5f);
  EXPECT_TRUE(h.hostCalled("showInterstitialAd"));
  h.runFor(0.5f);
  EXPECT_TRUE(h.sceneHolds<Level_screen>());
  EXPECT_EQ(WD_Obj2, nullptr);
  EXPECT_EQ(par, nullptr) << "the spa's handles leave with it";
  EXPECT_EQ(hint[0], nullptr);
}

}  // namespace
}  // namespace spa_test
