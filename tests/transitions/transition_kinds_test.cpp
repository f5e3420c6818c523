#include <gtest/gtest.h>

#include "engine/director/transition_scene.h"
#include "tests/transitions/transition_test_support.h"

namespace engine::testing {
namespace {

constexpr float kDuration = 0.5f;
constexpr int kFrames = 30;  // the duration in frames
const Color4B kRed{255, 0, 0, 255};
const Color4B kBlue{0, 0, 255, 255};
const Color4B kGreen{0, 255, 0, 255};

class TransitionKindTest : public TransitionTest, public ::testing::WithParamInterface<int> {
 protected:
  // Runs the red scene, then asks for the transition to blue and lets it enter.
  RefPtr<TransitionScene> startTransition() {
    outgoing_ = colourScene(kRed);
    incoming_ = colourScene(kBlue);
    director().runWithScene(outgoing_.get());
    step();
    outgoingPicture_ = director().hasView() ? picture() : Picture();
    RefPtr<TransitionScene> transition =
        createTransitionByIndex(GetParam(), kDuration, incoming_.get());
    EXPECT_TRUE(transition);
    director().replaceScene(transition.get());
    step();
    return transition;
  }

  RefPtr<Scene> outgoing_;
  RefPtr<Scene> incoming_;
  Picture outgoingPicture_;
};

TEST_P(TransitionKindTest, RunsToItsEndAndLeavesTheIncomingSceneRunningUntouched) {
  RefPtr<TransitionScene> transition = startTransition();
  ASSERT_EQ(director().getRunningScene(), transition.get());
  for (int frame = 1; frame < kFrames; ++frame) {
    step();
    ASSERT_FALSE(inputOn()) << "input is off while the transition runs (frame " << frame << ")";
    ASSERT_EQ(director().getRunningScene(), transition.get()) << "ended early at " << frame;
  }
  step(2);
  EXPECT_EQ(director().getRunningScene(), incoming_.get());
  EXPECT_TRUE(inputOn());
  EXPECT_TRUE(incoming_->isRunning());
  EXPECT_FALSE(outgoing_->isRunning());
  EXPECT_FALSE(transition->isRunning());
  // Nothing of the effect stays on the incoming scene.
  EXPECT_TRUE(incoming_->isVisible());
  EXPECT_EQ(incoming_->getPosition(), Vec2());
  EXPECT_EQ(incoming_->getScaleX(), 1.0f);
  EXPECT_EQ(incoming_->getScaleY(), 1.0f);
  EXPECT_EQ(incoming_->getRotation(), 0.0f);
  EXPECT_EQ(incoming_->getOpacity(), 255);
  EXPECT_EQ(incoming_->getChildrenCount(), 1u);
  // The first frame after the hand-over is the plain incoming scene.
  const Picture after = picture();
  Director::resetInstance();
  fresh(true);
  director().runWithScene(colourScene(kBlue));
  step();
  EXPECT_EQ(differingPixels(after, picture()), 0u);
}

TEST_P(TransitionKindTest, MidpointPictureDiffersFromBothScenes) {
  startTransition();
  step(kFrames / 2);
  const Picture middle = picture();
  step(kFrames);
  ASSERT_EQ(director().getRunningScene(), incoming_.get());
  const Picture incomingPicture = picture();
  const size_t enough = pixelCount(middle) / 10;
  EXPECT_GT(differingPixels(middle, outgoingPicture_), enough) << "looks like the outgoing scene";
  EXPECT_GT(differingPixels(middle, incomingPicture), enough) << "looks like the incoming scene";
}

TEST_P(TransitionKindTest, ReplaceDuringTheTransitionWaitsForItsEnd) {
  RefPtr<TransitionScene> transition = startTransition();
  step(kFrames / 3);
  RefPtr<Scene> asked = colourScene(kGreen);
  director().replaceScene(asked.get());
  step();
  EXPECT_EQ(director().getRunningScene(), transition.get()) << "the transition plays on";
  step(kFrames);
  EXPECT_EQ(director().getRunningScene(), asked.get());
  EXPECT_TRUE(asked->isRunning());
  EXPECT_FALSE(incoming_->isRunning()) << "the scene brought in was left for the asked one";
  EXPECT_TRUE(inputOn());
}

TEST_P(TransitionKindTest, RunsToItsEndWithoutAView) {
  fresh(false);
  RefPtr<TransitionScene> transition = startTransition();
  step(kFrames + 1);
  EXPECT_EQ(director().getRunningScene(), incoming_.get());
  EXPECT_TRUE(inputOn());
}

INSTANTIATE_TEST_SUITE_P(AllKinds, TransitionKindTest, ::testing::Range(0, kTransitionKindCount),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return kindTestName(info.param);
                         });

}  // namespace
}  // namespace engine::testing
