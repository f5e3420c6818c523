#include "toolkit/render_texture_drawing.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/base/ref.h"
#include "engine/render/gl_view.h"
#include "engine/render/texture.h"
#include "engine/scene/render_texture.h"
#include "engine/scene/sprite.h"
#include "toolkit_test_support.h"

namespace toolkit_testing {
namespace {

class RenderTextureDrawingTest : public ToolkitTest {
 protected:
  // Render textures need GL: a headless view of the design size.
  void drawForReal() {
    engine::View* view = engine::HeadlessGLView::create("toolkit tests", {768, 1024});
    ASSERT_TRUE(view);
    view->setDesignResolutionSize({768, 1024}, engine::ResolutionPolicy::ExactFit);
    director().setView(view);
  }
};

TEST_F(RenderTextureDrawingTest, UnsquashedDrawingFlattensTheSceneAndLayerOnlyWhileItLives) {
  scene()->setScaleY(1.3f);
  layer()->setScaleY(0.8f);
  {
    UnsquashedDrawing unsquashed(layer());
    EXPECT_FLOAT_EQ(scene()->getScaleY(), 1);
    EXPECT_FLOAT_EQ(layer()->getScaleY(), 1);
  }
  EXPECT_FLOAT_EQ(scene()->getScaleY(), 1.3f);
  EXPECT_FLOAT_EQ(layer()->getScaleY(), 0.8f);
  {
    UnsquashedDrawing sceneOnly(nullptr);
    EXPECT_FLOAT_EQ(scene()->getScaleY(), 1);
    EXPECT_FLOAT_EQ(layer()->getScaleY(), 0.8f);
  }
  EXPECT_FLOAT_EQ(scene()->getScaleY(), 1.3f);
}

// What the texture held before is gone; the nodes are drawn in order, the
// later over the earlier.
TEST_F(RenderTextureDrawingTest, RedrawingClearsTheTextureAndDrawsTheNodesInOrder) {
  drawForReal();
  constexpr int kSize = 8;
  engine::RefPtr<engine::RenderTexture> texture(engine::RenderTexture::create(kSize, kSize));
  ASSERT_TRUE(texture);
  auto solid = [](uint8_t r, uint8_t g, uint8_t b, int size) {
    std::vector<uint8_t> pixels(static_cast<size_t>(size) * size * 4);
    for (size_t i = 0; i < pixels.size(); i += 4) {
      pixels[i] = r, pixels[i + 1] = g, pixels[i + 2] = b, pixels[i + 3] = 255;
    }
    engine::Sprite* sprite = engine::Sprite::createWithTexture(
        engine::Texture2D::createWithRGBA(pixels.data(), size, size, true));
    sprite->setPosition(size / 2.0f, size / 2.0f);
    return sprite;
  };
  texture->clear(0, 0, 1, 1);
  // A red square over the whole texture, and a green one over its lower-left quarter.
  engine::Sprite* red = solid(255, 0, 0, kSize);
  engine::Sprite* green = solid(0, 255, 0, kSize / 2);
  redrawTexture(texture.get(), {red, green});

  const std::vector<uint8_t> pixels = texture->readPixels();
  auto at = [&](int x, int y) {  // y up, as the texture is drawn
    const size_t i = (static_cast<size_t>(kSize - 1 - y) * kSize + x) * 4;
    return std::vector<uint8_t>(pixels.begin() + i, pixels.begin() + i + 4);
  };
  EXPECT_EQ(at(1, 1), (std::vector<uint8_t>{0, 255, 0, 255}));
  EXPECT_EQ(at(6, 6), (std::vector<uint8_t>{255, 0, 0, 255}));

  redrawTexture(texture.get(), {});
  EXPECT_EQ(texture->readPixels(), std::vector<uint8_t>(pixels.size(), 0));
  redrawTexture(nullptr, {red});  // no texture: nothing to draw into, no crash
}

}  // namespace
}  // namespace toolkit_testing
