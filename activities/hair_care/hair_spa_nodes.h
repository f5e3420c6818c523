#pragma once

// What the hair treatment's two source files share: the design factors, box
// tests and the small effects both the picks and the steps run.

#include "engine/scene/sprite.h"
#include "toolkit/design_space.h"
#include "toolkit/vok/vok.h"

namespace hair_spa {

inline constexpr float kPulseSeconds = 0.3f;
inline constexpr const char* kDryerLoop = "hair dryer 4.mp3";
inline constexpr const char* kToolsOrderKey = "Tools_Order";

inline float sx() {
  return designScaleX();
}
inline float sy() {
  return designScaleY();
}
inline float mean() {
  return designScaleMean();
}

inline int alphaOf(engine::Sprite* node) {
  return static_cast<int>(VOKImage::fetchAlpha(node));
}

// The enabled product's endless pulse.
inline void pulse(engine::Sprite* product) {
  VOKImage::applyAction(
      product,
      VOKRepeatForever::applyRepeatForever(VOKSequence::applyWithTwoActions(
          VOKScaleTo::applyScale(kPulseSeconds, 1.1f), VOKScaleTo::applyScale(kPulseSeconds, 1))));
}

inline void stopAndHide(engine::Sprite* sprite) {
  sprite->stopAllActions();
  VOKImage::applyHidden(sprite, true);
}

}  // namespace hair_spa
