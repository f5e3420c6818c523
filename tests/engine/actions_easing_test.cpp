/*
 * Checks the easing curves first as plain functions and then through the actions that wrap them.
 * The function tests compare hand-worked values and the symmetries between in, out and in-out. The
 * action tests ease a move, so the node's position shows the bent progress and can be compared
 * with the same curve called directly. They therefore rely on the function tests: a wrong formula
 * would agree with itself in the action tests and fail only in the first ones.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/actions/actions.h"
#include "engine/scene/node.h"
#include "test_support.h"

namespace engine {
namespace {

using testing::EngineTest;
using testing::kFrame;

TEST(EasingTest, CurvesMatchTheirFormulasAtChosenPoints) {
  // Expected values worked out by hand from each curve's formula.
  const struct {
    const char* name;
    float value, expected;
  } cases[] = {
      {"rateIn 0.5^2", easing::rateIn(0.5f, 2), 0.25f},
      {"rateOut 0.25^(1/2)", easing::rateOut(0.25f, 2), 0.5f},
      {"rateInOut first half", easing::rateInOut(0.25f, 2), 0.125f},
      {"rateInOut second half", easing::rateInOut(0.75f, 2), 0.875f},
      {"rateIn rate 3", easing::rateIn(0.5f, 3), 0.125f},
      {"backIn 0.5", easing::backIn(0.5f), -0.0876975f},
      {"backOut 0.5", easing::backOut(0.5f), 1.0876975f},
      {"backInOut 0.25", easing::backInOut(0.25f), -0.0996818f},
      {"elasticOut 0.5", easing::elasticOut(0.5f), 1.015625f},
      {"elasticIn 0.5", easing::elasticIn(0.5f), -0.015625f},
      {"elasticInOut 0.25", easing::elasticInOut(0.25f), -0.0078125f},
      {"elasticInOut 0.75", easing::elasticInOut(0.75f), 1.0078125f},
      {"elasticOut period 0.2 at 0.1", easing::elasticOut(0.1f, 0.2f), 1.5f},
      {"bounceOut first drop", easing::bounceOut(0.2f), 0.3025f},
      {"bounceOut 0.5", easing::bounceOut(0.5f), 0.765625f},
      {"bounceOut third bounce", easing::bounceOut(0.8f), 0.94f},
      {"bounceOut last bounce", easing::bounceOut(0.95f), 0.98453125f},
      {"bounceIn 0.5", easing::bounceIn(0.5f), 0.234375f},
      {"bounceInOut 0.25", easing::bounceInOut(0.25f), 0.1171875f},
  };
  // Two of the rows worked through: rateInOut at 0.75 with rate 2 is 1 - 0.5 x (2 - 1.5)^2 =
  // 0.875, and bounceOut at 0.2 is still in its first parabola, 7.5625 x 0.2^2 = 0.3025. The
  // tolerance leaves room for float rounding.
  for (const auto& c : cases) EXPECT_NEAR(c.value, c.expected, 2e-5) << c.name;
}

TEST(EasingTest, EveryCurveStartsAtZeroEndsAtOneAndMirrorsItsPartner) {
  using Curve = std::function<float(float)>;
  // The elastic curves also accept a period. A std::function of one float cannot fill in a default
  // argument, so lambdas make the one-argument call.
  const struct {
    const char* name;
    Curve in, out, inOut;
  } families[] = {
      {"back", easing::backIn, easing::backOut, easing::backInOut},
      {"elastic", [](float t) { return easing::elasticIn(t); },
       [](float t) { return easing::elasticOut(t); },
       [](float t) { return easing::elasticInOut(t); }},
      {"bounce", easing::bounceIn, easing::bounceOut, easing::bounceInOut},
  };
  for (const auto& f : families) {
    for (const Curve* curve : {&f.in, &f.out, &f.inOut}) {
      EXPECT_NEAR((*curve)(0), 0, 1e-5) << f.name;
      EXPECT_NEAR((*curve)(1), 1, 1e-5) << f.name;
    }
    // The points are uneven and lie on both sides of the middle, so each half of an in-out curve
    // is compared with the other: 0.1 against 0.9, 0.6 against 0.4.
    for (const float t : {0.1f, 0.3f, 0.45f, 0.6f, 0.85f}) {
      // Out is in played backwards; in-out is symmetric about its middle.
      EXPECT_NEAR(f.out(t), 1 - f.in(1 - t), 1e-5) << f.name << " at " << t;
      EXPECT_NEAR(f.inOut(t), 1 - f.inOut(1 - t), 1e-5) << f.name << " at " << t;
    }
  }
}

class EaseActionTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    node_ = Node::create();
  }
  RefPtr<Node> node_;
};

TEST_F(EaseActionTest, EaseBendsTheInnerActionsProgress) {
  const struct {
    const char* name;
    // Wraps the given action in the ease under test; curve is the plain function its progress must
    // follow, with the same rate or period.
    std::function<ActionInterval*(ActionInterval*)> wrap;
    std::function<float(float)> curve;
  } cases[] = {
      {"in", [](ActionInterval* a) { return EaseIn::create(a, 2.5f); },
       [](float t) { return easing::rateIn(t, 2.5f); }},
      {"out", [](ActionInterval* a) { return EaseOut::create(a, 2.5f); },
       [](float t) { return easing::rateOut(t, 2.5f); }},
      {"in-out", [](ActionInterval* a) { return EaseInOut::create(a, 2.5f); },
       [](float t) { return easing::rateInOut(t, 2.5f); }},
      {"back in", [](ActionInterval* a) { return EaseBackIn::create(a); }, easing::backIn},
      {"back out", [](ActionInterval* a) { return EaseBackOut::create(a); }, easing::backOut},
      {"back in-out", [](ActionInterval* a) { return EaseBackInOut::create(a); },
       easing::backInOut},
      {"elastic in", [](ActionInterval* a) { return EaseElasticIn::create(a, 0.4f); },
       [](float t) { return easing::elasticIn(t, 0.4f); }},
      {"elastic out", [](ActionInterval* a) { return EaseElasticOut::create(a); },
       [](float t) { return easing::elasticOut(t, 0.3f); }},
      {"elastic in-out", [](ActionInterval* a) { return EaseElasticInOut::create(a); },
       [](float t) { return easing::elasticInOut(t, 0.3f); }},
      {"bounce in", [](ActionInterval* a) { return EaseBounceIn::create(a); }, easing::bounceIn},
      {"bounce out", [](ActionInterval* a) { return EaseBounceOut::create(a); }, easing::bounceOut},
      {"bounce in-out", [](ActionInterval* a) { return EaseBounceInOut::create(a); },
       easing::bounceInOut},
  };
  for (const auto& c : cases) {
    // The node is shared by all cases and a MoveTo starts from wherever the node is, so each case
    // has to begin at 0 again.
    node_->setPosition(0, 0);
    RefPtr<ActionInterval> eased = c.wrap(MoveTo::create(1.2, {100, 0}));
    EXPECT_DOUBLE_EQ(eased->getDuration(), 1.2) << c.name;
    eased->startWithTarget(node_.get());
    for (int frame = 1; frame <= 72; ++frame) {
      eased->step(kFrame);
      // The move takes 72 frames, so this samples progress 0.25, 0.5 and 0.75. For ease-in at rate
      // 2.5, frame 18 gives 100 x 0.25^2.5 = 3.125. The last frame is left to the stricter check
      // below.
      if (frame % 18 == 0 && frame < 72) {
        EXPECT_NEAR(node_->getPositionX(), 100 * c.curve(frame / 72.0f), 1e-3)
            << c.name << " frame " << frame;
      }
    }
    EXPECT_TRUE(eased->isDone()) << c.name;
    // Compared without a tolerance: the end must be the target itself, even for curves whose value
    // at 1 is only close to 1.
    EXPECT_EQ(node_->getPosition(), Vec2(100, 0)) << c.name;
  }
}

TEST_F(EaseActionTest, ReverseSwapsTheCurveAndReversesTheInnerAction) {
  RefPtr<ActionEase> eased = EaseBounceOut::create(MoveBy::create(1, {100, 0}));
  // The reverse is a bounce-in around a move by -100, so it starts at 100 and heads for 0.
  RefPtr<ActionEase> back = eased->reverse();
  ASSERT_TRUE(back);
  EXPECT_NE(dynamic_cast<EaseBounceIn*>(back.get()), nullptr);
  node_->setPosition(100, 0);
  back->startWithTarget(node_.get());
  back->step(0.25f);
  // bounceIn(0.25) is 1 - bounceOut(0.75), about 0.0273, so the node has only come back to about
  // 97.27.
  EXPECT_NEAR(node_->getPositionX(), 100 - 100 * easing::bounceIn(0.25f), 1e-3);
  back->step(0.75f);
  EXPECT_EQ(node_->getPosition(), Vec2(0, 0));

  // A relative move can be turned round, so its ease has a reverse. MoveTo does not know where it
  // came from, so the ease around it returns null instead of a half-reversed action.
  const struct {
    const char* name;
    ActionEase* reversed;
    bool isMirror;
  } pairs[] = {
      {"in -> out", EaseIn::create(MoveBy::create(1, {1, 0}), 2)->reverse(), true},
      {"back in -> out", EaseBackIn::create(MoveBy::create(1, {1, 0}))->reverse(), true},
      {"elastic out -> in", EaseElasticOut::create(MoveBy::create(1, {1, 0}), 0.2f)->reverse(),
       true},
      {"absolute inner has no reverse", EaseBackIn::create(MoveTo::create(1, {1, 0}))->reverse(),
       false},
  };
  for (const auto& p : pairs) EXPECT_EQ(p.reversed != nullptr, p.isMirror) << p.name;
  // Index 2 is the elastic row, so this depends on the order of the table. The custom period must
  // survive the reversal, as a default would give a different curve.
  auto* elastic = dynamic_cast<EaseElasticIn*>(pairs[2].reversed);
  ASSERT_NE(elastic, nullptr);
  EXPECT_FLOAT_EQ(elastic->getPeriod(), 0.2f);
}

TEST_F(EaseActionTest, EasedSequenceRunsEachMemberOnceEvenWhenTheCurveDips) {
  // Back-in pulls the time below zero first; members must still start and stop once each.
  int calls = 0;
  // Two moves of half a second with an instant call between them, so the call is due when the
  // eased progress passes 0.5.
  RefPtr<ActionEase> eased = EaseBackIn::create(Sequence::create(MoveBy::create(0.5, {10, 0}),
                                                                 CallFunc::create([&] { ++calls; }),
                                                                 MoveBy::create(0.5, {0, 10})));
  eased->startWithTarget(node_.get());
  // Back-in stays below zero until about 0.63 of the time, so the sequence gets negative progress
  // for the first 37 of these 60 steps, then passes through all its members in the rest.
  for (int i = 0; i < 60; ++i) eased->step(kFrame);
  EXPECT_TRUE(eased->isDone());
  EXPECT_EQ(calls, 1);
  EXPECT_NEAR(node_->getPositionX(), 10, 1e-4);
  EXPECT_NEAR(node_->getPositionY(), 10, 1e-4);
}

}  // namespace
}  // namespace engine
