/*
 * Steps the director through fades between plain coloured scenes and compares frame counts, pixels
 * and the running scene with fixed expectations. One step after replaceScene lets the fade enter,
 * and frames are counted from there. The loops that play fades call fresh for each case, so no
 * case inherits a scene from the one before.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/director/transition_scene.h"
#include "engine/transitions/transition_fade.h"
#include "tests/transitions/transition_test_support.h"

namespace engine::testing {
namespace {

const Color4B kRed{255, 0, 0, 255};
const Color4B kBlue{0, 0, 255, 255};

using FadeTest = TransitionTest;

TEST_F(FadeTest, SwapsAtHalfTimeAndHandsOverAtTheEnd) {
  struct Case {
    float duration;
    int swapFrame;  // frames after entering when the incoming scene shows
    int endFrame;   // frames after entering when it is the running scene
  };
  // A fade of n frames swaps at n / 2 and hands over at n + 1: 0.5 s is 30 frames, so 15 and 31. A
  // duration of 0 still takes one frame to swap and another to end.
  const Case cases[] = {{0.1f, 3, 7}, {0.5f, 15, 31}, {1.0f, 30, 61}, {0.0f, 1, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.duration);
    fresh(true);
    RefPtr<Scene> outgoing = colourScene(kRed);
    RefPtr<Scene> incoming = colourScene(kBlue);
    director().runWithScene(outgoing.get());
    step();
    RefPtr<TransitionScene> fade = TransitionFade::create(c.duration, incoming.get());
    director().replaceScene(fade.get());
    step();
    int swappedAt = 0;
    int endedAt = 0;
    // Runs one frame beyond the expected end, so a late hand-over is reported as a number; 0 means
    // it was not seen.
    for (int frame = 1; frame <= c.endFrame + 1 && !endedAt; ++frame) {
      step();
      if (!swappedAt && incoming->isVisible()) swappedAt = frame;
      if (director().getRunningScene() == incoming.get()) endedAt = frame;
      if (!endedAt) {
        ASSERT_FALSE(inputOn());
      }
    }
    EXPECT_EQ(swappedAt, c.swapFrame);
    EXPECT_EQ(endedAt, c.endFrame);
    EXPECT_TRUE(inputOn());
  }
}

TEST_F(FadeTest, GoesThroughItsColourAtHalfTime) {
  struct Case {
    Color3B colour;
    Color4B expected;
  };
  const Case cases[] = {{Color3B::black(), {0, 0, 0, 255}},
                        {Color3B::white(), {255, 255, 255, 255}},
                        {{0, 200, 0}, {0, 200, 0, 255}}};
  for (const Case& c : cases) {
    fresh(true);
    director().runWithScene(colourScene(kRed));
    step();
    director().replaceScene(TransitionFade::create(1.0f, colourScene(kBlue), c.colour));
    // One step to enter, then 30 of the fade's 60 frames.
    step(31);
    const Picture middle = picture();
    for (size_t i = 0; i < middle.size(); i += 4) {
      ASSERT_NEAR(middle[i], c.expected.r, 3) << "pixel " << i / 4;
      ASSERT_NEAR(middle[i + 1], c.expected.g, 3) << "pixel " << i / 4;
      ASSERT_NEAR(middle[i + 2], c.expected.b, 3) << "pixel " << i / 4;
    }
  }
}

TEST_F(FadeTest, NumbersOutsideTheRangeGiveAFadeAndALogLine) {
  std::vector<std::string> lines;
  log::setSink([&](log::Level level, const std::string&, const std::string& message) {
    if (level == log::Level::Warning) lines.push_back(message);
  });
  // Valid kinds run from 0 to kTransitionKindCount - 1, so these lie just below, just above and
  // far above the range.
  for (int index : {-1, kTransitionKindCount, 1000}) {
    lines.clear();
    RefPtr<TransitionScene> made = createTransitionByIndex(index, 0.1f, Scene::create());
    // EXPECT rather than ASSERT lets the test reach the sink reset at its end; an early return
    // would leave the sink holding a reference to the dead vector.
    EXPECT_NE(dynamic_cast<TransitionFade*>(made.get()), nullptr) << index;
    EXPECT_EQ(lines.size(), 1u) << index;
  }
  lines.clear();
  RefPtr<TransitionScene> fade = createTransitionByIndex(1, 0.1f, Scene::create());
  EXPECT_NE(dynamic_cast<TransitionFade*>(fade.get()), nullptr);
  EXPECT_TRUE(lines.empty());
  log::setSink(nullptr);
}

TEST_F(FadeTest, TransitionAskedDuringAnotherPlaysFromTheSceneThatOneBringsIn) {
  RefPtr<Scene> first = colourScene(kRed);
  RefPtr<Scene> second = colourScene(kBlue);
  RefPtr<Scene> third = colourScene({0, 255, 0, 255});
  director().runWithScene(first.get());
  step();
  director().replaceScene(TransitionFade::create(0.5f, second.get()));
  step(5);
  RefPtr<TransitionScene> next = TransitionFade::create(0.5f, third.get());
  EXPECT_EQ(next->getOutScene(), second.get());
  director().replaceScene(next.get());
  // A 0.5 s fade hands over 31 frames after entering. These steps reach frame 34, so the second
  // fade has taken over but is not done.
  step(30);
  EXPECT_EQ(director().getRunningScene(), next.get()) << "the second transition plays next";
  EXPECT_TRUE(second->isRunning());
  EXPECT_FALSE(first->isRunning());
  step(32);
  EXPECT_EQ(director().getRunningScene(), third.get());
  EXPECT_FALSE(second->isRunning()) << "the middle scene left with the second transition";
  EXPECT_TRUE(inputOn());
}

}  // namespace
}  // namespace engine::testing
