#pragma once

#include <optional>
#include <string>

#include "engine/base/color.h"
#include "engine/render/program_state.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_frame.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace engine {

// A textured quad. Its content size is the (untrimmed) picture size; it
// draws with its own blend function and, when set, its own program state.
// A file or frame that is missing gives a placeholder picture, never null.
class Sprite : public Node {
 public:
  Sprite() = default;
  // An empty sprite: no texture, draws nothing.
  static Sprite* create();
  static Sprite* create(const std::string& file);
  static Sprite* create(const std::string& file, const Rect& rect);
  static Sprite* createWithTexture(Texture2D* texture);
  static Sprite* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
  static Sprite* createWithSpriteFrame(SpriteFrame* frame);
  static Sprite* createWithSpriteFrameName(const std::string& name);

  bool init() override;
  virtual bool initWithFile(const std::string& file);
  virtual bool initWithTexture(Texture2D* texture);
  virtual bool initWithTexture(Texture2D* texture, const Rect& rect);
  // Every init ends here.
  virtual bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated);
  virtual bool initWithSpriteFrame(SpriteFrame* frame);

  // --- picture ------------------------------------------------------------
  Texture2D* getTexture() const { return texture_.get(); }
  // Same as setTextureKeepingRect: a picture swap keeps the sprite's rect.
  virtual void setTexture(Texture2D* texture);
  void setTexture(const std::string& file);
  // The new texture shows through the old rect (the whole texture when the
  // sprite had no rect yet).
  void setTextureKeepingRect(Texture2D* texture);
  // The new texture shows whole; the content size follows it.
  void setTextureResettingRect(Texture2D* texture);
  void setTextureRect(const Rect& rect);
  void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
  const Rect& getTextureRect() const { return rect_; }
  bool isTextureRectRotated() const { return rotated_; }
  virtual void setSpriteFrame(SpriteFrame* frame);
  void setSpriteFrame(const std::string& frameName);
  // The frame the sprite shows now (made on the spot from texture and rect).
  SpriteFrame* getSpriteFrame() const;
  bool isFrameDisplayed(SpriteFrame* frame) const;

  void setFlippedX(bool flipped);
  void setFlippedY(bool flipped);
  bool isFlippedX() const { return flippedX_; }
  bool isFlippedY() const { return flippedY_; }

  // --- drawing ------------------------------------------------------------
  void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
  const BlendFunc& getBlendFunc() const { return blend_; }
  void setProgramState(ProgramState* state) { programState_ = state; }
  ProgramState* getProgramState() const { return programState_.get(); }

  void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;
  // The part of `area` (world space) where what was drawn before this sprite
  // may still show once it has drawn: all of `area`, unless the sprite as it
  // draws now covers the whole of it with a blend that keeps nothing under an
  // opaque texel; then the part its picture's see-through texels land on
  // (empty when none do).
  Rect seeThroughIn(const Rect& area) const;
  // The quad in node space as drawn (tests and subclasses read it).
  const Quad& getQuad() const { return quad_; }

 protected:
  void updateColor() override;
  void updateQuad();
  bool showsAnythingIn(const Quad& world, const std::optional<Rect>& area) const;
  bool clearsMuchOf(const Quad& world, const std::optional<Rect>& area) const;

  RefPtr<Texture2D> texture_;
  Rect rect_;
  bool rotated_ = false;
  Vec2 frameOffset_;
  BlendFunc blend_ = BlendFunc::premultiplied();
  RefPtr<ProgramState> programState_;
  bool flippedX_ = false;
  bool flippedY_ = false;
  Quad quad_;
};

}  // namespace engine
