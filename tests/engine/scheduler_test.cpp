/*
 * Checks when callbacks fire by advancing frames by hand and counting the calls. The fixture runs
 * a scene with one node in it, and most tests schedule on that node under a string key, which is
 * later used to replace, query or cancel the timer. step advances frames and runFor advances
 * seconds, at 60 frames a second by the counts expected here. Callbacks capture locals of the test
 * by reference, so they must not run after its body ends.
 */
#include "engine/director/scheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "test_support.h"

namespace engine {
namespace {

class SchedulerTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    scene_ = runScene();
    node_ = Node::create();
    scene_->addChild(node_);
  }
  Scene* scene_ = nullptr;
  Node* node_ = nullptr;
};

TEST_F(SchedulerTest, OneShotWithZeroDelayFiresOnTheNextFrame) {
  int fired = 0;
  node_->scheduleOnce([&](float) { ++fired; }, 0, "once");
  // A zero delay does not call back from inside scheduleOnce; it waits for the next frame.
  EXPECT_EQ(fired, 0);
  step();
  EXPECT_EQ(fired, 1);
  step(10);
  EXPECT_EQ(fired, 1);
  EXPECT_FALSE(node_->isScheduled("once"));
}

TEST_F(SchedulerTest, RearmingAPendingOneShotRestartsItAndOnlyTheLastFires) {
  std::vector<int> fired;
  node_->scheduleOnce([&](float) { fired.push_back(1); }, 0.5f, "burst");
  // The first arming is due at 0.5 s. Arming again at 0.4 s moves that to 0.9 s, so nothing has
  // fired at 0.8 s and only the second callback has by 1.0 s.
  runFor(0.4f);
  node_->scheduleOnce([&](float) { fired.push_back(2); }, 0.5f, "burst");
  runFor(0.4f);
  EXPECT_TRUE(fired.empty()) << "the first arming was replaced, the second is not due yet";
  runFor(0.2f);
  EXPECT_EQ(fired, std::vector<int>{2});
}

TEST_F(SchedulerTest, ReschedulingARepeatingKeyOnlyChangesItsInterval) {
  int first = 0, second = 0;
  node_->schedule([&](float) { ++first; }, "tick", 1.0f);
  runFor(0.5f);
  node_->schedule([&](float) { ++second; }, "tick", 0.25f);
  runFor(0.5f);
  EXPECT_EQ(second, 0) << "the callback stays the first one";
  // Only a lower bound, so the test does not depend on how the half second already elapsed counts
  // towards the new interval.
  EXPECT_GE(first, 1);
}

struct RepeatCase {
  // Zero means every frame: 30 calls in half a second.
  float interval;
  // Calls after the first one, so 2 gives three calls and 0 gives one.
  unsigned repeat;
  // With a delay of 1 s and an interval of 0.5 s, one call has come by 1.2 s and the second by 2
  // s.
  float delay;
  float runSeconds;
  int expectedCalls;
};

// Test listings name a case by its numbers, not by its bytes.
void PrintTo(const RepeatCase& c, std::ostream* os) {
  *os << "every " << c.interval << " s, ";
  if (c.repeat == Scheduler::kRepeatForever) {
    *os << "repeating for ever";
  } else {
    *os << c.repeat << " repeats";
  }
  *os << ", " << c.delay << " s delay, run " << c.runSeconds << " s";
}

// Each case gets its own scene and node from the base fixture. The leading :: is needed because
// plain testing means engine::testing here.
class SchedulerRepeatTest : public SchedulerTest,
                            public ::testing::WithParamInterface<RepeatCase> {};

TEST_P(SchedulerRepeatTest, FiresTheExpectedNumberOfTimes) {
  const RepeatCase& c = GetParam();
  int calls = 0;
  node_->schedule([&](float) { ++calls; }, "r", c.interval, c.repeat, c.delay);
  runFor(c.runSeconds);
  EXPECT_EQ(calls, c.expectedCalls);
}

INSTANTIATE_TEST_SUITE_P(Cases, SchedulerRepeatTest,
                         ::testing::Values(RepeatCase{0, Scheduler::kRepeatForever, 0, 0.5f, 30},
                                           RepeatCase{0.5f, Scheduler::kRepeatForever, 0, 2.0f, 4},
                                           RepeatCase{0.5f, 2, 0, 5.0f, 3},
                                           RepeatCase{0.5f, 0, 0, 5.0f, 1},
                                           RepeatCase{0.5f, 1, 1.0f, 1.2f, 1},
                                           RepeatCase{0.5f, 1, 1.0f, 2.0f, 2}));

TEST_F(SchedulerTest, UnscheduleByKeyAndAll) {
  int a = 0, b = 0;
  // Without an interval the callback runs every frame.
  node_->schedule([&](float) { ++a; }, "a");
  node_->schedule([&](float) { ++b; }, "b");
  step();
  node_->unschedule("a");
  step();
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
  node_->unscheduleAllCallbacks();
  step();
  EXPECT_EQ(b, 2);
}

// Entries are dropped lazily: one of many unscheduled, then most of them.
TEST_F(SchedulerTest, UnschedulingSomeOfManyKeepsTheRestFiringInOrder) {
  constexpr int kNodes = 10;
  std::vector<Node*> nodes;
  std::vector<int> fired;
  for (int i = 0; i < kNodes; ++i) {
    nodes.push_back(Node::create());
    scene_->addChild(nodes.back());
    // i is captured by value so that each callback keeps its own number; fired is shared.
    nodes.back()->schedule([&fired, i](float) { fired.push_back(i); }, "tick");
  }
  Scheduler& scheduler = *director().getScheduler();
  // A baseline, because the scheduler may hold timers besides these ten.
  const size_t before = scheduler.timerCount();
  nodes[3]->unschedule("tick");
  EXPECT_EQ(scheduler.timerCount(), before - 1);
  step();
  EXPECT_EQ(fired, (std::vector<int>{0, 1, 2, 4, 5, 6, 7, 8, 9}));
  // Leaves 7 and 9. Node 3 is scheduled again after them, so it goes to the end of the order and
  // does not get its old place back.
  for (int i : {0, 1, 2, 4, 5, 6, 8}) nodes[i]->unschedule("tick");
  nodes[3]->schedule([&fired](float) { fired.push_back(3); }, "tick");
  fired.clear();
  step();
  EXPECT_EQ(fired, (std::vector<int>{7, 9, 3}));
  EXPECT_EQ(scheduler.timerCount(), before - kNodes + 3);
  EXPECT_TRUE(nodes[3]->isScheduled("tick"));
  EXPECT_FALSE(nodes[4]->isScheduled("tick"));
}

TEST_F(SchedulerTest, AnUnscheduledCallbackLetsGoOfWhatItHolds) {
  // These timers stay live, so a clean-up that waits for many dead entries would not run, and the
  // captured reference has to be released by unschedule itself.
  for (int i = 0; i < 5; ++i) node_->schedule([](float) {}, "other" + std::to_string(i));
  RefPtr<Node> held = Node::create();
  const uint32_t alone = held->referenceCount();
  node_->schedule([held](float) {}, "holds");
  EXPECT_GT(held->referenceCount(), alone);
  node_->unschedule("holds");
  EXPECT_EQ(held->referenceCount(), alone);
}

TEST_F(SchedulerTest, CallbackMayUnscheduleItselfAndRearmItself) {
  int count = 0;
  node_->schedule(
      [&](float) {
        // The timer is removed while its own callback is running.
        if (++count == 3) node_->unschedule("self");
      },
      "self");
  step(10);
  EXPECT_EQ(count, 3);

  int rearmed = 0;
  // Captured by reference so that the callback can pass itself on; the variable must outlive the
  // last arming. Calls 1 and 2 arm again, call 3 does not.
  std::function<void(float)> again = [&](float) {
    if (++rearmed < 3) node_->scheduleOnce(again, 0, "again");
  };
  node_->scheduleOnce(again, 0, "again");
  step(10);
  EXPECT_EQ(rearmed, 3);
}

TEST_F(SchedulerTest, PauseAndResumePerTarget) {
  int calls = 0;
  node_->schedule([&](float) { ++calls; }, "t");
  node_->pause();
  step(5);
  EXPECT_EQ(calls, 0);
  node_->resume();
  step(5);
  // Exactly five: the frames missed while paused are not made up.
  EXPECT_EQ(calls, 5);
}

TEST_F(SchedulerTest, PerFrameUpdateRunsUntilUnscheduled) {
  struct Counter : Node {
    int updates = 0;
    void update(float) override { ++updates; }
  };
  auto* counter = new Counter();
  // Node::create would make a plain Node, so the counter comes from new, and autorelease gives up
  // that first reference.
  counter->autorelease();
  scene_->addChild(counter);
  counter->scheduleUpdate();
  step(3);
  counter->unscheduleUpdate();
  step(3);
  EXPECT_EQ(counter->updates, 3);
}

TEST_F(SchedulerTest, DirectorPauseStopsSchedulesButNotHostTasks) {
  int ticks = 0, tasks = 0;
  node_->schedule([&](float) { ++ticks; }, "t");
  director().pause();
  director().getTaskQueue().post([&] { ++tasks; });
  step(3);
  EXPECT_EQ(ticks, 0);
  // A posted task runs once even though three frames pass.
  EXPECT_EQ(tasks, 1);
  director().resume();
  step();
  EXPECT_EQ(ticks, 1);
}

}  // namespace
}  // namespace engine
