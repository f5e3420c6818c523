#pragma once

#include "engine/base/color.h"
#include "engine/transitions/timed_transition.h"

namespace engine {

// Fades the outgoing scene into a colour over the first half and the
// incoming scene out of it over the second.
class TransitionFade : public TimedTransition {
 public:
  static TransitionFade* create(float duration, Scene* incoming,
                                const Color3B& color = Color3B::black());
  explicit TransitionFade(const Color3B& color = Color3B::black()) : color_(color) {
    playInTwoHalves();
  }

  const Color3B& getFadeColor() const { return color_; }

 protected:
  void drawEffect(Renderer& renderer, const AffineTransform& parentToWorld) override;

 private:
  Color3B color_;
};

}  // namespace engine
