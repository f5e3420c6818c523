/*
 * Drives frame animations and flips step by step and reads back what the sprite shows. The fixture
 * cuts three frames and a separate starting picture from one small texture, so a single index
 * tells which picture is up. The tests call start, step and stop on the action themselves, except
 * for the sequence test, where a running scene does the stepping. At 60 steps a second a 0.1 s
 * frame lasts six steps, which is where the step counts come from.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/actions/actions.h"
#include "engine/render/texture.h"
#include "engine/scene/sprite.h"
#include "test_support.h"

namespace engine {
namespace {

using testing::EngineTest;
using testing::kFrame;

class AnimateTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Eight by four pixels of four bytes each, all opaque white: the tests tell frames apart by
    // identity, not by their pixels.
    const std::vector<uint8_t> pixels(8 * 4 * 4, 255);
    texture_ = Texture2D::createWithRGBA(pixels.data(), 8, 4, false);
    for (int i = 0; i < 3; ++i)
      frames_.emplace_back(SpriteFrame::createWithTexture(texture_.get(), Rect(i * 2.0f, 0, 2, 4)));
    // Half as tall as the three frames, so a swap that left the sprite's size behind would show in
    // getContentSize.
    original_ = SpriteFrame::createWithTexture(texture_.get(), Rect(6, 0, 2, 2));
    sprite_ = Sprite::createWithSpriteFrame(original_.get());
  }

  Animation* animation(float delay, unsigned loops = 1, bool restore = false) {
    std::vector<SpriteFrame*> frames;
    for (const auto& frame : frames_) frames.push_back(frame.get());
    Animation* result = Animation::createWithSpriteFrames(frames, delay, loops);
    result->setRestoreOriginalFrame(restore);
    return result;
  }
  // The index of the frame the sprite shows, -1 for the original picture.
  int shown() const {
    for (size_t i = 0; i < frames_.size(); ++i)
      if (sprite_->isFrameDisplayed(frames_[i].get())) return static_cast<int>(i);
    // Any picture outside the three frames ends up here, not just the original.
    return -1;
  }

  RefPtr<Texture2D> texture_;
  std::vector<RefPtr<SpriteFrame>> frames_;
  RefPtr<SpriteFrame> original_;
  RefPtr<Sprite> sprite_;
};

TEST_F(AnimateTest, EachFrameShowsForItsDelayAndTheLastOneStays) {
  RefPtr<Animate> animate = Animate::create(animation(0.1f));
  EXPECT_NEAR(animate->getDuration(), 0.3, 1e-6);
  animate->startWithTarget(sprite_.get());
  EXPECT_EQ(shown(), -1);  // nothing changes before the first step
  std::vector<int> perStep;
  while (!animate->isDone()) {
    animate->step(kFrame);
    perStep.push_back(shown());
  }
  // Frame i shows once i x 0.1 s has passed: from steps 1, 6 and 12.
  const std::vector<int> expected = {0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2};
  EXPECT_EQ(perStep, expected);
  animate->stop();
  EXPECT_EQ(shown(), 2);
  EXPECT_EQ(sprite_->getContentSize(), Size(2, 4));  // the frame's size came with it
}

TEST_F(AnimateTest, RestoreFlagBringsBackTheOriginalPictureOnAnyStop) {
  // Three steps are 0.05 s, still within frame 0; 18 steps are the full 0.3 s.
  for (const int steps : {3, 18}) {  // stopped midway, and run to the end
    RefPtr<Animate> animate = Animate::create(animation(0.1f, 1, true));
    animate->startWithTarget(sprite_.get());
    for (int i = 0; i < steps; ++i) animate->step(kFrame);
    // Shows that the picture did change, without which the restore check below would prove
    // nothing.
    EXPECT_NE(shown(), -1) << steps;
    animate->stop();
    EXPECT_TRUE(sprite_->isFrameDisplayed(original_.get())) << steps;
  }
}

TEST_F(AnimateTest, LoopsReplayTheFramesAndReverseRunsThemBackwards) {
  const struct {
    const char* name;
    Animate* animate;
    std::vector<int> atSteps;  // shown after steps 1, 7, 13, 19, 36
  } cases[] = {
      {"two loops", Animate::create(animation(0.1f, 2)), {0, 1, 2, 0, 2}},
      {"reversed", Animate::create(animation(0.1f))->reverse(), {2, 1, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    c.animate->startWithTarget(sprite_.get());
    std::vector<int> seen;
    // The first four samples lie one step past 0, 6, 12 and 18, clear of rounding at the frame
    // boundaries. Two loops take 36 steps, so step 19 shows frame 0 again; the reversed run ends
    // at step 18 on frame 0.
    for (int step = 1; step <= 36; ++step) {
      // A finished action is not stepped again, so later samples read the picture it left behind.
      if (!c.animate->isDone()) c.animate->step(kFrame);
      if (step == 1 || step == 7 || step == 13 || step == 19 || step == 36) seen.push_back(shown());
    }
    EXPECT_EQ(seen, c.atSteps) << c.name;
  }
}

TEST_F(AnimateTest, DelayedOneFrameSwapRunsInsideASequence) {
  Scene* scene = runScene();
  scene->addChild(sprite_.get());
  Animation* single = Animation::create();
  single->addSpriteFrame(frames_[1].get());
  single->setDelayPerUnit(0.1f);
  sprite_->runAction(Sequence::create(DelayTime::create(0.5), Animate::create(single)));
  // 29 steps are about 0.483 s, just short of the 0.5 s delay.
  step(29);
  EXPECT_EQ(shown(), -1);
  step();  // the delay ends and the animation starts in the same frame
  EXPECT_EQ(shown(), 1);
  // The swap lasts six steps, so ten more run past the end of the sequence: the picture stays and
  // the action is gone.
  step(10);
  EXPECT_EQ(shown(), 1);
  EXPECT_EQ(sprite_->getNumberOfRunningActions(), 0u);
}

TEST_F(AnimateTest, NonSpriteTargetsAndEmptyAnimationsAreHarmless) {
  RefPtr<Node> plain = Node::create();
  RefPtr<Animate> onNode = Animate::create(animation(0.1f));
  onNode->startWithTarget(plain.get());
  for (int i = 0; i < 18; ++i) onNode->step(kFrame);
  EXPECT_TRUE(onNode->isDone());

  // No frames means no duration: one step finishes it and the original picture stays.
  RefPtr<Animate> empty = Animate::create(Animation::create());
  empty->startWithTarget(sprite_.get());
  empty->step(kFrame);
  EXPECT_TRUE(empty->isDone());
  EXPECT_EQ(shown(), -1);
  EXPECT_EQ(Animate::create(nullptr), nullptr);

  Animation* withNull = Animation::create();
  withNull->addSpriteFrame(nullptr);
  EXPECT_TRUE(withNull->getFrames().empty());
}

TEST_F(AnimateTest, FlipActionsMirrorSpritesAndSkipOtherNodes) {
  // Both flips are instant, so one step completes the whole sequence. In the reverse each flip
  // turns into its opposite.
  RefPtr<Sequence> flips = Sequence::create(FlipX::create(true), FlipY::create(true));
  flips->startWithTarget(sprite_.get());
  flips->step(kFrame);
  EXPECT_TRUE(sprite_->isFlippedX());
  EXPECT_TRUE(sprite_->isFlippedY());
  RefPtr<Sequence> back = flips->reverse();
  back->startWithTarget(sprite_.get());
  back->step(kFrame);
  EXPECT_FALSE(sprite_->isFlippedX());
  EXPECT_FALSE(sprite_->isFlippedY());

  RefPtr<Node> plain = Node::create();
  RefPtr<FlipX> flip = FlipX::create(true);
  flip->startWithTarget(plain.get());
  flip->step(kFrame);
  EXPECT_TRUE(flip->isDone());
}

}  // namespace
}  // namespace engine
