/*
 * Draws the figure for real and reads pixels back: a solid green page is written to a temporary
 * folder, loaded through the atlas, and shown over a blue layer, so green means figure and blue
 * means background.
 */
#include <gtest/gtest.h>

#include "engine/render/texture_cache.h"
#include "engine/scene/layer_color.h"
#include "engine/skeleton/skeleton_animation.h"
#include "skeleton_test_support.h"
#include "tests/render/render_test_support.h"

namespace engine::testing {
namespace {

class SkeletonRenderTest : public RenderTest {};

TEST_F(SkeletonRenderTest, RegionsShowTheirPagePictureWhereTheirBonesAre) {
  TempDir dir;
  std::vector<uint8_t> page;
  for (int i = 0; i < 64 * 64; ++i) page.insert(page.end(), {0, 255, 0, 255});
  std::string error;
  ASSERT_TRUE(writePngFile(dir.file("figure.png"), page.data(), 64, 64, true, error)) << error;
  // A cached page from an earlier test must not stand in for the one just written.
  TextureCache::getInstance().removeAllTextures();
  SkeletonAnimation* figure = SkeletonAnimation::createWithFile(
      dir.write("figure.json", kFigureJson), dir.write("figure.atlas", kFigureAtlas), 1);
  ASSERT_FALSE(figure->hasLoadFailed());

  scene()->addChild(LayerColor::create({0, 0, 255, 255}));
  // Puts the body at x 12..52 and y 2..62, and the arm at y 7..17, which decides the three sample
  // points below.
  figure->setPosition(32, 2);
  scene()->addChild(figure);
  renderFrame();
  EXPECT_TRUE(near(pixel(32, 30), {0, 255, 0, 255})) << "inside the body";
  EXPECT_TRUE(near(pixel(5, 30), {0, 0, 255, 255})) << "left of the body";
  EXPECT_TRUE(near(pixel(60, 55), {0, 0, 255, 255})) << "right of the body, above the arm";
  TextureCache::getInstance().removeAllTextures();
}

}  // namespace
}  // namespace engine::testing
