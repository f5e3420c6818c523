/*
 * Shuts a level down and plays a last button pulse, whose final step calls the caller's function.
 */
#include "toolkit/leaving_press.h"

#include "engine/actions/call_func.h"
#include "engine/actions/scale.h"
#include "engine/actions/sequence.h"
#include "engine/audio/audio_engine.h"
#include "engine/input/event_dispatcher.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "game_state/globals.h"
#include "toolkit/sound_helpers.h"

namespace {

constexpr float kPressSeconds = 0.2f;
constexpr float kPressScale = 0.9f;

}  // namespace

void pressLeavingButton(engine::Node& level, engine::Node& button, std::function<void()> leave) {
  level.unscheduleAllCallbacks();
  level.unscheduleUpdate();
  level.stopAllActions();
  // Has to come before the tap, which would otherwise be silenced with the rest.
  engine::AudioEngine::getInstance()->stopAllEffects();
  TapSound();
  level.getWorld().eventDispatcher().setEnabled(false);
  // With BtnScaleY at 1.2 the height goes to 1.08 and back to 1.2.
  button.runAction(engine::Sequence::create(
      engine::ScaleTo::create(kPressSeconds, kPressScale, kPressScale * BtnScaleY),
      engine::ScaleTo::create(kPressSeconds, 1, BtnScaleY),
      engine::CallFunc::create(std::move(leave))));
}
