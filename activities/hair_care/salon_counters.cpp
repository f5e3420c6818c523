/*
 * Moves an opacity byte one step per call: workIn and wet raise it until it passes their ceiling,
 * rinse and dry lower it, and each works from the passed value alone.
 */
#include "activities/hair_care/salon_counters.h"

namespace salon {

uint8_t workIn(uint8_t opacity) {
  if (opacity > kWorkInCeiling) return opacity;
  return static_cast<uint8_t>(opacity + kWorkInStep);
}

uint8_t wet(uint8_t opacity) {
  if (opacity > kWetCeiling) return opacity;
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

}  // namespace salon
