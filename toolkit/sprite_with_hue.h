#pragma once

#include <string>

#include "engine/base/geometry.h"
#include "engine/render/matrix.h"
#include "engine/render/sprite_frame.h"
#include "engine/render/texture.h"
#include "engine/scene/sprite.h"

// A sprite whose colours are turned round the colour wheel by an angle, so one
// garment picture serves in every colour. A fragment shader multiplies each
// texel's RGB by a 3 x 3 hue rotation (already times the displayed opacity);
// the vertex colour is not used, so a tint has no effect on its pixels.
//
// The shader program is shared under "hue_program"; each hue sprite draws with
// a program state of its own, so its uniforms are its own. A change of
// picture (texture, frame) keeps the program state and the angle.
class SpriteWithHue : public engine::Sprite {
 public:
  static constexpr const char* kProgramKey = "hue_program";
  static constexpr const char* kHueUniform = "u_hue";
  static constexpr const char* kAlphaUniform = "u_alpha";

  // Null when the texture or frame cannot be used; a missing file gives the
  // engine's placeholder picture.
  static SpriteWithHue* create(const std::string& file);
  static SpriteWithHue* create(const std::string& file, const engine::Rect& rect);
  static SpriteWithHue* createWithTexture(engine::Texture2D* texture);
  static SpriteWithHue* createWithTexture(engine::Texture2D* texture, const engine::Rect& rect,
                                          bool rotated);
  static SpriteWithHue* createWithSpriteFrame(engine::SpriteFrame* frame);
  static SpriteWithHue* createWithSpriteFrameName(const std::string& name);

  SpriteWithHue() = default;
  ~SpriteWithHue() override;

  bool initWithTexture(engine::Texture2D* texture) override;
  bool initWithTexture(engine::Texture2D* texture, const engine::Rect& rect) override;
  // Every set-up path ends here: hue 0 and the shader.
  bool initWithTexture(engine::Texture2D* texture, const engine::Rect& rect, bool rotated) override;
  bool initWithSpriteFrame(engine::SpriteFrame* frame) override;

  // Radians; rebuilds the colour matrix (the opacity did not change).
  void setHue(float radians);
  float getHue() const { return hue_; }
  // Displayed opacity / 255.
  float getAlpha() const;
  // The hue rotation times the opacity factor, column by column, as uploaded.
  const engine::Mat3& getColorMatrix() const { return colorMatrix_; }

  // Rebuilds the matrix and hands it to the program state for u_hue.
  void updateColorMatrix();
  // Sets u_alpha to the displayed opacity / 255.
  void updateAlpha();

 protected:
  // The engine calls it on every change of colour or displayed opacity.
  void updateColor() override;

 private:
  void setUpShader();

  float hue_ = 0;
  engine::Mat3 colorMatrix_;
};
