#include "shell/introduction_popup.h"

#include <gtest/gtest.h>

#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "engine/transitions/transition_fade.h"
#include "shell/email_popup.h"
#include "shell/level_screen.h"
#include "shell/loading_scene.h"
#include "shell/voiced_text.h"
#include "shell_test_support.h"
#include "toolkit/transition_round_fade.h"

namespace shell {
namespace {

// Stands in for an activity: a scene whose layer carries its level as tag.
class ActivityStandIn : public engine::Layer {};
int builds = 0;
// The scene takes its layer as a child, and the level is kept as the layer's tag, where the tests
// read it back through incoming().
SceneFactory activityOfLevel(int level) {
  return [level] {
    ++builds;
    engine::Scene* scene = engine::Scene::create();
    auto* layer = engine::createInitialized<ActivityStandIn>();
    layer->setTag(level);
    scene->addChild(layer);
    return scene;
  };
}

class IntroTest : public shell_test::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    builds = 0;
    // Level 14 is left out because it leads to the rating screen, which needs no registration.
    for (int level = 1; level <= 13; ++level)
      setLevelRoute(level, activityOfLevel(level), "activity");
  }

  // The level must be set before the scene is created, since the screen picks its story from
  // touch_level during set-up.
  IntroductionPopup* openIntro(int level) {
    touch_level = level;
    start(IntroductionPopup::createScene());
    return screen<IntroductionPopup>();
  }
};

TEST_F(IntroTest, TellsEachStoryThenOpensItsLevelWhenTheChainEnds) {
  for (int level = 1; level <= 14; ++level) {
    SCOPED_TRACE(level);
    IntroductionPopup* intro = openIntro(level);
    ASSERT_NE(intro, nullptr);
    const VoicedText& story = *introStory(level);
    EXPECT_EQ(intro->storyLabel()->getString(), story.text);
    game().step();
    EXPECT_TRUE(game().played(std::string(story.voices.front().file)));

    // Nothing is tapped, so the transition can come only from the chain running out. The 30
    // seconds are an upper limit on the wait; the next check holds the measured time to within a
    // frame and a half of the story's own length.
    const float opened = secondsUntil([this] { return transition() != nullptr; }, 30);
    EXPECT_NEAR(opened, story.chainSeconds(), 1.5f / 60);
    auto* iris = dynamic_cast<TransitionRoundFade*>(transition());
    ASSERT_NE(iris, nullptr);
    EXPECT_FLOAT_EQ(iris->getDuration(), 1.0f);
    if (level == kRatingLevel) {
      EXPECT_NE(incoming<Email_Popup>(), nullptr);
    } else {
      ASSERT_NE(incoming<ActivityStandIn>(), nullptr);
      EXPECT_EQ(incoming<ActivityStandIn>()->getTag(), level);
    }
    // Lets the transition end before the next level's intro is started in the same game.
    finishTransition();
  }
}

TEST_F(IntroTest, SkipBackgroundAndStoryStandInTheirPlaces) {
  IntroductionPopup* intro = openIntro(1);
  ASSERT_NE(intro, nullptr);
  shell_test::expectPlaces({
      {"skip", intro->skipButton(), {390, 370}, 100},
      {"background", intro->background(), {384, 512}, 0},
      {"story", intro->storyLabel(), {393, 770}, 500},
  });
}

TEST_F(IntroTest, SpeaksTheClipsOfTheChainInOrder) {
  openIntro(1);
  const auto sounds = soundsOver(22);
  ASSERT_EQ(sounds.size(), 3u);
  EXPECT_EQ(sounds[0].file, "VIEW 5 HAIR COLOR_INTRO_1.mp3");
  EXPECT_EQ(sounds[1].file, "VIEW 5 HAIR COLOR_INTRO_2.mp3");
  // Measured from the first clip, so a delay before that clip does not matter. The third is due
  // 8.59 + 8.71 = 17.30 s after the first, inside the 22 s listened to.
  EXPECT_NEAR(sounds[1].at - sounds[0].at, 8.59f, 1.5f / 60);
  EXPECT_EQ(sounds[2].file, "VIEW 5 HAIR COLOR_INTRO_3.mp3");
  EXPECT_NEAR(sounds[2].at - sounds[0].at, 8.59f + 8.71f, 1.5f / 60);
}

TEST_F(IntroTest, SkipCutsTheStoryAndOpensTheLevelOnceEvenWhenTappedTwice) {
  IntroductionPopup* intro = openIntro(6);
  game().runFor(2);
  // Drops the story's opening sounds, so the button's sound must be the only effect from here to
  // the end of the test.
  clearRecords();
  tap(intro->skipButton());
  EXPECT_FALSE(dispatching());
  EXPECT_FALSE(game().audio().callsOf(engine::AudioCall::Kind::StopAllEffects).empty());
  EXPECT_EQ(game().effectsPlayed(), std::vector<std::string>{"Other button.mp3"});
  // Input is already off, so this second tap must neither sound nor open anything. The level
  // itself is still waiting for its 0.4 s to pass.
  tap(intro->skipButton());
  EXPECT_EQ(transition(), nullptr);

  const float opened = secondsUntil([this] { return transition() != nullptr; }, 2);
  EXPECT_NEAR(opened + 4.0f / 60, 0.4f, 1.5f / 60);  // the two taps took four frames
  EXPECT_EQ(incoming<ActivityStandIn>()->getTag(), 6);
  finishTransition();
  // Time for a chain that had not been stopped to speak its next clip or build the level again.
  game().runFor(20);
  EXPECT_EQ(builds, 1);
  EXPECT_EQ(game().effectsPlayed(), std::vector<std::string>{"Other button.mp3"});
}

TEST_F(IntroTest, ATapBesideSkipChangesNothing) {
  openIntro(10);
  game().runFor(1);
  clearRecords();
  game().tap({700, 100});
  EXPECT_TRUE(game().effectsPlayed().empty());
  EXPECT_TRUE(dispatching());
  const float opened = secondsUntil([this] { return transition() != nullptr; }, 15);
  // The full time is put together from the second before the tap, the tap's two frames and the
  // wait after it; together they must be the 12.53 s the story of level 10 takes undisturbed.
  EXPECT_NEAR(opened + 1 + 2.0f / 60, 12.53f, 1.5f / 60);
}

TEST_F(IntroTest, ALevelWithoutASceneGoesBackToLevelSelection) {
  // Undoes what SetUp registered, so level 3 has no scene to open.
  resetLevelRoutes();  // no activities at all
  IntroductionPopup* intro = openIntro(3);
  tap(intro->skipButton());
  ASSERT_TRUE(game().runUntil([this] { return transition() != nullptr; }, 1));
  auto* fade = dynamic_cast<engine::TransitionFade*>(transition());
  ASSERT_NE(fade, nullptr);
  EXPECT_NE(incoming<Level_screen>(), nullptr);
  finishTransition();
  EXPECT_TRUE(dispatching());

  // Level 0 needs no tap: level selection must come in by itself within a second.
  openIntro(0);
  ASSERT_TRUE(game().runUntil([this] { return transition() != nullptr; }, 1));
  EXPECT_NE(incoming<Level_screen>(), nullptr);
}

// A level whose set-up fails gives an empty scene: the game goes back to level
// selection as it does for no scene, rather than stay there with input off.
TEST_F(IntroTest, ALevelWhoseSetUpFailsGoesBackToLevelSelection) {
  setLevelRoute(
      3, [] { return engine::Scene::create(); }, "broken");
  IntroductionPopup* intro = openIntro(3);
  tap(intro->skipButton());
  ASSERT_TRUE(game().runUntil([this] { return transition() != nullptr; }, 1));
  EXPECT_NE(dynamic_cast<engine::TransitionFade*>(transition()), nullptr);
  EXPECT_NE(incoming<Level_screen>(), nullptr);
  finishTransition();
  EXPECT_TRUE(dispatching());
}

// The loading screen is still drawn while the intro comes in, after the
// intro's set-up has emptied the texture cache.
class IntroDrawnTest : public shell_test::ShellTest {
 protected:
  // Rendering is on because the last frames of the test must really draw the outgoing scene.
  IntroDrawnTest() : ShellTest(/*render=*/true) {}
};

TEST_F(IntroDrawnTest, EmptyingTheCacheLeavesTheOutgoingScenesPicturesAlive) {
  touch_level = 2;
  start(LoadingScene::createScene());
  LoadingScene* loading = screen<LoadingScene>();
  ASSERT_NE(loading, nullptr);
  // This reference keeps the texture alive for the checks below even if the screen were to lose
  // its own. It is already part of the count taken next, so that count may fall by exactly one,
  // the cache's share.
  engine::RefPtr<engine::Texture2D> watched = loading->textPiece(1)->getTexture();
  ASSERT_TRUE(watched);
  const uint32_t before = watched->referenceCount();

  game().runFor(3.3f);  // the intro is set up and coming in
  ASSERT_NE(incoming<IntroductionPopup>(), nullptr);
  EXPECT_EQ(engine::TextureCache::getInstance().getTextureForKey("Loading_Text_1.png"), nullptr);
  EXPECT_EQ(watched->referenceCount(), before - 1) << "only the cache's reference goes";
  EXPECT_EQ(loading->textPiece(1)->getTexture(), watched.get());
  // The outgoing scene is still on screen during these frames, so its sprites draw from textures
  // the cache no longer holds.
  game().runFor(0.5f);  // frames drawn with the outgoing scene
  EXPECT_GT(watched->getPixelsWide(), 0);
}

}  // namespace
}  // namespace shell
