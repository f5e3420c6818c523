/*
 * Keeps a textured quad in node space and draws it, leaving out parts that cannot show. The inits
 * lead to the three-argument initWithTexture, which sets the rect and so runs updateQuad; changes
 * of rect, texture or flip rebuild the quad the same way. Texture, offset and content size must be
 * in place before updateQuad, which reads them. On a copy, draw trims to the visible texels, moves
 * to world space, skips what shows nothing and may split around a clear middle. seeThroughIn
 * answers the reverse question: where the things behind may still show.
 */
#include "engine/scene/sprite.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/base/log.h"
#include "engine/render/placeholder.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/clipping_node.h"

namespace engine {
namespace {

// Null gives an empty rect, which draw takes as nothing to draw.
Rect wholeTexture(const Texture2D* texture) {
  return texture ? Rect{0, 0, texture->getContentSize().width, texture->getContentSize().height}
                 : Rect{};
}

// Sprite inits never fail (a missing picture is a placeholder), so every
// factory yields a sprite.
template <typename Init>
Sprite* makeSprite(Init init) {
  auto* sprite = new Sprite();
  init(*sprite);
  sprite->autorelease();
  return sprite;
}

}  // namespace

Sprite* Sprite::create() {
  return createInitialized<Sprite>();
}

Sprite* Sprite::create(const std::string& file) {
  return makeSprite([&](Sprite& s) { s.initWithFile(file); });
}

Sprite* Sprite::create(const std::string& file, const Rect& rect) {
  return makeSprite(
      [&](Sprite& s) { s.initWithTexture(TextureCache::getInstance().addImage(file), rect); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
  return makeSprite([&](Sprite& s) { s.initWithTexture(texture); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
  return makeSprite([&](Sprite& s) { s.initWithTexture(texture, rect, rotated); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
  return makeSprite([&](Sprite& s) { s.initWithSpriteFrame(frame); });
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
  SpriteFrame* frame = SpriteFrameCache::getInstance().getSpriteFrameByName(name);
  if (!frame) {
    // The placeholder is wrapped in a frame so it takes the same path as a real one.
    // setSpriteFrame by name differs: it keeps the picture already shown.
    Texture2D* texture = Placeholders::createTexture(name, "is no sprite frame");
    frame = SpriteFrame::createWithTexture(texture, wholeTexture(texture));
  }
  return createWithSpriteFrame(frame);
}

bool Sprite::init() {
  return initWithTexture(nullptr, {}, false);
}

bool Sprite::initWithFile(const std::string& file) {
  return initWithTexture(TextureCache::getInstance().addImage(file));
}

bool Sprite::initWithTexture(Texture2D* texture) {
  return initWithTexture(texture, wholeTexture(texture));
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect) {
  return initWithTexture(texture, rect, false);
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
  if (!Node::init()) return false;
  setAnchorPoint({0.5f, 0.5f});
  texture_ = texture;
  blend_ = BlendFunc::premultiplied();
  flippedX_ = flippedY_ = false;
  // Cleared before setTextureRect, whose updateQuad would otherwise shift the new picture by the
  // old frame's offset.
  frameOffset_ = {};
  setTextureRect(rect, rotated, rect.size);
  return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
  if (!frame) {
    log::warning("Sprite", "no sprite frame given; the sprite stays empty");
    return initWithTexture(nullptr, {}, false);
  }
  // This init knows only the trimmed rect and clears the offset, so the frame is applied after it
  // to bring in its offset and original size.
  const bool ok = initWithTexture(frame->getTexture(), frame->getRect(), frame->isRotated());
  setSpriteFrame(frame);
  return ok;
}

void Sprite::setTexture(Texture2D* texture) {
  setTextureKeepingRect(texture);
}

void Sprite::setTexture(const std::string& file) {
  setTextureKeepingRect(TextureCache::getInstance().addImage(file));
}

void Sprite::setTextureKeepingRect(Texture2D* texture) {
  const bool hadRect = !rect_.isEmpty();
  texture_ = texture;
  // The rect stays, but its texture coordinates are fractions of the texture's size: x 50 is 0.5
  // in a texture 100 pixels wide and 0.25 in one of 200.
  if (hadRect) {
    updateQuad();
  } else {
    setTextureRect(wholeTexture(texture), false, wholeTexture(texture).size);
  }
}

void Sprite::setTextureResettingRect(Texture2D* texture) {
  texture_ = texture;
  frameOffset_ = {};
  setTextureRect(wholeTexture(texture), false, wholeTexture(texture).size);
}

void Sprite::setTextureRect(const Rect& rect) {
  setTextureRect(rect, false, rect.size);
}

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
  rect_ = rect;
  rotated_ = rotated;
  setContentSize(untrimmedSize);
  updateQuad();
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
  if (!frame) return;
  texture_ = frame->getTexture();
  frameOffset_ = frame->getOffset();
  setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
}

void Sprite::setSpriteFrame(const std::string& frameName) {
  SpriteFrame* frame = SpriteFrameCache::getInstance().getSpriteFrameByName(frameName);
  if (!frame) {
    log::warning("Sprite", "no sprite frame '%s'; the picture stays", frameName.c_str());
    return;
  }
  setSpriteFrame(frame);
}

SpriteFrame* Sprite::getSpriteFrame() const {
  if (!texture_) return nullptr;
  return SpriteFrame::createWithTexture(texture_.get(), rect_, rotated_, frameOffset_,
                                        getContentSize());
}

bool Sprite::isFrameDisplayed(SpriteFrame* frame) const {
  // Compared by content, as getSpriteFrame makes its frame on the spot; offset and original size
  // are not looked at.
  return frame && frame->getTexture() == texture_.get() && frame->getRect() == rect_ &&
         frame->isRotated() == rotated_;
}

void Sprite::setFlippedX(bool flipped) {
  if (flippedX_ == flipped) return;
  flippedX_ = flipped;
  updateQuad();
}

void Sprite::setFlippedY(bool flipped) {
  if (flippedY_ == flipped) return;
  flippedY_ = flipped;
  updateQuad();
}

void Sprite::updateQuad() {
  const Size size = getContentSize();
  // Content 100 wide, rect 60 and offset 5 give x 25 to 85; flipped gives 15 to 75, the mirror
  // image about the centre at 50.
  const float x0 =
      (flippedX_ ? -frameOffset_.x : frameOffset_.x) + (size.width - rect_.size.width) / 2;
  const float y0 =
      (flippedY_ ? -frameOffset_.y : frameOffset_.y) + (size.height - rect_.size.height) / 2;
  const float x1 = x0 + rect_.size.width;
  const float y1 = y0 + rect_.size.height;
  quad_.bl.position = {x0, y0};
  quad_.br.position = {x1, y0};
  quad_.tl.position = {x0, y1};
  quad_.tr.position = {x1, y1};

  // Without a texture, 1 keeps the divisions below defined.
  const float w = texture_ ? static_cast<float>(texture_->getPixelsWide()) : 1;
  const float h = texture_ ? static_cast<float>(texture_->getPixelsHigh()) : 1;
  // A frame stored turned clockwise spans height x width in the texture.
  const float spanX = rotated_ ? rect_.size.height : rect_.size.width;
  const float spanY = rotated_ ? rect_.size.width : rect_.size.height;
  const float left = rect_.origin.x / w;
  const float right = (rect_.origin.x + spanX) / w;
  const float top = rect_.origin.y / h;
  const float bottom = (rect_.origin.y + spanY) / h;
  struct UV {
    float u, v;
  };
  UV bl{left, bottom}, br{right, bottom}, tl{left, top}, tr{right, top};
  if (rotated_) {
    // The picture's left column lies along the stored rect's top row.
    bl = {left, top}, br = {left, bottom}, tl = {right, top}, tr = {right, bottom};
  }
  // Swapped after the turn, so a flip mirrors the upright picture whether or not its frame is
  // stored turned. Only texture coordinates are exchanged; the corners stay in place.
  if (flippedX_) std::swap(bl, br), std::swap(tl, tr);
  if (flippedY_) std::swap(bl, tl), std::swap(br, tr);
  // The coordinates so far count v from the top. In a texture whose rows run bottom-up, such as a
  // render texture's, v 0.25 becomes 0.75.
  const bool bottomUp = texture_ && !texture_->hasTopDownRows();
  auto assign = [bottomUp](Vertex& vertex, UV uv) {
    vertex.u = uv.u;
    vertex.v = bottomUp ? 1 - uv.v : uv.v;
  };
  assign(quad_.bl, bl);
  assign(quad_.br, br);
  assign(quad_.tl, tl);
  assign(quad_.tr, tr);
  updateColor();
}

void Sprite::updateColor() {
  // Colour is multiplied by opacity to suit the premultiplied default blend: red 200 at opacity
  // 128 becomes 25600 / 255, cut to 100.
  const uint8_t a = getDisplayedOpacity();
  const Color3B& c = getDisplayedColor();
  const Color4B color{static_cast<uint8_t>(c.r * a / 255), static_cast<uint8_t>(c.g * a / 255),
                      static_cast<uint8_t>(c.b * a / 255), a};
  quad_.bl.color = quad_.br.color = quad_.tl.color = quad_.tr.color = color;
}

// `area`: a picture scaled far past the screen may show only a clear part of
// itself. Any other quad, or an unknown area, may show anything.
bool Sprite::showsAnythingIn(const Quad& world, const std::optional<Rect>& area) const {
  if (!area) return true;
  // Where texCoordsInside gives no answer the quad counts as showing, so doubt costs a draw rather
  // than a missing picture. Callers must have checked texture_ first.
  const std::optional<TexCoordRect> part = texCoordsInside(world, *area);
  return !part || (!part->empty() && texture_->mayShowTexelsIn(*part));
}

Rect Sprite::seeThroughIn(const Rect& area) const {
  // Worked out for an upright picture, unturned in its atlas, at full opacity
  // through the standard program; anything else may let all of `area` show.
  if (!texture_ || rect_.isEmpty() || rotated_ || programState_ || !blend_.opaqueSourceReplaces() ||
      getDisplayedOpacity() != 255)
    return area;
  const AffineTransform toWorld = getNodeToWorldTransform();
  // With a turn or skew the corners' box would be larger than the picture itself, and `area` could
  // seem covered where it is not.
  if (toWorld.b != 0 || toWorld.c != 0) return area;
  Quad world = quad_;
  for (Vertex* vertex : {&world.bl, &world.br, &world.tl, &world.tr})
    vertex->position = toWorld.apply(vertex->position);
  // The box a quad's corners span.
  const auto bounds = [](const Quad& quad) {
    // Minimum and maximum over the corners, as a negative scale puts the left ones on the right.
    const auto [left, right] = std::minmax(
        {quad.bl.position.x, quad.br.position.x, quad.tl.position.x, quad.tr.position.x});
    const auto [bottom, top] = std::minmax(
        {quad.bl.position.y, quad.br.position.y, quad.tl.position.y, quad.tr.position.y});
    return Rect(left, bottom, right - left, top - bottom);
  };
  const Rect covered = bounds(world);
  // A gap at any edge lets what lies behind show there, so only full cover goes on.
  if (covered.minX() > area.minX() || covered.maxX() < area.maxX() ||
      covered.minY() > area.minY() || covered.maxY() < area.maxY())
    return area;
  Quad clear;
  // False means no see-through texel is left in the quad, so nothing behind shows.
  if (!trimQuadToTexels(world, texture_->getSeeThroughTexCoords(), clear)) return {};
  const Rect shows = bounds(clear);
  // Cut to `area`: see-through from x 40 to 60 in an area from 0 to 50 gives 40 to 50.
  const float x0 = std::max(shows.minX(), area.minX()), x1 = std::min(shows.maxX(), area.maxX());
  const float y0 = std::max(shows.minY(), area.minY()), y1 = std::min(shows.maxY(), area.maxY());
  if (x1 <= x0 || y1 <= y0) return {};
  return {x0, y0, x1 - x0, y1 - y0};
}

// Whether the picture's clear box covers a quarter or more of what `world`
// shows in `area`: worth drawing it as the parts around the box.
bool Sprite::clearsMuchOf(const Quad& world, const std::optional<Rect>& area) const {
  const TexCoordRect& clear = texture_->getClearBox();
  if (clear.empty() || !area) return false;
  const std::optional<TexCoordRect> shown = texCoordsInside(world, *area);
  if (!shown || shown->empty()) return false;
  const float clearWide = std::min(clear.u1, shown->u1) - std::max(clear.u0, shown->u0);
  const float clearHigh = std::min(clear.v1, shown->v1) - std::max(clear.v0, shown->v0);
  // Checked before multiplying: when the boxes miss each other on both axes, two negative sides
  // would give a positive product.
  if (clearWide <= 0 || clearHigh <= 0) return false;
  // A clear 0.5 by 0.5 in a shown 1 by 1 is exactly a quarter and counts; 0.4 by 0.6 is 0.24 and
  // does not.
  return clearWide * clearHigh * 4 >= (shown->u1 - shown->u0) * (shown->v1 - shown->v0);
}

void Sprite::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
  if (!texture_ || rect_.isEmpty()) return;
  Quad world = quad_;
  // Transparent texels change nothing under the usual blends, so they are
  // left out, unless a shader of our own or a clip's mask (whose shape may be
  // the whole quad) draws them.
  const bool trimmable =
      !programState_ && blend_.transparentDrawsNothing() && !ClippingNode::isDrawingMask();
  // Done on each draw, not in updateQuad, because a render texture moves these bounds as it is
  // drawn into. False means nothing visible is left.
  if (trimmable && !trimQuadToTexels(quad_, texture_->getVisibleTexCoords(), world)) return;
  for (Vertex* vertex : {&world.bl, &world.br, &world.tl, &world.tr})
    vertex->position = nodeToWorld.apply(vertex->position);
  // With no area known, the checks below let the whole quad through uncut.
  const std::optional<Rect> area = renderer.visibleArea();
  if (trimmable && !showsAnythingIn(world, area)) return;
  // A clear middle seen large (a mask's hole magnified past the screen) is
  // left out: the parts around it are drawn instead.
  if (!trimmable || !clearsMuchOf(world, area)) {
    renderer.drawQuads(texture_.get(), blend_, programState_.get(), &world, 1);
    return;
  }
  std::array<Quad, 4> parts;
  // Up to four parts, each tested by itself, since one may lie outside the area while another
  // shows.
  const size_t count = cutHoleOutOfQuad(world, texture_->getClearBox(), parts);
  for (size_t i = 0; i < count; ++i)
    if (showsAnythingIn(parts[i], area))
      renderer.drawQuads(texture_.get(), blend_, programState_.get(), &parts[i], 1);
}

}  // namespace engine
