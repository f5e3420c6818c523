// The face spa played from its first touch to the well-done popup, as a player does.
#include "engine/input/event_dispatcher.h"
#include "shell/well_done_popup.h"
#include "spa_test_support.h"

namespace spa_test {
namespace {

using namespace spa;

int shownIcons(const SpaView* spa) {
  int n = 0;
  for (int i = 1; i <= kIconCount; ++i) n += spa->icon(i)->getScale() == 1;
  return n;
}

TEST_F(SpaTest, FivePagesToTheWellDonePopup) {
  // Locked on entry; the voice at 1 s, input back at 2.67 s.
  h.runFor(2.5f);
  tap(spa->icon(kFirstShower)->getPosition());
  EXPECT_EQ(st().currentTool, 0);
  EXPECT_EQ(count(kPickSound), 0);
  EXPECT_TRUE(h.played(kOpeningVoice));
  h.runFor(0.3f);

  // Page 1: brush, shower, towel.
  pressIcon(kFirstBrush);
  EXPECT_EQ(st().currentTool, kFirstBrush);
  EXPECT_TRUE(spa->mask(1)->isVisible());
  EXPECT_TRUE(h.played(kMaskVoice));
  EXPECT_FALSE(spa->levelButton()->isVisible());
  for (int n = 0; n < kDotsForAMask; ++n)
    move(kCoverageDots[static_cast<size_t>(n)] + Vec2(45, -155));
  EXPECT_EQ(st().mask1Done, 1);
  EXPECT_EQ(st().maskWashPending, 1);
  EXPECT_EQ(st().currentTool, 0) << "the 36th dot ends the brush with the finger down";
  EXPECT_EQ(maskPixel({385, 664}).a, 0) << "the texture is cleared";
  EXPECT_TRUE(h.played(kPinkMaskSound));
  release();

  showerMask(kFirstShower);
  EXPECT_EQ(st().shower1Done, 1);
  EXPECT_EQ(st().dirt1Cleared, 1);
  EXPECT_EQ(spa->dirt(1)->getOpacity(), 0);
  EXPECT_FALSE(spa->mask(1)->isVisible());
  EXPECT_EQ(dropsWithTag(kDropShowing), kDropCount);
  EXPECT_EQ(spa->icon(kFirstTowel)->getOpacity(), kUsable);
  EXPECT_TRUE(h.played(kShowerLoop));
  EXPECT_TRUE(h.played(kFirstShowerDoneVoice));
  EXPECT_EQ(loopsSounding(), 0) << "the shower's loop ends with its wash";

  towel(kFirstTowel);
  EXPECT_EQ(st().towel1Done, 1);
  EXPECT_EQ(spa->icon(kFirstTowel)->getOpacity(), kLocked);
  EXPECT_EQ(dropsWithTag(kDropResting), kDropCount);
  EXPECT_TRUE(h.played("WIPE THE FACE PROPERLY .mp3"));

  nextPage();
  EXPECT_EQ(st().page, 2);
  EXPECT_EQ(shownIcons(spa), 4);
  for (int n = 5; n <= 8; ++n) EXPECT_EQ(spa->icon(n)->getScale(), 1) << n;

  // Page 2: the second wash.
  paintMask(kSecondBrush);
  EXPECT_EQ(st().mask2Done, 1);
  showerMask(kSecondShower);
  EXPECT_EQ(st().shower2Done, 1);
  EXPECT_EQ(st().dirt2Cleared, 1);
  EXPECT_TRUE(h.played("WASH IT WITH SHOWER AGAIN .mp3"));
  EXPECT_TRUE(h.played(kSecondShowerDoneVoice));
  towel(kSecondTowel);
  EXPECT_EQ(st().towel2Done, 1);
  EXPECT_TRUE(h.played("WIPE OFF PLEASE.mp3"));

  // Page 3: steam on the 81st move over the face, then a towel.
  nextPage();
  pressIcon(kSteamer);
  EXPECT_TRUE(h.played(kSteamLoop));
  steam(kSteamContactsNeeded);
  EXPECT_EQ(st().steamDone, 0);
  EXPECT_EQ(spa->icon(kThirdTowel)->getOpacity(), kLocked);
  steam(1);
  h.step();
  EXPECT_EQ(st().steamDone, 1);
  EXPECT_EQ(st().currentTool, 0);
  EXPECT_EQ(spa->icon(kThirdTowel)->getOpacity(), kUsable);
  EXPECT_TRUE(h.played(kSteamDoneVoice));
  release();
  EXPECT_EQ(loopsSounding(), 0);
  towel(kThirdTowel);
  EXPECT_EQ(st().towel3Done, 1);

  // Page 4: cucumbers on both eyes, the shower washes them off, a towel.
  nextPage();
  layCucumbers();
  EXPECT_EQ(st().leftCucumberPlaced, 2);
  EXPECT_EQ(st().rightCucumberPlaced, 2);
  EXPECT_TRUE(st().eyeMaskPraised);
  EXPECT_EQ(spa->tool(kFirstCucumber)->getTag(), kCucumberResting);
  EXPECT_TRUE(h.played("lemon put.mp3"));
  EXPECT_EQ(spa->heroinePart(kOpenEyes)->getOpacity(), 0) << "eyes shut under the cucumbers";
  pressIcon(kCucumberShower);
  move(kShowerOverCucumbers);
  EXPECT_EQ(st().cucumberWashDone, 1);
  EXPECT_EQ(dropsWithTag(kDropShowing), kDropCount);
  EXPECT_EQ(spa->dirt(3)->getPosition(), kParking);
  EXPECT_EQ(spa->icon(kFourthTowel)->getOpacity(), kLocked);
  h.runFor(0.55f);
  EXPECT_EQ(spa->icon(kFourthTowel)->getOpacity(), kUsable) << "unlocked 0.5 s after the wash";
  EXPECT_EQ(st().currentTool, 0) << "the shower goes home with the finger down";
  h.runFor(0.65f);  // past the one-second return of the wash's hold
  release();
  EXPECT_EQ(loopsSounding(), 0);
  towel(kFourthTowel);
  EXPECT_EQ(st().towel4Done, 1);
  EXPECT_TRUE(h.played("WIPE PROPERLY .mp3"));

  // Page 5: the tweezers; the pimples are not needed.
  nextPage();
  EXPECT_EQ(spa->nextArrow()->getOpacity(), kLocked);
  pluckHairs();
  EXPECT_EQ(st().tweezersDone, 1);
  EXPECT_TRUE(h.played(kHairPickSound));
  EXPECT_TRUE(h.played(kBrowsDoneVoice));
  EXPECT_EQ(st().pimplesDone, 1);

  // Completion: praise at once, the phase burst 0.5 s later, the popup at 2 s.
  h.step();
  EXPECT_TRUE(st().completed);
  EXPECT_TRUE(h.played(kFinishVoice));
  EXPECT_EQ(WD_Obj2, nullptr);
  int burstAt = -1, popupAt = -1;
  for (int frame = 1; frame <= 126; ++frame) {
    h.step();
    if (burstAt < 0 && h.played("Finish Particle.mp3")) burstAt = frame;
    if (popupAt < 0 && WD_Obj2) popupAt = frame;
  }
  // The completion came with the last hair, a few frames back.
  ASSERT_GT(burstAt, 0);
  EXPECT_NEAR(popupAt - burstAt, 90, 1) << "the burst at 0.5 s, the popup at 2 s";
  ASSERT_NE(WD_Obj2, nullptr);
  EXPECT_EQ(WD_Obj2->getParent(), spa);
  EXPECT_EQ(WD_Obj2->getLocalZOrder(), kZPopup);
  EXPECT_TRUE(popup_open);
  EXPECT_EQ(count(kFinishVoice), 1) << "completion runs once";

  // Touches now stay with the popup.
  pressIcon(kTweezers);
  EXPECT_EQ(st().currentTool, 0);
  release();
  EXPECT_EQ(loopsSounding(), 0);
}

}  // namespace
}  // namespace spa_test
