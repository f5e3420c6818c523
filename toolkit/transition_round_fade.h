#pragma once

#include "engine/base/color.h"
#include "engine/director/transition_scene.h"
#include "engine/scene/scene.h"

// The iris scene change: a mask picture centred on the screen shrinks from 17
// times its size to its own size over the first half, the scenes swap behind
// it, and it grows back to 17 times over the second half. The mask is opaque
// but for a small round hole, so it closes the view like an iris and opens it
// again on the new scene. Input is off while it plays and on once it ends.
class TransitionRoundFade : public engine::TransitionScene {
 public:
  // 0xFADEFADE as a signed 32-bit tag.
  static constexpr int kMaskTag = static_cast<int>(0xFADEFADEu - 0x100000000ll);
  static constexpr int kMaskZOrder = 2;
  static constexpr float kOpenScale = 17.0f;
  static constexpr const char* kMaskImage = "IrisMask.png";

  // Black; the colour is kept (with alpha 0) but never drawn.
  static TransitionRoundFade* create(float duration, engine::Scene* scene);
  static TransitionRoundFade* create(float duration, engine::Scene* scene,
                                     const engine::Color3B& color);

  virtual bool initWithDuration(float duration, engine::Scene* scene, const engine::Color3B& color);
  bool initWithDuration(float duration, engine::Scene* scene) override;

  void onEnter() override;
  void onExit() override;

  const engine::Color4B& getColor4B() const { return color_; }

 protected:
  // Only the mask's hole, while the mask covers the whole view over them.
  engine::Rect scenesShowIn(const engine::Rect& view) const override;

 private:
  engine::Color4B color_{0, 0, 0, 0};
};
