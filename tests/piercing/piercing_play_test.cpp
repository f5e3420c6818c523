// Both piercing levels played from their start to the well-done popup, as a
// player's finger would, one script over the two scenes.

#include "piercing_test_support.h"
#include "tests/support/recording_audio_backend.h"
#include "toolkit/hint_animation.h"
#include "toolkit/particle_setup.h"

namespace piercing_test {
namespace {

using namespace piercing;

class PiercingPlay : public PiercingTest {};

TEST_P(PiercingPlay, FromTheFirstTouchToTheWellDonePopup) {
  EXPECT_EQ(touch_level, cfg().level);
  EXPECT_EQ(NextPrevCount, 1);
  EXPECT_FLOAT_EQ(scene->getScaleY(), 0.8f);
  EXPECT_EQ(h.screenViews(), std::vector<std::string>{cfg().screenName});
  EXPECT_EQ(scene->icon(kMarker)->getOpacity(), kPickable);
  for (int t = kCotton; t <= kJewellery; ++t)
    EXPECT_EQ(scene->icon(t)->getOpacity(), cfg().lockedIconOpacity) << t;

  // The intro lock: a touch before 6.5 s is refused, so its drag does nothing.
  h.runFor(3);
  EXPECT_TRUE(h.played(cfg().openingVoice));
  press(iconAt(kMarker));
  move(script().markerFinger);
  release();
  EXPECT_EQ(st().stepDone[kMarker], 0);

  // 1. Marker.
  h.clearRecords();
  mark();
  EXPECT_EQ(st().stepDone[kMarker], 1);
  EXPECT_EQ(scene->icon(kMarker)->getOpacity(), kDone);
  EXPECT_TRUE(h.played(kMarkVoice));
  // The nose unlocks the cotton in that very move; the ear after the stroke.
  EXPECT_EQ(scene->icon(kCotton)->getOpacity() == kPickable, cfg().unlocksAtOnce);
  h.runFor(2.5f);
  EXPECT_TRUE(h.played(kMakeMarkSound));
  EXPECT_TRUE(scene->markSign()->isVisible());
  EXPECT_EQ(scene->icon(kCotton)->getOpacity(), kPickable);
  EXPECT_EQ(scene->marker()->getPosition(), kParked);

  // 2. Cotton: dipped, then 30 rubs; the rub sound at most once per 0.5 s.
  dip();
  EXPECT_TRUE(st().cottonSoaked);
  h.runFor(0.2f);
  EXPECT_EQ(scene->cotton()->getPosition(), kCottonResting);
  EXPECT_TRUE(shows(scene->cotton(), kSoakedCottonFile));
  // It waits by the bowl: no glide home.
  h.runFor(1);
  EXPECT_EQ(scene->cotton()->getPosition(), kCottonResting);
  h.clearRecords();
  rub(kCottonRubs - 1);
  EXPECT_EQ(st().rubCount, kCottonRubs - 1);
  // 29 moves of one frame each, about 0.5 s: the sound started twice at most.
  EXPECT_LE(timesPlayed(kRubSound), 2);
  EXPECT_GE(timesPlayed(kRubSound), 1);
  rub(1);
  EXPECT_EQ(st().rubCount, 0);
  EXPECT_EQ(st().stepDone[kCotton], 1);
  EXPECT_FALSE(st().cottonSoaked);
  EXPECT_EQ(scene->icon(kCotton)->getOpacity(), kDone);
  h.runFor(1);
  EXPECT_EQ(scene->icon(kGun)->getOpacity(), kPickable);

  // 3. Gun: placed on the spot, not fired by the touch that placed it.
  placeGun();
  EXPECT_TRUE(st().gunPlaced);
  EXPECT_EQ(scene->gun()->getPosition(), cfg().gunRest);
  EXPECT_EQ(st().stepDone[kGun], 0);
  h.clearRecords();
  swipeGun(script().fireEnd);
  EXPECT_EQ(st().stepDone[kGun], 1);
  EXPECT_EQ(scene->icon(kGun)->getOpacity(), kDone);
  h.runFor(1.1f);
  EXPECT_TRUE(scene->blood()->isVisible());
  EXPECT_TRUE(scene->drillMark()->isVisible());
  EXPECT_FALSE(scene->markSign()->isVisible());
  EXPECT_EQ(scene->blood()->getOpacity(), 255);
  EXPECT_EQ(scene->icon(kWipe)->getOpacity(), kPickable);
  h.runFor(2.5f);
  EXPECT_TRUE(h.played(kWipeVoice));
  EXPECT_EQ(scene->gun()->getPosition(), kParked);

  // 4. Wipe: each move takes 5 off the blood; 50 hide it.
  wipeBlood(10);
  EXPECT_EQ(scene->blood()->getOpacity(), 255 - 10 * kBloodPerWipe);
  EXPECT_EQ(st().rubCount, 10);
  EXPECT_TRUE(shows(scene->wipe(), kUsedWipeFile));
  wipeBlood(kWipeRubs - 10);
  EXPECT_EQ(scene->blood()->getOpacity(), 5);
  EXPECT_FALSE(scene->blood()->isVisible());
  EXPECT_EQ(st().stepDone[kWipe], 1);
  h.runFor(0.6f);
  EXPECT_EQ(scene->icon(kJewellery)->getOpacity(), kPickable);

  // 5. Jewellery: the panel comes in; a ring, then the stud tab and a stud.
  waitForInput();
  tap(iconAt(kJewellery));
  EXPECT_EQ(scene->toolPanel()->getScale(), 0);
  h.runFor(0.6f);
  EXPECT_EQ(scene->jewelleryPanel()->getScale(), 1);
  EXPECT_EQ(scene->jewelleryPanel()->getPosition(), Vec2(0, 0));
  chooseJewellery(1, 3);
  EXPECT_TRUE(h.played(kStylishJewelleryVoice));
  EXPECT_EQ(st().ringChoice, 1);
  EXPECT_EQ(st().tattooChoice, 3);
  EXPECT_TRUE(shows(scene->heroineRing(), numberedFile(cfg().ringPattern, 1)));
  EXPECT_TRUE(shows(scene->heroineStud(), numberedFile(cfg().studPattern, 3)));
  EXPECT_EQ(scene->heroineRing()->getScale(), 1);
  EXPECT_TRUE(h.played(kStudsVoice));

  // The touch end that held both choices arms the completion: 0.9 s later.
  h.clearRecords();
  EXPECT_FALSE(scene->doneButton()->isVisible());
  h.runFor(1);
  EXPECT_TRUE(scene->doneButton()->isVisible());
  EXPECT_GT(scene->doneButton()->getNumberOfRunningActions(), 0u);
  EXPECT_TRUE(h.played(cfg().completionVoice));
  h.runFor(0.3f);
  EXPECT_TRUE(h.played(ParticleSetup::kPhaseSound));
  EXPECT_EQ(h.audio().callsOf(engine::AudioCall::Kind::StopAllEffects).empty(),
            !cfg().completionStopsAllEffects);

  // Done: the popup 2 s after the tap, in the level's global, at z 1000.
  h.runFor(cfg().completionLock);
  waitForInput();
  tap(doneAt());
  EXPECT_EQ(scene->jewelleryPanel()->getPosition(), kParked);
  h.runFor(1.9f);
  EXPECT_EQ(*script().wellDone, nullptr);
  EXPECT_FALSE(popup_open);
  h.runFor(0.2f);
  ASSERT_NE(*script().wellDone, nullptr);
  EXPECT_EQ((*script().wellDone)->getParent(), scene);
  EXPECT_EQ((*script().wellDone)->getLocalZOrder(), kPopupZ);
  EXPECT_TRUE(popup_open);
}

TEST_P(PiercingPlay, TheLevelButtonLeavesForLevelSelectionWithInputOff) {
  waitForInput();
  h.clearRecords();
  const bool claimed = claims(scene->levelButton()->getPosition());
  EXPECT_FALSE(claimed);
  EXPECT_FALSE(engine::Director::getInstance()->getEventDispatcher()->isEnabled());
  EXPECT_TRUE(h.played("Other button.mp3"));
  h.runFor(0.5f);
  EXPECT_TRUE(h.hostCalled("showInterstitialAd"));
  h.runFor(0.5f);
  EXPECT_EQ(h.find<PiercingScene>(), nullptr);
}

TEST_P(PiercingPlay, TheBackKeyDoesNothing) {
  h.runFor(1.5f);
  h.back();
  h.runFor(7);
  h.back();
  h.step(2);
  EXPECT_EQ(h.find<PiercingScene>(), scene);
  EXPECT_FALSE(popup_open);
}

INSTANTIATE_TEST_SUITE_P(BothScenes, PiercingPlay, ::testing::Values(&kEar, &kNose), scriptName);

}  // namespace
}  // namespace piercing_test
