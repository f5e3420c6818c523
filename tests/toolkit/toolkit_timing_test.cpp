#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/director/director.h"
#include "engine/input/event_dispatcher.h"
#include "engine/scene/node.h"
#include "engine/scene/sprite.h"
#include "toolkit/hint_animation.h"
#include "toolkit/leaving_press.h"
#include "toolkit/particle_common.h"
#include "toolkit/pulse_effects.h"
#include "toolkit/vok/vok_action_effects.h"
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
    const int endFrame = static_cast<int>(c.endSeconds * 60 + 0.5f);
    step(endFrame - 1);
    EXPECT_FALSE(over()) << "one frame before its end";
    step(2);
    EXPECT_TRUE(over()) << "one frame after its end";
    director().getEventDispatcher()->setEnabled(true);
  }
}

TEST_F(ToolkitTimingTest, TheLeavingPressTurnsInputOffUntilTheNextScene) {
  Node* level = addNode();
  Node* button = addNode();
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
    step();
  }
}

// The marker layer's thirteen markers.
TEST_F(ToolkitTimingTest, TheMarkerLayerHoldsThirteenMarkers) {
  ParticleCommon* common = ParticleCommon::create();
  layer()->addChild(common);
  size_t markers = 0;
  for (Node* child : common->getChildren())
    if (dynamic_cast<engine::Sprite*>(child)) ++markers;
  EXPECT_EQ(markers, 13u);
}

}  // namespace
}  // namespace toolkit_testing
