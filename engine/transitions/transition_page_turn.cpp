/*
 * Draws a page turn in layers from back to front: the live incoming scene, a shadow beside the
 * fold, the part of the page still flat, and the turned flap. One number, the x position of the
 * fold, ties the layers together. The flap is rebuilt each frame in vectors that are kept as
 * members for reuse.
 */
#include "engine/transitions/transition_page_turn.h"

#include <cmath>
#include <numbers>

namespace engine {

TransitionPageTurn* TransitionPageTurn::create(float duration, Scene* incoming) {
  return makeTransition<TransitionPageTurn>(duration, incoming);
}

void TransitionPageTurn::drawEffect(Renderer& renderer, const AffineTransform& parentToWorld) {
  if (!drawLiveUnderPicture(page_, outScene_.get(), inScene_.get(), renderer, parentToWorld))
    return;
  const Size size = winSize();
  // The fold travels from the right edge towards x = 0 as the eased progress grows.
  const float fold = size.width * (1 - easeInOutCurve(getProgress()));
  // The shadow falls on the incoming scene to the right of the fold, so it goes down before the
  // page and the flap.
  drawFoldShadow(renderer, parentToWorld, fold, size.width * 0.08f);
  if (fold > 0) {
    const Quad flat = page_.quad({0, 0, fold, size.height}, AffineTransform::identity(),
                                 parentToWorld, ScenePicture::tint(1));
    page_.draw(renderer, &flat, 1);
  }
  drawFlap(renderer, parentToWorld, fold);
}

void TransitionPageTurn::drawFoldShadow(Renderer& renderer, const AffineTransform& parentToWorld,
                                        float fold, float width) {
  const float height = winSize().height;
  // Black premultiplied by any alpha is still black, so only the alpha has to fade across the
  // quad.
  const Color4B dark{0, 0, 0, 90};
  const Color4B clear{0, 0, 0, 0};
  Quad shadow;
  shadow.bl = {parentToWorld.apply({fold, 0}), dark, 0, 0};
  shadow.tl = {parentToWorld.apply({fold, height}), dark, 0, 1};
  shadow.br = {parentToWorld.apply({fold + width, 0}), clear, 1, 0};
  shadow.tr = {parentToWorld.apply({fold + width, height}), clear, 1, 1};
  renderer.drawQuads(nullptr, BlendFunc::premultiplied(), nullptr, &shadow, 1);
}

void TransitionPageTurn::drawFlap(Renderer& renderer, const AffineTransform& parentToWorld,
                                  float fold) {
  const Size size = winSize();
  const float flap = size.width - fold;
  // Before the fold leaves the right edge there is no turned paper to draw.
  if (flap <= 0) return;
  const float halfPi = std::numbers::pi_v<float> * 0.5f;
  const float midY = size.height * 0.5f;
  strip_.clear();
  indices_.clear();
  for (int i = 0; i <= kStripColumns; ++i) {
    const float share = static_cast<float>(i) / kStripColumns;
    // The page's column `share` of the way from the fold lands on the far side of
    // it, crowded near the fold where the paper bends, and bulges a little.
    const float x = fold - flap * std::sin(share * halfPi);
    // The bulge is 1 at the fold and at the free edge and 1.04 midway. For a 600 high window the
    // middle column runs from -12 to 612.
    const float bulge = 1 + 0.04f * std::sin(share * 2 * halfPi);
    const Color4B color = ScenePicture::tint(1, 0.55f + 0.35f * share);
    // In an 800 wide window with the fold at 600, the free edge samples x = 800 and lands at 400;
    // the halfway column samples 700 and lands near 459.
    const float sourceX = fold + flap * share;
    strip_.push_back(
        page_.vertex({sourceX, 0}, parentToWorld.apply({x, midY - midY * bulge}), color));
    strip_.push_back(
        page_.vertex({sourceX, size.height}, parentToWorld.apply({x, midY + midY * bulge}), color));
  }
  for (int i = 0; i < kStripColumns; ++i) {
    // Each column pushed a bottom and then a top vertex, so column i starts at index 2 * i. Two
    // triangles join it to the next column; 25 columns give 50 vertices, well within 16 bits.
    const auto base = static_cast<uint16_t>(2 * i);
    indices_.insert(indices_.end(),
                    {base, static_cast<uint16_t>(base + 1), static_cast<uint16_t>(base + 2),
                     static_cast<uint16_t>(base + 2), static_cast<uint16_t>(base + 1),
                     static_cast<uint16_t>(base + 3)});
  }
  page_.draw(renderer, strip_.data(), strip_.size(), indices_.data(), indices_.size());
}

}  // namespace engine
