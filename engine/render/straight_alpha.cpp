/*
 * Restores straight colour in place: 64 at alpha 128 becomes (16320 + 64) / 128 = 128. Alpha 0 is
 * skipped to avoid dividing by zero.
 */
#include "engine/render/straight_alpha.h"

#include <algorithm>

namespace engine {

void unpremultiply(std::vector<uint8_t>& rgba) {
  unpremultiply(rgba.data(), rgba.size());
}

void unpremultiply(uint8_t* rgba, size_t bytes) {
  for (size_t i = 0; i + 3 < bytes; i += 4) {
    const unsigned alpha = rgba[i + 3];
    if (alpha == 0 || alpha == 255) continue;
    for (size_t c = 0; c < 3; ++c)
      rgba[i + c] = uint8_t(std::min(255u, (rgba[i + c] * 255u + alpha / 2) / alpha));
  }
}

}  // namespace engine
