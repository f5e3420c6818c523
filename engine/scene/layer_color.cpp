/*
 * Fills a layer's content rect with one untextured quad. initWithColor() splits the given colour
 * into node colour and opacity, and draw() joins the displayed values again, so later colour or
 * opacity changes need no extra step.
 */
#include "engine/scene/layer_color.h"

#include "engine/scene/world.h"

namespace engine {

LayerColor* LayerColor::create() {
  return createInitialized<LayerColor>();
}

LayerColor* LayerColor::create(const Color4B& color) {
  const Size size = World::current()->winSize();
  return create(color, size.width, size.height);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
  auto* layer = new LayerColor();
  if (!layer->initWithColor(color, width, height)) {
    layer->release();
    return nullptr;
  }
  layer->autorelease();
  return layer;
}

// Starts fully transparent, so under the default blend nothing is drawn until the opacity is
// raised.
bool LayerColor::init() {
  const Size size = World::current()->winSize();
  return initWithColor({0, 0, 0, 0}, size.width, size.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
  if (!Layer::init()) return false;
  setColor({color.r, color.g, color.b});
  setOpacity(color.a);
  setContentSize({width, height});
  return true;
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
  const Size size = getContentSize();
  const uint8_t a = getDisplayedOpacity();
  // A zero-alpha quad adds nothing under premultiplied blending, but another blend function may
  // still change the target, so it is drawn.
  if (a == 0 && blend_ == BlendFunc::premultiplied()) return;
  const Color3B& c = getDisplayedColor();
  // Premultiplies each channel: red 200 at alpha 128 becomes 100.
  const Color4B color{static_cast<uint8_t>(c.r * a / 255), static_cast<uint8_t>(c.g * a / 255),
                      static_cast<uint8_t>(c.b * a / 255), a};
  Quad quad;
  quad.bl = {nodeToWorld.apply({0, 0}), color, 0, 0};
  quad.br = {nodeToWorld.apply({size.width, 0}), color, 1, 0};
  quad.tl = {nodeToWorld.apply({0, size.height}), color, 0, 1};
  quad.tr = {nodeToWorld.apply({size.width, size.height}), color, 1, 1};
  renderer.drawQuads(nullptr, blend_, nullptr, &quad, 1);
}

}  // namespace engine
