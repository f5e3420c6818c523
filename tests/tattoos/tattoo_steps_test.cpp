// The cotton and the wax strip of both tattoo levels, step by step.
#include "tattoo_test_support.h"
#include "toolkit/particle_setup.h"

namespace tattoo_test {
namespace {

using TattooStepsTest = TattooTest;

TEST_P(TattooStepsTest, DirtStopsAtFullAndTheCottonStepEndsOnce) {
  rubCotton(7);
  ASSERT_TRUE(st().cottonDone);
  EXPECT_EQ(dirt(), 245);
  // More meeting moves in the same touch: the dirt stays dark and nothing repeats.
  moves(rubSpot(), 6);
  EXPECT_EQ(dirt(), 255);
  EXPECT_EQ(pulses(n().toolIcons[kStrip]), 1u);
  EXPECT_EQ(icon(kStrip), tattoo::kUsable);
  release();
  h.runFor(0.5f);
  EXPECT_EQ(count(ParticleSetup::kToolSound), 1);
  EXPECT_FALSE(n().toolInHand[kCotton]->isVisible());
}

TEST_P(TattooStepsTest, MovesAwayFromTheTargetDoNotCount) {
  rubCotton(3);
  moves(rubSpot() + Vec2(0, 300), 10);
  EXPECT_EQ(dirt(), 105);
  // The cotton goes home at the end and its hint comes back.
  release();
  EXPECT_EQ(st().currentTool, 0);
  h.runFor(0.3f);
  EXPECT_EQ(n().toolInHand[kCotton]->getPosition(), c().inHandHomes[0]);
  EXPECT_FALSE(n().toolInHand[kCotton]->isVisible());
  EXPECT_TRUE((*c().hintGlobal)->isVisible());
}

TEST_P(TattooStepsTest, TheStripSticksWhereTheFingerMeetsTheRing) {
  cleanWithCotton();
  press(toolHome(kStrip));
  h.runFor(0.4f);
  // The strip hangs 50 above the finger: the strip itself over the ring is not enough.
  move(c().ringPoint - Vec2(0, 50 + 90));
  EXPECT_TRUE(st().toolFollowsFinger);
  move(c().ringPoint - Vec2(0, 79));
  EXPECT_FALSE(st().toolFollowsFinger);
  EXPECT_EQ(n().toolInHand[kStrip]->getPosition(), c().stuckStrip);
  release();
  // Moving beyond the marker peels nothing before a touch on the stuck strip.
  press(c().stuckStrip + Vec2(200, 200));
  move(c().stuckStrip + Vec2(220, 220));
  release();
  EXPECT_EQ(n().peelMarker, nullptr);
  EXPECT_TRUE(idle(n().toolInHand[kStrip]));
}

TEST_P(TattooStepsTest, OnlyAMoveRightOfAndAboveTheMarkerPeels) {
  cleanWithCotton();
  stickStrip();
  press(c().stuckStrip);
  const Vec2 marker = tattoo::kPeelMarker;
  for (Vec2 miss : {marker + Vec2(-5, 40), marker + Vec2(40, -5), marker}) {
    move(miss);
    EXPECT_TRUE(idle(n().toolInHand[kStrip])) << miss.x << "," << miss.y;
  }
  move(marker + Vec2(3, 3));
  EXPECT_FALSE(idle(n().toolInHand[kStrip]));
  release();
}

// Every move beyond the marker used to start the peel again, and every peel
// ended in one more hand-over to the design tool.
TEST_P(TattooStepsTest, OnePeelRunsAndNoneOnceTheStripIsOff) {
  cleanWithCotton();
  stickStrip();
  press(c().stuckStrip);
  for (int i = 0; i < 20; ++i) {
    move(c().stuckStrip + Vec2(10 + i, 10 + i));
    EXPECT_LE(n().toolInHand[kStrip]->getNumberOfRunningActions(), 1u);
  }
  release();
  h.runFor(0.5f);
  ASSERT_TRUE(st().stripDone);
  EXPECT_TRUE(h.played("wax tape release.mp3"));
  h.clearRecords();
  // A later touch beyond the marker: the strip stays off, the design tool is untouched.
  press(c().stuckStrip + Vec2(100, 100));
  moves(c().stuckStrip + Vec2(120, 120), 5);
  release();
  h.runFor(0.5f);
  EXPECT_TRUE(idle(n().toolInHand[kStrip]));
  EXPECT_FALSE(n().toolInHand[kStrip]->isVisible());
  EXPECT_EQ(pulses(n().toolIcons[kDesign]), 1u);
  EXPECT_EQ(count(ParticleSetup::kToolSound), 0);
}

TEST_P(TattooStepsTest, EachTouchOnTheStuckStripReusesOneMarker) {
  cleanWithCotton();
  stickStrip();
  const size_t children = level->getChildrenCount();
  for (int i = 0; i < 4; ++i) {
    press(c().stuckStrip);
    release();
  }
  ASSERT_NE(n().peelMarker, nullptr);
  EXPECT_EQ(n().peelMarker->getParent(), level);
  EXPECT_EQ(n().peelMarker->getLocalZOrder(), -1);
  EXPECT_EQ(level->getChildrenCount(), children + 1);
  EXPECT_EQ(st().currentTool, kStrip);
}

TEST_P(TattooStepsTest, DoneWorksFromTheStart) {
  tap(tattoo::spotOf(c().doneButton));
  h.runFor(2.1f);
  ASSERT_NE(*c().popupGlobal, nullptr);
  EXPECT_TRUE(popup_open);
  // Touches now stay with the popup.
  press(toolHome(kCotton));
  EXPECT_EQ(st().currentTool, 0);
  release();
}

TEST_P(TattooStepsTest, DoneBeforeTheCelebrationCancelsIt) {
  readyForDesign();
  openPicker();
  chooseDesign(kButterflyButton, kThumbnails[1]);
  tap(tattoo::kColourSpots[0]);
  ASSERT_TRUE(st().completionScheduled);
  h.runFor(0.5f);
  tap(tattoo::spotOf(c().doneButton));
  h.runFor(2.5f);
  EXPECT_FALSE(h.played("PARTICLE.mp3"));
  EXPECT_FALSE(h.played(c().completionVoice));
  EXPECT_NE(*c().popupGlobal, nullptr);
}

TEST_P(TattooStepsTest, ANewDesignStartsBlackInTheMiddleAndKeepsItsTurnFlipAndScale) {
  readyForDesign();
  openPicker();
  chooseDesign(kButterflyButton, kThumbnails[1]);
  Sprite* tattoo = n().tattooSprite;
  tap(tattoo::kColourSpots[2]);
  h.runFor(0.3f);  // the zoom panel has come in
  const Vec2 flip = play::Harness::worldPointOf(n().zoomPanel->getChildByTag(3));
  const Vec2 shrink = play::Harness::worldPointOf(n().zoomPanel->getChildByTag(5));
  h.tap(flip);
  h.press(shrink);
  h.runFor(1.1f);
  h.release();
  ASSERT_FLOAT_EQ(tattoo->getScale(), 0.5f);
  ASSERT_TRUE(tattoo->isFlippedX());
  tap(c().colourDoneButton);
  h.runFor(0.6f);
  // The design tool is still open to a second design.
  openPicker();
  ASSERT_NE(picker(), nullptr);
  chooseDesign(kFlowerButton, kThumbnails[9]);
  EXPECT_TRUE(shows(tattoo, "category_used_27.png"));
  EXPECT_EQ(tattoo->getColor(), (engine::Color3B{0, 0, 0}));
  EXPECT_EQ(tattoo->getPosition(), tattoo::kTattooStart);
  EXPECT_TRUE(tattoo->isFlippedX());
  EXPECT_FLOAT_EQ(tattoo->getScale(), 0.5f);
  EXPECT_EQ(tattoo->getTag(), tattoo::kFirstTattooTag + 1);
  EXPECT_EQ(n().colourThumbs[3]->getOpacity(), tattoo::kColourUsed) << "the thumb keeps its mark";
}

INSTANTIATE_TEST_SUITE_P(Bodies, TattooStepsTest, ::testing::Values(kBack, kNeck), bodyName);

}  // namespace
}  // namespace tattoo_test
