/*
 * Draws ranged numbers, first dealing with bounds the standard distributions do not accept.
 */
#include "engine/base/random.h"

#include <utility>

namespace engine {

Random& Random::shared() {
  static Random random;
  return random;
}

int32_t Random::uniformInt(int32_t low, int32_t high) {
  if (low > high) std::swap(low, high);
  return std::uniform_int_distribution<int32_t>(low, high)(engine_);
}

float Random::uniformReal(float low, float high) {
  // The negated test also catches NaN bounds, not just equal or reversed ones.
  if (!(low < high)) return low;
  return std::uniform_real_distribution<float>(low, high)(engine_);
}

}  // namespace engine
