// The piercing scenes' own numbers, written out per scene rather than read
// from the scene's settings: the gun's firing distance on both sides, the
// gun's wait before it goes home, the finish's burst and lock, the counts.

#include <string>
#include <vector>

#include "piercing_test_support.h"
#include "shell/level_screen.h"

namespace piercing_test {
namespace {

using namespace piercing;

struct SceneNumbers {
  float firingDistance;
  float gunHomeDelay;
  float completionBurstDelay;
  float completionLock;
};

const SceneNumbers& numbersOf(const Script& s) {
  static const SceneNumbers ear{100, 1.5f, 0.3f, 0};
  static const SceneNumbers nose{65, 1.0f, 0, 2};
  return &s == &kEar ? ear : nose;
}

class PiercingTiming : public PiercingTest {
 protected:
  const SceneNumbers& n() const { return numbersOf(script()); }
  // A ring and a stud chosen: the finish comes 0.9 s after the last release.
  void chooseBoth() {
    upToTheJewellery();
    chooseJewellery(2, 3);
  }
};

TEST_P(PiercingTiming, TheGunFiresOnlyBeyondItsDistance) {
  upToThePlacedGun();
  swipeGun(cfg().gunOrigin + Vec2(n().firingDistance, 0));
  EXPECT_NE(st().stepDone[kGun], 1) << "at the distance itself";
  swipeGun(cfg().gunOrigin + Vec2(n().firingDistance + 1, 0));
  EXPECT_EQ(st().stepDone[kGun], 1) << "a point beyond";
}

TEST_P(PiercingTiming, TheFiredGunWaitsBeforeItGoesHome) {
  upToThePlacedGun();
  swipeGun(script().fireEnd);
  const Vec2 fired = scene->gun()->getPosition();
  const int frames = static_cast<int>(n().gunHomeDelay * 60 + 0.5f);
  h.step(frames - 3);
  EXPECT_EQ(scene->gun()->getPosition(), fired) << "two frames before the wait ends";
  h.step(4);
  EXPECT_NE(scene->gun()->getPosition(), fired) << "two frames after";
}

TEST_P(PiercingTiming, TheFinishBurstsAndLocksOnTime) {
  chooseBoth();
  h.clearRecords();
  const int burstAt = static_cast<int>((0.9f + n().completionBurstDelay) * 60 + 0.5f);
  h.step(burstAt - 3);
  EXPECT_FALSE(h.played("Finish Particle.mp3")) << "two frames before the burst";
  h.step(4);
  EXPECT_TRUE(h.played("Finish Particle.mp3")) << "two frames after";
  if (n().completionLock > 0) {
    const int unlockAt = static_cast<int>((0.9f + n().completionLock) * 60 + 0.5f);
    h.step(unlockAt - burstAt - 3);
    EXPECT_GT(scene->background()->getNumberOfRunningActions(), 0u) << "still locked";
    h.step(4);
    EXPECT_EQ(scene->background()->getNumberOfRunningActions(), 0u) << "the lock is over";
  }
}

TEST_P(PiercingTiming, PanelsHoldFiveToolsAndSixOfEachJewel) {
  int buttons = 0;
  for (engine::Node* child : scene->toolPanel()->getChildren()) {
    auto* sprite = dynamic_cast<engine::Sprite*>(child);
    if (sprite && shows(sprite, kPanelButtonFile)) ++buttons;
  }
  EXPECT_EQ(buttons, 5);
  int jewels = 0;
  for (engine::Node* child : scene->jewelleryPanel()->getChildren())
    if (child != scene->ringTab() && child != scene->studTab()) ++jewels;
  EXPECT_EQ(jewels, 6 + 6);
}

// Set-up's clocks, read off frame by frame: the opening voice after 1 s, the
// input lock of 6.5 s, then an accepted touch's cool-down of 1.5 s.
TEST_P(PiercingTiming, SetUpAndTheCoolDownKeepTheirTimes) {
  int voiceAt = -1, unlockedAt = -1;
  for (int frame = 1; frame <= 60 * 7 && unlockedAt < 0; ++frame) {
    h.step();
    if (voiceAt < 0 && h.played(cfg().openingVoice)) voiceAt = frame;
    if (scene->background()->getNumberOfRunningActions() == 0) unlockedAt = frame;
  }
  EXPECT_NEAR(voiceAt, 60, 1);
  EXPECT_NEAR(unlockedAt, 390, 1);
  ASSERT_TRUE(claims(kEmptySpot));
  int cooledAt = -1;
  for (int frame = 1; frame <= 120 && cooledAt < 0; ++frame) {
    h.step();
    if (scene->background()->getNumberOfRunningActions() == 0) cooledAt = frame;
  }
  EXPECT_NEAR(cooledAt, 90, 1);
}

// Thirty rubs of the soaked cotton, fifty wipes that take 5 off the blood's
// opacity each: one short of each count and at it.
TEST_P(PiercingTiming, RubsAndWipesCountToTheirNumbers) {
  mark();
  h.runFor(2.5f);
  dip();
  rub(29);
  EXPECT_NE(st().stepDone[kCotton], 1) << "29 rubs";
  waitForInput();
  press(kCottonResting);
  move(script().rubFinger);
  release();
  EXPECT_EQ(st().stepDone[kCotton], 1) << "30 rubs";
  h.runFor(1);
  placeGun();
  swipeGun(script().fireEnd);
  h.runFor(1.6f);
  wipeBlood(49);
  EXPECT_NE(st().stepDone[kWipe], 1) << "49 wipes";
  EXPECT_EQ(scene->blood()->getOpacity(), 255 - 49 * 5);
  wipeBlood(1);
  EXPECT_EQ(st().stepDone[kWipe], 1) << "50 wipes";
}

// The rub sound waits 0.5 s before it sounds again.
TEST_P(PiercingTiming, TheRubSoundWaitsHalfASecond) {
  mark();
  h.runFor(2.5f);
  dip();
  waitForInput();
  press(kCottonResting);
  h.clearRecords();
  move(script().rubFinger);
  ASSERT_EQ(timesPlayed(kRubSound), 1);
  h.step(30 - 3);
  move(script().rubFinger);
  EXPECT_EQ(timesPlayed(kRubSound), 1) << "two frames before 0.5 s";
  h.step(3);
  move(script().rubFinger);
  EXPECT_EQ(timesPlayed(kRubSound), 2) << "two frames after";
  release();
}

// With every step done, the jewellery icon slides the panels in 0.5 s and
// sets the ring tab rocking 0.3 s each way; the jewels stand 118 apart.
TEST_P(PiercingTiming, TheJewelleryPanelSlidesInAndItsTabRocks) {
  upToThePlacedGun();
  swipeGun(script().fireEnd);
  h.runFor(1.6f);
  wipeBlood(50);
  h.runFor(0.6f);
  waitForInput();
  tap(iconAt(kJewellery));
  int inAt = -1, leftmostAt = -1;
  float leftmost = 0;
  for (int frame = 1; frame <= 60 && inAt < 0; ++frame) {
    h.step();
    if (scene->jewelleryPanel()->getPosition() == Vec2(0, 0)) inAt = frame;
    if (scene->ringTab()->getRotation() < leftmost) {
      leftmost = scene->ringTab()->getRotation();
      leftmostAt = frame;
    }
  }
  // Counted from the tap's release: the press started both, two frames before.
  EXPECT_NEAR(inAt + 2, 30, 1);
  EXPECT_NEAR(leftmostAt + 2, 18, 1) << "the tab's swing to -20 degrees";
  h.clearRecords();
  h.step(48 - inAt - 2 - 2);
  EXPECT_FALSE(h.played(kStylishJewelleryVoice)) << "two frames before 0.8 s";
  h.step(4);
  EXPECT_TRUE(h.played(kStylishJewelleryVoice)) << "two frames after";
  EXPECT_FLOAT_EQ(scene->ring(2)->getPositionX() - scene->ring(1)->getPositionX(), 118);
}

// Every tool works only over its own target, and a locked icon gives nothing.
TEST_P(PiercingTiming, ToolsWorkOnlyOverTheirTargets) {
  waitForInput();
  press(iconAt(kGun));
  EXPECT_FALSE(st().toolHeld) << "the gun is locked until its turn";
  release();

  waitForInput();
  press(iconAt(kMarker));
  moves(kEmptySpot, 5);
  release();
  EXPECT_NE(st().stepDone[kMarker], 1) << "a marker away from the mark";
  mark();
  h.runFor(2.5f);

  waitForInput();
  press(iconAt(kCotton));
  h.runFor(0.2f);
  move(kEmptySpot);
  release();
  EXPECT_FALSE(st().cottonSoaked) << "a cotton away from the bowl";
  dip();
  ASSERT_TRUE(st().cottonSoaked);
  waitForInput();
  press(kCottonResting);
  moves(kEmptySpot, 40);
  release();
  EXPECT_NE(st().stepDone[kCotton], 1) << "rubs away from the mark";
  rub(30);
  ASSERT_EQ(st().stepDone[kCotton], 1);
  h.runFor(1);
  waitForInput();
  press(iconAt(kGun));
  moves(kEmptySpot, 5);
  EXPECT_NE(scene->gun()->getPosition(), cfg().gunRest) << "a gun away from the mark";
  release();
  EXPECT_FALSE(st().gunPlaced);
  placeGun();
  swipeGun(script().fireEnd);
  h.runFor(1.6f);
  waitForInput();
  press(iconAt(kWipe));
  moves(kEmptySpot, 60);
  release();
  EXPECT_EQ(scene->blood()->getOpacity(), 255) << "wipes away from the blood";
  EXPECT_NE(st().stepDone[kWipe], 1);
}

// Done brings the well-done popup 2 s after its tap.
TEST_P(PiercingTiming, DoneBringsThePopupAfterTwoSeconds) {
  chooseBoth();
  ASSERT_TRUE(h.runUntil([this] { return scene->doneButton()->isVisible(); }, 3));
  waitForInput();
  tap(doneAt());  // its press and release are two frames
  h.step(120 - 4);
  EXPECT_TRUE(popups().empty()) << "two frames before 2 s";
  h.step(4);
  EXPECT_EQ(popups().size(), 1u) << "two frames after";
}

// The level button leaves after its 0.4 s press and a 0.1 s fade.
TEST_P(PiercingTiming, TheLevelButtonLeavesOnTime) {
  waitForInput();
  tap(scene->levelButton()->getPosition());
  h.step(30 - 3);
  EXPECT_FALSE(h.sceneHolds<Level_screen>()) << "two frames before 0.5 s";
  h.step(4);
  EXPECT_TRUE(h.sceneHolds<Level_screen>()) << "two frames after";
}

INSTANTIATE_TEST_SUITE_P(BothScenes, PiercingTiming, ::testing::Values(&kEar, &kNose), scriptName);

// The nose's heroine turns sad 9.5 s after set-up, and blinks: eyes shut
// 0.25 s, open 3 s, round after round.
class NoseTiming : public PiercingTest {};

TEST_P(NoseTiming, HerSadFaceAndHerBlinksKeepTheirTimes) {
  auto* nose = dynamic_cast<NosePiercing*>(scene);
  ASSERT_NE(nose, nullptr);
  int sadAt = -1;
  std::vector<int> shuts, opens;
  bool shut = nose->closedEyes()->isVisible();
  for (int frame = 1; frame <= 60 * 10; ++frame) {
    h.step();
    if (sadAt < 0 && shows(nose->lips(), "EyeBrowSpaCharLipsSad.png")) sadAt = frame;
    const bool nowShut = nose->closedEyes()->isVisible();
    if (nowShut != shut) (nowShut ? shuts : opens).push_back(frame);
    shut = nowShut;
  }
  EXPECT_NEAR(sadAt, 570, 1);
  ASSERT_GE(shuts.size(), 2u);
  EXPECT_NEAR(shuts[1] - shuts[0], 195, 1) << "a round of 3.25 s";
  const int openAfter = opens[0] > shuts[0] ? opens[0] : opens[1];
  EXPECT_NEAR(openAfter - shuts[0], 15, 1) << "shut for 0.25 s";
}

// Moods are 1 to 5; another number leaves her face as it is.
TEST_P(NoseTiming, MoodsOutOfRangeChangeNothing) {
  auto* nose = dynamic_cast<NosePiercing*>(scene);
  ASSERT_NE(nose, nullptr);
  nose->char_random_expression(5);
  const std::string brow = nose->brow()->getTexture()->getPath();
  const std::string lips = nose->lips()->getTexture()->getPath();
  for (int n : {0, 6}) {
    nose->char_random_expression(n);
    EXPECT_EQ(nose->brow()->getTexture()->getPath(), brow) << n;
    EXPECT_EQ(nose->lips()->getTexture()->getPath(), lips) << n;
  }
}

INSTANTIATE_TEST_SUITE_P(Nose, NoseTiming, ::testing::Values(&kNose), scriptName);

}  // namespace
}  // namespace piercing_test
