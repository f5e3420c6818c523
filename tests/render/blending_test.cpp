#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include "engine/render/program_state.h"
#include "engine/scene/layer_color.h"
#include "render_test_support.h"

namespace engine::testing {
namespace {

constexpr uint32_t kZero = 0;
constexpr uint32_t kOneMinusSrcColor = 0x0301;

class BlendingTest : public RenderTest {};

TEST_F(BlendingTest, BlendFunctionsOverABlueBackground) {
  struct Case {
    const char* name;
    BlendFunc blend;
    Color4B source;  // straight alpha, as a file would hold it
    Color4B expected;
  };
  const Case cases[] = {
      // premultiplied source over: 0.5 red + 0.5 of the blue
      {"normal", BlendFunc::premultiplied(), {255, 0, 0, 128}, {128, 0, 127, 255}},
      {"opaque", BlendFunc::premultiplied(), {0, 255, 0, 255}, {0, 255, 0, 255}},
      // additive: src * src.alpha + dst, with the premultiplied colour
      {"additive", BlendFunc::additive(), {255, 0, 0, 255}, {255, 0, 255, 255}},
      {"disabled", BlendFunc::disabled(), {255, 0, 0, 128}, {128, 0, 0, 128}},
      // erase stamp: dst * (1 - src colour)
      {"erase", {kZero, kOneMinusSrcColor}, {0, 0, 255, 255}, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    freshScene();
    scene()->addChild(LayerColor::create({0, 0, 255, 255}));
    Sprite* sprite = addSolid(c.source, 8, 8);
    sprite->setBlendFunc(c.blend);
    renderFrame();
    EXPECT_TRUE(near(pixel(16, 16), c.expected));
    EXPECT_TRUE(near(pixel(40, 40), {0, 0, 255, 255})) << "outside the sprite";
  }
}

// Blending off is cheaper to fill and leaves the same pixels where what is
// drawn replaces what is under it: an opaque texture at full opacity through
// the standard program with a blend that keeps none of the target, or any
// source with blending disabled. The frame's last batch is the sprite's.
TEST_F(BlendingTest, WhatReplacesThePixelsUnderItDrawsWithBlendingOff) {
  struct Case {
    const char* what;
    Color4B texel;  // straight alpha
    uint8_t opacity;
    BlendFunc blend;
    bool ownProgram;
    bool blends;
    Color4B expected;  // over the blue background
  };
  constexpr Color4B green{0, 255, 0, 255}, greenish{0, 255, 0, 254}, faintRed{255, 0, 0, 128};
  constexpr Color4B nearlyGreen{0, 254, 1, 255}, premultipliedFaintRed{128, 0, 0, 128};
  constexpr BlendFunc over = BlendFunc::premultiplied();
  const Case cases[] = {
      {"opaque, premultiplied", green, 255, over, false, false, green},
      {"opaque, straight alpha", green, 255, BlendFunc::straightAlpha(), false, false, green},
      {"a texel short of opaque", greenish, 255, over, false, true, nearlyGreen},
      {"the sprite short of opaque", green, 254, over, false, true, nearlyGreen},
      {"additive", green, 255, BlendFunc::additive(), false, true, {0, 255, 255, 255}},
      {"disabled, translucent", faintRed, 255, BlendFunc::disabled(), false, false,
       premultipliedFaintRed},
      {"a program of its own", green, 255, over, true, true, green},
  };
  RefPtr<GLProgram> program = tintProgram();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    freshScene();
    scene()->addChild(LayerColor::create({0, 0, 255, 255}));
    Sprite* sprite = addSolid(c.texel, 8, 8);
    sprite->setOpacity(c.opacity);
    sprite->setBlendFunc(c.blend);
    if (c.ownProgram) {
      ProgramState* state = ProgramState::create(program.get());
      state->setUniformVec4("u_tint", 1, 1, 1, 1);
      sprite->setProgramState(state);
    }
    renderFrame();
    EXPECT_EQ(glIsEnabled(GL_BLEND) == GL_TRUE, c.blends);
    EXPECT_TRUE(near(pixel(16, 16), c.expected));
  }
}

TEST_F(BlendingTest, OpacityAndColourMultiplyThePremultipliedTexel) {
  Sprite* sprite = addSolid({255, 255, 255, 255}, 0, 0);
  sprite->setColor({255, 0, 0});
  sprite->setOpacity(128);
  renderFrame();
  EXPECT_TRUE(near(pixel(8, 8), {128, 0, 0, 255}));
}

TEST_F(BlendingTest, CascadedOpacityReachesTheChild) {
  Node* parent = Node::create();
  parent->setCascadeOpacityEnabled(true);
  scene()->addChild(parent);
  Sprite* sprite = Sprite::createWithTexture(solidTexture({0, 255, 0, 255}, 16, 16));
  sprite->setAnchorPoint({0, 0});
  parent->addChild(sprite);
  parent->setOpacity(64);
  renderFrame();
  EXPECT_TRUE(near(pixel(8, 8), {0, 64, 0, 255}));
}

TEST_F(BlendingTest, ZOrderDecidesWhatIsOnTop) {
  Sprite* red = addSolid({255, 0, 0, 255}, 0, 0, 32, 2);
  addSolid({0, 255, 0, 255}, 16, 16, 32, 1);  // added later, but lower z
  // Negative z puts a child behind its parent, not behind the parent's siblings.
  Sprite* blue = Sprite::createWithTexture(solidTexture({0, 0, 255, 255}, 48, 48));
  blue->setAnchorPoint({0, 0});
  red->addChild(blue, -1);
  renderFrame();
  EXPECT_TRUE(near(pixel(20, 20), {255, 0, 0, 255})) << "parent over its negative-z child";
  EXPECT_TRUE(near(pixel(40, 40), {0, 0, 255, 255})) << "z 2 subtree over the z 1 sprite";

  red->setLocalZOrder(0);
  renderFrame();
  EXPECT_TRUE(near(pixel(20, 20), {0, 255, 0, 255})) << "reordered below";
  EXPECT_TRUE(near(pixel(10, 10), {255, 0, 0, 255}));
  EXPECT_TRUE(near(pixel(45, 10), {0, 0, 255, 255}));
}

}  // namespace
}  // namespace engine::testing
