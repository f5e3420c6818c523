/*
 * Computes the salon's touch steps, praise and blink times from the arguments alone, so a caller
 * must store each returned opacity itself.
 */
#include "activities/hair_care/salon_rules.h"

#include "activities/hair_care/hair_salon_layout.h"

namespace salon {

uint8_t workIn(uint8_t opacity) {
  if (opacity > kWorkInCeiling) return opacity;
  return static_cast<uint8_t>(opacity + kWorkInStep);
}

uint8_t wet(uint8_t opacity) {
  if (opacity > kWetCeiling) return opacity;
  // The sum is an int because 249 + 50 = 299 would not fit a byte; 200 gives 250 and so 255.
  const int raised = opacity + kWetStep;
  return raised > kWetCeiling ? 255 : static_cast<uint8_t>(raised);
}

uint8_t rinse(uint8_t opacity) {
  if (opacity <= kRinseFloor) return opacity;
  return static_cast<uint8_t>(opacity - kRinseStep);
}

uint8_t dry(uint8_t opacity) {
  const int lowered = opacity - kDryStep;
  return lowered <= kDryFloor ? 0 : static_cast<uint8_t>(lowered);
}

const char* praiseVoice(int index, uint32_t draw) {
  if (draw % 2 != 0) return nullptr;
  if (index < 0 || index >= static_cast<int>(kPraiseVoices.size())) return nullptr;
  return kPraiseVoices[static_cast<size_t>(index)];
}

BlinkTiming blinkTiming(uint32_t r1, uint32_t r2) {
  // Dividing by 2^32 scales a draw to a fraction below 1: 2^31 for both gives 6.5 and 4.5.
  constexpr double kDraws = 4294967296.0;  // 2^32
  return {static_cast<float>(3 + 7 * (r1 / kDraws)), static_cast<float>(9 * (r2 / kDraws))};
}

}  // namespace salon
