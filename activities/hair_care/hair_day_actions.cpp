/*
 * Builds fade and scale actions and hands them back for the caller to run; nothing here starts one
 * or keeps state.
 */
#include "activities/hair_care/hair_day_actions.h"

namespace hair_day {
namespace {

constexpr double kPulseHalf = 0.3;
constexpr double kPressHalf = 0.1;
constexpr float kPressedScale = 0.9f;

}  // namespace

engine::FiniteTimeAction* opacityNow(uint8_t opacity) {
  return engine::FadeTo::create(0, opacity);
}

engine::Action* pulseForever(float peak, float rest) {
  return engine::RepeatForever::create(engine::Sequence::create(
      engine::ScaleTo::create(kPulseHalf, peak), engine::ScaleTo::create(kPulseHalf, rest)));
}

engine::FiniteTimeAction* buttonPress(float rest) {
  // Both scales are absolute: with rest 1.2 the button goes to 0.9, then 1.2.
  return engine::Sequence::create(engine::ScaleTo::create(kPressHalf, kPressedScale),
                                  engine::ScaleTo::create(kPressHalf, rest));
}

}  // namespace hair_day
