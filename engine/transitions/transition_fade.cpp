/*
 * Draws the base class's effect and then one window-sized quad of the fade colour, whose opacity
 * rises to full at half time and falls again.
 */
#include "engine/transitions/transition_fade.h"

#include <cmath>

#include "engine/render/renderer.h"

namespace engine {

TransitionFade* TransitionFade::create(float duration, Scene* incoming, const Color3B& color) {
  return makeTransition<TransitionFade>(duration, incoming, color);
}

void TransitionFade::drawEffect(Renderer& renderer, const AffineTransform& parentToWorld) {
  TimedTransition::drawEffect(renderer, parentToWorld);
  // Opaque at half time, clear at both ends.
  const float cover = 1 - std::abs(2 * getProgress() - 1);
  // At progress 0.25 the cover is 0.5 and the alpha rounds to 128.
  const auto a = static_cast<uint8_t>(std::lround(cover * 255));
  // The blend is premultiplied, so the channels are scaled by alpha first: red 200 at alpha 128
  // becomes 100. Unscaled channels would glow through at low cover.
  const Color4B color{static_cast<uint8_t>(color_.r * a / 255),
                      static_cast<uint8_t>(color_.g * a / 255),
                      static_cast<uint8_t>(color_.b * a / 255), a};
  const Size size = winSize();
  Quad quad;
  quad.bl = {parentToWorld.apply({0, 0}), color, 0, 0};
  quad.br = {parentToWorld.apply({size.width, 0}), color, 1, 0};
  quad.tl = {parentToWorld.apply({0, size.height}), color, 0, 1};
  quad.tr = {parentToWorld.apply({size.width, size.height}), color, 1, 1};
  renderer.drawQuads(nullptr, BlendFunc::premultiplied(), nullptr, &quad, 1);
}

}  // namespace engine
