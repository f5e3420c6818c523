/*
 * Creates waits; a wait has no direction, so reverse builds the same as clone.
 */
#include "engine/actions/delay_time.h"

namespace engine {

DelayTime* DelayTime::create(double duration) {
  return createInitialized<DelayTime>(duration);
}
DelayTime* DelayTime::clone() const {
  return create(duration_);
}
DelayTime* DelayTime::reverse() const {
  return create(duration_);
}

}  // namespace engine
