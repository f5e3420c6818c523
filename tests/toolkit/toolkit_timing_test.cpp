/*
 * Drives the timed helpers of the toolkit frame by frame and checks when they end, how they move
 * and that missing targets are tolerated. A test starts a helper on a node in the layer, steps the
 * virtual clock and then asks about positions, running actions or input state. Time is counted in
 * frames of a sixtieth of a second, so expected seconds are turned into frame counts. Some helpers
 * change shared state, such as the event dispatcher or the texture cache, and the tests that need
 * it restored do so themselves.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/director/director.h"
#include "engine/input/event_dispatcher.h"
#include "engine/render/png_codec.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/node.h"
#include "engine/scene/sprite.h"
#include "toolkit/hint_animation.h"
#include "toolkit/image_change.h"
#include "toolkit/leaving_press.h"
#include "toolkit/particle_common.h"
#include "toolkit/pulse_effects.h"
#include "toolkit/skeleton_actions.h"
#include "toolkit/transition_round_fade.h"
#include "toolkit/vok/vok_action_effects.h"
#include "toolkit/vok/vok_timer.h"
#include "toolkit_test_support.h"

namespace toolkit_testing {
namespace {

using engine::Node;
using engine::Vec2;

class ToolkitTimingTest : public ToolkitTest {
 protected:
  Node* addNode() {
    Node* node = Node::create();
    layer()->addChild(node);
    return node;
  }
};

// Each timed helper is over one frame after its end and not one frame before.
TEST_F(ToolkitTimingTest, TimedHelpersEndOnTheirFrame) {
  struct Case {
    std::string name;
    float endSeconds;
    // Starts the helper on `node`; the returned probe says whether it is over.
    std::function<std::function<bool()>(Node& level, Node& node)> start;
  };
  const Case cases[] = {
      {"the leaving press runs its leave after two 0.2 s halves", 0.4f,
       [](Node& level, Node& button) {
         // The flag is shared because the start function returns before the press is over, while
         // both the callback and the probe still use it.
         auto left = std::make_shared<bool>(false);
         pressLeavingButton(level, button, [left] { *left = true; });
         return [left] { return *left; };
       }},
      {"the glide home arrives 0.4 s after its 0.5 s delay", 0.9f,
       [](Node&, Node& node) {
         MoveToPositionEffect(&node, {300, 400}, 0.5f);
         return [&node] { return node.getPosition() == Vec2(300, 400); };
       }},
      {"a tool's glide back arrives 0.4 s after no delay", 0.4f,
       [](Node&, Node& node) {
         ToolBackToPositionEffect(&node, {-120, 64}, 0);
         return [&node] { return node.getPosition() == Vec2(-120, 64); };
       }},
      {"the shake's sixteen 0.03 s moves end", 0.48f,
       [](Node&, Node& node) {
         // The shake is judged by its running actions and not by position, since it has no
         // separate place to arrive at.
         node.setPosition(50, 60);
         VOKActionEffects::VOKEntryAction(&node, 0, 9);
         return [&node] { return node.getNumberOfRunningActions() == 0; };
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Node* level = addNode();
    Node* node = addNode();
    const auto over = c.start(*level, *node);
    // Adding 0.5 rounds to the nearest frame: 0.48 s is 28.8 frames and becomes 29. Plain
    // truncation would give 28 and could also lose a frame when a product falls just short of a
    // whole number.
    const int endFrame = static_cast<int>(c.endSeconds * 60 + 0.5f);
    step(endFrame - 1);
    EXPECT_FALSE(over()) << "one frame before its end";
    // Two steps go from the frame before the end to the frame after it. For 0.4 s that means
    // frames 23 and 25, so rounding on frame 24 itself cannot upset the result.
    step(2);
    EXPECT_TRUE(over()) << "one frame after its end";
    // The leaving press turns input off and does not turn it back on, so it is restored before the
    // next case.
    director().getEventDispatcher()->setEnabled(true);
  }
}

TEST_F(ToolkitTimingTest, TheLeavingPressTurnsInputOffUntilTheNextScene) {
  Node* level = addNode();
  Node* button = addNode();
  // The leave callback is empty, so no new scene follows. One second is well past the 0.4 s press,
  // and input must still be off.
  pressLeavingButton(*level, *button, [] {});
  EXPECT_FALSE(director().getEventDispatcher()->isEnabled());
  runFor(1);
  EXPECT_FALSE(director().getEventDispatcher()->isEnabled()) << "the next scene turns it on";
}

// Effects asked of a missing node do nothing.
TEST_F(ToolkitTimingTest, EffectsOnNoNodeDoNothing) {
  const std::pair<const char*, std::function<void()>> calls[] = {
      {"press pulse", [] { ScaleInOutEffectOnce(nullptr); }},
      {"endless pulse", [] { ScaleInOutEffect(nullptr); }},
      {"delayed pulse", [] { ScaleInOutEffect(nullptr, 0.5f); }},
      {"tint", [] { Tint_effect(nullptr); }},
      {"glide",
       [] {
         MoveToPositionEffect(nullptr, {1, 2}, 0);
       }},
      {"glide back",
       [] {
         ToolBackToPositionEffect(nullptr, {1, 2}, 0.1f);
       }},
  };
  // The hint is added to no node, so this pointer keeps it alive while the calls use it.
  engine::RefPtr<HintAnimation> hint(HintAnimation::create());
  const std::pair<const char*, std::function<void()>> hintCalls[] = {
      {"scaling effect", [&] { hint->setScalingEffect(nullptr); }},
      {"its stop", [&] { hint->StopScalingEffect(nullptr); }},
  };
  for (const auto& [name, call] : hintCalls) {
    SCOPED_TRACE(name);
    call();
  }
  for (const auto& [name, call] : calls) {
    SCOPED_TRACE(name);
    call();
    // A frame is run after each call so that an action started by mistake would get a chance to
    // act.
    step();
  }
}

class Ticker : public Node {
 public:
  static Ticker* create() { return engine::createInitialized<Ticker>(); }
  void tick(float) { ++ticks; }
  int ticks = 0;
};

// Timers asked for no node or no member schedule nothing.
TEST_F(ToolkitTimingTest, TimersWithoutANodeOrAMemberDoNothing) {
  Ticker* ticker = Ticker::create();
  layer()->addChild(ticker);
  // The casts give the null pointers a type, so the calls can work out which class and member they
  // are for.
  VOKTimer::VOKSchedule(static_cast<Ticker*>(nullptr), &Ticker::tick, 0.1f, 3, 0);
  VOKTimer::VOKScheduleOnce(static_cast<Ticker*>(nullptr), &Ticker::tick, 0.1f);
  VOKTimer::VOKSchedule(ticker, static_cast<void (Ticker::*)(float)>(nullptr), 0.1f, 3, 0);
  VOKTimer::VOKScheduleOnce(ticker, static_cast<void (Ticker::*)(float)>(nullptr), 0.1f);
  // One second is ten times the 0.1 s interval, so a timer that had been scheduled would have
  // ticked by now.
  runFor(1);
  EXPECT_EQ(ticker->ticks, 0);
}

// A fade to no scene is refused; a skeleton step with no skeleton does nothing.
TEST_F(ToolkitTimingTest, AFadeNeedsASceneAndASkeletonStepASkeleton) {
  EXPECT_EQ(TransitionRoundFade::create(0.5f, nullptr), nullptr);
  EXPECT_EQ(TransitionRoundFade::create(0.5f, nullptr, engine::Color3B::white()), nullptr);
  Node* node = addNode();
  // There is nothing to assert here: the steps only have to start and run for two frames without a
  // skeleton.
  node->runAction(SetAnimation::create(nullptr, "idle", true));
  node->runAction(AddAnimation::create(nullptr, "idle", false));
  step(2);
}

// A picture swap holds its sprite 0.1 s past the swap, as one frame of a
// frame animation; on a node that is no sprite it swaps nothing.
TEST_F(ToolkitTimingTest, APictureSwapHoldsItsSpriteATenthPastTheSwap) {
  engine::Image image;
  image.width = image.height = 4;
  // Four by four pixels of four bytes each. Adding the image under a key lets the sprite and the
  // swap find it by name with no file on disk.
  image.rgba.assign(4 * 4 * 4, 200);
  engine::TextureCache::getInstance().addImage(image, "Swap.png");
  engine::Sprite* sprite = engine::Sprite::create("Swap.png");
  layer()->addChild(sprite);
  sprite->runAction(ImageChange::create("Swap.png", 0.5f));
  // The swap at 0.5 s plus 0.1 s of hold makes 0.6 s, or 36 frames. The checks fall at frames 34
  // and 38, two either side.
  step(36 - 2);
  EXPECT_GT(sprite->getNumberOfRunningActions(), 0u) << "two frames before 0.6 s";
  step(4);
  EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u) << "two frames after 0.6 s";

  Node* node = addNode();
  node->runAction(ImageChange::create("Swap.png", 0.5f));
  step();
  EXPECT_EQ(node->getNumberOfRunningActions(), 1u) << "the change itself, and no swap";
  // The cache is shared by the whole program, so the picture is taken out again.
  engine::TextureCache::getInstance().removeTextureForKey("Swap.png");
}

// The entrances glide back-out (the last, from the right, bounces out so it
// never passes its place); the exits glide back-in, first backing off.
TEST_F(ToolkitTimingTest, EntrancesAndExitsEaseTheirOwnWay) {
  struct Case {
    int effect;
    const char* what;
    bool overshootsHome;  // passes its place before settling
    bool backsOff;        // first moves away from where it goes
  };
  const Case cases[] = {
      {2, "in from the left, back-out", true, false},
      {3, "in from the right, bounce-out", false, false},
      {4, "out upwards, back-in", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Node* node = addNode();
    node->setPosition(100, 100);
    VOKActionEffects::VOKEntryAction(node, 1.0f, c.effect);
    step();
    // The start is read after one step, because an entrance first has to put the node where it
    // comes in from.
    const Vec2 from = node->getPosition();
    // Effects below 4 end at the node's own place; effect 4 leaves it for a point 1024 higher.
    const Vec2 to = c.effect < 4 ? Vec2(100, 100) : Vec2(100, 100 + 1024);
    const Vec2 way = to - from;
    bool overshot = false, backedOff = false;
    for (int frame = 0; frame < 66; ++frame) {
      step();
      const Vec2 gone = node->getPosition() - from;
      // The dot product measures progress along the way: 0 at the start and wayLength, the squared
      // distance, on arrival. On a way of (0, 1000), 10 units backwards gives -10000, beyond the
      // limit of -1000, and counts as backing off. The thousandth of slack absorbs rounding.
      const float along = gone.x * way.x + gone.y * way.y;
      const float wayLength = way.x * way.x + way.y * way.y;
      if (along > wayLength * 1.001f) overshot = true;
      if (along < -wayLength * 0.001f) backedOff = true;
    }
    EXPECT_EQ(overshot, c.overshootsHome);
    EXPECT_EQ(backedOff, c.backsOff);
  }
}

// The marker layer's thirteen markers.
TEST_F(ToolkitTimingTest, TheMarkerLayerHoldsThirteenMarkers) {
  ParticleCommon* common = ParticleCommon::create();
  layer()->addChild(common);
  size_t markers = 0;
  // Only sprites are counted, so other kinds of children do not change the number.
  for (Node* child : common->getChildren())
    if (dynamic_cast<engine::Sprite*>(child)) ++markers;
  EXPECT_EQ(markers, 13u);
}

}  // namespace
}  // namespace toolkit_testing
