/*
 * Runs ImageChange actions on a sprite and checks which picture it shows, and at what size, as
 * time passes. SetUp puts four pictures into the shared texture cache, so the actions can find
 * them by name, and keeps the texture pointers for comparison. The action leaves the delayed swap
 * to a second action on the same target, which explains the action counts and what happens when
 * only the outer sequence is stopped.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/actions/actions.h"
#include "engine/render/png_codec.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/sprite.h"
#include "toolkit/image_change.h"
#include "toolkit_test_support.h"

namespace toolkit_testing {
namespace {

using engine::Size;
using engine::Sprite;
using engine::Texture2D;

class ImageChangeTest : public ToolkitTest {
 protected:
  void SetUp() override {
    ToolkitTest::SetUp();
    // The sizes all differ, so a content size check tells whether the size followed the picture.
    start_ = cache("Start.png", 10, 10);
    x_ = cache("X.png", 20, 30);
    y_ = cache("Y.png", 40, 10);
    z_ = cache("Z.png", 8, 8);
    sprite_ = Sprite::create("Start.png");
    layer()->addChild(sprite_);
  }
  void TearDown() override {
    // The cache is a singleton and outlives the test, so the four names are removed before the
    // next one starts.
    for (const char* key : {"Start.png", "X.png", "Y.png", "Z.png"})
      engine::TextureCache::getInstance().removeTextureForKey(key);
    ToolkitTest::TearDown();
  }

  // A loaded picture of the given size under the file name.
  static Texture2D* cache(const std::string& name, int width, int height) {
    engine::Image image;
    image.width = width;
    image.height = height;
    // Four bytes a pixel: 10 x 10 gives 400 bytes. Casting the width first makes the whole product
    // size_t instead of int.
    image.rgba.assign(static_cast<size_t>(width) * height * 4, 200);
    return engine::TextureCache::getInstance().addImage(image, name);
  }

  Sprite* sprite() const { return sprite_; }
  Texture2D *start_ = nullptr, *x_ = nullptr, *y_ = nullptr, *z_ = nullptr;

 private:
  Sprite* sprite_ = nullptr;
};

TEST_F(ImageChangeTest, SwapsThePictureAndItsSizeOnceTheDelayHasPassed) {
  sprite()->runAction(ImageChange::create("X.png", 0.5f));
  runFor(0.45f);
  EXPECT_EQ(sprite()->getTexture(), start_);
  EXPECT_EQ(sprite()->getNumberOfRunningActions(), 2u) << "the action and its swap";
  runFor(0.1f);
  EXPECT_EQ(sprite()->getTexture(), x_);
  EXPECT_EQ(sprite()->getContentSize(), Size(20, 30));
  runFor(2);
  EXPECT_EQ(sprite()->getTexture(), x_) << "the earlier picture is not put back";
  EXPECT_EQ(sprite()->getNumberOfRunningActions(), 0u);
}

TEST_F(ImageChangeTest, ThreeInASequenceSwapEveryTenthOfASecond) {
  sprite()->runAction(engine::Sequence::create(ImageChange::create("X.png", 0.1f),
                                               ImageChange::create("Y.png", 0.1f),
                                               ImageChange::create("Z.png", 0.1f)));
  // 0.1 s is 6 frames, so the swaps fall near frames 6, 12 and 18; the checks sit one frame to
  // either side.
  const std::pair<int, Texture2D*> moments[] = {{5, start_}, {7, x_},  {11, x_},
                                                {13, y_},    {17, y_}, {19, z_}};
  int now = 0;
  for (const auto& [frame, texture] : moments) {
    SCOPED_TRACE(::testing::Message() << "frame " << frame);
    step(frame - now);
    now = frame;
    EXPECT_EQ(sprite()->getTexture(), texture);
  }
}

TEST_F(ImageChangeTest, NoDelaySwapsWithinAFrame) {
  using Make = ImageChange* (*)();
  // X comes first and Y second, so each swap changes the texture and the last check can expect Y.
  const Make makers[] = {[] { return ImageChange::create("X.png", 0); },
                         [] { return ImageChange::create("Y.png"); }};
  for (Make make : makers) {
    Texture2D* before = sprite()->getTexture();
    sprite()->runAction(make());
    step();
    EXPECT_NE(sprite()->getTexture(), before);
  }
  EXPECT_EQ(sprite()->getTexture(), y_);
}

TEST_F(ImageChangeTest, OnlyStoppingAllOfTheTargetsActionsCancelsAStartedSwap) {
  for (bool stopAll : {false, true}) {
    SCOPED_TRACE(stopAll ? "stop all actions" : "stop the outer sequence");
    // Puts the first picture back, since the pass before this one ended with X.
    sprite()->setTexture(start_);
    engine::Action* outer = sprite()->runAction(
        engine::Sequence::create(ImageChange::create("X.png", 0.5f), engine::DelayTime::create(1)));
    runFor(0.2f);
    // Stopping the sequence at 0.2 s leaves the swap running as an action of its own, so X still
    // appears at 0.5 s; stopping all actions removes the swap as well.
    if (stopAll) {
      sprite()->stopAllActions();
    } else {
      sprite()->stopAction(outer);
    }
    runFor(0.5f);
    EXPECT_EQ(sprite()->getTexture(), stopAll ? start_ : x_);
  }
}

TEST_F(ImageChangeTest, WhatCannotBeShownLeavesThePictureAlone) {
  sprite()->runAction(ImageChange::create("No Such Picture.png", 0.1f));
  runFor(0.5f);
  EXPECT_EQ(sprite()->getTexture(), start_);
  EXPECT_EQ(sprite()->getContentSize(), Size(10, 10));

  engine::Node* notASprite = engine::Node::create();
  layer()->addChild(notASprite);
  notASprite->runAction(ImageChange::create("X.png", 0.1f));
  runFor(0.5f);
  // The action must still finish on a node that is no sprite, leaving nothing running.
  EXPECT_EQ(notASprite->getNumberOfRunningActions(), 0u);
}

TEST_F(ImageChangeTest, CloneKeepsFileAndDelay) {
  ImageChange* change = ImageChange::create("X.png", 0.25f);
  ImageChange* copy = change->clone();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->getFileName(), "X.png");
  EXPECT_DOUBLE_EQ(copy->getDuration(), 0.25);
  EXPECT_DOUBLE_EQ(ImageChange::create("X.png")->getDuration(), 0);
}

}  // namespace
}  // namespace toolkit_testing
