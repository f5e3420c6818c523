/*
 * Plays every transition kind, by index, from a red scene to a blue one and checks its end, its
 * middle picture, a replace asked midway and a run without a view. Those tests start through one
 * helper that leaves the transition just entered, so the steps that follow count its 30 frames. A
 * separate test, driven by a table, checks which scene shows at chosen points at half time.
 */
#include <gtest/gtest.h>

#include <vector>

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
    // Taken before the replace, while the red scene is still alone. Without a view nothing is
    // drawn, so the picture stays empty.
    outgoingPicture_ = director().hasView() ? picture() : Picture();
    RefPtr<TransitionScene> transition =
        createTransitionByIndex(GetParam(), kDuration, incoming_.get());
    // ASSERT macros work only in void functions, hence EXPECT in this helper, which returns the
    // transition.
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
  // Frames 1 to 29 must still belong to the transition; the two steps after the loop reach frame
  // 31, by which the hand-over is due.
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
  // The coloured layer is the only child, so an effect that leaves a node behind raises the count.
  EXPECT_EQ(incoming_->getChildrenCount(), 1u);
  // The first frame after the hand-over is the plain incoming scene.
  const Picture after = picture();
  // The reference picture comes from a new director that has played no transition, so what an
  // effect left behind in the old one cannot be in both pictures.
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
  // Frame 15 + 30 = 45 is well past the end, so the incoming scene is drawn alone.
  step(kFrames);
  ASSERT_EQ(director().getRunningScene(), incoming_.get());
  const Picture incomingPicture = picture();
  // A tenth of the frame: 48 x 64 gives 3072 pixels, so more than 307 must differ.
  const size_t enough = pixelCount(middle) / 10;
  EXPECT_GT(differingPixels(middle, outgoingPicture_), enough) << "looks like the outgoing scene";
  EXPECT_GT(differingPixels(middle, incomingPicture), enough) << "looks like the incoming scene";
}

TEST_P(TransitionKindTest, ReplaceDuringTheTransitionWaitsForItsEnd) {
  RefPtr<TransitionScene> transition = startTransition();
  // This is frame 10. The step after the request makes 11, and the 30 after that reach 41, beyond
  // the transition's end.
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
  // Replaces the drawing director that SetUp made, so the helper takes no picture and the
  // transition has to end on time alone.
  fresh(false);
  RefPtr<TransitionScene> transition = startTransition();
  step(kFrames + 1);
  EXPECT_EQ(director().getRunningScene(), incoming_.get());
  EXPECT_TRUE(inputOn());
}

// Range leaves out its upper end, so the kinds are 0 to kTransitionKindCount - 1. The index in
// front of each name keeps the test names unique even if two kinds' names reduce to the same
// letters.
INSTANTIATE_TEST_SUITE_P(AllKinds, TransitionKindTest, ::testing::Range(0, kTransitionKindCount),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return kindTestName(info.param);
                         });

}  // namespace
}  // namespace engine::testing

namespace engine::testing {
namespace {

using TransitionMidpointTest = TransitionTest;

// Where each scene shows at half time, for the effects whose halves are plain shapes.
TEST_F(TransitionMidpointTest, ShowsEachSceneWhereTheEffectPutsIt) {
  enum Shows { Outgoing, Incoming, Black };
  struct Probe {
    // Shares of the screen from the bottom-left: on the 48 x 64 frame (0.25, 0.5) is column 12 and
    // row 31, counted from 0 at the top.
    float x, y;
    Shows shows;
  };
  struct Case {
    int kind;
    std::vector<Probe> probes;
  };
  // Kinds 17 and 18, and likewise 19 and 20, are probed at the same points with opposite answers,
  // so a mix-up within a pair fails.
  const Case cases[] = {
      {1, {{0.5f, 0.5f, Black}}},
      {2, {{0.01f, 0.01f, Incoming}, {0.99f, 0.99f, Outgoing}}},
      {3, {{0.5f, 0.99f, Incoming}, {0.5f, 0.01f, Outgoing}}},
      {10, {{0.5f, 0.98f, Outgoing}, {0.5f, 0.3f, Incoming}}},
      {11, {{0.98f, 0.5f, Outgoing}, {0.3f, 0.5f, Incoming}}},
      {14, {{0.75f, 0.5f, Incoming}}},
      {15, {{0.25f, 0.25f, Incoming}, {0.75f, 0.75f, Outgoing}, {0.25f, 0.75f, Outgoing}}},
      {16, {{0.25f, 0.5f, Incoming}, {0.75f, 0.5f, Outgoing}}},
      {17, {{0.5f, 0.5f, Incoming}, {0.05f, 0.05f, Outgoing}}},
      {18, {{0.5f, 0.5f, Outgoing}, {0.05f, 0.05f, Incoming}}},
      {19, {{0.25f, 0.5f, Incoming}, {0.75f, 0.5f, Outgoing}}},
      {20, {{0.25f, 0.5f, Outgoing}, {0.75f, 0.5f, Incoming}}},
      {21, {{0.5f, 0.25f, Incoming}, {0.5f, 0.75f, Outgoing}}},
      {24, {{0.5f, 0.98f, Outgoing}, {0.5f, 0.3f, Incoming}}},
      {28, {{0.16f, 0.25f, Incoming}, {0.16f, 0.75f, Outgoing}, {0.5f, 0.25f, Outgoing}}},
      {29, {{0.25f, 0.16f, Incoming}, {0.75f, 0.16f, Outgoing}, {0.25f, 0.5f, Outgoing}}},
  };
  const Color4B red{255, 0, 0, 255};
  const Color4B blue{0, 0, 255, 255};
  for (const Case& c : cases) {
    SCOPED_TRACE(transitionKindName(c.kind));
    fresh(true);
    director().runWithScene(colourScene(red));
    step();
    director().replaceScene(createTransitionByIndex(c.kind, 0.5f, colourScene(blue)));
    // One step to enter and 15 of the 30 frames, which is half time.
    step(1 + 15);
    const Picture middle = picture();
    for (const Probe& probe : c.probes) {
      const Color4B got = colourAt(middle, probe.x, probe.y);
      SCOPED_TRACE(::testing::Message() << "at (" << probe.x << ", " << probe.y << ") got "
                                        << int(got.r) << "," << int(got.g) << "," << int(got.b));
      // The limits allow slight blending but not a real mix: half red and half blue, about (128,
      // 0, 128), passes neither scene's check.
      switch (probe.shows) {
        case Outgoing:
          EXPECT_TRUE(got.r > 200 && got.b < 50);
          break;
        case Incoming:
          EXPECT_TRUE(got.b > 200 && got.r < 50);
          break;
        case Black:
          EXPECT_TRUE(got.r < 20 && got.g < 20 && got.b < 20);
          break;
      }
    }
  }
}

}  // namespace
}  // namespace engine::testing
