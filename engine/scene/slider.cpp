/*
 * Turns touches and numbers set by code into one value and shows it through three sprites. A press
 * or move goes through valueAt to changeValue, which clamps the value, places the parts and calls
 * back; setValue joins at changeValue with the wider range. The touch listener is made at init but
 * registered only from onEnter to onExit. The bounds must be in order before changeValue runs,
 * since std::clamp needs a low end no greater than the high one.
 */
#include "engine/scene/slider.h"

#include <algorithm>
#include <optional>

#include "engine/input/event_dispatcher.h"
#include "engine/scene/hit_test.h"

namespace engine {

ControlSlider* ControlSlider::create(const std::string& trackFile, const std::string& progressFile,
                                     const std::string& thumbFile) {
  return create(Sprite::create(trackFile), Sprite::create(progressFile), Sprite::create(thumbFile));
}

ControlSlider* ControlSlider::create(Sprite* track, Sprite* progress, Sprite* thumb) {
  auto* slider = new ControlSlider();
  if (!slider->initWithSprites(track, progress, thumb)) {
    slider->release();
    return nullptr;
  }
  slider->autorelease();
  return slider;
}

bool ControlSlider::initWithSprites(Sprite* track, Sprite* progress, Sprite* thumb) {
  if (!Node::init() || !track || !progress || !thumb) return false;
  setAnchorPoint({0.5f, 0.5f});
  track_ = track;
  progress_ = progress;
  thumb_ = thumb;
  // Kept whole because placeParts cuts from it every time; cutting the sprite's current rect would
  // shrink it further with each call.
  progressRect_ = progress->getTextureRect();
  setContentSize(track->getContentSize());
  track->setAnchorPoint({0, 0});
  track->setPosition(0, 0);
  progress->setAnchorPoint({0, 0.5f});
  progress->setPosition(0, getContentSize().height / 2);
  thumb->setAnchorPoint({0.5f, 0.5f});
  addChild(track, 0);
  addChild(progress, 1);
  addChild(thumb, 2);

  listener_ = EventListenerTouchOneByOne::create();
  listener_->setSwallowTouches(true);
  listener_->onTouchBegan = [this](Touch* touch, Event*) { return touchBegan(touch); };
  listener_->onTouchMoved = [this](Touch* touch, Event*) { touchMoved(touch); };
  listener_->onTouchEnded = [this](Touch*, Event*) { tracking_ = false; };
  listener_->onTouchCancelled = [this](Touch*, Event*) { tracking_ = false; };
  placeParts();
  return true;
}

void ControlSlider::onEnter() {
  Node::onEnter();
  if (!listener_->isRegistered())
    eventDispatcher().addEventListenerWithSceneGraphPriority(listener_.get(), this);
}

void ControlSlider::onExit() {
  // A drag under way ends here, so after coming back a new press is needed.
  tracking_ = false;
  eventDispatcher().removeEventListener(listener_.get());
  Node::onExit();
}

void ControlSlider::setMinimumValue(float value) {
  minimum_ = value;
  // With range 0 to 1 and value 0, a new minimum of 5 gives 5 to 6 and lifts the value to 5,
  // firing the callback; a value still in range fires nothing.
  if (maximum_ <= minimum_) maximum_ = minimum_ + 1;
  if (value_ < minimum_ || value_ > maximum_) changeValue(value_, minimum_, maximum_);
  placeParts();
}

void ControlSlider::setMaximumValue(float value) {
  maximum_ = value;
  if (minimum_ >= maximum_) minimum_ = maximum_ - 1;
  if (value_ < minimum_ || value_ > maximum_) changeValue(value_, minimum_, maximum_);
  placeParts();
}

void ControlSlider::setMinimumAllowedValue(float value) {
  allowedLow_ = value;
}

void ControlSlider::setMaximumAllowedValue(float value) {
  // Stored unclamped: 20 reads as 10 while the maximum is 10, and as 20 once it is 30.
  allowedHigh_ = value;
}

float ControlSlider::getMinimumAllowedValue() const {
  return std::clamp(allowedLow_, minimum_, maximum_);
}

float ControlSlider::getMaximumAllowedValue() const {
  // An upside-down band shrinks to its lower end.
  return std::max(getMinimumAllowedValue(), std::clamp(allowedHigh_, minimum_, maximum_));
}

void ControlSlider::setValue(float value) {
  changeValue(value, minimum_, maximum_);
}

void ControlSlider::changeValue(float value, float low, float high) {
  value_ = std::clamp(value, low, high);
  placeParts();
  if (!onChanged_) return;
  RefPtr<ControlSlider> self = this;  // the callback may remove the slider
  // A copy, so the callback can replace onChanged_ without destroying the function that is
  // running.
  ValueChangedCallback callback = onChanged_;
  callback(this, EventType::ValueChanged);
}

void ControlSlider::setEnabled(bool enabled) {
  enabled_ = enabled;
  if (!enabled) tracking_ = false;
}

void ControlSlider::placeParts() {
  if (!thumb_) return;
  const Size size = getContentSize();
  // Value 2.5 in 0 to 10 is share 0.25: on a 200-wide track the thumb sits at x 50 and a quarter
  // of the progress image shows.
  const float share = (value_ - minimum_) / (maximum_ - minimum_);
  thumb_->setPosition(size.width * share, size.height / 2);
  Rect shown = progressRect_;
  shown.size.width *= share;
  progress_->setTextureRect(shown);
}

// The inverse of placeParts; x past either end counts as that end, so a drag may leave the track.
float ControlSlider::valueAt(Vec2 local) const {
  const float width = getContentSize().width;
  const float share = width > 0 ? std::clamp(local.x / width, 0.f, 1.f) : 0;
  return minimum_ + share * (maximum_ - minimum_);
}

bool ControlSlider::touchBegan(Touch* touch) {
  if (!enabled_ || !isVisibleInTree(*this)) return false;
  const std::optional<Vec2> local = worldToLocal(*this, touch->getLocation());
  if (!local) return false;
  const Size size = getContentSize();
  const bool onTrack = Rect(0, 0, size.width, size.height).containsPoint(*local);
  // At the ends half the thumb hangs past the track and must still take a press.
  if (!onTrack && !thumb_->getBoundingBox().containsPoint(*local)) return false;
  // Set before changeValue, so the callback already sees isTracking() true.
  tracking_ = true;
  changeValue(valueAt(*local), getMinimumAllowedValue(), getMaximumAllowedValue());
  return true;
}

void ControlSlider::touchMoved(Touch* touch) {
  if (!tracking_ || !enabled_ || !isVisibleInTree(*this)) return;
  if (const std::optional<Vec2> local = worldToLocal(*this, touch->getLocation()))
    changeValue(valueAt(*local), getMinimumAllowedValue(), getMaximumAllowedValue());
}

}  // namespace engine
