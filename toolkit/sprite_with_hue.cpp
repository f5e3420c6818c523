/*
 * Draws a sprite through a shader that rotates its hue, and keeps that shader's two uniforms in
 * step with the angle and the opacity. The create functions hand one of the init methods to a
 * shared helper, and set-up ends in the three-argument initWithTexture, which resets the angle and
 * installs the shader. From then on setHue refreshes the matrix alone, while updateColor refreshes
 * both uniforms.
 */
#include "toolkit/sprite_with_hue.h"

#include "engine/base/log.h"
#include "engine/render/program_state.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture_cache.h"
#include "toolkit/hue_matrix.h"

namespace {

constexpr const char* kTag = "SpriteWithHue";

// The uniform names are spelled out here and must match kHueUniform and kAlphaUniform. OpenGL ES
// gives fragment shaders no default float precision, hence the guarded precision line. The opacity
// reaches RGB through u_hue and alpha through u_alpha.
const char* hueFragmentSource() {
  return R"(
#ifdef GL_ES
precision mediump float;
#endif
varying vec2 v_texCoord;
uniform sampler2D u_texture;
uniform mat3 u_hue;
uniform float u_alpha;
void main() {
  vec4 texel = texture2D(u_texture, v_texCoord);
  gl_FragColor = vec4(u_hue * texel.rgb, texel.a * u_alpha);
}
)";
}

engine::GLProgram* hueProgram() {
  engine::ProgramCache& cache = engine::ProgramCache::getInstance();
  if (engine::GLProgram* program = cache.getGLProgram(SpriteWithHue::kProgramKey)) return program;
  engine::GLProgram* program = engine::GLProgram::createWithSource(
      engine::GLProgram::standardVertexSource(), hueFragmentSource());
  // Only a program that was built is cached, so after a failure the next sprite tries again.
  if (program) cache.addGLProgram(program, SpriteWithHue::kProgramKey);
  return program;
}

// A failed init releases the new sprite's only reference; a successful one leaves it autoreleased,
// so a caller that keeps it must retain it or add it to a parent.
template <typename Init>
SpriteWithHue* make(Init init) {
  auto* sprite = new SpriteWithHue();
  if (!init(*sprite)) {
    sprite->release();
    return nullptr;
  }
  sprite->autorelease();
  return sprite;
}

}  // namespace

SpriteWithHue::~SpriteWithHue() = default;

SpriteWithHue* SpriteWithHue::create(const std::string& file) {
  return make([&](SpriteWithHue& s) { return s.initWithFile(file); });
}

SpriteWithHue* SpriteWithHue::create(const std::string& file, const engine::Rect& rect) {
  return make([&](SpriteWithHue& s) {
    return s.initWithTexture(engine::TextureCache::getInstance().addImage(file), rect);
  });
}

SpriteWithHue* SpriteWithHue::createWithTexture(engine::Texture2D* texture) {
  return make([&](SpriteWithHue& s) { return s.initWithTexture(texture); });
}

SpriteWithHue* SpriteWithHue::createWithTexture(engine::Texture2D* texture,
                                                const engine::Rect& rect, bool rotated) {
  return make([&](SpriteWithHue& s) { return s.initWithTexture(texture, rect, rotated); });
}

SpriteWithHue* SpriteWithHue::createWithSpriteFrame(engine::SpriteFrame* frame) {
  return make([&](SpriteWithHue& s) { return s.initWithSpriteFrame(frame); });
}

SpriteWithHue* SpriteWithHue::createWithSpriteFrameName(const std::string& name) {
  engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance().getSpriteFrameByName(name);
  // Caught here because the name is still known for the log; createWithSpriteFrame sees only a
  // pointer.
  if (!frame) {
    engine::log::warning(kTag, "no sprite frame '%s'; no hue sprite", name.c_str());
    return nullptr;
  }
  return createWithSpriteFrame(frame);
}

bool SpriteWithHue::initWithTexture(engine::Texture2D* texture) {
  return Sprite::initWithTexture(texture);
}

bool SpriteWithHue::initWithTexture(engine::Texture2D* texture, const engine::Rect& rect) {
  return Sprite::initWithTexture(texture, rect);
}

bool SpriteWithHue::initWithTexture(engine::Texture2D* texture, const engine::Rect& rect,
                                    bool rotated) {
  if (!texture) {
    engine::log::warning(kTag, "no texture; no hue sprite");
    return false;
  }
  if (!Sprite::initWithTexture(texture, rect, rotated)) return false;
  // Must come before setUpShader, which builds the first matrix from hue_. Running init again
  // therefore drops an angle set earlier.
  hue_ = 0;
  setUpShader();
  return true;
}

bool SpriteWithHue::initWithSpriteFrame(engine::SpriteFrame* frame) {
  if (!frame || !frame->getTexture()) {
    engine::log::warning(kTag, "no sprite frame; no hue sprite");
    return false;
  }
  return Sprite::initWithSpriteFrame(frame);
}

void SpriteWithHue::setUpShader() {
  engine::GLProgram* program = hueProgram();
  if (!program) {
    // Without a program the sprite draws as a plain one; the matrix still follows.
    engine::log::warning(kTag, "no %s program; drawing without hue", kProgramKey);
  }
  // The new state has to be in place before updateColor, which writes the uniforms into whichever
  // state the sprite holds.
  setProgramState(engine::ProgramState::create(program));
  updateColor();
}

void SpriteWithHue::setHue(float radians) {
  hue_ = radians;
  updateColorMatrix();
}

float SpriteWithHue::getAlpha() const {
  return getDisplayedOpacity() / 255.0f;
}

void SpriteWithHue::updateColor() {
  // A change of opacity touches both uniforms: at displayed opacity 51 the matrix and u_alpha each
  // carry the factor 51 / 255 = 0.2.
  Sprite::updateColor();
  updateColorMatrix();
  updateAlpha();
}

void SpriteWithHue::updateColorMatrix() {
  // Stored before the state is checked, so getColorMatrix stays current even when there is no
  // state to upload to.
  colorMatrix_ = hueRotationMatrix(hue_, getAlpha());
  if (engine::ProgramState* state = getProgramState())
    state->setUniformMat3(kHueUniform, colorMatrix_);
}

void SpriteWithHue::updateAlpha() {
  if (engine::ProgramState* state = getProgramState())
    state->setUniformFloat(kAlphaUniform, getAlpha());
}
