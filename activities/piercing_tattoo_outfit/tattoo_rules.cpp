/*
 * Pure arithmetic for the tattoo scenes: each function works out its result from its argument and
 * fixed constants, and keeps no state between calls.
 */
#include "activities/piercing_tattoo_outfit/tattoo_rules.h"

#include <algorithm>

#include "activities/piercing_tattoo_outfit/tattoo_config.h"

namespace tattoo {

DirtRub rubDirt(uint8_t opacity) {
  const int darker = std::min(255, int(opacity) + kDirtStep);
  return {static_cast<uint8_t>(darker), darker >= kDirtDone};
}

ColourPageView colourPageView(int page) {
  const int shown = std::clamp(page, 0, kColourPages - 1);
  return {shown == kColourPages - 1 ? kLocked : kUsable, shown == 0 ? kLocked : kUsable,
          shown * kColoursPerPage + 1};
}

int colourSpot(int thumb) {
  // Thumb 5 gives (5 - 1) % 3 = 1.
  return (thumb - 1) % kColoursPerPage;
}

}  // namespace tattoo
