// The ear piercing's own numbers and refusals, written out rather than read
// from the scene's settings: the first hint's wait, the wipe's box, and the
// tools a touch end must leave where they are.

#include "engine/scene/sprite.h"
#include "piercing_test_support.h"
#include "toolkit/hint_animation.h"

namespace piercing_test {
namespace {

using namespace piercing;

class EarTiming : public PiercingTest {
 protected:
  // The gun fired and its wipe unlocked: the wipe's turn.
  void upToTheWipe() {
    upToThePlacedGun();
    swipeGun(script().fireEnd);
    h.runFor(1.6f);
    waitForInput();
  }
};

// The hand comes in 6.5 s after set-up, probed two frames either side (the
// fixture has stepped one frame already).
TEST_P(EarTiming, TheFirstHintWaitsSixAndAHalfSeconds) {
  const engine::Sprite* hand = scene->hints()->handSprite;
  h.step(390 - 1 - 2);
  EXPECT_EQ(hand->getOpacity(), 0) << "two frames before";
  h.step(4);
  EXPECT_EQ(hand->getOpacity(), 255) << "two frames after";
}

// The wipe's probe counts where it meets the box of 100 x 100 from (359, 465):
// its left side half a point inside the box's right side, and half a point out.
TEST_P(EarTiming, TheWipeCountsInsideItsHundredPointBoxOnly) {
  upToTheWipe();
  const float probeHalf = engine::Sprite::create(kProbeFile)->getContentSize().width / 2;
  const float boxRight = 359 + 100;
  auto fingerAt = [&](float probeLeft) {
    // The probe stands at the finger + (-20, 100); the box's middle height.
    return Vec2(probeLeft + probeHalf + 20, 465 + 50 - 100);
  };
  press(iconAt(kWipe));
  h.moveTo(screen(fingerAt(boxRight + 0.5f)));
  EXPECT_EQ(scene->blood()->getOpacity(), 255) << "half a point outside";
  h.moveTo(screen(fingerAt(boxRight - 0.5f)));
  EXPECT_EQ(scene->blood()->getOpacity(), 255 - 5) << "half a point inside";
  release();
}

// A touch that holds no tool moves nothing and leaves the buttons shown.
TEST_P(EarTiming, MovesOfATouchHoldingNoToolDoNothing) {
  waitForInput();
  press(kEmptySpot);
  moves(kEmptySpot + Vec2(0, -300), 3);
  EXPECT_TRUE(scene->levelButton()->isVisible());
  EXPECT_EQ(scene->marker()->getPosition(), kParked);
  release();
}

// Touch ends send home only a tool still to finish: a done marker stays
// parked, a placed gun that a short swipe did not fire stays at its rest, the
// cotton rubbed clean leaves the hint to the gun's; an unfinished wipe goes
// home and its icon comes back.
TEST_P(EarTiming, ATouchEndSendsHomeOnlyAToolStillToFinish) {
  mark();
  h.runFor(2.5f);
  waitForInput();
  tap(kEmptySpot);
  h.step(10);
  EXPECT_EQ(scene->marker()->getPosition(), kParked) << "the marker, done";

  dip();
  rub(kCottonRubs);
  h.runFor(1);
  EXPECT_EQ(scene->hints()->getLocalZOrder(), kHudZ) << "the cotton, done";

  placeGun();
  swipeGun(cfg().gunOrigin + Vec2(50, 0));
  h.runFor(1);
  EXPECT_EQ(scene->gun()->getPosition(), cfg().gunRest) << "the gun, placed and not fired";

  swipeGun(script().fireEnd);
  h.runFor(1.6f);
  waitForInput();
  press(iconAt(kWipe));
  moves(script().wipeFinger, 10);
  release();
  h.runFor(0.7f);
  EXPECT_EQ(scene->wipe()->getPosition(), kParked) << "the wipe, not done";
  EXPECT_TRUE(scene->icon(kWipe)->isVisible());
}

// The ear's completion locks nothing: a touch on the frame it comes is taken.
TEST_P(EarTiming, TheCompletionLeavesInputOpen) {
  upToTheJewellery();
  waitForInput();
  tap(itemAt(1));
  waitForInput();
  tap(kStudTabAt);
  waitForInput();
  press(itemAt(2));
  h.runFor(kCoolDown);  // held past its cool-down
  release();
  ASSERT_TRUE(h.runUntil([this] { return scene->doneButton()->isVisible(); }, 2));
  EXPECT_TRUE(claims(kEmptySpot));
}

INSTANTIATE_TEST_SUITE_P(Ear, EarTiming, ::testing::Values(&kEar), scriptName);

}  // namespace
}  // namespace piercing_test
