/*
 * Runs delayed steps as actions on the calling layer and builds the level button's exit from them.
 * Because a pending step is one of the layer's actions, stopping those actions cancels it. The
 * exit uses this to drop whatever was pending before it queues its own step.
 */
#include "activities/piercing_tattoo_outfit/dressup_scene_common.h"

#include "engine/actions/call_func.h"
#include "engine/actions/delay_time.h"
#include "engine/actions/sequence.h"
#include "engine/audio/audio_engine.h"
#include "engine/input/event_dispatcher.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "game_state/globals.h"
#include "shell/demo_class.h"
#include "shell/level_screen.h"
#include "shell/scene_change.h"
#include "toolkit/pulse_effects.h"
#include "toolkit/sound_helpers.h"

namespace dressup {
namespace {

constexpr float kLeaveAfter = 0.5f;
constexpr float kLevelSelectionFade = 0.1f;

}  // namespace

bool idle(const engine::Node* node) {
  return node && node->getNumberOfRunningActions() == 0;
}

// A null node reads as 0, so it cannot pass for a usable arrow.
int opacityOf(const engine::Node* node) {
  return node ? static_cast<int>(node->getOpacity()) : 0;
}

void runLater(engine::Node& layer, float delay, std::function<void()> step) {
  layer.runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                           engine::CallFunc::create(std::move(step))));
}

void pressLevelButton(engine::Node& layer, engine::Node& button, std::function<void()> leave) {
  layer.unscheduleAllCallbacks();
  // Must come before runLater below, or it would cancel the leave step too.
  layer.stopAllActions();
  engine::AudioEngine::getInstance()->stopAllEffects();
  TapSound();
  // With input off, no second tap can restart the wait.
  layer.getWorld().eventDispatcher().setEnabled(false);
  ScaleInOutEffectOnce(&button);
  runLater(layer, kLeaveAfter, std::move(leave));
}

void openLevelSelection() {
  demoClass::ShowFullScreenAd();
  shell::changeScene(Level_screen::createScene(), shell::TransitionKind::Fade, kLevelSelectionFade);
}

}  // namespace dressup
