#pragma once

#include <string>

#include "engine/render/texture_cache.h"
#include "engine/scene/sprite.h"
#include "toolkit/design_space.h"
#include "toolkit/pulse_effects.h"

namespace tattoo {

// The sprite shows `file` whole, at the picture's own size (a missing file
// gives the engine's placeholder).
inline void showPicture(engine::Sprite* sprite, const std::string& file) {
  if (engine::Texture2D* picture = engine::TextureCache::getInstance().addImage(file))
    sprite->setTextureResettingRect(picture);
}

inline bool idle(const engine::Node* node) {
  return node->getNumberOfRunningActions() == 0;
}

// The endless attention pulse, in place of any pulse the node already runs:
// a node pulses once however often it is pointed out.
inline void restartPulse(engine::Node* node) {
  node->stopAllActionsByTag(PulseActionTag);
  ScaleInOutEffect(node);
}

}  // namespace tattoo
