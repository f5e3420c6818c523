#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include "engine/scene/clipping_node.h"
#include "engine/scene/layer_color.h"
#include "engine/scene/render_texture.h"
#include "render_test_support.h"

namespace engine::testing {
namespace {

constexpr Color4B kGreen{0, 255, 0, 255}, kBlack{0, 0, 0, 255};

class ClippingTest : public RenderTest {
 protected:
  // A 32x32 stencil centred in the view whose left half is fully transparent.
  static Sprite* halfTransparentStencil() {
    std::vector<uint8_t> rgba(32 * 32 * 4, 255);
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 16; ++x) rgba[(y * 32 + x) * 4 + 3] = 0;
    Sprite* stencil =
        Sprite::createWithTexture(Texture2D::createWithRGBA(rgba.data(), 32, 32, false));
    stencil->setPosition(32, 32);
    return stencil;
  }
  ClippingNode* clipGreen(Node* stencil) {
    ClippingNode* clip = ClippingNode::create(stencil);
    clip->addChild(LayerColor::create(kGreen));
    scene()->addChild(clip);
    return clip;
  }
};

TEST_F(ClippingTest, KeepsInsideCutsOutside) {
  struct Case {
    const char* name;
    bool inverted;
    float threshold;
    bool leftHalfShown, rightHalfShown, outsideShown;
  };
  const Case cases[] = {
      {"whole quad", false, 1, true, true, false},
      {"alpha threshold", false, 0.2f, false, true, false},
      {"inverted", true, 1, false, false, true},
      {"inverted with threshold", true, 0.2f, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    freshScene();
    ClippingNode* clip = clipGreen(halfTransparentStencil());
    clip->setInverted(c.inverted);
    clip->setAlphaThreshold(c.threshold);
    renderFrame();
    EXPECT_TRUE(near(pixel(24, 32), c.leftHalfShown ? kGreen : kBlack)) << "stencil left half";
    EXPECT_TRUE(near(pixel(40, 32), c.rightHalfShown ? kGreen : kBlack)) << "stencil right half";
    EXPECT_TRUE(near(pixel(4, 4), c.outsideShown ? kGreen : kBlack)) << "outside the stencil";
  }
}

TEST_F(ClippingTest, StencilDrawnElsewhereInTheTreeClipsAtItsOwnPlace) {
  Sprite* stencil = Sprite::createWithTexture(solidTexture({255, 0, 0, 255}, 16, 16));
  stencil->setAnchorPoint({0, 0});
  stencil->setPosition(40, 40);
  ClippingNode* clip = clipGreen(stencil);
  clip->setPosition(-10, -10);  // where the clip sits must not move its stencil
  scene()->addChild(stencil, 1);
  renderFrame();
  EXPECT_TRUE(near(pixel(4, 4), kBlack));
  EXPECT_TRUE(near(pixel(36, 36), kBlack)) << "only under the stencil";
  EXPECT_TRUE(near(pixel(42, 42), {255, 0, 0, 255})) << "the stencil itself is drawn on top";
  stencil->setLocalZOrder(-1);
  renderFrame();
  EXPECT_TRUE(near(pixel(42, 42), kGreen)) << "green shows through where the stencil is";
}

TEST_F(ClippingTest, NestedClipsIntersectAndStateIsRestored) {
  Sprite* outerStencil = Sprite::createWithTexture(solidTexture({255, 255, 255, 255}, 32, 64));
  outerStencil->setAnchorPoint({0, 0});  // left half
  ClippingNode* outer = ClippingNode::create(outerStencil);
  Sprite* innerStencil = Sprite::createWithTexture(solidTexture({255, 255, 255, 255}, 64, 32));
  innerStencil->setAnchorPoint({0, 0});  // bottom half
  ClippingNode* inner = ClippingNode::create(innerStencil);
  inner->addChild(LayerColor::create(kGreen));
  outer->addChild(inner);
  scene()->addChild(outer);
  addSolid({0, 0, 255, 255}, 48, 48, 16, 1);  // after the clips: unclipped
  renderFrame();
  EXPECT_TRUE(near(pixel(8, 8), kGreen)) << "inside both";
  EXPECT_TRUE(near(pixel(8, 56), kBlack)) << "outside the inner";
  EXPECT_TRUE(near(pixel(56, 8), kBlack)) << "outside the outer";
  EXPECT_TRUE(near(pixel(56, 56), {0, 0, 255, 255})) << "drawing after the clip is not cut";
}

// Frames clear colour only: whatever the stencil holds when a frame starts
// (an earlier frame's clips, or anything at all) must not change what a clip shows.
TEST_F(ClippingTest, StencilLeftFromBeforeTheFrameDoesNotLeakIn) {
  struct Case {
    const char* name;
    bool inverted;
    bool nested;
  };
  const Case cases[] = {
      {"clip", false, false},
      {"inverted clip", true, false},
      {"clip inside a clip", false, true},
  };
  for (const Case& c : cases) {
    for (GLint leftOver : {0x00, 0xff, 0x55}) {
      SCOPED_TRACE(std::string(c.name) + ", stencil at " + std::to_string(leftOver));
      freshScene();
      Sprite* stencil = Sprite::createWithTexture(solidTexture({255, 255, 255, 255}, 16, 16));
      stencil->setAnchorPoint({0, 0});
      stencil->setPosition(24, 24);
      ClippingNode* clip = ClippingNode::create(stencil);
      clip->setInverted(c.inverted);
      clip->addChild(LayerColor::create(kGreen));
      Node* holder = clip;
      if (c.nested) {
        Sprite* whole = Sprite::createWithTexture(solidTexture({255, 255, 255, 255}, 64, 64));
        whole->setAnchorPoint({0, 0});
        holder = ClippingNode::create(whole);
        holder->addChild(clip);
      }
      scene()->addChild(holder);
      renderFrame();
      // The view's framebuffer is still bound after reading it back.
      glStencilMask(0xff);
      glClearStencil(leftOver);
      glClear(GL_STENCIL_BUFFER_BIT);
      glClearStencil(0);
      renderFrame();
      EXPECT_TRUE(near(pixel(32, 32), c.inverted ? kBlack : kGreen)) << "under the stencil";
      EXPECT_TRUE(near(pixel(4, 4), c.inverted ? kGreen : kBlack)) << "outside the stencil";
    }
  }
}

// A clip cuts its drawing to its mask's pixels; the cut must end with it.
TEST_F(ClippingTest, TheCutToTheMaskEndsWithTheClip) {
  // An inverted clip inside a clip: it shows all around its own mask, as far
  // as the outer clip (the left half) lets it.
  Sprite* leftHalf = Sprite::createWithTexture(solidTexture({255, 255, 255, 255}, 32, 64));
  leftHalf->setAnchorPoint({0, 0});
  ClippingNode* outer = ClippingNode::create(leftHalf);
  Sprite* hole = Sprite::createWithTexture(solidTexture({255, 255, 255, 255}, 8, 8));
  hole->setAnchorPoint({0, 0});
  hole->setPosition(12, 28);
  ClippingNode* inner = ClippingNode::create(hole);
  inner->setInverted(true);
  inner->addChild(LayerColor::create(kGreen));
  outer->addChild(inner);
  scene()->addChild(outer);
  LayerColor* blue = LayerColor::create({0, 0, 255, 255});
  scene()->addChild(blue, -1);
  renderFrame();
  EXPECT_TRUE(near(pixel(4, 4), kGreen)) << "left half, away from the hole";
  EXPECT_TRUE(near(pixel(16, 32), {0, 0, 255, 255})) << "the hole";
  EXPECT_TRUE(near(pixel(48, 32), {0, 0, 255, 255})) << "right half";

  // The next frame clears all of the view, not the last clip's box.
  blue->removeFromParent();
  outer->removeFromParent();
  renderFrame();
  EXPECT_TRUE(near(pixel(48, 32), kBlack));
  EXPECT_TRUE(near(pixel(4, 60), kBlack));

  // A render texture drawn into later is not cut either.
  RefPtr<RenderTexture> picture(RenderTexture::create(16, 16));
  ASSERT_TRUE(picture);
  picture->clear(1, 0, 0, 1);
  const std::vector<uint8_t> red = picture->readPixels();
  for (size_t i = 0; i < red.size(); i += 4) ASSERT_EQ(red[i], 255) << "pixel " << i / 4;
}

}  // namespace
}  // namespace engine::testing
