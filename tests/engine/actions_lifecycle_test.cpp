/*
 * Drives actions through a node and its manager, frame by frame, and checks in which order their
 * hooks run, when they leave the running count and what clones and reversed copies do. The fixture
 * puts one node into a running scene; recording actions append to a Log whose address they are
 * given, and the tests advance frames, interrupt or remove something, then compare the Log. A Log
 * must outlive the actions writing to it, so the table-driven cases end their actions before their
 * local Log goes out of scope.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "action_recorder.h"
#include "engine/actions/action_manager.h"
#include "engine/actions/actions.h"
#include "engine/scene/node.h"
#include "test_support.h"

namespace engine {
namespace {

using testing::EngineTest;
using testing::kFrame;
using testing::RecordingAction;
using Log = std::vector<std::string>;

// A zero-length game action that sets its target's z order when it starts.
class ZOrderAction : public ActionInterval {
 public:
  // z_ is set after initialization, which is early enough because it is read only when the action
  // starts or is cloned.
  static ZOrderAction* create(int z) {
    auto* action = createInitialized<ZOrderAction>();
    action->z_ = z;
    return action;
  }
  bool init() { return initWithDuration(0); }
  // The base call comes first so that the action has its target before the z order changes. Doing
  // the work at the start means a zero duration needs no update override.
  void startWithTarget(Node* target) override {
    ActionInterval::startWithTarget(target);
    target->setLocalZOrder(z_);
  }
  // Builds a fresh action that carries z_ over but no running state. The narrowed return type lets
  // a caller keep the copy as a ZOrderAction without a cast.
  ZOrderAction* clone() const override { return create(z_); }

 private:
  int z_ = 0;
};

class ActionLifecycleTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    scene_ = runScene();
    node_ = Node::create();
    kept_ = node_;
    scene_->addChild(node_);
  }
  Scene* scene_ = nullptr;
  Node* node_ = nullptr;
  RefPtr<Node> kept_;  // node_ outlives being taken out of the scene
};

// Each member is 0.5 s, or 30 frames, long. Ten frames end inside "a", and 40 frames end ten
// frames into "b", so "c" must never appear in the log.
TEST_F(ActionLifecycleTest, StoppingASequenceStopsOnlyTheMemberThatStarted) {
  const struct {
    const char* name;
    int frames;  // before stopAllActions
    Log expected;
  } cases[] = {
      {"before the first step", 0, {}},
      {"in the first member", 10, {"a.start", "a.stop"}},
      {"in the second member", 40, {"a.start", "a.stop", "b.start", "b.stop"}},
  };
  for (const auto& c : cases) {
    Log log;
    node_->runAction(Sequence::create(RecordingAction::create("a", 0.5, &log),
                                      RecordingAction::create("b", 0.5, &log),
                                      RecordingAction::create("c", 0.5, &log)));
    step(c.frames);
    node_->stopAllActions();
    EXPECT_EQ(log, c.expected) << c.name;
    // One more second is long enough for a surviving sequence to reach its next member and add to
    // the log.
    step(60);
    EXPECT_EQ(log, c.expected) << c.name << ": nothing runs after the stop";
  }
}

// At 0.25 s a 0.2 s round has ended once and its second round is 0.05 s in, so the last "r.stop"
// comes from the interruption. In the spawn, "short" has already ended by itself at 0.1 s, so it
// must not be stopped a second time.
TEST_F(ActionLifecycleTest, StopHooksRunWhenRepeatsSpawnsAndEasesAreCutShort) {
  const struct {
    const char* name;
    std::function<Action*(Log*)> make;
    Log expected;
  } cases[] = {
      {"repeat forever",
       [](Log* log) { return RepeatForever::create(RecordingAction::create("r", 0.2, log)); },
       {"r.start", "r.stop", "r.start", "r.stop"}},
      {"repeat",
       [](Log* log) { return Repeat::create(RecordingAction::create("r", 0.2, log), 9); },
       {"r.start", "r.stop", "r.start", "r.stop"}},
      {"spawn",
       [](Log* log) {
         return Spawn::create(RecordingAction::create("long", 1, log),
                              RecordingAction::create("short", 0.1, log));
       },
       {"long.start", "short.start", "short.stop", "long.stop"}},
      {"eased",
       [](Log* log) { return EaseIn::create(RecordingAction::create("e", 1, log), 2); },
       {"e.start", "e.stop"}},
  };
  for (const auto& c : cases) {
    Log log;
    node_->runAction(c.make(&log));
    step(15);  // 0.25 s
    scene_->removeChild(node_, false);
    scene_->addChild(node_);  // re-entering keeps the action, stopping it is what ends it
    node_->stopAllActions();
    EXPECT_EQ(log, c.expected) << c.name;
  }
}

TEST_F(ActionLifecycleTest, RemovingANodeWithCleanupRunsItsActionsStopHooks) {
  Log log;
  RefPtr<Node> kept(node_);
  node_->runAction(
      Sequence::create(DelayTime::create(0.1), RecordingAction::create("voice", 2, &log)));
  // The delay uses up six of these ten frames, so "voice" is a few frames into its two seconds
  // when the node is removed.
  step(10);
  node_->removeFromParent();
  // No frame is stepped after the removal, so the stop hook has to run inside removeFromParent
  // itself.
  EXPECT_EQ(log, (Log{"voice.start", "voice.stop"}));
  EXPECT_EQ(kept->getNumberOfRunningActions(), 0u);
}

// The removing member runs while its own sequence is being stepped, and it takes away the scene's
// hold on the node. The node and the sequence must therefore survive until that step has unwound,
// and no later member may start.
TEST_F(ActionLifecycleTest, RemoveSelfAndCallbacksMayEndTheirOwnSequence) {
  const struct {
    const char* name;
    std::function<FiniteTimeAction*()> remover;
  } cases[] = {
      {"remove self", [] { return RemoveSelf::create(); }},
      {"callback with the node",
       [] { return CallFuncN::create([](Node* n) { n->removeFromParent(); }); }},
      {"callback stopping all",
       [] {
         return CallFuncN::create([](Node* n) {
           n->stopAllActions();
           n->removeFromParent();
         });
       }},
  };
  for (const auto& c : cases) {
    Log log;
    int after = 0;
    Node* child = Node::create();  // only the scene holds it
    scene_->addChild(child);
    // "a" lasts six frames, so the remover runs within the ten frames stepped below. Although this
    // sequence is run first, "side.start" is logged before "a.start": an action run directly
    // starts in runAction, while a sequence starts its first member on its first step.
    child->runAction(Sequence::create(RecordingAction::create("a", 0.1, &log), c.remover(),
                                      CallFunc::create([&] { ++after; }),
                                      RecordingAction::create("b", 0.1, &log)));
    child->runAction(RecordingAction::create("side", 1, &log));
    step(10);
    EXPECT_EQ(scene_->getChildrenCount(), 1u) << c.name;  // only node_ is left
    EXPECT_EQ(after, 0) << c.name;
    EXPECT_EQ(log, (Log{"side.start", "a.start", "a.stop", "side.stop"})) << c.name;
    step(10);
  }
}

TEST_F(ActionLifecycleTest, RemoveSelfWithoutCleanupKeepsTheNodeAlive) {
  RefPtr<Node> kept = Node::create();
  scene_->addChild(kept.get());
  kept->runAction(Sequence::create(DelayTime::create(0.1), RemoveSelf::create(false)));
  // Six frames use up the 0.1 s delay exactly, and the zero-length removal follows in that same
  // frame. The local reference keeps the node readable once the scene has let go of it.
  step(6);
  EXPECT_EQ(kept->getParent(), nullptr);
  EXPECT_FALSE(kept->isRunning());
}

// Emptied entries are dropped lazily; what runs and what is counted must not show it.
TEST_F(ActionLifecycleTest, RemovingSomeOfManyActionsKeepsTheRestRunning) {
  ActionManager& manager = *director().getActionManager();
  std::vector<Node*> nodes;
  std::vector<Action*> moves;
  for (int i = 0; i < 6; ++i) {
    nodes.push_back(Node::create());
    scene_->addChild(nodes.back());
    moves.push_back(nodes.back()->runAction(MoveBy::create(1, {60, 0})));
  }
  // Counts are compared with this baseline, so the checks don't depend on what else the manager
  // holds.
  const size_t before = manager.totalActionCount();
  nodes[0]->stopAction(moves[0]);
  nodes[1]->stopAllActions();
  // The count must drop at once, before any frame gives the manager a chance to tidy up.
  EXPECT_EQ(manager.totalActionCount(), before - 2);
  step(30);
  for (int i = 2; i < 6; ++i) {
    // These raw pointers may be used because each move is only halfway through its second and
    // still held by the manager.
    nodes[i]->stopAction(moves[i]);
    EXPECT_NEAR(nodes[i]->getPosition().x, 30, 1);
  }
  EXPECT_EQ(nodes[0]->getPosition().x, 0);
  EXPECT_EQ(manager.totalActionCount(), before - 6);
}

// A pause belongs to the actions a node has, not to the node. With the one-frame delay finished
// there is nothing to pause, so the second pauseTarget must leave no mark, and the new move covers
// 30 of its 60 units in 30 frames.
TEST_F(ActionLifecycleTest, APausedNodeWhoseActionsEndedTakesANewOneAsANewNodeWould) {
  node_->runAction(DelayTime::create(kFrame));
  director().getActionManager()->pauseTarget(node_);
  director().getActionManager()->resumeTarget(node_);
  step(2);
  EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);
  director().getActionManager()->pauseTarget(node_);
  node_->runAction(MoveBy::create(1, {60, 0}));
  step(30);
  EXPECT_NEAR(node_->getPosition().x, 30, 1);
}

TEST_F(ActionLifecycleTest, CallbacksReceiveTheirNodeAndData) {
  Node* seen = nullptr;
  void* seenData = nullptr;
  int data = 7;
  node_->runAction(
      Sequence::create(CallFuncN::create([&](Node* n) { seen = n; }),
                       CallFuncND::create([&](Node*, void* d) { seenData = d; }, &data)));
  // Both callbacks have zero length, so a single frame runs the whole sequence.
  step();
  EXPECT_EQ(seen, node_);
  EXPECT_EQ(seenData, &data);
}

TEST_F(ActionLifecycleTest, ActionRunFromACallbackStartsOnTheNextFrame) {
  int frames = 0;
  node_->runAction(CallFuncN::create([&](Node* n) {
    // Despite its name, the counter counts rounds of half a frame. Getting two rounds from one
    // frame requires the time left over from one round to be carried into the next.
    n->runAction(RepeatForever::create(
        Sequence::create(DelayTime::create(kFrame / 2.0), CallFunc::create([&] { ++frames; }))));
  }));
  step();
  // The action was added while the manager was updating, so it must not be stepped in that same
  // frame.
  EXPECT_EQ(frames, 0);
  step(3);
  EXPECT_EQ(frames, 6);  // two half-frame rounds per frame
}

TEST_F(ActionLifecycleTest, GameActionsHookStartStopAndCloneEveryRound) {
  Log log;
  node_->runAction(Sequence::create(
      ZOrderAction::create(42), Repeat::create(RecordingAction::create("clip", 0.25, &log), 3)));
  // The z order action starts on the sequence's first step, so one frame is enough. Three clips of
  // 0.25 s then take 45 frames, which fit into the 60 stepped below.
  step();
  EXPECT_EQ(node_->getLocalZOrder(), 42);
  step(60);
  EXPECT_EQ(log,
            (Log{"clip.start", "clip.stop", "clip.start", "clip.stop", "clip.start", "clip.stop"}));
  EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);

  RefPtr<ZOrderAction> copy = ZOrderAction::create(5)->clone();
  Node* other = Node::create();
  scene_->addChild(other);
  // Run directly, the copy starts inside runAction, so its z order shows without a step.
  other->runAction(copy.get());
  EXPECT_EQ(other->getLocalZOrder(), 5);
}

TEST_F(ActionLifecycleTest, ClonesRunIndependentlyAndReversesUndo) {
  RefPtr<Sequence> walk = Sequence::create(MoveBy::create(0.5, {10, 0}), RotateBy::create(0.5, 90),
                                           ScaleBy::create(0.5, 2), TintBy::create(0.5, -55, 0, 0),
                                           JumpBy::create(0.5, {0, 5}, 3, 2));
  Node* other = Node::create();
  scene_->addChild(other);
  node_->runAction(walk.get());
  // The clone is taken after the original has been started, and must still run from its own
  // beginning on its own target.
  other->runAction(walk->clone());
  // Five members of 0.5 s make 2.5 s, which is exactly 150 frames.
  step(150);
  EXPECT_EQ(node_->getPosition(), other->getPosition());
  EXPECT_EQ(node_->getRotation(), 90);
  EXPECT_EQ(other->getScale(), 2);

  // The reversed sequence undoes the members from last to first: the position returns from (10, 5)
  // to the origin, and red goes from 200 back to 255.
  Sequence* back = walk->reverse();
  ASSERT_NE(back, nullptr);
  node_->runAction(back);
  step(150);
  EXPECT_NEAR(node_->getPositionX(), 0, 1e-4);
  EXPECT_NEAR(node_->getPositionY(), 0, 1e-4);
  EXPECT_NEAR(node_->getRotation(), 0, 1e-4);
  EXPECT_NEAR(node_->getScale(), 1, 1e-6);
  EXPECT_EQ(node_->getColor(), Color3B::white());

  // One member without a reverse makes the whole sequence irreversible. Here that is MoveTo, since
  // Show does have one.
  EXPECT_EQ(Sequence::create(MoveTo::create(1, {1, 1}), Show::create())->reverse(), nullptr);
  EXPECT_NE(Repeat::create(FadeIn::create(1), 2)->reverse(), nullptr);
  EXPECT_NE(dynamic_cast<Hide*>(Show::create()->reverse()), nullptr);
  EXPECT_NE(dynamic_cast<FadeOut*>(FadeIn::create(1)->reverse()), nullptr);
}

TEST_F(ActionLifecycleTest, CompositesSkipNullMembersAndRefuseNullInnerActions) {
  FiniteTimeAction* none = nullptr;
  Sequence* sequence = Sequence::create({none, DelayTime::create(0.5), none});
  ASSERT_NE(sequence, nullptr);
  EXPECT_EQ(sequence->size(), 1u);
  EXPECT_DOUBLE_EQ(sequence->getDuration(), 0.5);
  // A composite with no usable member is an empty composite, not null, whereas the wrappers below
  // need an inner action and return null without one.
  EXPECT_EQ(Spawn::create(std::vector<FiniteTimeAction*>{none})->size(), 0u);
  EXPECT_EQ(Repeat::create(nullptr, 3), nullptr);
  EXPECT_EQ(RepeatForever::create(nullptr), nullptr);
  EXPECT_EQ(EaseBounceOut::create(nullptr), nullptr);

  Sequence* empty = Sequence::create(std::vector<FiniteTimeAction*>{});
  node_->runAction(empty);
  step();
  EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);
}

}  // namespace
}  // namespace engine
