/*
 * Starts the scale, tint and glide effects on a node and reads its scale, colour or position at
 * chosen times. Pulses run as actions tagged PulseActionTag, so the tests count actions to see
 * whether effects stack or keep each other out. The button pulse also depends on the window size
 * and on the global BtnScaleY, which the fixture sets before each test and restores afterwards.
 */
#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "game_state/globals.h"
#include "toolkit/design_space.h"
#include "toolkit/pulse_effects.h"
#include "toolkit_test_support.h"

namespace toolkit_testing {
namespace {

using engine::Node;
using engine::Vec2;

// The round buttons' height scale as the app sets it at launch.
class PulseEffectsTest : public ToolkitTest {
 protected:
  void SetUp() override {
    ToolkitTest::SetUp();
    savedButtonScaleY_ = BtnScaleY;
    BtnScaleY = 0.9f;
  }
  void TearDown() override {
    BtnScaleY = savedButtonScaleY_;
    ToolkitTest::TearDown();
  }
  Node* addNode() {
    Node* node = Node::create();
    layer()->addChild(node);
    return node;
  }

 private:
  float savedButtonScaleY_ = 1;
};

TEST_F(PulseEffectsTest, PressPulseEndsAtTheButtonRestingScale) {
  struct Case {
    float width, height, buttonScaleY;
    float peakX, peakY, endX, endY;
  };
  // The end scale is the window size over the 768 x 1024 design size, with the height also
  // multiplied by BtnScaleY, and the peak is 1.1 times the end. In the second row x ends at 1536 /
  // 768 = 2 and peaks at 2.2, while y ends at 0.9 and peaks at 0.99.
  const Case cases[] = {
      {768, 1024, 0.9f, 1.1f, 0.99f, 1, 0.9f},
      {1536, 1024, 0.9f, 2.2f, 0.99f, 2, 0.9f},
      {768, 2048, 1.0f, 1.1f, 2.2f, 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << c.width << "x" << c.height << " BtnScaleY " << c.buttonScaleY);
    setWindowSize(c.width, c.height);
    BtnScaleY = c.buttonScaleY;
    Node* button = addNode();
    button->setScale(3, 0.5f);  // wherever it was, the pulse ends at rest
    ScaleInOutEffectOnce(button);
    EXPECT_EQ(button->getNumberOfRunningActionsByTag(PulseActionTag), 1u);
    runFor(0.2f);
    EXPECT_NEAR(button->getScaleX(), c.peakX, 1e-4f);
    EXPECT_NEAR(button->getScaleY(), c.peakY, 1e-4f);
    EXPECT_EQ(button->getNumberOfRunningActions(), 1u) << "an input lock sees it running";
    runFor(0.2f);
    EXPECT_NEAR(button->getScaleX(), c.endX, 1e-5f);
    EXPECT_NEAR(button->getScaleY(), c.endY, 1e-5f);
    // The scale is already at rest, but the finished action needs one more frame to leave the
    // node.
    step();
    EXPECT_EQ(button->getNumberOfRunningActions(), 0u);
  }
}

TEST_F(PulseEffectsTest, TwoQuickPressesOverlapAndEndAlike) {
  Node* button = addNode();
  ScaleInOutEffectOnce(button);
  // The second press lands halfway through the 0.2 s rise of the first. Both pulses head for fixed
  // scales and not for multiples of the scale they find, so the overlap cannot leave the button
  // enlarged.
  runFor(0.1f);
  ScaleInOutEffectOnce(button);
  EXPECT_EQ(button->getNumberOfRunningActions(), 2u);
  runFor(0.5f);
  EXPECT_NEAR(button->getScaleX(), 1, 1e-5f);
  EXPECT_NEAR(button->getScaleY(), 0.9f, 1e-5f);
  EXPECT_EQ(button->getNumberOfRunningActions(), 0u);
}

TEST_F(PulseEffectsTest, EndlessPulsesStackAndRunUntilStopped) {
  Node* node = addNode();
  ScaleInOutEffect(node);
  ScaleInOutEffect(node);
  EXPECT_EQ(node->getNumberOfRunningActionsByTag(PulseActionTag), 2u);
  runFor(0.5f);
  EXPECT_NEAR(node->getScale(), 1.1f, 1e-4f);
  runFor(0.5f);
  EXPECT_NEAR(node->getScale(), 1.0f, 1e-4f);
  // One cycle is 0.5 s up and 0.5 s down. The total is now 61.25 s, a quarter into a cycle and so
  // halfway up: 1.05. The wider tolerance leaves room for rounding summed over many frames.
  runFor(60.25f);
  EXPECT_NEAR(node->getScale(), 1.05f, 1e-3f);
  EXPECT_EQ(node->getNumberOfRunningActionsByTag(PulseActionTag), 2u);
  node->stopAllActions();
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(PulseEffectsTest, DelayedPulseStaysOutWhileAPulseRuns) {
  Node* node = addNode();
  ScaleInOutEffect(node, 1.0f);
  // Unlike the undelayed overload, this one adds nothing if a pulse is present, even one still
  // waiting out its delay.
  ScaleInOutEffect(node, 1.0f);
  EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
  runFor(0.9f);
  EXPECT_FLOAT_EQ(node->getScale(), 1);
  // At 1.5 s the 1 s delay and the 0.5 s rise are both over, which is the peak.
  runFor(0.6f);
  EXPECT_NEAR(node->getScale(), 1.1f, 1e-4f);
}

TEST_F(PulseEffectsTest, TintAndGlideEffects) {
  Node* node = addNode();
  Tint_effect(node);
  runFor(0.1f);
  EXPECT_EQ(node->getColor(), (engine::Color3B{150, 150, 150}));
  runFor(0.1f);
  EXPECT_EQ(node->getColor(), engine::Color3B::white());

  ToolBackToPositionEffect(node, {300, 400}, 0.5f);
  EXPECT_EQ(node->getNumberOfRunningActionsByTag(GlideHomeActionTag), 1u);
  // The third argument is a wait before the move: at 0.45 s of 0.5 s the node has not left its
  // place, though the tagged action is already counted.
  runFor(0.45f);
  EXPECT_EQ(node->getPosition(), Vec2(0, 0));
  runFor(2);
  EXPECT_EQ(node->getPosition(), Vec2(300, 400));
}

}  // namespace
}  // namespace toolkit_testing
