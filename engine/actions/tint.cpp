/*
 * Animates a node's colour, either towards a fixed end colour or by a signed amount per channel.
 * Each action stores its goal in init, reads the node's colour in startWithTarget, and in update
 * blends from that stored start by the progress t. Since no update builds on the colour set by the
 * one before, rounding errors do not add up. startWithTarget has to run before update, or the
 * blend begins from the default colour.
 */
#include "engine/actions/tint.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/relative_base.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

// The clamp comes before the cast because a TintBy end may lie outside 0..255: 200 to 300 at t =
// 0.75 gives 275, which is held at 255 instead of wrapping.
uint8_t channelAt(float from, float to, float t) {
  return static_cast<uint8_t>(std::lround(std::clamp(lerp(from, to, t), 0.0f, 255.0f)));
}

}  // namespace

TintTo* TintTo::create(double duration, const Color3B& color) {
  return createInitialized<TintTo>(duration, color);
}

TintTo* TintTo::create(double duration, uint8_t red, uint8_t green, uint8_t blue) {
  return create(duration, Color3B{red, green, blue});
}

bool TintTo::init(double duration, const Color3B& color) {
  end_ = color;
  return initWithDuration(duration);
}

void TintTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  if (target) start_ = target->getColor();
}

void TintTo::update(float t) {
  if (!target_) return;
  target_->setColor({channelAt(start_.r, end_.r, t), channelAt(start_.g, end_.g, t),
                     channelAt(start_.b, end_.b, t)});
}

// start_ is left out on purpose: the copy reads its own start colour when it is started.
TintTo* TintTo::clone() const {
  return create(duration_, end_);
}

TintBy* TintBy::create(double duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue) {
  return createInitialized<TintBy>(duration, deltaRed, deltaGreen, deltaBlue);
}

bool TintBy::init(double duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue) {
  delta_[0] = deltaRed;
  delta_[1] = deltaGreen;
  delta_[2] = deltaBlue;
  return initWithDuration(duration);
}

void TintBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  if (target) start_ = target->getColor();
}

void TintBy::update(float t) {
  if (!target_) return;
  // The end value stays unclamped in float, so a channel that overshoots reaches its limit early
  // and stays there: 200 with a delta of 100 is at 255 from t = 0.55 on.
  const auto channel = [t](uint8_t from, int16_t delta) {
    return channelAt(from, static_cast<float>(from) + delta, t);
  };
  target_->setColor(
      {channel(start_.r, delta_[0]), channel(start_.g, delta_[1]), channel(start_.b, delta_[2])});
}

TintBy* TintBy::clone() const {
  return create(duration_, delta_[0], delta_[1], delta_[2]);
}

// Negates the deltas, not the visible change: 200 + 100 stops at 255, and the reverse run from
// there ends at 155.
TintBy* TintBy::reverse() const {
  return create(duration_, static_cast<int16_t>(-delta_[0]), static_cast<int16_t>(-delta_[1]),
                static_cast<int16_t>(-delta_[2]));
}

}  // namespace engine
