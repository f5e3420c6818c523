#include "shell/well_done_popup.h"

#include <gtest/gtest.h>

#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "engine/transitions/transition_fade.h"
#include "shell/level_screen.h"
#include "shell/voiced_text.h"
#include "shell_test_support.h"
#include "toolkit/transition_round_fade.h"

namespace shell {
namespace {

// Stands in for an activity; `number` says which factory built it.
class ActivityStandIn : public engine::Layer {};
// Numbers of the factories that have run, in order. It is shared by all tests of the file, so
// SetUp empties it.
std::vector<int> built;
// Returns a factory that records its number only when called, not when the route is registered. An
// entry in built therefore means that the scene was really created.
SceneFactory activityNumber(int number) {
  return [number] {
    built.push_back(number);
    engine::Scene* scene = engine::Scene::create();
    auto* layer = engine::createInitialized<ActivityStandIn>();
    layer->setTag(number);
    scene->addChild(layer);
    return scene;
  };
}

class WellDoneTest : public shell_test::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    built.clear();
    for (int level = 1; level <= 13; ++level)
      setLevelRoute(level, activityNumber(level), "activity");
    for (int design = 1; design <= 10; ++design) {
      // Hairstyles are numbered 101 to 110, clear of the levels' 1 to 13, so built shows which
      // kind of route was taken.
      setHairstyleRoute(design, activityNumber(100 + design), "hairstyle");
    }
  }

  // A finished activity of `level` shows the popup over its layer, as the
  // activities do: created, kept in the level's global, added at z 1000.
  WellDonePopup* finishLevel(int level) {
    // Has to be set before the popup is created: create() takes no argument, and the level decides
    // the praise and what replay opens.
    touch_level = level;
    engine::Scene* scene = activityNumber(level)();
    // Building the finished activity has itself added an entry; clearing it leaves only what the
    // popup opens later.
    built.clear();
    start(scene);
    WellDonePopup* popup = WellDonePopup::create();
    popup->holdIn(&WD_Obj3);
    scene->getChildren().front()->addChild(popup, 1000);
    game().step();
    return popup;
  }
};

TEST_F(WellDoneTest, PraisesEachLevelWithItsTextAndVoices) {
  for (int level = 1; level <= 12; ++level) {
    SCOPED_TRACE(level);
    clearRecords();
    WellDonePopup* popup = finishLevel(level);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup_open);
    const VoicedText& praise = *praiseFor(level);
    EXPECT_EQ(popup->praiseLabel()->getString(), praise.text);
    // Only the first clip may have played by now, for level 12 as well; its second has a test of
    // its own.
    EXPECT_EQ(game().effectsPlayed(), std::vector<std::string>{std::string(praise.voices[0].file)});
    EXPECT_EQ(screenViews(), std::vector<std::string>{"Brindlemoor : WellDonePopup"});
  }
}

TEST_F(WellDoneTest, ButtonsPanelAndPraiseStandInTheirPlaces) {
  WellDonePopup* popup = finishLevel(1);
  shell_test::expectPlaces({
      {"level button", popup->levelButton(), {308, 452}, 100},
      {"replay button", popup->replayButton(), {466, 452}, 50},
      {"panel", popup->panel(), {384, 512}, 0},
      {"praise", popup->praiseLabel(), {385, 742}, 500},
  });
}

TEST_F(WellDoneTest, LevelTwelveSpeaksItsSecondClipAfterTheFirstHasRun) {
  finishLevel(12);
  const auto sounds = soundsOver(14);
  // The first clip played inside finishLevel, before this window opened, so one sound is left. It
  // is due after the first clip's 5.12 s, give or take a frame and a half.
  ASSERT_EQ(sounds.size(), 1u);
  EXPECT_EQ(sounds[0].file, "Well Done Pop Up _ These all are the situations_2.mp3");
  EXPECT_NEAR(sounds[0].at, 5.12f, 1.5f / 60);
}

TEST_F(WellDoneTest, LevelButtonAsksForAnAdvertAndFadesToLevelSelection) {
  WellDonePopup* popup = finishLevel(3);
  clearRecords();
  tap(popup->levelButton());
  // The lock and the touch dispatching are both released or switched off at the press itself,
  // before the fade has begun.
  EXPECT_FALSE(popup_open);
  EXPECT_FALSE(dispatching());
  EXPECT_EQ(game().effectsPlayed(), std::vector<std::string>{"Other button.mp3"});
  tap(popup->replayButton());  // dispatching is off: nothing
  game().runFor(0.4f);
  EXPECT_EQ(hostCallCount("showInterstitialAd"), 1u);
  auto* fade = dynamic_cast<engine::TransitionFade*>(transition());
  ASSERT_NE(fade, nullptr);
  EXPECT_FLOAT_EQ(fade->getDuration(), 0.1f);
  EXPECT_NE(incoming<Level_screen>(), nullptr);
  finishTransition();
  // Level selection is not one of the numbered routes, so no factory may have run.
  EXPECT_TRUE(built.empty());
  EXPECT_TRUE(dispatching());
}

TEST_F(WellDoneTest, ReplayStartsTheLevelAgain) {
  struct Case {
    int level;
    int hairstyle;
    int built;
    bool iris;
    float seconds;
  };
  // Replay follows the level's own route with a one-second iris, except for level 10, which goes
  // to the hairstyle last worn: hairstyle 8 gives 100 + 8 = 108 and a fade of 0.1 s.
  const Case cases[] = {
      {1, 1, 1, true, 1.0f},     {5, 1, 5, true, 1.0f},      // level 5 from its first phase
      {12, 4, 12, true, 1.0f},   {10, 8, 108, false, 0.1f},  // the same hairstyle, not the picker
      {10, 1, 101, false, 0.1f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.level << "/" << c.hairstyle);
    WhichHairStyle = c.hairstyle;
    WellDonePopup* popup = finishLevel(c.level);
    tap(popup->replayButton());
    EXPECT_FALSE(popup_open);
    // The transition does not start with the press, so the test waits for it, for at most a
    // second.
    ASSERT_TRUE(game().runUntil([this] { return transition() != nullptr; }, 1));
    EXPECT_EQ(built, std::vector<int>{c.built});
    if (c.iris) {
      ASSERT_NE(dynamic_cast<TransitionRoundFade*>(transition()), nullptr);
    } else {
      ASSERT_NE(dynamic_cast<engine::TransitionFade*>(transition()), nullptr);
    }
    EXPECT_FLOAT_EQ(transition()->getDuration(), c.seconds);
    // Lets the new scene settle, so that the next case does not find this transition still
    // running.
    finishTransition();
  }
}

TEST_F(WellDoneTest, ReplayPressedTwiceOpensTheLevelOnce) {
  WellDonePopup* popup = finishLevel(4);
  tap(popup->replayButton());
  tap(popup->replayButton());
  game().runFor(2);
  // A second entry would mean that the second press had opened the level again.
  EXPECT_EQ(built, std::vector<int>{4});
}

// A hairstyle scene's back key leaves for the picker while the popup shows;
// the picker ignores every touch while `popup_open` is set.
TEST_F(WellDoneTest, LeavingTheSceneAnotherWayTakesThePopupLockAlong) {
  finishLevel(10);
  ASSERT_TRUE(popup_open);
  // No popup button is involved, so the lock can only be released by the popup leaving with its
  // scene.
  director().replaceScene(TransitionRoundFade::create(1.0f, activityNumber(10)()));
  game().step();
  finishTransition();
  EXPECT_FALSE(popup_open);
}

TEST_F(WellDoneTest, AnOlderPopupLeavingLateKeepsANewerOnesLock) {
  finishLevel(2);
  // The next scene finishes at once and shows its own popup while the old
  // scene is still fading out.
  engine::Scene* next = activityNumber(2)();
  // Created while the older popup is still on the running scene, so for a while two popups exist
  // and share one popup_open flag.
  WellDonePopup* newer = WellDonePopup::create();
  next->getChildren().front()->addChild(newer, 1000);
  director().replaceScene(TransitionRoundFade::create(1.0f, next));
  game().step();
  finishTransition();
  // The older popup has left by now; had it cleared the flag on its way out, the newer one would
  // be showing without its lock.
  EXPECT_TRUE(popup_open);
  tap(newer->levelButton());
  EXPECT_FALSE(popup_open);
}

// However the popup goes, the level's handle goes with it; a popup going late
// leaves a newer one's handle alone.
TEST_F(WellDoneTest, TheLevelsHandleGoesWithItsPopup) {
  WellDonePopup* popup = finishLevel(3);
  ASSERT_EQ(WD_Obj3, popup);
  popup->removeFromParent();
  EXPECT_EQ(WD_Obj3, nullptr) << "taken off its layer";

  finishLevel(3);
  ASSERT_NE(WD_Obj3, nullptr);
  director().replaceScene(activityNumber(3)());
  game().step();
  EXPECT_EQ(WD_Obj3, nullptr) << "its scene replaced";

  finishLevel(3);
  engine::Scene* next = activityNumber(3)();
  WellDonePopup* newer = WellDonePopup::create();
  // Points WD_Obj3 at the newer popup while the older one is alive. When the older one goes, it
  // may clear the handle only if the handle still refers to itself.
  newer->holdIn(&WD_Obj3);
  next->getChildren().front()->addChild(newer, 1000);
  director().replaceScene(TransitionRoundFade::create(1.0f, next));
  game().step();
  finishTransition();
  EXPECT_EQ(WD_Obj3, newer) << "an older popup leaving late";
}

}  // namespace
}  // namespace shell
