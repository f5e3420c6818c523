/*
 * Declares a layer that paints its content rect in one colour, read afresh at each draw together
 * with its size and blend function.
 */
#pragma once

#include "engine/base/color.h"
#include "engine/render/renderer.h"
#include "engine/scene/layer.h"

namespace engine {

// A layer filled with one colour; the colour's alpha is the layer's opacity.
class LayerColor : public Layer {
 public:
  LayerColor() = default;
  // Screen-sized.
  static LayerColor* create(const Color4B& color);
  static LayerColor* create(const Color4B& color, float width, float height);
  static LayerColor* create();

  virtual bool initWithColor(const Color4B& color, float width, float height);
  bool init() override;

  void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
  const BlendFunc& getBlendFunc() const { return blend_; }
  // Keeps the current height; the fill follows at the next draw.
  void changeWidth(float width) { setContentSize({width, getContentSize().height}); }
  void changeHeight(float height) { setContentSize({getContentSize().width, height}); }
  void changeWidthAndHeight(float width, float height) { setContentSize({width, height}); }

  void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

 private:
  // Whatever function is set here, draw() hands it colours already multiplied by alpha.
  BlendFunc blend_ = BlendFunc::premultiplied();
};

}  // namespace engine
