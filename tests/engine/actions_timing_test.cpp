/*
 * Pins down on which frame, and with how much leftover time, actions start, progress and end. The
 * first group steps actions by hand on a node outside any scene, calling startWithTarget before
 * the first step, so that single steps and odd step lengths can be examined. The second group goes
 * through the manager and a running scene, where an action advances only while its node is in that
 * scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "action_recorder.h"
#include "engine/actions/actions.h"
#include "engine/scene/node.h"
#include "test_support.h"

namespace engine {
namespace {

using testing::EngineTest;
using testing::kFrame;
using testing::RecordingAction;
using Log = std::vector<std::string>;

class ActionTimingTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    node_ = Node::create();
  }
  Node* node() { return node_.get(); }

  // Steps an action by hand (no manager) and returns how many steps it took to finish.
  int stepUntilDone(Action* action, float dt = kFrame, int limit = 100000) {
    int steps = 0;
    // An action that is already done takes no steps, and the limit keeps one that never ends from
    // hanging the test.
    while (!action->isDone() && steps < limit) {
      action->step(dt);
      ++steps;
    }
    return steps;
  }

  // Holds the node while no scene does, and across leaving and re-entering one.
  RefPtr<Node> node_;
};

TEST_F(ActionTimingTest, IntervalEndsOnTheFrameItsDurationIsUsedUp) {
  // The first step counts in full, so a d-second action takes d * 60 frames.
  const struct {
    double duration;
    int frames;
  } cases[] = {{1.0, 60}, {0.5, 30}, {0.3, 18}, {0.2, 12}, {0.01, 1}, {1.2, 72}};
  for (const auto& c : cases) {
    Log log;
    RefPtr<RecordingAction> action = RecordingAction::create("a", c.duration, &log);
    action->startWithTarget(node());
    // Stops one frame short of the end: 17 steps for 0.3 s, none for 0.01 s.
    for (int i = 1; i < c.frames; ++i) action->step(kFrame);
    EXPECT_FALSE(action->isDone()) << c.duration;
    EXPECT_LT(action->lastProgress(), 1.0f) << c.duration;
    action->step(kFrame);
    EXPECT_TRUE(action->isDone()) << c.duration;
    // Progress must be exactly 1 although the summed frame times are rounded, or targets would
    // stop just short of their end values.
    EXPECT_EQ(action->lastProgress(), 1.0f) << c.duration;
  }
}

TEST_F(ActionTimingTest, ZeroDurationActsOnTheFirstStepEvenWithNoTimePassing) {
  // End states of every zero-length action are in the end-state table; here the step itself.
  node()->setOpacity(0);
  RefPtr<Sequence> chain = Sequence::create(
      {FadeIn::create(0), MoveTo::create(0, {5, 6}), ScaleTo::create(0, 3), DelayTime::create(0)});
  EXPECT_EQ(chain->getDuration(), 0);
  chain->startWithTarget(node());
  EXPECT_FALSE(chain->isDone());  // not before its first step
  EXPECT_EQ(node()->getOpacity(), 0);
  // A step of zero seconds must still carry the chain through all four members, since none of them
  // needs time.
  chain->step(0);
  EXPECT_TRUE(chain->isDone());
  EXPECT_EQ(node()->getOpacity(), 255);
  EXPECT_EQ(node()->getPosition(), Vec2(5, 6));
  EXPECT_EQ(node()->getScale(), 3);
}

TEST_F(ActionTimingTest, OneLongStepStartsAndStopsEverySequenceMemberInOrder) {
  Log log;
  // The fourth argument adds update entries to the log. They show that a member passed over by a
  // long step still gets one update at full progress before it stops.
  RefPtr<Sequence> sequence = Sequence::create({RecordingAction::create("a", 0.1, &log, true),
                                                RecordingAction::create("b", 0.1, &log, true),
                                                RecordingAction::create("c", 0.1, &log, true)});
  sequence->startWithTarget(node());
  sequence->step(1.0f);
  EXPECT_TRUE(sequence->isDone());
  EXPECT_EQ(log, (Log{"a.start", "a.update 1.000000", "a.stop", "b.start", "b.update 1.000000",
                      "b.stop", "c.start", "c.update 1.000000", "c.stop"}));
}

TEST_F(ActionTimingTest, SequenceCarriesLeftoverTimeIntoTheNextMember) {
  Log log;
  auto* second = RecordingAction::create("b", 0.2, &log);
  RefPtr<Sequence> sequence = Sequence::create(RecordingAction::create("a", 0.1, &log), second);
  sequence->startWithTarget(node());
  // "a" takes 0.1 s of the step, and the remaining 0.05 s is a quarter of the 0.2 s of "b". That
  // leaves 0.15 s, or three more steps of 0.05 s.
  sequence->step(0.15f);  // 0.05 s into the second member
  EXPECT_NEAR(second->lastProgress(), 0.25f, 1e-5);
  EXPECT_EQ(log, (Log{"a.start", "a.stop", "b.start"}));
  EXPECT_EQ(stepUntilDone(sequence.get(), 0.05f), 3);
}

// A round of 0.1 s takes six frames, while a one-second step covers all three rounds. The hooks
// must come in the same order either way.
TEST_F(ActionTimingTest, RepeatRestartsItsInnerActionEveryRound) {
  for (const float dt : {kFrame, 1.0f}) {  // frame by frame, and all rounds in one step
    Log log;
    RefPtr<Repeat> repeat = Repeat::create(RecordingAction::create("r", 0.1, &log), 3);
    repeat->startWithTarget(node());
    stepUntilDone(repeat.get(), dt);
    EXPECT_EQ(log, (Log{"r.start", "r.stop", "r.start", "r.stop", "r.start", "r.stop"})) << dt;
    EXPECT_EQ(repeat->getRoundsDone(), 3u);
  }
}

// With no rounds the inner sequence must not even start: a started FadeIn could disturb the
// opacity of 100, and the recorder would log.
TEST_F(ActionTimingTest, RepeatZeroRunsNothingAndEndsAtOnce) {
  Log log;
  node()->setOpacity(100);
  RefPtr<Repeat> blink = Repeat::create(
      Sequence::create({FadeIn::create(0.5), DelayTime::create(0.5), FadeOut::create(0.3),
                        RecordingAction::create("r", 0.2, &log)}),
      0);
  EXPECT_EQ(blink->getDuration(), 0);
  blink->startWithTarget(node());
  blink->step(kFrame);
  EXPECT_TRUE(blink->isDone());
  EXPECT_EQ(node()->getOpacity(), 100);
  EXPECT_TRUE(log.empty());
}

TEST_F(ActionTimingTest, HugeRepeatCountsKeepExactTime) {
  // A pulse repeated two million times: 0.2 s down to 0.4, 0.2 s up to 0.6.
  node()->setScale(0.6f);
  RefPtr<Repeat> pulse = Repeat::create(
      Sequence::create(ScaleTo::create(0.2, 0.4f), ScaleTo::create(0.2, 0.6f)), 2000000);
  EXPECT_DOUBLE_EQ(pulse->getDuration(), 800000.0);
  pulse->startWithTarget(node());
  // Each step is longer than the 0.4 s round, so it crosses at least one round boundary. 500000 s
  // divided by 0.4 s gives 1250000 rounds.
  for (int i = 0; i < 1000000; ++i) pulse->step(0.5f);  // to t = 500000 s, a round boundary
  EXPECT_EQ(pulse->getRoundsDone(), 1250000u);
  // The scale changes by 1 per second, so 0.05 s into the round it is 0.55, at 0.15 s it is 0.45
  // on the way down, and at 0.25 s it is 0.45 again on the way up. Near 500000 a float can only
  // tell times about 0.03 s apart, far too coarse for this tolerance, so elapsed time needs more
  // precision.
  const struct {
    float dt;
    float scale;
  } checks[] = {{0.05f, 0.55f}, {0.1f, 0.45f}, {0.1f, 0.45f}, {0.1f, 0.55f}, {0.05f, 0.6f}};
  for (const auto& c : checks) {
    pulse->step(c.dt);
    EXPECT_NEAR(node()->getScale(), c.scale, 1e-4) << pulse->getElapsed();
  }
  EXPECT_EQ(pulse->getRoundsDone(), 1250001u);

  // This is the largest 32-bit unsigned count. A float would round the duration up to 4294967296,
  // so the comparison also requires a double.
  RefPtr<Repeat> endless = Repeat::create(DelayTime::create(1), 4294967295u);
  EXPECT_DOUBLE_EQ(endless->getDuration(), 4294967295.0);
  endless->startWithTarget(node());
  for (int i = 0; i < 10; ++i) endless->step(0.5f);
  EXPECT_EQ(endless->getRoundsDone(), 5u);
  EXPECT_FALSE(endless->isDone());
}

TEST_F(ActionTimingTest, RepeatOfAnInstantActionRunsEveryRound) {
  int calls = 0;
  RefPtr<Repeat> repeat = Repeat::create(CallFunc::create([&] { ++calls; }), 5);
  repeat->startWithTarget(node());
  // Rounds without length use no time, so one frame has to run all five.
  repeat->step(kFrame);
  EXPECT_EQ(calls, 5);
  EXPECT_TRUE(repeat->isDone());

  // A frame stays bounded even for billions of zero-length rounds.
  calls = 0;
  RefPtr<Repeat> flood = Repeat::create(CallFunc::create([&] { ++calls; }), 4294967295u);
  flood->startWithTarget(node());
  flood->step(kFrame);
  // The step gives up at the cap and leaves the remaining rounds for later steps, so the action
  // isn't done.
  EXPECT_EQ(calls, static_cast<int>(Repeat::kMaxRoundsPerStep));
  EXPECT_FALSE(flood->isDone());
}

TEST_F(ActionTimingTest, RepeatForeverRunsRoundAfterRound) {
  Log log;
  RefPtr<RepeatForever> forever = RepeatForever::create(RecordingAction::create("r", 0.5, &log));
  forever->startWithTarget(node());
  for (int i = 0; i < 80; ++i) forever->step(kFrame);  // 1.33 s: three rounds started, two ended
  EXPECT_EQ(log, (Log{"r.start", "r.stop", "r.start", "r.stop", "r.start"}));
  EXPECT_FALSE(forever->isDone());
  // The stop cuts the third round short, which gives its start a matching stop.
  forever->stop();
  EXPECT_EQ(log.back(), "r.stop");
}

TEST_F(ActionTimingTest, SpawnLastsAsLongAsItsLongestMember) {
  Log log;
  auto* shortOne = RecordingAction::create("short", 0.2, &log);
  RefPtr<Spawn> spawn = Spawn::create(
      {MoveTo::create(0.5, {100, 0}), ScaleTo::create(1.0, 2), shortOne, Hide::create()});
  EXPECT_DOUBLE_EQ(spawn->getDuration(), 1.0);
  spawn->startWithTarget(node());
  // Twelve frames are 0.2 s, the whole length of "short". The spawn then needs 48 more to fill its
  // 60.
  for (int i = 0; i < 12; ++i) spawn->step(kFrame);
  EXPECT_EQ(log, (Log{"short.start", "short.stop"}));  // ended on its own time
  EXPECT_FALSE(node()->isVisible());
  EXPECT_EQ(stepUntilDone(spawn.get()), 48);
  EXPECT_EQ(node()->getPosition(), Vec2(100, 0));
  EXPECT_EQ(node()->getScale(), 2);
}

// --- with the manager and the director ------------------------------------

TEST_F(ActionTimingTest, InstantActionRunAloneActsOnTheNextFrame) {
  Scene* scene = runScene();
  scene->addChild(node());
  int calls = 0;
  node()->runAction(Hide::create());
  node()->runAction(CallFunc::create([&] { ++calls; }));
  // Running an instant action only queues its effect. Nothing is visible until the manager steps
  // it.
  EXPECT_TRUE(node()->isVisible());
  EXPECT_EQ(calls, 0);
  step();
  EXPECT_FALSE(node()->isVisible());
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(node()->getNumberOfRunningActions(), 0u);
  // Further frames would show a second call if the finished action were still being stepped.
  step(3);
  EXPECT_EQ(calls, 1);
}

// Both lambdas note the loop's current frame when they fire, so actions and schedules must count
// one second alike. Running to 70 leaves room to catch one that fires late.
TEST_F(ActionTimingTest, DelayedCallFiresWithAScheduleOfTheSameDelay) {
  Scene* scene = runScene();
  scene->addChild(node());
  int actionFrame = 0, scheduleFrame = 0, frame = 0;
  node()->runAction(
      Sequence::create(DelayTime::create(1.0), CallFunc::create([&] { actionFrame = frame; })));
  node()->scheduleOnce([&](float) { scheduleFrame = frame; }, 1.0f, "once");
  for (frame = 1; frame <= 70; ++frame) step();
  EXPECT_EQ(actionFrame, 60);
  EXPECT_EQ(scheduleFrame, 60);
}

TEST_F(ActionTimingTest, ActionsWaitUntilTheirNodeEntersTheRunningScene) {
  Scene* scene = runScene();
  node()->runAction(MoveBy::create(0.5, {100, 0}));
  step(10);
  EXPECT_EQ(node()->getPosition(), Vec2());
  // The action is counted while it waits, but the ten frames stepped outside the scene use none of
  // its time.
  EXPECT_EQ(node()->getNumberOfRunningActions(), 1u);
  scene->addChild(node());
  step(15);
  EXPECT_NEAR(node()->getPositionX(), 50, 1e-3);
  node()->removeFromParent(false);  // leaves without cleanup: paused, not stopped
  step(30);
  EXPECT_NEAR(node()->getPositionX(), 50, 1e-3);
  scene->addChild(node());
  // The first stay used 15 of the 30 frames, so these 15 finish the move only if the time away was
  // not counted.
  step(15);
  EXPECT_EQ(node()->getPosition(), Vec2(100, 0));
  EXPECT_EQ(node()->getNumberOfRunningActions(), 0u);
}

}  // namespace
}  // namespace engine
