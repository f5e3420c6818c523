// A player's way through the shell from launch: splash, home, every page of
// level selection, the loading screen, a skipped and a told story, and the
// rating screen with its links, with what is heard and what the host is asked.
#include <gtest/gtest.h>

#include "engine/platform/app_config.h"
#include "engine/scene/sprite.h"
#include "shell/email_popup.h"
#include "shell/game_application.h"
#include "shell/host_settings.h"
#include "shell/introduction_popup.h"
#include "shell/level_screen.h"
#include "shell/loading_scene.h"
#include "shell/main_screen.h"
#include "shell/main_thread_handoff.h"
#include "shell/splash_screen.h"
#include "shell_test_support.h"

namespace shell {
namespace {

// A type of its own, so that arrive<EarPiercingStandIn>() can tell this layer from other screens.
class EarPiercingStandIn : public engine::Layer {};

class WalkthroughTest : public shell_test::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    engine::AppConfig::set(setting::kStoreHost, "store.example");
    engine::AppConfig::set(setting::kPrivacyHost, "studio.example");
    setLevelRoute(
        6,
        [] {
          engine::Scene* scene = engine::Scene::create();
          scene->addChild(engine::createInitialized<EarPiercingStandIn>());
          return scene;
        },
        "EarPiercingStandIn");
  }
  void TearDown() override {
    closeMainThreadHandoff();
    // Drops the two hosts so that they do not carry over into the next test.
    engine::AppConfig::reset();
    ShellTest::TearDown();
  }

  // Waits out a transition to the screen it brings in.
  template <typename Screen>
  Screen* arrive() {
    // The transition has to end before the lookup. The result is null when some other screen came
    // in, which is why callers assert it before using the pointer.
    finishTransition();
    return screen<Screen>();
  }

  // Built anew for each test, before SetUp runs, so its constructor does not yet see the hosts
  // configured there.
  GameApplication app_;
};

// One continuous run: each part starts on the screen the part before it left, so an early failure
// is fatal and the order of the blocks cannot be changed.
TEST_F(WalkthroughTest, FromLaunchThroughEveryScreenOfTheShell) {
  ASSERT_TRUE(app_.onLaunch());
  game().step();
  ASSERT_NE(screen<SplashScreen>(), nullptr);
  game().runFor(1.0f);
  Main_Screen* home = screen<Main_Screen>();
  ASSERT_NE(home, nullptr);
  game().runFor(2);
  EXPECT_TRUE(game().played("Corvella.mp3"));

  // Home: privacy link, then play.
  game().tap(play::Harness::worldPointIn(home, {184, 80}));
  EXPECT_EQ(game().openedUrls(),
            std::vector<std::string>{"https://studio.example/home/privacy-policy"});
  game().tap(play::Harness::worldPointIn(home, {640, 476}));
  game().runFor(0.5f);
  Level_screen* levels = arrive<Level_screen>();
  ASSERT_NE(levels, nullptr);

  // Every page, forwards and back.
  game().runFor(2.1f);
  // Four levels to a page, so fourteen fill three pages and leave two for the last.
  const std::vector<std::vector<int>> pages = {
      {1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14}};
  // Reads which thumbs are visible, taking a scale of 0 as hidden, and lists them in ascending
  // order to match pages. It captures the variable levels by reference, so after levels is
  // reassigned further down it looks at the new screen, not the one that was replaced.
  auto shown = [&] {
    std::vector<int> levelsShown;
    for (int level = 1; level <= 14; ++level) {
      if (levels->thumb(level)->getScale() != 0) levelsShown.push_back(level);
    }
    return levelsShown;
  };
  EXPECT_EQ(shown(), pages[0]);
  for (int page = 1; page <= 3; ++page) {
    tap(levels->nextArrow());
    game().runFor(0.5f);
    EXPECT_EQ(shown(), pages[static_cast<size_t>(page)]);
  }
  // Two presses back from index 3 end on index 1, the page with levels 5 to 8, where level 6 can
  // be tapped.
  for (int page = 2; page >= 1; --page) {
    tap(levels->previousArrow());
    game().runFor(0.5f);
  }
  EXPECT_EQ(shown(), pages[1]);

  // Level 6: the loading screen, the story skipped, the level.
  tap(levels->thumb(6));
  game().runFor(0.5f);
  ASSERT_NE(arrive<LoadingScene>(), nullptr);
  game().runFor(3.1f);
  IntroductionPopup* intro = arrive<IntroductionPopup>();
  ASSERT_NE(intro, nullptr);
  EXPECT_TRUE(game().played("VIEW 12 EAR-PIERCING_INTRO_1.mp3"));
  tap(intro->skipButton());
  game().runFor(0.4f);
  ASSERT_NE(arrive<EarPiercingStandIn>(), nullptr);
  // The second clip would have followed the first after 4.7 s; its absence shows that skipping
  // ended the chain.
  EXPECT_FALSE(game().played("VIEW 12 EAR-PIERCING_INTRO_2.mp3"));

  // Back at level selection (as the activity's level button does), level 14:
  // the whole story, then the rating screen.
  NextPrevCount = 3;
  // NextPrevCount is now 3, the index in pages of {13, 14}, the page holding the thumb tapped
  // below.
  director().replaceScene(Level_screen::createScene());
  game().step();
  // The old pointer belonged to the scene just replaced, so it must be fetched again before use.
  levels = screen<Level_screen>();
  game().runFor(2.1f);
  tap(levels->thumb(14));
  game().runFor(0.5f);
  ASSERT_NE(arrive<LoadingScene>(), nullptr);
  game().runFor(3.1f);
  ASSERT_NE(arrive<IntroductionPopup>(), nullptr);
  // The story's first clip has already started and is dropped with the earlier records. The links,
  // host calls and screen views checked below therefore count from this point.
  clearRecords();
  // The two clips last 5.45 + 7.86 = 13.31 s, so a window of 14 s also catches the first sound of
  // the rating screen.
  const auto story = soundsOver(14);
  ASSERT_EQ(story.size(), 2u);
  EXPECT_EQ(story[0].file, "We all know that mom is_2.mp3");
  EXPECT_EQ(story[1].file, "Why your mom is best_ .mp3");  // the rating screen's first clip
  Email_Popup* rating = arrive<Email_Popup>();
  ASSERT_NE(rating, nullptr);

  tap(rating->rateButton());
  tap(rating->rateButton());
  // Two presses give two identical entries: the rating button stays usable after the first one.
  // The privacy link opened earlier is gone with the cleared records.
  EXPECT_EQ(game().openedUrls(),
            std::vector<std::string>(
                2, "https://store.example/store/apps/details?id=com.Veltrano.corvella"));
  tap(rating->levelsButton());
  game().runFor(0.5f);
  levels = arrive<Level_screen>();
  ASSERT_NE(levels, nullptr);
  EXPECT_EQ(shown(), pages[3]);
  EXPECT_EQ(hostCallCount("showInterstitialAd"), 1u);

  EXPECT_EQ(screenViews(), (std::vector<std::string>{
                               "Brindlemoor : Email_Popup",
                               "Brindlemoor : Level_screen",
                               "Brindlemoor : MoreAppBTNCommon",
                           }));
}

TEST_F(WalkthroughTest, EachScreenSendsItsViewOnceInTheOrderShown) {
  app_.onLaunch();
  game().runFor(1.1f);
  game().runFor(2);
  Main_Screen* home = screen<Main_Screen>();
  ASSERT_NE(home, nullptr);
  game().tap(play::Harness::worldPointIn(home, {640, 476}));
  game().runFor(0.5f);
  Level_screen* levels = arrive<Level_screen>();
  game().runFor(2.1f);
  // Level 6 is on the second page, so one press forward is needed before its thumb can be tapped.
  tap(levels->nextArrow());
  game().runFor(0.5f);
  tap(levels->thumb(6));
  game().runFor(0.5f);
  arrive<LoadingScene>();
  game().runFor(3.1f);
  arrive<IntroductionPopup>();
  // The list is compared whole, so a view sent twice, missing or out of order fails. The splash
  // screen adds no entry, and MoreAppBTNCommon appears once for home and once for level selection.
  EXPECT_EQ(screenViews(), (std::vector<std::string>{
                               "Brindlemoor : Main_Screen",
                               "Brindlemoor : MoreAppBTNCommon",
                               "Brindlemoor : Level_screen",
                               "Brindlemoor : MoreAppBTNCommon",
                               "Brindlemoor : LoadingScene",
                               "Brindlemoor : IntroductionPopup",
                           }));
}

}  // namespace
}  // namespace shell
