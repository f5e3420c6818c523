/*
 * Builds autoreleased frames that hold a reference to their texture; the shorter overloads fill in
 * defaults and end in the full one.
 */
#include "engine/render/sprite_frame.h"

#include "engine/render/texture_cache.h"

namespace engine {

SpriteFrame* SpriteFrame::create(const std::string& file, const Rect& rect) {
  Texture2D* texture = TextureCache::getInstance().addImage(file);
  const Rect whole{0, 0, texture->getContentSize().width, texture->getContentSize().height};
  return createWithTexture(texture, rect.isEmpty() ? whole : rect);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect) {
  // An untrimmed, unturned frame: no offset, and the original size is the rect's own.
  return createWithTexture(texture, rect, false, {}, rect.size);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated,
                                            const Vec2& offset, const Size& originalSize) {
  if (!texture) return nullptr;
  auto* frame = new SpriteFrame();
  frame->texture_ = texture;
  frame->rect_ = rect;
  frame->rotated_ = rotated;
  frame->offset_ = offset;
  // Unless both sides are positive the given size is ignored and the rect's size stands in, so 0 x
  // 20 is replaced entirely.
  frame->originalSize_ =
      originalSize.width > 0 && originalSize.height > 0 ? originalSize : rect.size;
  frame->autorelease();
  return frame;
}

}  // namespace engine
