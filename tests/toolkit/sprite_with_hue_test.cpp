/*
 * Checks the hue rotation matrix by plain arithmetic, then checks sprites that use it by drawing
 * them and reading pixels back. The matrix tests need no renderer. The sprite tests build
 * solid-coloured textures, place the sprites in the scene, set hue or opacity, call renderFrame
 * and only then read a pixel. One test joins the two halves by comparing the matrix stored in a
 * sprite's program state with the one hueRotationMatrix returns.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>

#include "engine/render/program_state.h"
#include "engine/render/sprite_frame.h"
#include "engine/render/sprite_frame_cache.h"
#include "tests/render/render_test_support.h"
#include "toolkit/hue_matrix.h"
#include "toolkit/sprite_with_hue.h"

namespace toolkit_testing {
namespace {

using engine::Color4B;
using engine::Mat3;
using engine::testing::near;

constexpr float kPi = std::numbers::pi_v<float>;

std::array<float, 3> timesColumn(const Mat3& m, std::array<float, 3> v) {
  // Column-major: element (row r, column c) is m[c * 3 + r].
  std::array<float, 3> out{};
  // An input of {1, 0, 0} picks out m[0], m[1] and m[2], the first column. With the indices
  // swapped the product would use the transpose, which turns the wheel the other way.
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) out[r] += m.m[c * 3 + r] * v[c];
  return out;
}

TEST(HueMatrixTest, TurnsPrimariesRoundTheWheelAndLeavesGrey) {
  struct Case {
    float hue;
    std::array<float, 3> in, out;
  };
  // A third of a turn takes red to green, green to blue and blue to red. Grey lies on the axis of
  // the rotation, so it must stay put at any angle, negative ones included.
  const Case cases[] = {
      {0, {1, 0, 0}, {1, 0, 0}},
      {2 * kPi / 3, {1, 0, 0}, {0, 1, 0}},
      {4 * kPi / 3, {1, 0, 0}, {0, 0, 1}},
      {2 * kPi / 3, {0, 1, 0}, {0, 0, 1}},
      {2 * kPi / 3, {0, 0, 1}, {1, 0, 0}},
      {1.1f, {0.4f, 0.4f, 0.4f}, {0.4f, 0.4f, 0.4f}},
      {-2.5f, {0.7f, 0.7f, 0.7f}, {0.7f, 0.7f, 0.7f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "hue " << c.hue << " on (" << c.in[0] << "," << c.in[1]
                                      << "," << c.in[2] << ")");
    const std::array<float, 3> got = timesColumn(hueRotationMatrix(c.hue, 1), c.in);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[i], c.out[i], 1e-5f) << "channel " << i;
  }
}

// Stored by column, and every entry already times the opacity factor.
TEST(HueMatrixTest, LayoutIsColumnMajorAndScaledByOpacity) {
  // These are the terms of a rotation about the grey axis. Each row sums to p + 3a = 1, which
  // keeps greys fixed. At 2 pi/3, p is -0.5 and a and b are both 0.5, so the first column becomes
  // {0, 1, 0} and red turns green. At 0.7 the entries a - b and a + b differ, so a transposed
  // layout fails.
  const float h = 0.7f, p = std::cos(h), a = (1 - p) / 3, b = std::sin(h) / std::sqrt(3.0f);
  const Mat3 m = hueRotationMatrix(h, 0.5f);
  const float rows[3][3] = {{p + a, a - b, a + b}, {a + b, p + a, a - b}, {a - b, a + b, p + a}};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(m.m[c * 3 + r], rows[r][c] * 0.5f, 1e-6f);
}

class SpriteWithHueTest : public engine::testing::RenderTest {
 protected:
  // A hue sprite filling the view.
  SpriteWithHue* fill(Color4B color) {
    SpriteWithHue* sprite = SpriteWithHue::createWithTexture(solidTexture(color));
    EXPECT_NE(sprite, nullptr);
    place(sprite, 0, 0, kSize, kSize);
    return sprite;
  }
  void place(engine::Sprite* sprite, float x, float y, float width, float height) {
    // With the anchor at the corner, x and y give the sprite's corner and not its middle. The
    // scale is the wanted size over the content size, so a content width of 8 placed at width 32
    // is scaled by 4; the content size must not be zero.
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(x, y);
    sprite->setScale(width / sprite->getContentSize().width,
                     height / sprite->getContentSize().height);
    scene()->addChild(sprite);
  }
  static constexpr Color4B kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
      kGrey{128, 128, 128, 255};
};

TEST_F(SpriteWithHueTest, DrawsTheRotatedColour) {
  struct Case {
    float hue;
    Color4B in, out;
  };
  const Case cases[] = {
      {0, kRed, kRed},
      {2 * kPi / 3, kRed, kGreen},
      {4 * kPi / 3, kRed, kBlue},
      {2 * kPi / 3, kBlue, kRed},
      {2 * kPi / 3, kGrey, kGrey},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "hue " << c.hue);
    // Each case starts from a new scene, so the sprite of the case before is not drawn along with
    // this one.
    freshScene();
    fill(c.in)->setHue(c.hue);
    renderFrame();
    EXPECT_TRUE(near(pixel(32, 32), c.out));
  }
}

TEST_F(SpriteWithHueTest, OpacityScalesColourAndAlphaAndTintChangesNothing) {
  SpriteWithHue* sprite = fill(kRed);
  sprite->setHue(2 * kPi / 3);
  // A tint that was applied would darken the green far below 255, so the pure green expected next
  // shows it is ignored.
  sprite->setColor({10, 20, 30});
  renderFrame();
  EXPECT_TRUE(near(pixel(32, 32), kGreen));

  // 128 / 255 is about 0.502, so green drops from 255 to 128. Applying the opacity twice would
  // give about 64. The pixel's own alpha stays 255 because the background behind it is opaque.
  sprite->setOpacity(128);
  EXPECT_FLOAT_EQ(sprite->getAlpha(), 128 / 255.0f);
  renderFrame();
  // Over the black clear colour: the premultiplied green, half strength.
  EXPECT_TRUE(near(pixel(32, 32), {0, 128, 0, 255}));
}

// Two hue sprites in one frame each keep their own uniforms.
TEST_F(SpriteWithHueTest, TwoSpritesKeepTheirOwnHuesInOneFrame) {
  SpriteWithHue* left = SpriteWithHue::createWithTexture(solidTexture(kRed));
  SpriteWithHue* right = SpriteWithHue::createWithTexture(solidTexture(kRed));
  place(left, 0, 0, 32, kSize);
  place(right, 32, 0, 32, kSize);
  // Both hues are set before the one renderFrame, so a uniform shared by the two sprites would
  // show the same colour in both halves.
  left->setHue(2 * kPi / 3);
  right->setHue(4 * kPi / 3);
  renderFrame();
  EXPECT_TRUE(near(pixel(8, 32), kGreen));
  EXPECT_TRUE(near(pixel(56, 32), kBlue));
  ASSERT_NE(left->getProgramState(), nullptr);
  // The uniform values live in the program state, so each sprite needs its own, while the compiled
  // program is shared through the cache.
  EXPECT_NE(left->getProgramState(), right->getProgramState());
  EXPECT_EQ(left->getProgramState()->getProgram(), right->getProgramState()->getProgram());
  EXPECT_EQ(left->getProgramState()->getProgram(),
            engine::ProgramCache::getInstance().getGLProgram(SpriteWithHue::kProgramKey));
}

TEST_F(SpriteWithHueTest, HueSurvivesAChangeOfPicture) {
  SpriteWithHue* sprite = fill(kRed);
  sprite->setHue(2 * kPi / 3);
  sprite->setTexture(solidTexture(kBlue));
  renderFrame();
  EXPECT_TRUE(near(pixel(32, 32), kRed)) << "blue turned by 2 pi/3";

  engine::Texture2D* green = solidTexture(kGreen);
  sprite->setSpriteFrame(engine::SpriteFrame::createWithTexture(green, {0, 0, 8, 8}));
  renderFrame();
  EXPECT_TRUE(near(pixel(32, 32), kBlue)) << "green turned by 2 pi/3";
  EXPECT_FLOAT_EQ(sprite->getHue(), 2 * kPi / 3);
}

TEST_F(SpriteWithHueTest, UniformsFollowHueAndOpacity) {
  SpriteWithHue* sprite = fill(kRed);
  // The state is fetched before the setters run and read after them with no frame drawn, so the
  // setters themselves must update this same object. An opacity of 51 gives 51 / 255 = 0.2.
  engine::ProgramState* state = sprite->getProgramState();
  ASSERT_NE(state, nullptr);
  sprite->setHue(1.0f);
  sprite->setOpacity(51);
  const auto* hue = state->getUniform(SpriteWithHue::kHueUniform);
  const auto* alpha = state->getUniform(SpriteWithHue::kAlphaUniform);
  ASSERT_NE(hue, nullptr);
  ASSERT_NE(alpha, nullptr);
  EXPECT_EQ(std::get<Mat3>(*hue), hueRotationMatrix(1.0f, 0.2f));
  EXPECT_FLOAT_EQ(std::get<float>(*alpha), 0.2f);
}

TEST_F(SpriteWithHueTest, FactoriesRefuseWhatTheyCannotUse) {
  EXPECT_EQ(SpriteWithHue::createWithTexture(nullptr), nullptr);
  EXPECT_EQ(SpriteWithHue::createWithSpriteFrame(nullptr), nullptr);
  EXPECT_EQ(SpriteWithHue::createWithSpriteFrameName("no such frame"), nullptr);
  // Unlike a null texture or an unknown frame name, a missing file still yields a sprite, with a
  // placeholder texture, a hue of 0 and a program state.
  SpriteWithHue* fromFile = SpriteWithHue::create("no such garment.png");
  ASSERT_NE(fromFile, nullptr);
  EXPECT_TRUE(fromFile->getTexture()->isPlaceholder());
  EXPECT_FLOAT_EQ(fromFile->getHue(), 0);
  EXPECT_NE(fromFile->getProgramState(), nullptr);
}

}  // namespace
}  // namespace toolkit_testing
