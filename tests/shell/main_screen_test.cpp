/*
 * Plays the home screen through virtual time and checks its answers to taps, the back key and its
 * own timers. Each test reads results from the harness's recorded sounds and links, the recorded
 * host calls, and the globals that hold the music and effects switches. Most tests first let the
 * entry finish and clear the records, so that only their own actions are counted; those about the
 * entry itself look at it directly. Several controls lock themselves or each other for a while
 * after a tap, so the waits between taps are part of what is tested.
 */
#include "shell/main_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_engine.h"
#include "engine/platform/app_config.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/transitions/transition_fade.h"
#include "shell/host_settings.h"
#include "shell/level_screen.h"
#include "shell_test_support.h"
#include "toolkit/transition_round_fade.h"

namespace shell {
namespace {

class HomeTest : public shell_test::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    engine::AppConfig::set(setting::kPrivacyHost, "studio.example");
    // These three start opposite to what the screen should leave behind, so the first test can
    // tell that entering changed them. They must be set before the scene is created.
    isFirstTime = false;
    istop = true;
    isbottom = true;
    start(Main_Screen::scene());
    home_ = screen<Main_Screen>();
    ASSERT_NE(home_, nullptr);
  }
  void TearDown() override {
    // The base tear-down does not touch the app configuration, so without this the host name would
    // carry over into later tests.
    engine::AppConfig::reset();
    ShellTest::TearDown();
  }
  // After the first second the buttons are in place and the keys on.
  void settle() {
    // The title's voice, the music start and the delayed host calls all fall within these two
    // seconds. Clearing before they are over would mix them into a test's own counts.
    game().runFor(2);
    clearRecords();
  }
  float musicVolume() { return engine::AudioEngine::getInstance()->getBackgroundMusicVolume(); }
  float effectsVolume() { return engine::AudioEngine::getInstance()->getEffectsVolume(); }

  Main_Screen* home_ = nullptr;
};

TEST_F(HomeTest, SetUpResetsTheDressUpLookAndTalksToTheHostInTurn) {
  EXPECT_TRUE(isFirstTime);
  EXPECT_FALSE(istop);
  EXPECT_FALSE(isbottom);
  EXPECT_EQ(screenViews(), (std::vector<std::string>{"Brindlemoor : Main_Screen",
                                                     "Brindlemoor : MoreAppBTNCommon"}));
  EXPECT_EQ(hostCallCount("mainScreenTrue"), 0u);
  // Only the first three calls are compared, since the promotion button adds its own announcement
  // to the list.
  const std::vector<std::string> setUp(hostCalls().begin(), hostCalls().begin() + 3);
  EXPECT_EQ(setUp, (std::vector<std::string>{"sendScreen Brindlemoor : Main_Screen", "hideMore",
                                             "mainScreenFalse"}));
  clearRecords();
  // One second in, the host is told the home screen is up and the voice plays. The music must
  // still be silent here and start within the next quarter second.
  game().runFor(1.0f);
  EXPECT_EQ(hostCalls(), (std::vector<std::string>{"mainScreenTrue", "showMore"}));
  EXPECT_TRUE(game().played("Corvella.mp3"));
  EXPECT_TRUE(game().audio().callsOf(engine::AudioCall::Kind::PlayMusic).empty());
  game().runFor(0.25f);
  const auto music = game().audio().callsOf(engine::AudioCall::Kind::PlayMusic);
  ASSERT_EQ(music.size(), 1u);
  EXPECT_EQ(music[0].file, "main screen.mp3");
  EXPECT_TRUE(music[0].loop);
}

TEST_F(HomeTest, ThePlayButtonTakesNoTapBeforeItHasGrown) {
  game().tap({640, 476});  // where it will rest
  game().runFor(1);
  // A play tap that counts turns event dispatching off, so dispatching still on after a second
  // shows the early tap was dropped and not kept for later.
  EXPECT_TRUE(dispatching());
  EXPECT_FALSE(game().played("PARTICLE 1.mp3"));
}

TEST_F(HomeTest, PlayLeadsToLevelSelectionByTheHostsWish) {
  struct Case {
    bool advert;
    bool iris;
    float seconds;
  };
  // Without an advert the level screen comes through a 1 s round fade; with one, the host is asked
  // for it and a plain 0.1 s fade follows.
  for (const Case& c : {Case{false, true, 1.0f}, Case{true, false, 0.1f}}) {
    SCOPED_TRACE(c.advert);
    // The previous pass ended on the level screen, so each pass needs a new home screen and a new
    // pointer to it.
    start(Main_Screen::scene());
    home_ = screen<Main_Screen>();
    isshowFullAdAtLevelScreenFromService = c.advert;
    settle();
    game().tap({640, 476});
    EXPECT_FALSE(dispatching());
    EXPECT_TRUE(game().played("PARTICLE 1.mp3"));
    // The back key normally shows up as a getInstance host call, so its count below proves that
    // play has shut the keys out.
    game().back();
    game().runFor(0.5f);
    ASSERT_NE(transition(), nullptr);
    EXPECT_EQ(hostCallCount("getInstance"), 0u) << "a key reached the home screen after play";
    EXPECT_EQ(hostCallCount("showInterstitialAd"), c.advert ? 1u : 0u);
    EXPECT_EQ(dynamic_cast<TransitionRoundFade*>(transition()) != nullptr, c.iris);
    EXPECT_EQ(dynamic_cast<engine::TransitionFade*>(transition()) != nullptr, !c.iris);
    EXPECT_FLOAT_EQ(transition()->getDuration(), c.seconds);
    EXPECT_NE(incoming<Level_screen>(), nullptr);
    // Lets the level screen become the running scene before the next pass replaces it.
    finishTransition();
  }
}

TEST_F(HomeTest, TheTitleSpeaksAgainOnlyAfterTwoSeconds) {
  settle();
  const engine::Vec2 title(480, 760);
  auto titleTaps = [&] {
    size_t count = 0;
    for (const std::string& file : game().effectsPlayed()) count += file == "Corvella.mp3";
    return count;
  };
  game().tap(title);
  game().runFor(1.5f);
  game().tap(title);
  EXPECT_EQ(titleTaps(), 1u);
  // This tap comes 2.1 s after the first but only 0.6 s after the ignored one. It counts, so an
  // ignored tap does not restart the two seconds.
  game().runFor(0.6f);
  game().tap(title);
  EXPECT_EQ(titleTaps(), 2u);
}

TEST_F(HomeTest, SwitchesToggleMusicAndEffectsHalfASecondAfterATap) {
  settle();
  const engine::Vec2 sound(60, 1065), voice(60, 954);
  // The switch positions are in the home layer's own coordinates, while taps are given in world
  // coordinates.
  auto world = [this](engine::Vec2 local) { return play::Harness::worldPointIn(home_, local); };
  game().tap(world(sound));
  EXPECT_TRUE(game().played("Other button.mp3"));
  // The click sounds at once, but the volume and the global change only when the half second has
  // passed.
  EXPECT_FLOAT_EQ(musicVolume(), 1);
  game().runFor(0.5f);
  EXPECT_EQ(music, 0);
  EXPECT_FLOAT_EQ(musicVolume(), 0);
  // Goes past the half second in which the first switch locks the other, or the next tap would be
  // lost.
  game().runFor(0.1f);
  game().tap(world(voice));
  game().runFor(0.6f);
  EXPECT_EQ(effects, 0);
  EXPECT_FLOAT_EQ(effectsVolume(), 0);
  game().tap(world(sound));
  game().runFor(0.6f);
  EXPECT_EQ(music, 1);
  EXPECT_FLOAT_EQ(musicVolume(), 1);
}

TEST_F(HomeTest, ASwitchTapLocksTheOtherSwitchForHalfASecond) {
  settle();
  auto world = [this](engine::Vec2 local) { return play::Harness::worldPointIn(home_, local); };
  game().tap(world({60, 1065}));
  // Arrives while the music switch holds the lock. It is dropped, not delayed, so effects are
  // still on a full second later.
  game().tap(world({60, 954}));
  game().runFor(1);
  EXPECT_EQ(music, 0);
  EXPECT_EQ(effects, 1);
}

TEST_F(HomeTest, MusicSwitchedOffStaysOffOnTheNextVisit) {
  // The globals outlive a scene, so setting one before a start stands for a choice made on an
  // earlier visit.
  music = 0;
  start(Main_Screen::scene());
  EXPECT_FLOAT_EQ(musicVolume(), 0);
  effects = 0;
  start(Main_Screen::scene());
  EXPECT_FLOAT_EQ(effectsVolume(), 0);
}

TEST_F(HomeTest, ThePrivacyLabelOpensThePageAndNothingElse) {
  settle();
  game().tap(play::Harness::worldPointIn(home_, {184, 80}));
  EXPECT_EQ(game().openedUrls(),
            std::vector<std::string>{"https://studio.example/home/privacy-policy"});
  EXPECT_TRUE(game().effectsPlayed().empty());
  EXPECT_TRUE(dispatching());
}

TEST_F(HomeTest, TheBackKeyGoesToTheHostOnceItsListenerIsOn) {
  game().back();
  EXPECT_EQ(hostCallCount("getInstance"), 0u);
  game().runFor(1);
  game().back();
  EXPECT_EQ(hostCallCount("getInstance"), 1u);
  EXPECT_EQ(transition(), nullptr);
}

// The 4 s switch of the heroine never shows the same animation twice running:
// her happy sound, which only the "Tap" pick plays, comes every other turn.
TEST_F(HomeTest, TheHeroineAlternatesHerTwoAnimations) {
  clearRecords();
  std::vector<float> happy;
  // Six switches fall at 4, 8 and so on to 24 s, and every other one is happy: 4, 12, 20 or 8, 16,
  // 24. The extra 0.1 s leaves room for the one at 24 s.
  for (const auto& sound : soundsOver(24.1f)) {
    if (sound.file == "girl_happy.mp3") happy.push_back(sound.at);
  }
  ASSERT_EQ(happy.size(), 3u);
  EXPECT_NEAR(happy[1] - happy[0], 8, 1.5f / 60);
  EXPECT_NEAR(happy[2] - happy[1], 8, 1.5f / 60);
  EXPECT_NEAR(std::fmod(happy[0], 4.0f), 0, 2.0f / 60);
}

TEST_F(HomeTest, TheHeroineAndTheSwitchesLockEachOther) {
  settle();
  engine::SkeletonAnimation* heroine = game().find<engine::SkeletonAnimation>();
  ASSERT_NE(heroine, nullptr);
  // An empty box would give a meaningless tap point, and every check after it would mislead.
  ASSERT_FALSE(heroine->getBoundingBox().isEmpty()) << "the heroine's skeleton did not load";
  const engine::Rect box = heroine->getBoundingBox();
  const engine::Vec2 onHeroine =
      play::Harness::worldPointIn(home_, {box.midX(), box.minY() + box.size.height * 0.3f});
  auto world = [this](engine::Vec2 local) { return play::Harness::worldPointIn(home_, local); };
  // Her sound during one tap (her 4 s timer plays it too, between the taps).
  auto tapHeroine = [&] {
    const std::vector<std::string> before = game().effectsPlayed();
    game().tap(onHeroine);
    const std::vector<std::string> after = game().effectsPlayed();
    return std::count(after.begin() + static_cast<long>(before.size()), after.end(),
                      std::string("girl_happy.mp3")) == 1;
  };

  EXPECT_TRUE(tapHeroine());
  EXPECT_EQ(heroine->getCurrent(1)->getAnimationName(), "Tap");
  game().runFor(2.5f);
  game().tap(world({60, 1065}));  // still inside the heroine's 3 s
  game().runFor(0.6f);
  // Had the tap at 2.5 s counted, the music would be off by now, 0.6 s later. At 3.1 s the
  // heroine's lock is over, so the next tap works.
  EXPECT_EQ(music, 1);
  game().tap(world({60, 1065}));
  game().runFor(0.1f);
  EXPECT_FALSE(tapHeroine()) << "inside the switch's 0.5 s";
  game().runFor(0.5f);
  EXPECT_EQ(music, 0);
}

}  // namespace
}  // namespace shell
