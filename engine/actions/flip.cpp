/*
 * Sets a sprite's mirroring to a stored flag on update, ignoring progress, so a second run of the
 * same action changes nothing.
 */
#include "engine/actions/flip.h"

#include "engine/scene/sprite.h"

namespace engine {

FlipX* FlipX::create(bool flipped) {
  return createInitialized<FlipX>(flipped);
}
bool FlipX::init(bool flipped) {
  flipped_ = flipped;
  return true;
}
void FlipX::update(float) {
  if (auto* sprite = dynamic_cast<Sprite*>(target_)) sprite->setFlippedX(flipped_);
}
FlipX* FlipX::clone() const {
  return create(flipped_);
}
// Asks for the opposite flag rather than restoring what the sprite had: the reverse of a flip to
// true sets false even on a sprite that was already mirrored.
FlipX* FlipX::reverse() const {
  return create(!flipped_);
}

FlipY* FlipY::create(bool flipped) {
  return createInitialized<FlipY>(flipped);
}
bool FlipY::init(bool flipped) {
  flipped_ = flipped;
  return true;
}
void FlipY::update(float) {
  if (auto* sprite = dynamic_cast<Sprite*>(target_)) sprite->setFlippedY(flipped_);
}
FlipY* FlipY::clone() const {
  return create(flipped_);
}
FlipY* FlipY::reverse() const {
  return create(!flipped_);
}

}  // namespace engine
