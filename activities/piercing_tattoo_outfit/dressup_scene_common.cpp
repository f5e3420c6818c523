#include "activities/piercing_tattoo_outfit/dressup_scene_common.h"

#include "engine/actions/call_func.h"
#include "engine/actions/delay_time.h"
#include "engine/actions/sequence.h"
#include "engine/audio/audio_engine.h"
#include "engine/director/director.h"
#include "engine/input/event_dispatcher.h"
#include "engine/scene/node.h"
#include "game_state/globals.h"
#include "shell/demo_class.h"
#include "shell/level_screen.h"
#include "shell/scene_change.h"
#include "toolkit/key_listening.h"
#include "toolkit/pulse_effects.h"
#include "toolkit/sound_helpers.h"
#include "toolkit/tall_layout.h"

namespace dressup {
namespace {

constexpr float kLeaveAfter = 0.5f;
constexpr float kLevelSelectionFade = 0.1f;

engine::EventDispatcher* dispatcher() {
  return engine::Director::getInstance()->getEventDispatcher();
}

}  // namespace

bool hit(const engine::Node* node, engine::Vec2 point) {
  return node && node->getBoundingBox().containsPoint(point);
}

bool idle(const engine::Node* node) {
  return node && node->getNumberOfRunningActions() == 0;
}

int opacityOf(const engine::Node* node) {
  return node ? static_cast<int>(node->getOpacity()) : 0;
}

void runLater(engine::Node& layer, float delay, std::function<void()> step) {
  layer.runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                           engine::CallFunc::create(std::move(step))));
}

engine::RefPtr<engine::EventListenerTouchOneByOne> addTouchListener(
    engine::Node& layer, std::function<void(engine::Vec2)> began,
    std::function<void(engine::Vec2)> moved, std::function<void(engine::Vec2)> ended) {
  engine::RefPtr<engine::EventListenerTouchOneByOne> listener =
      engine::EventListenerTouchOneByOne::create();
  listener->onTouchBegan = [began](engine::Touch* touch, engine::Event*) {
    began(touch->getLocation());
    return true;
  };
  listener->onTouchMoved = [moved](engine::Touch* touch, engine::Event*) {
    moved(touch->getLocation());
  };
  listener->onTouchEnded = [ended](engine::Touch* touch, engine::Event*) {
    ended(touch->getLocation());
  };
  listener->onTouchCancelled = listener->onTouchEnded;
  dispatcher()->addEventListenerWithSceneGraphPriority(listener.get(), &layer);
  return listener;
}

engine::RefPtr<engine::EventListenerKeyboard> addIdleKeyListener(engine::Node& layer) {
  return ignoreKeys(&layer, false);
}

void pressLevelButton(engine::Node& layer, engine::Node& button, std::function<void()> leave) {
  layer.unscheduleAllCallbacks();
  layer.stopAllActions();
  engine::AudioEngine::getInstance()->stopAllEffects();
  TapSound();
  dispatcher()->setEnabled(false);
  ScaleInOutEffectOnce(&button);
  runLater(layer, kLeaveAfter, std::move(leave));
}

void openLevelSelection() {
  demoClass::ShowFullScreenAd();
  shell::changeScene(Level_screen::createScene(), shell::TransitionKind::Fade, kLevelSelectionFade);
}

}  // namespace dressup
