// The monkey's soft-lock probe must tell a stuck scene from a playable one.
#include <gtest/gtest.h>

#include "engine/director/director.h"
#include "engine/input/event_dispatcher.h"
#include "engine/scene/layer.h"
#include "play_harness.h"
#include "random_play.h"

namespace play {
namespace {

enum class Answer { Nothing, TouchInOneCorner, TouchRefusedEverywhere, InputSwitchedOff };

// A scene with one layer that answers (or not) as the row says.
void runSceneThatAnswers(Harness& harness, Answer answer) {
  auto* scene = engine::Scene::create();
  auto* layer = engine::Layer::create();
  scene->addChild(layer);
  engine::Director* director = engine::Director::getInstance();
  if (answer != Answer::Nothing) {
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [answer](engine::Touch* touch, engine::Event*) {
      const engine::Vec2 at = touch->getLocation();
      return answer != Answer::TouchRefusedEverywhere && at.x > 600 && at.y > 900;
    };
    director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, layer);
  }
  director->runWithScene(scene);
  harness.step();
  if (answer == Answer::InputSwitchedOff) director->getEventDispatcher()->setEnabled(false);
}

struct ProbeCase {
  const char* name;
  Answer answer;
  bool playable;
};

class SoftLockProbe : public ::testing::TestWithParam<ProbeCase> {};

TEST_P(SoftLockProbe, TellsStuckFromPlayable) {
  Harness harness;
  runSceneThatAnswers(harness, GetParam().answer);
  EXPECT_EQ(playerCanGoOnAfterQuiet(harness), GetParam().playable);
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, SoftLockProbe,
    ::testing::Values(ProbeCase{"NoListenerAtAll", Answer::Nothing, false},
                      ProbeCase{"OneCornerTakesTouches", Answer::TouchInOneCorner, true},
                      ProbeCase{"EveryTouchRefused", Answer::TouchRefusedEverywhere, false},
                      ProbeCase{"InputLeftSwitchedOff", Answer::InputSwitchedOff, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace play
