/*
 * Checks that progress actions move a timer's percentage over time, from a given or the current
 * value, and that they are harmless on other nodes. Each test steps past the duration to see the
 * exact end value or the action gone.
 */
#include <gtest/gtest.h>

#include "engine/actions/progress.h"
#include "engine/actions/sequence.h"
#include "engine/scene/progress_timer.h"
#include "engine/scene/sprite.h"
#include "test_support.h"

namespace engine {
namespace {

class ProgressActionTest : public testing::EngineTest {
 protected:
  // The scene owns the returned timer, so the pointer is good while that scene lives.
  ProgressTimer* addTimer(float percentage) {
    Scene* scene = runScene();
    auto* timer = ProgressTimer::create(Sprite::create("loading_bar.png"));
    timer->setType(ProgressTimer::Type::Bar);
    timer->setPercentage(percentage);
    scene->addChild(timer);
    return timer;
  }
};

TEST_F(ProgressActionTest, FromToRunsThePercentageAcrossItsDuration) {
  ProgressTimer* timer = addTimer(0);
  timer->runAction(ProgressFromTo::create(3, 0, 100));
  runFor(1.5f);
  EXPECT_NEAR(timer->getPercentage(), 50, 1);
  runFor(2);
  EXPECT_FLOAT_EQ(timer->getPercentage(), 100);
}

TEST_F(ProgressActionTest, ToStartsFromTheCurrentPercentage) {
  ProgressTimer* timer = addTimer(40);
  // Going from 40 to 60 in one second passes 50 halfway.
  timer->runAction(ProgressTo::create(1, 60));
  runFor(0.5f);
  EXPECT_NEAR(timer->getPercentage(), 50, 1);
  runFor(1);
  EXPECT_FLOAT_EQ(timer->getPercentage(), 60);
}

TEST_F(ProgressActionTest, ReverseAndCloneKeepTheirRange) {
  RefPtr<ProgressFromTo> action = ProgressFromTo::create(2, 10, 90);
  ProgressTimer* timer = addTimer(0);
  // Reversed, the range runs from 90 down to 10, whatever the timer showed before.
  timer->runAction(action->reverse());
  runFor(2.1f);
  EXPECT_FLOAT_EQ(timer->getPercentage(), 10);
  RefPtr<ProgressFromTo> copy = action->clone();
  EXPECT_DOUBLE_EQ(copy->getDuration(), 2);
}

TEST_F(ProgressActionTest, OnAPlainNodeItDoesNothing) {
  Scene* scene = runScene();
  Node* node = Node::create();
  scene->addChild(node);
  // A node without a percentage still lets the action use up its time and leave.
  node->runAction(ProgressTo::create(0.1, 50));
  runFor(0.5f);
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

}  // namespace
}  // namespace engine
