/*
 * Draws sprites into a small view and reads pixels back to check flips, rotated and trimmed
 * frames, texture swaps and missing frames. The fixture supplies a texture with a different colour
 * in each quarter, stretches a sprite over the view and compares one pixel per quarter, so a wrong
 * turn or mirror shows up as swapped colours. Scene changes reach the pixels through
 * renderFrame(), so it has to run before they are read.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/sprite_frame_cache.h"
#include "render_test_support.h"

namespace engine::testing {
namespace {

class SpriteTest : public RenderTest {
 protected:
  // 2x2 texture: red green on top, blue white below.
  static Texture2D* quadrants() {
    const std::vector<uint8_t> rgba = {255, 0, 0,   255, 0,   255, 0,   255,
                                       0,   0, 255, 255, 255, 255, 255, 255};
    Texture2D* texture = Texture2D::createWithRGBA(rgba.data(), 2, 2, false);
    // Nearest sampling keeps the quarters flat when two texels are stretched over the view, with
    // no blend between them.
    texture->setAliasTexParameters();
    return texture;
  }
  // Places a sprite filling the view.
  Sprite* fill(Sprite* sprite) {
    sprite->setAnchorPoint({0, 0});
    // The scale comes from the content size at this moment, so choose the texture rect before
    // calling this. A 2x2 sprite gets kSize / 2 and a 1x1 rect gets kSize.
    sprite->setScale(kSize / sprite->getContentSize().width,
                     kSize / sprite->getContentSize().height);
    scene()->addChild(sprite);
    return sprite;
  }
  struct Corners {
    Color4B topLeft, topRight, bottomLeft, bottomRight;
  };
  // Pixel rows count from the bottom, so y 56 lies in the top half and y 8 in the bottom half.
  void expectCorners(const Corners& want) {
    EXPECT_TRUE(near(pixel(8, 56), want.topLeft)) << "top left";
    EXPECT_TRUE(near(pixel(56, 56), want.topRight)) << "top right";
    EXPECT_TRUE(near(pixel(8, 8), want.bottomLeft)) << "bottom left";
    EXPECT_TRUE(near(pixel(56, 8), want.bottomRight)) << "bottom right";
  }
  static constexpr Color4B kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
      kWhite{255, 255, 255, 255};
};

TEST_F(SpriteTest, FlipsMirrorThePicture) {
  struct Case {
    bool flipX, flipY;
    Corners want;
  };
  const Case cases[] = {
      {false, false, {kRed, kGreen, kBlue, kWhite}},
      {true, false, {kGreen, kRed, kWhite, kBlue}},
      {false, true, {kBlue, kWhite, kRed, kGreen}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "flip " << c.flipX << c.flipY);
    freshScene();
    Sprite* sprite = fill(Sprite::createWithTexture(quadrants()));
    sprite->setFlippedX(c.flipX);
    sprite->setFlippedY(c.flipY);
    renderFrame();
    expectCorners(c.want);
  }
}

TEST_F(SpriteTest, RotatedFrameIsTurnedBackUpright) {
  // The picture red|green over blue|white, stored turned 90 degrees clockwise:
  // blue red over white green.
  const std::vector<uint8_t> rgba = {0,   0,   255, 255, 255, 0,   0, 255,
                                     255, 255, 255, 255, 0,   255, 0, 255};
  Texture2D* texture = Texture2D::createWithRGBA(rgba.data(), 2, 2, false);
  texture->setAliasTexParameters();
  // The true marks the frame as stored turned. Drawn without turning it back, the top left would
  // show blue instead of red.
  SpriteFrame* frame = SpriteFrame::createWithTexture(texture, {0, 0, 2, 2}, true, {}, {2, 2});
  SpriteFrameCache::getInstance().addSpriteFrame(frame, "turned");
  fill(Sprite::createWithSpriteFrameName("turned"));
  renderFrame();
  expectCorners({kRed, kGreen, kBlue, kWhite});
  // The frame cache is shared by the process, so the "turned" entry would otherwise outlast this
  // test.
  SpriteFrameCache::getInstance().removeSpriteFrames();
}

TEST_F(SpriteTest, TextureRectAndTextureSwaps) {
  Texture2D* texture = quadrants();
  Sprite* sprite = Sprite::createWithTexture(texture, {1, 0, 1, 1});  // the green texel
  EXPECT_EQ(sprite->getContentSize(), Size(1, 1));

  Texture2D* big = solidTexture({255, 255, 0, 255}, 4, 4);
  sprite->setTextureKeepingRect(big);
  EXPECT_EQ(sprite->getTextureRect(), Rect(1, 0, 1, 1));
  EXPECT_EQ(sprite->getContentSize(), Size(1, 1));
  sprite->setTexture(texture);
  EXPECT_EQ(sprite->getTextureRect(), Rect(1, 0, 1, 1)) << "setTexture keeps the rect";

  // Unlike the two swaps above, this one takes the new texture's full 4x4 area, and the content
  // size follows.
  sprite->setTextureResettingRect(big);
  EXPECT_EQ(sprite->getTextureRect(), Rect(0, 0, 4, 4));
  EXPECT_EQ(sprite->getContentSize(), Size(4, 4));

  sprite->setTextureResettingRect(texture);
  sprite->setTextureRect({1, 0, 1, 1});
  fill(sprite);
  renderFrame();
  expectCorners({kGreen, kGreen, kGreen, kGreen});
}

TEST_F(SpriteTest, SpriteFrameRoundTripAndMissingFrames) {
  Texture2D* texture = quadrants();
  Sprite* sprite = Sprite::createWithTexture(texture, {0, 1, 1, 1});
  RefPtr<SpriteFrame> frame = sprite->getSpriteFrame();
  EXPECT_TRUE(sprite->isFrameDisplayed(frame.get()));
  // Same texture, larger rect: the rect alone is enough to make the first frame count as not
  // displayed.
  sprite->setSpriteFrame(SpriteFrame::createWithTexture(texture, {0, 0, 2, 2}));
  EXPECT_FALSE(sprite->isFrameDisplayed(frame.get()));
  sprite->setSpriteFrame(frame.get());
  EXPECT_EQ(sprite->getTextureRect(), Rect(0, 1, 1, 1));

  sprite->setSpriteFrame(std::string("no such frame"));
  EXPECT_EQ(sprite->getTextureRect(), Rect(0, 1, 1, 1)) << "an unknown name changes nothing";
  Sprite* missing = Sprite::createWithSpriteFrameName("no such frame");
  ASSERT_TRUE(missing);
  EXPECT_TRUE(missing->getTexture()->isPlaceholder());
}

TEST_F(SpriteTest, TrimmedFrameSitsAtItsOffsetInTheUntrimmedSize) {
  Texture2D* texture = solidTexture({255, 0, 0, 255}, 16, 16);
  // A 16x16 picture trimmed out of 64x64, its centre 16 right and 8 down of the centre.
  SpriteFrame* frame =
      SpriteFrame::createWithTexture(texture, {0, 0, 16, 16}, false, {16, -8}, {64, 64});
  Sprite* sprite = Sprite::createWithSpriteFrame(frame);
  sprite->setAnchorPoint({0, 0});
  scene()->addChild(sprite);
  EXPECT_EQ(sprite->getContentSize(), Size(64, 64));
  renderFrame();
  // The centre of the 64x64 box is (32, 32), and the offset (16, -8) moves the picture's centre to
  // (48, 24). It therefore covers x 40 to 55 and y 16 to 31, while (30, 30) is inside the box but
  // outside the picture.
  EXPECT_TRUE(near(pixel(40 + 7, 16 + 7), kRed));
  EXPECT_TRUE(near(pixel(30, 30), {0, 0, 0, 255}));
}

TEST_F(SpriteTest, EmptySpriteDrawsNothing) {
  scene()->addChild(Sprite::create());
  scene()->addChild(Sprite::createWithTexture(nullptr));
  renderFrame();
  EXPECT_EQ(drawCalls(), 0u);
}

}  // namespace
}  // namespace engine::testing
