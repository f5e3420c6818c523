/*
 * Checks the action half of the VOK wrappers: turns, lists, arrays, fades and callbacks. Most
 * tests put a sprite on the test layer, run an action on it for a number of frames and read the
 * sprite back; the list tests compare durations instead, because a duration shows which actions
 * were taken in. A sequence lasts as long as its actions together, a spawn as long as its longest
 * one.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "engine/actions/sequence.h"
#include "engine/scene/sprite.h"
#include "toolkit/vok/vok.h"
#include "toolkit_test_support.h"

namespace toolkit_testing {
namespace {

using engine::RefPtr;

class VOKActionsTest : public ToolkitTest {
 protected:
  engine::Sprite* sprite() {
    engine::Sprite* s = VOKImage::imageAdd(layer(), "Common_Indication_Round.png", 0, 0);
    return s;
  }
};

// The scenes count on a relative turn.
TEST_F(VOKActionsTest, RotateToTurnsByTheAngleFromWhereTheTargetStands) {
  // Two turns of 30 end at 60 only if each adds to the current angle; an absolute turn would stop
  // at 30.
  engine::Sprite* s = sprite();
  VOKImage::applyAction(s, VOKRotateTo::applyRotate(0.5f, 30));
  runFor(0.5f);
  VOKImage::applyAction(s, VOKRotateTo::applyRotate(0.5f, 30));
  runFor(0.5f);
  EXPECT_NEAR(s->getRotation(), 60, 1e-3f);
}

// Lists run up to their first null, however the null is written.
TEST_F(VOKActionsTest, SequenceAndSpawnTakeTheActionsBeforeTheFirstNull) {
  auto moveX = [](float x) { return VOKMoveTo::applyMove(0.5f, x, 0); };
  struct Case {
    const char* name;
    engine::Sequence* sequence;
    engine::Spawn* spawn;
    double sequenceDuration, spawnDuration;
  };
  // In the first case the sequence keeps two moves, 0.5 + 0.5 = 1.0, and the spawn lasts as long
  // as the 2 second delay; the 9 second one after the null must not count. A null of an action
  // type in mid-list closes it just the same, which leaves 0.5.
  const Case cases[] = {
      {"closed by nullptr", VOKSequence::applySequence(moveX(1), moveX(2), nullptr, moveX(3)),
       VOKSpawn::applySpawn(moveX(1), VOKDelayTime::applyDelayTime(2), nullptr,
                            VOKDelayTime::applyDelayTime(9)),
       1.0, 2.0},
      {"closed by NULL", VOKSequence::applySequence(moveX(1), NULL),
       VOKSpawn::applySpawn(moveX(1), NULL), 0.5, 0.5},
      {"not closed", VOKSequence::applySequence(moveX(1), moveX(2), moveX(3)),
       VOKSpawn::applyWithVariableList(moveX(1), VOKDelayTime::applyDelayTime(1.5f)), 1.5, 1.5},
      {"a null action inside",
       VOKSequence::applySequence(moveX(1), static_cast<engine::MoveTo*>(nullptr), moveX(3)),
       VOKSpawn::applySpawn({moveX(1), nullptr, VOKDelayTime::applyDelayTime(4)}), 0.5, 0.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(c.sequence);
    ASSERT_TRUE(c.spawn);
    EXPECT_DOUBLE_EQ(c.sequence->getDuration(), c.sequenceDuration);
    EXPECT_DOUBLE_EQ(c.spawn->getDuration(), c.spawnDuration);
  }
  // The list runs in order and stops where it was closed.
  engine::Sprite* s = sprite();
  // No frame may run between building the cases and this call: they hold plain pointers, and the
  // pool that keeps the actions alive drains on a step.
  VOKImage::applyAction(s, cases[0].sequence);
  runFor(0.5f);
  EXPECT_FLOAT_EQ(VOKImage::fetchPositionX(s), 1);
  // Two more seconds outlast the whole sequence, so an x of 2 and not 3 shows that the move after
  // the null was dropped.
  runFor(2);
  EXPECT_FLOAT_EQ(VOKImage::fetchPositionX(s), 2);
}

TEST_F(VOKActionsTest, ArraysHoldTheirObjectsAndFeedSequencesWithTheirActions) {
  VOKObjectArray array =
      VOKArray::setObjects(VOKDelayTime::applyDelayTime(1), engine::Node::create(), nullptr,
                           VOKDelayTime::applyDelayTime(5));
  // The delay and the node are stored; the null ends the list before the 5 second delay.
  EXPECT_EQ(VOKArray::fetchObjectCount(array), 2u);
  VOKArray::setObject(array, VOKFadeIn::applyFadeIn(0.25f));
  // Adding a null leaves the count alone, and index 3, one past the end, reads as null.
  VOKArray::setObject(array, nullptr);
  ASSERT_EQ(VOKArray::fetchObjectCount(array), 3u);
  EXPECT_EQ(VOKArray::fetchObject(array, 3), nullptr);
  step();  // the pool drains: the array keeps its objects alive
  // The sum is 1 + 0.25; the spawn made from the same array lasts as long as its longer action, 1.
  RefPtr<engine::Sequence> sequence = VOKSequence::applyWithArray(array);
  EXPECT_DOUBLE_EQ(sequence->getDuration(), 1.25) << "the node is left out";
  EXPECT_DOUBLE_EQ(VOKSpawn::applyWithArray(array)->getDuration(), 1.0);
}

TEST_F(VOKActionsTest, FadesAndEntryPointsThatMakeNothingSaySo) {
  engine::Sprite* s = sprite();
  // A fade of no length is done within one step. 300.5 is limited to 255, and 99.9 loses its
  // fraction and becomes 99.
  VOKImage::applyAction(s, VOKFadeTo::applyFade(0, 300.5f));
  step();
  EXPECT_EQ(s->getOpacity(), 255);
  VOKImage::applyAction(s, VOKFadeTo::applyFade(0, 99.9f));
  step();
  EXPECT_EQ(s->getOpacity(), 99);
  EXPECT_EQ(VOKAction::create(), nullptr);
  EXPECT_EQ(VOKCallFuncO::create(), nullptr);
  EXPECT_EQ(VOKImage::applyAction(s, nullptr), nullptr);
  EXPECT_EQ(VOKMemoryManagement::fetchImageCatchMemory(), 0u);
}

TEST_F(VOKActionsTest, CallbacksReachTheirTargetMembers) {
  struct Listener {
    std::vector<const engine::Node*> heard;
    void plain() { heard.push_back(nullptr); }
    void withNode(engine::Node* node) { heard.push_back(node); }
    void withData(engine::Node* node, void* data) {
      heard.push_back(node);
      *static_cast<int*>(data) += 1;
    }
  } listener;
  // The actions keep the addresses of listener and data, so both must outlive the steps below.
  int data = 0;
  engine::Sprite* s = sprite();
  VOKImage::applyAction(
      s, VOKSequence::applySequence(VOKCallFunc::create(&listener, &Listener::plain),
                                    VOKCallFuncN::create(&listener, &Listener::withNode),
                                    VOKCallFuncND::create(&listener, &Listener::withData, &data),
                                    nullptr));
  step(2);
  // The plain callback is given no node and records null; the other two receive the sprite that
  // runs the sequence.
  EXPECT_EQ(listener.heard, (std::vector<const engine::Node*>{nullptr, s, s}));
  EXPECT_EQ(data, 1);
}

}  // namespace
}  // namespace toolkit_testing
