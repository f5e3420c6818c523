#pragma once

#include <string>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/render/texture.h"

namespace engine {

// A picture inside a texture: the rect in texture pixels (origin top-left),
// whether it is stored turned 90° clockwise, and for trimmed atlas frames
// the offset of its centre from the untrimmed centre and the untrimmed size.
class SpriteFrame : public Ref {
 public:
  // From an image file (the whole image when `rect` is empty).
  static SpriteFrame* create(const std::string& file, const Rect& rect = {});
  static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect);
  static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated,
                                        const Vec2& offset, const Size& originalSize);

  Texture2D* getTexture() const { return texture_.get(); }
  const Rect& getRect() const { return rect_; }
  bool isRotated() const { return rotated_; }
  const Vec2& getOffset() const { return offset_; }
  const Size& getOriginalSize() const { return originalSize_; }

 protected:
  SpriteFrame() = default;

 private:
  RefPtr<Texture2D> texture_;
  Rect rect_;
  bool rotated_ = false;
  Vec2 offset_;
  Size originalSize_;
};

}  // namespace engine
