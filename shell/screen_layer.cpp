/*
 * Gives screens their touch and key listeners, which exist only after addTouchListener and
 * addKeyListener have run. The default touch handlers all go through recordTouch, which keeps the
 * last point in layer space. Before the listeners exist, the enable switches do nothing and the
 * queries answer false.
 */
#include "shell/screen_layer.h"

#include <string>

#include "engine/input/event_dispatcher.h"
#include "shell/demo_class.h"
#include "shell/google_analytics.h"
#include "toolkit/key_listening.h"
#include "toolkit/touch_listening.h"

namespace shell {

// Returning true claims the touch, so its moves and its end are delivered here too.
bool ScreenLayer::onTouchBegan(engine::Touch* touch, engine::Event*) {
  recordTouch(touch);
  return true;
}

void ScreenLayer::onTouchMoved(engine::Touch* touch, engine::Event*) {
  recordTouch(touch);
}

void ScreenLayer::onTouchEnded(engine::Touch* touch, engine::Event*) {
  recordTouch(touch);
}

void ScreenLayer::onKeyReleased(engine::KeyCode, engine::Event*) {}

void ScreenLayer::setTouchEnabled(bool enabled) {
  if (touchListener_) touchListener_->setEnabled(enabled);
}

void ScreenLayer::setKeyEnabled(bool enabled) {
  if (keyListener_) keyListener_->setEnabled(enabled);
}

bool ScreenLayer::isTouchEnabled() const {
  return touchListener_ && touchListener_->isEnabled();
}

bool ScreenLayer::isKeyEnabled() const {
  return keyListener_ && keyListener_->isEnabled();
}

// Exactly one of the two conditions holds, so the button is hidden once, either before or after
// the home flag.
void ScreenLayer::announceScreen(std::string_view className, PromotionOrder order) {
  GoogleAnalytics::sendScreen(analyticsScreenName(className));
  if (order == PromotionOrder::HideButtonFirst) demoClass::VOKPromotion_HideMoreButton();
  demoClass::VOKPromotion_ShowHomeScreenPopup(false);
  if (order == PromotionOrder::HomeFlagFirst) demoClass::VOKPromotion_HideMoreButton();
}

// The wake-up is a scheduled callback of this layer: unscheduling its callbacks before the delay
// is over leaves the keys off until someone calls setKeyEnabled.
void ScreenLayer::addKeyListener(float keyDelay) {
  keyListener_ = listenToKeys(this, false);
  scheduleOnce([this](float) { setKeyEnabled(true); }, keyDelay, "EnableKeyBack");
}

void ScreenLayer::addTouchListener(bool swallowTouches) {
  // A cancelled touch is not heard: it presses nothing.
  touchListener_ = listenToTouches(this, {.swallow = swallowTouches, .cancelEndsTouch = false});
}

// This reaches the dispatcher itself, not just this screen's two listeners.
void ScreenLayer::setEventDispatching(bool enabled) const {
  eventDispatcher().setEnabled(enabled);
}

engine::Vec2 ScreenLayer::recordTouch(engine::Touch* touch) {
  touchPoint_ = convertToNodeSpace(touch->getLocation());
  return touchPoint_;
}

}  // namespace shell
