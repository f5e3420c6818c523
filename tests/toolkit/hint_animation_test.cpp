/*
 * Drives a HintAnimation layer through time and compares the position, opacity, visibility, scale
 * and action count of its sprites with fixed expectations. The fixture puts the layer in the tree,
 * so stepping advances its actions; a test then calls a hint, runs to chosen moments and looks.
 * Sprites are reused between hints and are put out of sight by opacity, by the visible flag or by
 * a far position, so the tests check these separately.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/scene/sprite.h"
#include "toolkit/hint_animation.h"
#include "toolkit_test_support.h"

namespace toolkit_testing {
namespace {

using engine::Sprite;
using engine::Vec2;

// What a hint sprite shows at one moment (seconds after the call).
struct Moment {
  float time;
  Vec2 position;
  uint8_t opacity;
  bool visible;
};

class HintAnimationTest : public ToolkitTest {
 protected:
  void SetUp() override {
    ToolkitTest::SetUp();
    hint_ = HintAnimation::create();
    ASSERT_NE(hint_, nullptr);
    layer()->addChild(hint_, 101);
  }

  HintAnimation& hint() { return *hint_; }

  // Steps to each moment in turn (they must be in order) and checks it.
  void expectTimeline(Sprite* sprite, const std::vector<Moment>& moments) {
    // Times count from the hint call, so each run covers only the gap: moments at 0.5 and 2.0 run
    // 0.5 s and then 1.5 s. An earlier time after a later one would ask for a negative run.
    float now = 0;
    for (const Moment& m : moments) {
      SCOPED_TRACE(::testing::Message() << "at " << m.time << " s");
      runFor(m.time - now);
      now = m.time;
      EXPECT_NEAR(sprite->getPositionX(), m.position.x, 0.01f);
      EXPECT_NEAR(sprite->getPositionY(), m.position.y, 0.01f);
      EXPECT_EQ(sprite->getOpacity(), m.opacity);
      EXPECT_EQ(sprite->isVisible(), m.visible);
    }
  }

  // The smallest and largest uniform scale seen over `seconds`.
  std::pair<float, float> scaleRange(Sprite* sprite, float seconds) {
    // Starts from the present scale, then samples after each step at sixty steps a second; the
    // cast drops a part step. The sprite must already be in its steady pulse, or its start scale
    // widens the range.
    float low = sprite->getScale(), high = low;
    for (int i = 0; i < int(seconds * 60); ++i) {
      step();
      low = std::min(low, sprite->getScale());
      high = std::max(high, sprite->getScale());
    }
    return {low, high};
  }

 private:
  HintAnimation* hint_ = nullptr;
};

TEST_F(HintAnimationTest, SetUpParksEverySpriteInItsPlace) {
  struct Expect {
    const char* name;
    Sprite* sprite;
    Vec2 position;
    uint8_t opacity;
    bool visible;
    int z;
  };
  // The rest state hides sprites in three ways: opacity 0 for the hand, ring and blink hands, the
  // visible flag for the tap hand, and distance alone for the two arrows, which stay opaque and
  // visible.
  const Expect expects[] = {
      {"hand", hint().handSprite, {1000000, 1000000}, 0, true, 0},
      {"ring", hint().roundMarker, {1000000, 1000000}, 0, true, 0},
      {"tap hand", hint().tapHandSprite, {0, 0}, 255, false, 0},
      {"arrow", hint().arrowSprite, {10000, 10000}, 255, true, 20},
      {"blink hand A", hint().blinkHandA, {100000, 100000}, 0, true, 0},
      {"blink hand B", hint().blinkHandB, {100000, 1000000}, 0, true, 0},
      {"travelling arrow", hint().indicationArrow, {100000, 100000}, 255, true, 3},
  };
  for (const Expect& e : expects) {
    SCOPED_TRACE(e.name);
    ASSERT_NE(e.sprite, nullptr);
    EXPECT_EQ(e.sprite->getParent(), &hint());
    EXPECT_EQ(e.sprite->getPosition(), e.position);
    EXPECT_EQ(e.sprite->getOpacity(), e.opacity);
    EXPECT_EQ(e.sprite->isVisible(), e.visible);
    EXPECT_EQ(e.sprite->getLocalZOrder(), e.z);
  }
  EXPECT_EQ(hint().tapHandSprite->getTexture(), hint().handSprite->getTexture());
  EXPECT_EQ(hint().tapHandSprite->getAnchorPoint(), Vec2(0, 1));
  EXPECT_EQ(hint().hintRotation, 0);
}

TEST_F(HintAnimationTest, OneWayHintGlidesVanishesAndParksWhenDone) {
  hint().OneWayHintAnimation(1.0f, 100, 200, 300, 400, 2, 2);
  // The hand is drawn off the given point by (36, -70): 100 + 36 is 136 and 200 - 70 is 130.
  EXPECT_EQ(hint().handSprite->getPosition(), Vec2(136, 130));
  // After the 1 s delay a 2 s stroke runs to 3.0 s, then the hand is hidden at the start for 0.2
  // s. The second stroke begins at 3.2 s, so at 3.3 s it has covered 10 of 200 units. It ends at
  // 5.2 s, and after the last gap the hand parks at 5.4 s, visible again but far away.
  expectTimeline(hint().handSprite, {
                                        {0.5f, {136, 130}, 0, true},
                                        {2.0f, {236, 230}, 255, true},
                                        {3.1f, {136, 130}, 255, false},
                                        {3.3f, {146, 140}, 255, true},
                                        {5.3f, {136, 130}, 255, false},
                                        {5.5f, {10000, 10000}, 255, true},
                                    });
  EXPECT_EQ(hint().handSprite->getNumberOfRunningActions(), 0u);
}

// The scenes pass -1 (and 4294967295) for "until hidden".
TEST_F(HintAnimationTest, OneWayHintWithRepeatMinusOneNeverEnds) {
  hint().OneWayHintAnimation(0.5f, 0, 0, 100, 0, -1, 1);
  // One cycle is a 1 s stroke plus the 0.2 s gap, hence 1.2 s for each of the 100 full cycles.
  runFor(0.5f + 100 * 1.2f + 0.5f);  // halfway through the 101st stroke
  EXPECT_NEAR(hint().handSprite->getPositionX(), 36 + 50, 0.5f);
  EXPECT_TRUE(hint().handSprite->isVisible());
  EXPECT_EQ(hint().handSprite->getNumberOfRunningActions(), 1u);
}

TEST_F(HintAnimationTest, OneWayHintOverAVisibleHandShowsItAtTheNewStartDuringTheDelay) {
  hint().OneWayHintAnimation(0, 0, 0, 10, 10, 1, 1);
  runFor(1.5f);
  ASSERT_EQ(hint().handSprite->getOpacity(), 255);
  // The hand is already opaque from the first hint and the delay does not hide it; it jumps to
  // (500 + 36, 600 - 70) and waits there.
  hint().OneWayHintAnimation(2.0f, 500, 600, 700, 800, 1, 1);
  runFor(1.0f);
  EXPECT_EQ(hint().handSprite->getPosition(), Vec2(536, 530));
  EXPECT_EQ(hint().handSprite->getOpacity(), 255);
  EXPECT_TRUE(hint().handSprite->isVisible());
}

TEST_F(HintAnimationTest, TwoWayHintEndsVisibleAtTheStart) {
  hint().TwoWayHintAnimation(0.5f, 100, 100, 300, 100, 1, 2);
  // Here the hand uses the points without an offset. It goes out from 0.5 to 2.5 s and back until
  // 4.5 s, so 1.5 and 3.5 s both find it in the middle. Unlike the one-way hint, it is not parked
  // afterwards.
  expectTimeline(hint().handSprite, {
                                        {0.25f, {100, 100}, 0, true},
                                        {1.5f, {200, 100}, 255, true},
                                        {3.5f, {200, 100}, 255, true},
                                        {4.6f, {100, 100}, 255, true},
                                    });
  EXPECT_EQ(hint().handSprite->getNumberOfRunningActions(), 0u);
}

TEST_F(HintAnimationTest, BlinkHintBlinksCountTimesAndZeroLeavesOpacityAlone) {
  struct Case {
    int count;
    uint8_t opacityBefore;
    float settle;
    uint8_t opacityAfter;
  };
  // Settle times allow 1.5 s for a blink plus 0.1 s of slack: 2 blinks give 3.1 s, 1 gives 1.6 s.
  // The rows with count 0 start from both opacities to show that neither is touched.
  const Case cases[] = {{0, 0, 2, 0}, {0, 255, 2, 255}, {2, 255, 3.1f, 0}, {1, 0, 1.6f, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "count " << c.count << " from " << int(c.opacityBefore));
    // HideHint has to come before the two setters, because it sets the hand's opacity to 0 itself.
    hint().HideHint();
    hint().handSprite->setOpacity(c.opacityBefore);
    hint().handSprite->setVisible(false);
    hint().BlinkHint({300, 400}, c.count);
    EXPECT_EQ(hint().handSprite->getPosition(), Vec2(300, 400));
    if (c.count > 0) {
      runFor(0.75f);  // faded in, holding
      EXPECT_EQ(hint().handSprite->getOpacity(), 255);
      runFor(c.settle - 0.75f);
    } else {
      runFor(c.settle);
    }
    EXPECT_TRUE(hint().handSprite->isVisible());
    EXPECT_EQ(hint().handSprite->getOpacity(), c.opacityAfter);
    EXPECT_EQ(hint().handSprite->getNumberOfRunningActions(), 0u);
  }
}

TEST_F(HintAnimationTest, RingStaysInvisibleUntilItsDelayThenPulsesInItsRange) {
  setWindowSize(1536, 1024);  // m = 1.5
  struct Case {
    const char* name;
    void (HintAnimation::*hint)(const Vec2&, float);
    float startScale, low, high;
  };
  // Expected scales are multiples of m: 1.5 is 1.0 m, 0.45 is 0.3 m and 1.2 is 0.8 m. The small
  // ring uses 0.5, 0.1 and 0.4 m.
  const Case cases[] = {
      {"RoundHint", &HintAnimation::RoundHint, 1.5f, 0.45f, 1.2f},
      {"RoundHint_small", &HintAnimation::RoundHint_small, 0.75f, 0.15f, 0.6f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the opacity of 255 that the first case ends with, so the second can check its own
    // delay.
    hint().HideRoundHint();
    Sprite* ring = hint().roundMarker;
    (hint().*c.hint)({200, 300}, 1.0f);
    EXPECT_FLOAT_EQ(ring->getScale(), c.startScale);
    EXPECT_EQ(ring->getPosition(), Vec2(200, 300));
    EXPECT_EQ(ring->getLocalZOrder(), 100000);
    runFor(0.95f);
    EXPECT_EQ(ring->getOpacity(), 0);
    runFor(0.1f);
    EXPECT_EQ(ring->getOpacity(), 255);
    runFor(1.1f);  // past the first pulse from the start scale
    const auto [low, high] = scaleRange(ring, 2.1f);
    EXPECT_NEAR(low, c.low, 0.01f);
    EXPECT_NEAR(high, c.high, 0.01f);
  }
}

TEST_F(HintAnimationTest, RoundHintAgainMovesTheSameRingAndReplacesItsPulse) {
  // Compared at the end to show that the second call makes no new ring.
  const size_t children = hint().getChildrenCount();
  hint().RoundHint({100, 100}, 0);
  runFor(1.3f);
  ASSERT_EQ(hint().roundMarker->getOpacity(), 255);
  hint().RoundHint({600, 700}, 0.5f);
  EXPECT_EQ(hint().roundMarker->getPosition(), Vec2(600, 700));
  EXPECT_FLOAT_EQ(hint().roundMarker->getScale(), 1);
  step();
  // The new delayed fade and the new pulse; the old pulse is gone.
  EXPECT_EQ(hint().roundMarker->getNumberOfRunningActions(), 2u);
  EXPECT_EQ(hint().getChildrenCount(), children);
}

TEST_F(HintAnimationTest, HideRoundHintSparesTheHandAndHideHintParksBoth) {
  hint().OneWayHintAnimation(0, 0, 0, 100, 100, 5, 1);
  hint().RoundHint({50, 50}, 0);
  hint().ShowTapHintHand({10, 10}, 0, 0);
  runFor(0.5f);
  hint().HideRoundHint();
  EXPECT_EQ(hint().roundMarker->getPosition(), Vec2(10000, 100000));
  EXPECT_EQ(hint().roundMarker->getOpacity(), 0);
  EXPECT_EQ(hint().roundMarker->getNumberOfRunningActions(), 0u);
  EXPECT_EQ(hint().handSprite->getNumberOfRunningActions(), 1u);

  // The ring was just parked, so it is shown again to give HideHint something to move; the arrow's
  // anchor is changed so that its reset can be seen.
  hint().RoundHint({50, 50}, 0);
  hint().arrowSprite->setAnchorPoint({0, 0});
  hint().HideHint();
  struct Parked {
    const char* name;
    Sprite* sprite;
    Vec2 position;
  };
  for (const Parked& p : {Parked{"hand", hint().handSprite, {10000, 100000}},
                          Parked{"ring", hint().roundMarker, {10000, 100000}},
                          Parked{"arrow", hint().arrowSprite, {10000, 10000}},
                          Parked{"tap hand", hint().tapHandSprite, {10000, 10000}}}) {
    SCOPED_TRACE(p.name);
    EXPECT_EQ(p.sprite->getPosition(), p.position);
    EXPECT_EQ(p.sprite->getNumberOfRunningActions(), 0u);
  }
  EXPECT_EQ(hint().handSprite->getOpacity(), 0);
  EXPECT_EQ(hint().roundMarker->getOpacity(), 0);
  EXPECT_EQ(hint().arrowSprite->getAnchorPoint(), Vec2(0.5f, 0.5f));
  EXPECT_TRUE(hint().tapHandSprite->isVisible()) << "its visibility is left as it was";
}

TEST_F(HintAnimationTest, TapHintTurnsAboutTheTappedCornerAndTapsOnceASecond) {
  Sprite* tap = hint().tapHandSprite;
  hint().ShowTapHintHand({300, 400}, 30, 0.5f);
  // {0, height} is the top left corner in the sprite's own space. With the hand turned by 30
  // degrees, it lands on the tapped point only because the anchor (0, 1) is that same corner.
  const Vec2 corner = tap->convertToWorldSpace({0, tap->getContentSize().height});
  EXPECT_NEAR(corner.x, 300, 0.01f);
  EXPECT_NEAR(corner.y, 400, 0.01f);
  EXPECT_FLOAT_EQ(tap->getRotation(), 30);
  runFor(0.45f);
  EXPECT_FALSE(tap->isVisible());
  runFor(0.4f);  // in the hold after the first tap's press
  EXPECT_TRUE(tap->isVisible());
  EXPECT_NEAR(tap->getScale(), 0.8f, 0.01f);
  runFor(1.0f);  // the same point of the next tap
  EXPECT_NEAR(tap->getScale(), 0.8f, 0.01f);
  // Measured again while the hand is shrunk to 0.8: scaling about another point would shift the
  // corner.
  const Vec2 stillThere = tap->convertToWorldSpace({0, tap->getContentSize().height});
  EXPECT_NEAR(stillThere.x, 300, 0.01f);
  EXPECT_NEAR(stillThere.y, 400, 0.01f);
}

// The test assets hold none of the hint pictures, and a layer that is in no
// tree never steps: every operation must still be safe.
TEST_F(HintAnimationTest, EveryHintIsSafeWithMissingPicturesAndOutsideTheTree) {
  // No parent holds this layer, so the RefPtr keeps it alive for the loop.
  engine::RefPtr<HintAnimation> loose(HintAnimation::create());
  ASSERT_NE(loose.get(), nullptr);
  for (HintAnimation* h : {&hint(), loose.get()}) {
    h->OneWayHintAnimation(0, 0, 0, 1, 1, 1, 1);
    h->TwoWayHintAnimation(0, 0, 0, 1, 1, 1, 1);
    h->ShowTapHintHand({1, 1}, 10, 0);
    h->BlinkHint({1, 1}, 2);
    h->BlinkHint({1, 1}, 0.1f, 2);
    h->RoundHint({1, 1}, 0);
    h->RoundHint_small({1, 1}, 0);
    h->ShowArrowHint({1, 1}, 90, 0, 30);
    h->ShowTapHintArrow({1, 1}, 0, 0);
    h->ShowIndication({1, 1}, {2, 2}, 0, 0, 5);
    h->setScalingEffect(h->roundMarker);
    h->setScalingEffect(nullptr);
    h->RoundBlinkHint({1, 1});
    runFor(0.5f);
    h->StopScalingEffect(h->roundMarker);
    h->HideRoundBlinkHint();
    h->HideIndication();
    h->HideArrowHint();
    h->HideRoundHint();
    h->HideHint();
  }
  engine::Scene* wrapped = HintAnimation::scene();
  ASSERT_EQ(wrapped->getChildrenCount(), 1u);
  EXPECT_NE(dynamic_cast<HintAnimation*>(wrapped->getChildren()[0]), nullptr);
}

TEST_F(HintAnimationTest, TravellingArrowShowsAfterItsDelayAtItsZOrder) {
  Sprite* arrow = hint().indicationArrow;
  // The last argument goes to the layer as well as the arrow, replacing the order of 101 that
  // SetUp gave the layer.
  hint().ShowIndication({100, 100}, {200, 100}, 45, 0.5f, 7);
  EXPECT_EQ(hint().getLocalZOrder(), 7);
  EXPECT_EQ(arrow->getLocalZOrder(), 7);
  runFor(0.4f);
  EXPECT_FALSE(arrow->isVisible());
  runFor(0.35f);  // 0.25 s into the first leg
  EXPECT_TRUE(arrow->isVisible());
  // 0.4 + 0.35 is 0.75 s, which is 0.25 s past the delay, and by then the arrow is halfway from
  // 100 to 200.
  EXPECT_NEAR(arrow->getPositionX(), 150, 0.5f);
  hint().HideIndication();
  EXPECT_FALSE(arrow->isVisible());
  EXPECT_EQ(arrow->getNumberOfRunningActions(), 0u);
}

}  // namespace
}  // namespace toolkit_testing
