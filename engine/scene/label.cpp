/*
 * Turns text into a textured quad in two stages. A change of text, size or box goes through
 * relayout(), which measures at once, so the content size is right before the next frame, and only
 * marks the picture stale. redrawIfStale(), reached from draw() and getTexture(), later draws the
 * stored layout into a texture held by a sprite. That sprite is never added as a child: draw()
 * places it by hand, and updateColor() passes colours to it without a redraw.
 */
#include "engine/scene/label.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/log.h"
#include "engine/base/utf8.h"
#include "engine/render/font_library.h"
#include "engine/render/text_image.h"
#include "engine/render/texture.h"
#include "engine/render/view.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// A label always exists, even without any font: it then draws nothing.
Label* makeLabel(RefPtr<FontFace> face, const std::string& text, float fontSize,
                 const Size& dimensions, TextHAlignment h, TextVAlignment v) {
  auto* label = new Label();
  label->initWithFace(std::move(face), text, fontSize, dimensions, h, v);
  label->autorelease();
  return label;
}

// The argument is already scaled by the density. A partial texel still gets room, so 20.3 gives
// 21, and a result of 0 makes redrawIfStale() create no texture.
int textureSide(float points) {
  return std::clamp(static_cast<int>(std::ceil(points)), 0, Label::kMaxTextureSide);
}

}  // namespace

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment hAlignment,
                            TextVAlignment vAlignment) {
  return makeLabel(FontLibrary::faceFromFile(fontFile), text, fontSize, dimensions, hAlignment,
                   vAlignment);
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& family,
                                   float fontSize, const Size& dimensions,
                                   TextHAlignment hAlignment, TextVAlignment vAlignment,
                                   bool bold) {
  return makeLabel(FontLibrary::faceFromSystem(family, bold), text, fontSize, dimensions,
                   hAlignment, vAlignment);
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& family,
                                   float fontSize, bool bold) {
  return createWithSystemFont(text, family, fontSize, {}, TextHAlignment::Left, TextVAlignment::Top,
                              bold);
}

bool Label::init() {
  if (!Node::init()) return false;
  setAnchorPoint({0.5f, 0.5f});
  return true;
}

bool Label::initWithFace(RefPtr<FontFace> face, const std::string& text, float fontSize,
                         const Size& dimensions, TextHAlignment hAlignment,
                         TextVAlignment vAlignment) {
  // The fields below are set directly, not through the setters, so the text is laid out once
  // instead of once per property.
  if (!init()) return false;
  face_ = std::move(face);
  text_ = text;
  fontSize_ = fontSize;
  dimensions_ = dimensions;
  hAlignment_ = hAlignment;
  vAlignment_ = vAlignment;
  relayout();
  return true;
}

void Label::setString(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  relayout();
}

// The ink is applied as the quad's tint, so the texture stays valid and nothing is marked stale.
void Label::setTextColor(const Color4B& color) {
  textColor_ = color;
  updateColor();
}

void Label::setFontSize(float size) {
  if (size == fontSize_) return;
  fontSize_ = size;
  relayout();
}

void Label::setDimensions(float width, float height) {
  if (Size(width, height) == dimensions_) return;
  dimensions_ = {width, height};
  relayout();
}

// Alignment moves finished lines inside the picture but changes neither the line breaks nor the
// content size, so the layout is kept.
void Label::setHorizontalAlignment(TextHAlignment alignment) {
  if (alignment == hAlignment_) return;
  hAlignment_ = alignment;
  stale_ = true;
}

void Label::setVerticalAlignment(TextVAlignment alignment) {
  if (alignment == vAlignment_) return;
  vAlignment_ = alignment;
  stale_ = true;
}

void Label::setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment) {
  setHorizontalAlignment(hAlignment);
  setVerticalAlignment(vAlignment);
}

// Layout and drawing both take their size from here with the same density_, so measured and drawn
// glyphs agree. A size of 12 at density 2 gives 24.
int Label::pixelSize() const {
  // Absurd sizes are held to a sane range.
  return std::clamp(static_cast<int>(std::lround(fontSize_ * density_)), 1, 1024);
}

// The larger axis decides, so a view stretched unevenly stays sharp. Without a view the density is
// 1, and a view scaled to 0.5 also gives 1.
float Label::screenDensity() {
  const View* view = World::current()->view();
  if (!view) return 1;
  const Vec2 scale = view->getScale();
  return std::clamp(std::max(scale.x, scale.y), 1.f, 4.f);
}

void Label::relayout() {
  stale_ = true;
  // Sampled once per layout and kept, because the layout, the texture size and the quad's scale
  // must all use the same value.
  density_ = screenDensity();
  layout_ = {};
  // Without a face or text the layout keeps no lines, which redrawIfStale() takes as nothing to
  // draw. A negative box width counts as 0, so it does not wrap.
  if (face_ && !text_.empty())
    layout_ = layoutText(decodeUtf8(text_), *face_, pixelSize(),
                         std::max(0.f, dimensions_.width) * density_);
  const Size extent = layout_.extent();
  // The extent is in texels and is rounded up before the division: 100.4 at density 2 becomes 101,
  // then 50.5 points, which redrawIfStale() turns back into 101.
  Size size(std::ceil(extent.width) / density_, std::ceil(extent.height) / density_);
  if (dimensions_.width > 0) size.width = dimensions_.width;
  if (dimensions_.height > 0) size.height = dimensions_.height;
  setContentSize(size);
}

void Label::redrawIfStale() {
  if (!stale_) return;
  // Cleared before the early return below, so an empty label is not tried again every frame.
  // Dropping the quad keeps the old text from staying on screen.
  stale_ = false;
  quad_.reset();
  const Size size = getContentSize() * density_;
  const int width = textureSide(size.width);
  const int height = textureSide(size.height);
  if (!face_ || layout_.lines.empty() || width == 0 || height == 0) return;
  if (width < size.width || height < size.height)
    log::warning("Label", "text of %.0f x %.0f texels is cut to %d x %d", size.width, size.height,
                 width, height);
  const TextImage image =
      drawText(layout_, *face_, pixelSize(), width, height, hAlignment_, vAlignment_);
  Texture2D* texture = Texture2D::createWithRGBA(image.rgba.data(), image.width, image.height,
                                                 /*premultiplied=*/true);
  quad_ = Sprite::createWithTexture(texture);
  // The corner anchor and the inverse scale lay the texels over the label's own rect, measured in
  // points.
  quad_->setAnchorPoint({0, 0});
  quad_->setScale(1 / density_);
  // The new sprite knows nothing of the current ink, tint or opacity, so they are applied again.
  updateColor();
}

Texture2D* Label::getTexture() {
  redrawIfStale();
  return quad_ ? quad_->getTexture() : nullptr;
}

// Each channel is a product over 255: ink 200 under tint 128 gives 100. With no quad there is
// nothing to colour yet; redrawIfStale() calls this again once it makes one.
void Label::updateColor() {
  if (!quad_) return;
  const Color3B& tint = getDisplayedColor();
  quad_->setColor({static_cast<uint8_t>(textColor_.r * tint.r / 255),
                   static_cast<uint8_t>(textColor_.g * tint.g / 255),
                   static_cast<uint8_t>(textColor_.b * tint.b / 255)});
  quad_->setOpacity(static_cast<uint8_t>(textColor_.a * getDisplayedOpacity() / 255));
}

void Label::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
  redrawIfStale();
  if (quad_) quad_->draw(renderer, nodeToWorld * quad_->getNodeToParentTransform());
}

}  // namespace engine
