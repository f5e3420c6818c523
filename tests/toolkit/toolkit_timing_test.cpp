#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/director/director.h"
#include "engine/input/event_dispatcher.h"
#include "engine/scene/node.h"
#include "toolkit/leaving_press.h"
#include "toolkit/pulse_effects.h"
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
  for (const auto& [name, call] : calls) {
    SCOPED_TRACE(name);
    call();
    step();
  }
}

}  // namespace
}  // namespace toolkit_testing
