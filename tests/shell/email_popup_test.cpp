/*
 * Plays the screen shown for level 14 on a simulated game and checks its voice clips, its two
 * buttons and the store link. The fixture seeds the page, the level and the store host before it
 * opens the scene, because the screen overwrites the first two while it is set up. Tests then
 * advance game time, tap, and read back what was recorded: sounds, opened addresses, host calls
 * and the scene coming in.
 */
#include "shell/email_popup.h"

#include <gtest/gtest.h>

#include "engine/platform/app_config.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "engine/transitions/transition_fade.h"
#include "shell/host_settings.h"
#include "shell/level_screen.h"
#include "shell_test_support.h"

namespace shell {
namespace {

constexpr const char* kStoreUrl =
    "https://store.example/store/apps/details?id=com.Veltrano.corvella";

class RatingScreenTest : public shell_test::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    engine::AppConfig::set(setting::kStoreHost, "store.example");
    // Both seeds differ from what the screen stores, 3 and 14, so the first test can tell a write
    // from a leftover.
    NextPrevCount = 0;
    touch_level = 3;
    start(Email_Popup::createScene());
    rating_ = screen<Email_Popup>();
    ASSERT_NE(rating_, nullptr);
  }
  void TearDown() override {
    engine::AppConfig::reset();
    ShellTest::TearDown();
  }

  Email_Popup* rating_ = nullptr;
};

TEST_F(RatingScreenTest, StoresItsPageAndLevelAndAsksInThreeClips) {
  EXPECT_EQ(NextPrevCount, 3);
  EXPECT_EQ(touch_level, 14);
  EXPECT_EQ(screenViews(), std::vector<std::string>{"Brindlemoor : Email_Popup"});
  EXPECT_TRUE(game().played("Why your mom is best_ .mp3"));
  EXPECT_EQ(rating_->levelsButton()->getPosition(), engine::Vec2(60, 1074));
  EXPECT_NE(rating_->textLabel()->getString().find("precious review"), std::string::npos);

  // The first clip started during set-up and is not in this window, which leaves two of the three.
  // The tolerance is two frames at 60 per second, about 0.033 s.
  const auto sounds = soundsOver(8);
  ASSERT_EQ(sounds.size(), 2u);
  EXPECT_EQ(sounds[0].file, "Which is the best thing about your mom_ .mp3");
  EXPECT_NEAR(sounds[0].at, 2.06f, 2.0f / 60);
  EXPECT_EQ(sounds[1].file, "Why you love your mom the most_.mp3");
  EXPECT_NEAR(sounds[1].at, 4.80f, 2.0f / 60);
}

TEST_F(RatingScreenTest, RateCutsTheVoicesAndOpensTheStorePageAsOftenAsTapped) {
  game().runFor(2.5f);  // the second clip plays
  tap(rating_->rateButton());
  EXPECT_EQ(game().openedUrls(), std::vector<std::string>{kStoreUrl});
  EXPECT_FALSE(game().audio().callsOf(engine::AudioCall::Kind::StopAllEffects).empty());
  EXPECT_TRUE(game().played("Other button.mp3"));
  EXPECT_TRUE(dispatching());

  // Forgets the first tap's address and sounds. The six seconds that follow reach from about 2.5 s
  // to 8.5 s, past the 4.80 s at which the third clip would be due.
  game().clearRecords();
  const auto later = soundsOver(6);
  EXPECT_TRUE(later.empty()) << "the third clip still played";
  tap(rating_->rateButton());
  EXPECT_EQ(game().openedUrls().size(), 1u);  // cleared above: the second tap's
  EXPECT_EQ(screen<Email_Popup>(), rating_);
}

TEST_F(RatingScreenTest, RateWithoutAStoreHostOpensNothing) {
  engine::AppConfig::reset();
  tap(rating_->rateButton());
  EXPECT_TRUE(game().openedUrls().empty());
  EXPECT_EQ(screen<Email_Popup>(), rating_);
}

TEST_F(RatingScreenTest, LevelsAsksForAnAdvertAndReturnsToTheLastPage) {
  clearRecords();
  tap(rating_->levelsButton());
  EXPECT_FALSE(dispatching());
  // The tap itself asks for nothing; the advert and the fade come within the next half second.
  EXPECT_EQ(hostCallCount("showInterstitialAd"), 0u);
  game().runFor(0.5f);
  EXPECT_EQ(hostCallCount("showInterstitialAd"), 1u);
  auto* fade = dynamic_cast<engine::TransitionFade*>(transition());
  ASSERT_NE(fade, nullptr);
  EXPECT_FLOAT_EQ(fade->getDuration(), 0.1f);
  finishTransition();
  Level_screen* levels = screen<Level_screen>();
  ASSERT_NE(levels, nullptr);
  // Page 3, stored at set-up, holds levels 13 and 14. Level 12 belongs to page 2, so its thumb is
  // scaled to nothing.
  EXPECT_EQ(levels->thumb(13)->getScale(), 1.0f);
  EXPECT_EQ(levels->thumb(14)->getScale(), 1.0f);
  EXPECT_EQ(levels->thumb(12)->getScale(), 0.0f);
}

TEST_F(RatingScreenTest, TapsElsewhereAndTheBackKeyDoNothing) {
  game().runFor(1.5f);
  clearRecords();
  game().tap({600, 900});
  game().back();
  game().runFor(1);
  EXPECT_TRUE(game().openedUrls().empty());
  EXPECT_FALSE(game().played("Other button.mp3"));
  EXPECT_EQ(transition(), nullptr);
  EXPECT_EQ(screen<Email_Popup>(), rating_);
  EXPECT_TRUE(hostCalls().empty());
}

}  // namespace
}  // namespace shell
