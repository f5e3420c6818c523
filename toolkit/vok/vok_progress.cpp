/*
 * Builds two kinds of progress display: a timer that swaps its sprite as the percentage moves
 * between ranges, and a ready-made bar. For the timer, states are added first and setPercentage
 * then chooses among them; adding a state does not change what is shown.
 */
#include "toolkit/vok/vok_progress.h"

#include <algorithm>

#include "toolkit/design_space.h"
#include "toolkit/vok/vok_node_verbs.h"

VOKProgressTimerMulti* VOKProgressTimerMulti::create() {
  return engine::createInitialized<VOKProgressTimerMulti>();
}

bool VOKProgressTimerMulti::init() {
  return initWithSprite(engine::Sprite::create());
}

int VOKProgressTimerMulti::addState(float from, float to, const std::string& file, float opacity) {
  engine::Sprite* sprite = engine::Sprite::create(file);
  sprite->setOpacity(vokByteFromFloat(opacity));
  // States are not removed, so the count is the next free number.
  const int number = static_cast<int>(states_.size());
  states_[number] = {sprite, from, to};
  return number;
}

void VOKProgressTimerMulti::setPercentage(float percentage) {
  for (const auto& [number, state] : states_) {
    // Both ends count and the lowest number wins: with [0, 50] and [50, 100], 50 takes state 0.
    if (percentage < state.from || percentage > state.to) continue;
    // The sprite is set only when the state changes.
    if (number != current_) {
      current_ = number;
      range_ = {state.from, state.to};
      setSprite(state.sprite.get());
    }
    break;
  }
  ProgressTimer::setPercentage(percentage);
}

engine::ProgressTimer* VOKProgressBar::addProgressBar(const std::string& file, float from, float to,
                                                      float percentage,
                                                      const engine::Vec2& position) {
  engine::ProgressTimer* bar = engine::ProgressTimer::create(engine::Sprite::create(file));
  if (!bar) return nullptr;
  bar->setType(engine::ProgressTimer::Type::Bar);
  bar->setMidpoint({0, 0.5f});
  bar->setBarChangeRate({1, 0});
  bar->setRotation(90);
  bar->setScale(designScaleMean());
  bar->setPosition(position);
  // The ends are sorted because std::clamp needs low <= high: from 80, to 20 and percentage 90
  // shows 80.
  bar->setPercentage(std::clamp(percentage, std::min(from, to), std::max(from, to)));
  return bar;
}
