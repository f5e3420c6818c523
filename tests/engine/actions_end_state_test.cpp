/*
 * Runs actions on a node and checks where they leave it. The main test is a table: each row builds
 * an action for a given duration and describes the end as changes to a common starting look, and
 * one loop steps every row to its end and compares the whole node. Comparing everything also
 * catches an action that disturbs a property it should not touch. The remaining tests cover what
 * end states cannot show: values midway, the direction of a rotation, and relative actions running
 * side by side.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/actions/actions.h"
#include "engine/scene/node.h"
#include "test_support.h"

namespace engine {
namespace {

using testing::EngineTest;
using testing::kFrame;

// What a node looks like, for comparing end states in one go.
struct Looks {
  // The numbers avoid neutral values such as 0, 1 and 255, so an absolute action and a relative
  // one end in different places and a forgotten start value shows up.
  Vec2 position{10, 20};
  float scaleX = 2, scaleY = 2, rotation = 30;
  uint8_t opacity = 100;
  Color3B color{100, 100, 100};
  bool visible = true;

  // The values are matched to the members by position, so this list must keep the order in which
  // they are declared.
  static Looks of(const Node& node) {
    return {node.getPosition(), node.getScaleX(), node.getScaleY(), node.getRotation(),
            node.getOpacity(),  node.getColor(),  node.isVisible()};
  }
  void applyTo(Node& node) const {
    node.setPosition(position);
    node.setScale(scaleX, scaleY);
    node.setRotation(rotation);
    node.setOpacity(opacity);
    node.setColor(color);
    node.setVisible(visible);
  }
  // Compares every member exactly, floats included, so an action that ends merely close to its
  // target fails.
  bool operator==(const Looks&) const = default;
};

// Lets a failed comparison print both looks. The bytes are cast to int because a uint8_t would be
// streamed as a character.
std::ostream& operator<<(std::ostream& out, const Looks& l) {
  return out << "pos(" << l.position.x << "," << l.position.y << ") scale(" << l.scaleX << ","
             << l.scaleY << ") rot " << l.rotation << " opacity " << int(l.opacity) << " color("
             << int(l.color.r) << "," << int(l.color.g) << "," << int(l.color.b) << ") visible "
             << l.visible;
}

struct EndCase {
  const char* name;
  // Called anew for every duration; instant actions ignore the argument.
  std::function<FiniteTimeAction*(double duration)> make;
  std::function<void(Looks&)> expect;  // changes from the start looks
};

// Relative rows work from the starting look: scale-by 1.5 gives 2 x 1.5 = 3 and rotate-by 45 gives
// 30 + 45 = 75. Rotate-to 720 must end at 720, not at the equal-looking 0.
const EndCase kEndCases[] = {
    {"move-to",
     [](double d) {
       return MoveTo::create(d, {100, -50});
     },
     [](Looks& l) {
       l.position = {100, -50};
     }},
    {"move-by",
     [](double d) {
       return MoveBy::create(d, {5, -5});
     },
     [](Looks& l) {
       l.position = {15, 15};
     }},
    {"jump-to",
     [](double d) {
       return JumpTo::create(d, {40, 20}, 25, 2);
     },
     [](Looks& l) {
       // The jump height of 25 leaves no trace: each arc is back at zero when the action ends.
       l.position = {40, 20};
     }},
    {"jump-by",
     [](double d) {
       return JumpBy::create(d, {0, 10}, 25, 1);
     },
     [](Looks& l) {
       l.position = {10, 30};
     }},
    {"scale-to", [](double d) { return ScaleTo::create(d, 0.5f); },
     [](Looks& l) { l.scaleX = l.scaleY = 0.5f; }},
    {"scale-to xy", [](double d) { return ScaleTo::create(d, 1, 3); },
     [](Looks& l) { l.scaleX = 1, l.scaleY = 3; }},
    {"scale-by", [](double d) { return ScaleBy::create(d, 1.5f); },
     [](Looks& l) { l.scaleX = l.scaleY = 3; }},
    {"scale-by xy", [](double d) { return ScaleBy::create(d, 2, 0.5f); },
     [](Looks& l) { l.scaleX = 4, l.scaleY = 1; }},
    {"rotate-to", [](double d) { return RotateTo::create(d, -20); },
     [](Looks& l) { l.rotation = -20; }},
    {"rotate-to spins", [](double d) { return RotateTo::create(d, 720); },
     [](Looks& l) { l.rotation = 720; }},
    {"rotate-by", [](double d) { return RotateBy::create(d, 45); },
     [](Looks& l) { l.rotation = 75; }},
    {"fade-in", [](double d) { return FadeIn::create(d); }, [](Looks& l) { l.opacity = 255; }},
    {"fade-out", [](double d) { return FadeOut::create(d); }, [](Looks& l) { l.opacity = 0; }},
    {"fade-to", [](double d) { return FadeTo::create(d, 180); }, [](Looks& l) { l.opacity = 180; }},
    {"tint-to", [](double d) { return TintTo::create(d, 10, 20, 30); },
     [](Looks& l) {
       l.color = {10, 20, 30};
     }},
    {"tint-by clamps", [](double d) { return TintBy::create(d, 200, -150, 5); },
     [](Looks& l) {
       // Each channel starts at 100 and is held within a byte: 300 becomes 255, -50 becomes 0, and
       // 105 fits.
       l.color = {255, 0, 105};
     }},
    {"delay", [](double d) { return DelayTime::create(d); }, [](Looks&) {}},
    {"hide", [](double) { return Hide::create(); }, [](Looks& l) { l.visible = false; }},
    {"toggle", [](double) { return ToggleVisibility::create(); },
     [](Looks& l) { l.visible = false; }},
    {"place",
     [](double) {
       return Place::create({7, 8});
     },
     [](Looks& l) {
       l.position = {7, 8};
     }},
    {"sequence",
     [](double d) {
       // The members run one after another, so this row lasts twice the given duration, plus
       // nothing for the instant hide.
       return Sequence::create(MoveBy::create(d, {1, 0}), FadeOut::create(d), Hide::create());
     },
     [](Looks& l) {
       l.position = {11, 20}, l.opacity = 0, l.visible = false;
     }},
    {"spawn",
     [](double d) {
       // The fade is done at half time and must stay at 0 while the move goes on; the spawn lasts
       // as long as its longest member.
       return Spawn::create(MoveBy::create(d, {1, 0}), FadeOut::create(d / 2));
     },
     [](Looks& l) {
       l.position = {11, 20}, l.opacity = 0;
     }},
    {"repeat",
     [](double d) {
       return Repeat::create(MoveBy::create(d / 4, {1, 2}), 4);
     },
     [](Looks& l) {
       // Four rounds of (1, 2) each start where the last one ended: 10 + 4 and 20 + 8.
       l.position = {14, 28};
     }},
    {"eased move",
     [](double d) {
       // The eased rows use targets well away from the start, where an end worked out from a curve
       // value slightly off 1 would miss the exact comparison.
       return EaseBounceOut::create(MoveTo::create(d, {480, 64}));
     },
     [](Looks& l) {
       l.position = {480, 64};
     }},
    {"eased scale", [](double d) { return EaseElasticOut::create(ScaleTo::create(d, 0), 0.2f); },
     [](Looks& l) { l.scaleX = l.scaleY = 0; }},
    {"eased rate", [](double d) { return EaseInOut::create(RotateTo::create(d, 90), 2); },
     [](Looks& l) { l.rotation = 90; }},
    {"eased back",
     [](double d) {
       return EaseBackInOut::create(MoveTo::create(d, {640, 476}));
     },
     [](Looks& l) {
       l.position = {640, 476};
     }},
};

class ActionEndStateTest : public EngineTest {};

TEST_F(ActionEndStateTest, EveryActionEndsExactlyAtItsTargetForAnyDuration) {
  // Zero covers the case with no time to divide by; 0.7 has no exact binary form, so rounding must
  // not add or lose a frame.
  for (const double duration : {0.0, 0.5, 0.7}) {
    for (const EndCase& c : kEndCases) {
      RefPtr<Node> node = Node::create();
      const Looks start;
      start.applyTo(*node);
      RefPtr<FiniteTimeAction> action = c.make(duration);
      action->startWithTarget(node.get());
      // The cap turns an action that never finishes into a failed step count instead of a hang.
      // The longest row needs 84 steps.
      int steps = 0;
      while (!action->isDone() && steps < 1000) action->step(kFrame), ++steps;
      Looks expected = start;
      c.expect(expected);
      EXPECT_EQ(Looks::of(*node), expected) << c.name << " over " << duration << " s";
      // Zero duration ends on the first step; otherwise on the frame its time is used up.
      const double length = action->getDuration();
      // Half is added to round to the nearest frame: 0.7 s gives 42 steps, and the sequence at 1.4
      // s gives 84.
      EXPECT_EQ(steps, length == 0 ? 1 : static_cast<int>(length * 60 + 0.5))
          << c.name << " over " << duration << " s";
    }
  }
}

// Kept out of the table because the common start is already visible, where Show would change
// nothing.
TEST_F(ActionEndStateTest, ShowMakesAHiddenNodeVisible) {
  RefPtr<Node> node = Node::create();
  node->setVisible(false);
  RefPtr<Show> show = Show::create();
  show->startWithTarget(node.get());
  show->step(kFrame);
  EXPECT_TRUE(node->isVisible());
}

TEST_F(ActionEndStateTest, MidwayValuesFollowTheStraightPathAndTheArcs) {
  RefPtr<Node> node = Node::create();
  const struct {
    const char* name;
    FiniteTimeAction* action;
    std::function<float(const Node&)> read;
    // The expected value after half of the one second. The jump has risen 5 of its 10 and stands
    // at the 25 peak, while two jumps have just landed between arcs. Red goes from 255 to 100, so
    // it is at 177.5.
    float midway;
  } cases[] = {
      {"move-to x", MoveTo::create(1, {100, 0}), [](const Node& n) { return n.getPositionX(); },
       50},
      {"jump-by top of the arc", JumpBy::create(1, {0, 10}, 25, 1),
       [](const Node& n) { return n.getPositionY(); }, 5 + 25},
      {"two jumps land midway", JumpTo::create(1, {0, 0}, 25, 2),
       [](const Node& n) { return n.getPositionY(); }, 0},
      {"rotate-to the short way", RotateTo::create(1, 10),  // from 350: +20 through 360
       [](const Node& n) { return n.getRotation(); }, 360},
      {"fade-to", FadeTo::create(1, 200), [](const Node& n) { return float(n.getOpacity()); }, 100},
      {"tint-to red", TintTo::create(1, 100, 0, 0),
       [](const Node& n) { return float(n.getColor().r); }, 178},
  };
  for (const auto& c : cases) {
    // Runs before startWithTarget, since the actions take their starting values from the node at
    // that point, not when they are created.
    node->setPosition(0, 0);
    node->setRotation(350);
    node->setOpacity(0);
    node->setColor(Color3B::white());
    c.action->startWithTarget(node.get());
    c.action->step(0.5f);
    // A tolerance of one allows for opacity and color being stored as whole bytes.
    EXPECT_NEAR(c.read(*node), c.midway, 1.0f) << c.name;
  }
}

TEST_F(ActionEndStateTest, RotateToTakesTheShortWayPlusAnyWholeTurnsAsked) {
  const struct {
    float from, to, turn;
  } cases[] = {
      {0, 90, 90},   {20, -20, -40},   {350, 10, 20},   {10, 350, -20},
      {0, 180, 180}, {0, 720, 720},    {0, -720, -720}, {720, 720, 720},
      {360, 0, 0},   {-170, 170, -20}, {45, 405, 360},  {0, 0, 0},
  };
  // The target's own whole turns are added to the short way, whatever the start angle: 720 to 720
  // spins twice more, yet 360 to 0 does not move. From 45 to 405 the short way is 0 and one turn
  // is added. An exact half turn goes the positive way.
  for (const auto& c : cases)
    EXPECT_FLOAT_EQ(RotateTo::turnBetween(c.from, c.to), c.turn) << c.from << " -> " << c.to;
}

TEST_F(ActionEndStateTest, RelativeActionsRunTogetherAddUp) {
  RefPtr<Node> node = Node::create();
  node->setPosition(10, 20);
  // Move and jump both write the position, so each must add its own change instead of writing
  // start plus offset, which would wipe out the other's. The casts give the list a single element
  // type.
  for (FiniteTimeAction* action :
       {static_cast<FiniteTimeAction*>(RotateBy::create(0.5, 30)),
        static_cast<FiniteTimeAction*>(RotateBy::create(0.5, 30)),
        static_cast<FiniteTimeAction*>(MoveBy::create(0.5, {10, 0})),
        static_cast<FiniteTimeAction*>(JumpBy::create(0.5, {0, 10}, 5, 1))})
    node->runAction(action);
  Scene* scene = Scene::create();
  director().runWithScene(scene);
  scene->addChild(node.get());
  // Half a second is 30 frames; one more makes sure that all four have finished and been removed.
  step(31);
  EXPECT_FLOAT_EQ(node->getRotation(), 60);
  EXPECT_NEAR(node->getPositionX(), 20, 1e-4);
  EXPECT_NEAR(node->getPositionY(), 30, 1e-4);
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

}  // namespace
}  // namespace engine
