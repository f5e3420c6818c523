#pragma once

#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/base/autorelease_pool.h"
#include "engine/base/ref.h"
#include "engine/director/director.h"
#include "engine/render/gl_program.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/gl_view.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"

namespace engine::testing {

// One headless GL view for the whole test binary (creating a context per test
// would be slow); each test gets a fresh director drawing into it.
class RenderTest : public ::testing::Test {
 protected:
  static constexpr int kSize = 64;

  static void SetUpTestSuite() {
    if (!view()) {
      view() = HeadlessGLView::create("render tests", Size(kSize, kSize));
      ASSERT_TRUE(view()) << "no headless GL ES 2 context";
    }
  }

  void SetUp() override {
    ASSERT_TRUE(view());
    freshScene();
  }

  void TearDown() override {
    scene_.reset();
    Director::resetInstance();
  }

  // A new director and an empty running scene (table-driven cases start each row here).
  void freshScene() {
    scene_.reset();
    Director::resetInstance();
    view()->setDesignResolutionSize(Size(kSize, kSize), ResolutionPolicy::ExactFit);
    view()->setClearColor({0, 0, 0, 1});
    Director::getInstance()->setView(view().get());
    scene_ = Scene::create();
    Director::getInstance()->runWithScene(scene_.get());
  }

  static RefPtr<HeadlessGLView>& view() {
    static RefPtr<HeadlessGLView> shared;
    return shared;
  }

  Scene* scene() { return scene_.get(); }

  // One frame of the running scene; the frame's pixels come back.
  void renderFrame() {
    Director::getInstance()->mainLoop(1.0f / 60);
    pixels_ = view()->readPixels();
  }
  uint32_t drawCalls() const { return view()->drawCallsLastFrame(); }

  // A pixel of the last frame, x from the left and y from the bottom (design space).
  Color4B pixel(int x, int y) const {
    const size_t i = (static_cast<size_t>(kSize - 1 - y) * kSize + x) * 4;
    return {pixels_[i], pixels_[i + 1], pixels_[i + 2], pixels_[i + 3]};
  }

  // A texture of one straight-alpha colour.
  static Texture2D* solidTexture(Color4B color, int width = 8, int height = 8) {
    std::vector<uint8_t> data(static_cast<size_t>(width) * height * 4);
    for (size_t i = 0; i < data.size(); i += 4) {
      data[i] = color.r, data[i + 1] = color.g, data[i + 2] = color.b, data[i + 3] = color.a;
    }
    return Texture2D::createWithRGBA(data.data(), width, height, false);
  }

  // A sprite of one colour, `size` wide, with its bottom-left corner at (x, y).
  Sprite* addSolid(Color4B color, float x, float y, int size = 16, int z = 0) {
    Sprite* sprite = Sprite::createWithTexture(solidTexture(color, size, size));
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(x, y);
    scene()->addChild(sprite, z);
    return sprite;
  }

 private:
  RefPtr<Scene> scene_;
  std::vector<uint8_t> pixels_;
};

// A texture's texels exactly as GL stores them, first stored row first: read
// from a framebuffer the texture is attached to, with no drawing between.
inline std::vector<uint8_t> storedTexels(const Texture2D& texture) {
  const int width = texture.getPixelsWide(), height = texture.getPixelsHigh();
  std::vector<uint8_t> texels(static_cast<size_t>(width) * height * 4);
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  GLuint framebuffer = 0;
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.getName(), 0);
  EXPECT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), GLenum(GL_FRAMEBUFFER_COMPLETE));
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
  glDeleteFramebuffers(1, &framebuffer);
  return texels;
}

// A program that draws its texture times the uniform u_tint (vertex colours ignored).
inline GLProgram* tintProgram() {
  return GLProgram::createWithSource(GLProgram::standardVertexSource(), R"(
precision mediump float;
varying vec2 v_texCoord;
varying vec4 v_fragmentColor;
uniform sampler2D u_texture;
uniform vec4 u_tint;
void main() { gl_FragColor = texture2D(u_texture, v_texCoord) * u_tint; }
)");
}

// Channels within `tolerance` of each other (GL rounding differs by one).
inline ::testing::AssertionResult near(Color4B actual, Color4B expected, int tolerance = 2) {
  auto close = [&](uint8_t a, uint8_t b) { return std::abs(int(a) - int(b)) <= tolerance; };
  if (close(actual.r, expected.r) && close(actual.g, expected.g) && close(actual.b, expected.b) &&
      close(actual.a, expected.a))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "got (" << int(actual.r) << "," << int(actual.g) << "," << int(actual.b) << ","
         << int(actual.a) << ") want (" << int(expected.r) << "," << int(expected.g) << ","
         << int(expected.b) << "," << int(expected.a) << ")";
}

}  // namespace engine::testing
