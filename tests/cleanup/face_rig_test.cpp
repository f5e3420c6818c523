// The heroine's rig on its own: breath, blink, eyes shut, faces, back key.

#include "activities/cleaning/face_rig.h"
#include "activities/cleaning/cleanup_common.h"
#include "engine/audio/audio_engine.h"
#include "engine/director/director.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "play_harness.h"

#include <gtest/gtest.h>

#include <memory>

namespace cleanup_test {
namespace {

using engine::Vec2;

class FaceRig : public ::testing::Test {
 protected:
  void SetUp() override {
    harness_ = std::make_unique<play::Harness>(play::Harness::Options{3, false});
    engine::Scene* scene = engine::Scene::create();
    engine::Layer* owner = engine::Layer::create();
    scene->addChild(owner);
    rig_ = Character::create();
    ASSERT_NE(rig_, nullptr);
    owner->addChild(rig_, 1);
    engine::Director::getInstance()->runWithScene(scene);
    h().step();
    elapsed_ = 1.0f / 60;
  }

  play::Harness& h() { return *harness_; }
  // Runs on to `seconds` after the rig was set up.
  void runTo(float seconds) {
    h().runFor(seconds - elapsed_);
    elapsed_ = seconds;
  }
  bool eyesShut() {
    return engine::TextureCache::getInstance().getKeyForTexture(rig_->eyelid()->getTexture()) ==
           cleanup::kEyeClosed;
  }
  std::string picture(const engine::Sprite* sprite) {
    return engine::TextureCache::getInstance().getKeyForTexture(sprite->getTexture());
  }

  Character* rig_ = nullptr;

 private:
  std::unique_ptr<play::Harness> harness_;
  float elapsed_ = 0;
};

// A breath every 5 s, 4 s long: up 3 and 1.01 tall at its middle, back at rest
// a second before the next.
TEST_F(FaceRig, SheBreathesEveryFiveSecondsForFourSeconds) {
  struct At {
    float seconds;
    float rise;
    float scaleY;
  };
  for (const At& at :
       {At{4.9f, 0, 1}, At{7.0f, 3, 1.01f}, At{9.05f, 0, 1}, At{9.9f, 0, 1}, At{12.0f, 3, 1.01f}}) {
    runTo(at.seconds);
    EXPECT_NEAR(rig_->parts()->getPositionY(), at.rise, 0.1f) << at.seconds;
    EXPECT_NEAR(rig_->parts()->getScaleY(), at.scaleY, 0.0005f) << at.seconds;
    EXPECT_FLOAT_EQ(rig_->parts()->getScaleX(), 1) << at.seconds;
  }
}

// A blink shuts the eye for 0.1 s every 3 s; a blink asked for in between
// comes at once and leaves the rhythm as it was.
TEST_F(FaceRig, BlinksKeepTheirRhythmWhenOneIsAskedForInBetween) {
  runTo(0.05f);
  EXPECT_TRUE(eyesShut());  // the first blink, at set-up
  runTo(0.25f);
  EXPECT_FALSE(eyesShut());
  EXPECT_FLOAT_EQ(rig_->eyebrow()->getPositionY(), 892);
  runTo(3.05f);
  EXPECT_TRUE(eyesShut());
  runTo(4.0f);
  EXPECT_FALSE(eyesShut());
  rig_->BlinkingEyeExpression();
  runTo(4.05f);
  EXPECT_TRUE(eyesShut());
  runTo(5.9f);
  EXPECT_FALSE(eyesShut());
  runTo(6.05f);
  EXPECT_TRUE(eyesShut());
}

TEST_F(FaceRig, ShutEyesStayShutUntilTheNextBlink) {
  runTo(0.5f);
  rig_->EyeClose();
  runTo(10);
  EXPECT_TRUE(eyesShut());
  rig_->BlinkingEyeExpression();
  runTo(10.2f);
  EXPECT_FALSE(eyesShut());
}

// A face change swaps the two pictures and nothing else: the breath and the
// eyebrow's place go on as they were.
TEST_F(FaceRig, FacesSwapOnlyTheirTwoPictures) {
  EXPECT_EQ(picture(rig_->face()), cleanup::kSadFace.face);
  EXPECT_EQ(picture(rig_->eyebrow()), cleanup::kNormalFace.eyebrow);
  struct Change {
    void (*apply)(Character&);
    cleanup::Expression shows;
  };
  const Change changes[] = {
      {[](Character& r) { r.normal_expression(); }, cleanup::kNormalFace},
      {[](Character& r) { r.final_happy(); }, cleanup::kFinalHappyFace},
      {[](Character& r) { r.sad_expression(); }, cleanup::kSadFace},
  };
  runTo(6);
  const Vec2 breath = rig_->parts()->getPosition();
  const Vec2 brow = rig_->eyebrow()->getPosition();
  for (const Change& c : changes) {
    c.apply(*rig_);
    EXPECT_EQ(picture(rig_->face()), c.shows.face);
    EXPECT_EQ(picture(rig_->eyebrow()), c.shows.eyebrow);
    EXPECT_EQ(rig_->parts()->getPosition(), breath);
    EXPECT_EQ(rig_->eyebrow()->getPosition(), brow);
    EXPECT_EQ(rig_->parts()->getNumberOfRunningActions(), 1u);
  }
}

// The back key stops every effect, voices too, from set-up on; music plays on.
TEST_F(FaceRig, TheBackKeyStopsEffectsButNotMusic) {
  auto* audio = engine::AudioEngine::getInstance();
  audio->playBackgroundMusic("background_music.mp3", true);
  for (float at : {0.5f, 1.5f}) {
    runTo(at);
    EXPECT_EQ(rig_->isKeyBackOn(), at > 1);
    const unsigned loop = audio->playEffect("towel.mp3", true);
    h().back();
    EXPECT_EQ(audio->getEffectState(loop), engine::EffectState::Stopped) << at;
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
  }
}

}  // namespace
}  // namespace cleanup_test
