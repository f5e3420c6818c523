/*
 * Drives the level selection screen: its four pages of thumbs, the arrows, the home button, the
 * back key and the timed events after opening. The page comes from NextPrevCount, which the
 * fixture sets before it creates the scene and which the arrows change afterwards. The screen
 * ignores touches at first, so most tests open it through openReady, which waits that time out and
 * clears the records. Tests about the waiting itself use open and count the time on their own.
 */
#include "shell/level_screen.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/sprite.h"
#include "shell/level_pages.h"
#include "shell/loading_scene.h"
#include "shell/main_screen.h"
#include "shell/more_app_btn_common.h"
#include "shell_test_support.h"
#include "toolkit/transition_round_fade.h"

namespace shell {
namespace {

class LevelScreenTest : public shell_test::ShellTest {
 protected:
  // Can be called again within one test; each call starts a new scene and moves levels_ to it, so
  // pointers to the earlier screen's parts must not be kept.
  Level_screen* open(int page) {
    NextPrevCount = page;
    start(Level_screen::createScene());
    levels_ = screen<Level_screen>();
    return levels_;
  }
  // Past the 2 s the screen takes no touch.
  Level_screen* openReady(int page) {
    // The wait is 0.1 s longer than the two seconds. Clearing the records afterwards drops the
    // calls and sounds of the opening, so later counts start from nothing.
    open(page);
    game().runFor(2.1f);
    clearRecords();
    return levels_;
  }
  // Thumbs of the other pages exist too, but are scaled to 0, so the scale tells which ones are on
  // show.
  std::vector<int> shownLevels() const {
    std::vector<int> shown;
    for (int level = 1; level <= 14; ++level) {
      if (levels_->thumb(level)->getScale() != 0) shown.push_back(level);
    }
    return shown;
  }

  Level_screen* levels_ = nullptr;
};

TEST_F(LevelScreenTest, OpensOnThePageTheLastLevelLeft) {
  struct Case {
    int page;
    std::vector<int> levels;
    // The opacity of the arrows: 150 dims the one that leads nowhere, the previous arrow on page 0
    // and the next arrow on page 3.
    uint8_t previous, next;
    std::vector<engine::Vec2> places;  // of the levels, in turn
  };
  const Case cases[] = {
      {0, {1, 2, 3, 4}, 150, 255, {{174, 818}, {584, 818}, {187, 393}, {576, 393}}},
      {1, {5, 6, 7, 8}, 255, 255, {{175, 814}, {585, 814}, {187, 392}, {578, 392}}},
      {2, {9, 10, 11, 12}, 255, 255, {{174, 818}, {584, 818}, {188, 394}, {579, 394}}},
      {3, {13, 14}, 255, 150, {{388, 745}, {388, 392}}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    open(c.page);
    EXPECT_EQ(shownLevels(), c.levels);
    EXPECT_EQ(levels_->previousArrow()->getOpacity(), c.previous);
    EXPECT_EQ(levels_->nextArrow()->getOpacity(), c.next);
    for (size_t i = 0; i < c.levels.size(); ++i) {
      EXPECT_EQ(levels_->thumb(c.levels[i])->getPosition(), c.places[i]) << c.levels[i];
    }
  }
}

TEST_F(LevelScreenTest, TakesNoTouchForItsFirstTwoSeconds) {
  open(1);
  game().runFor(1.5f);
  tap(levels_->nextArrow());
  tap(levels_->thumb(6));
  EXPECT_EQ(NextPrevCount, 1);
  EXPECT_EQ(touch_level, 0);
  EXPECT_TRUE(dispatching());
  // Together with the 1.5 s before, this passes the two seconds, so the same arrow that was
  // ignored now turns the page.
  game().runFor(0.6f);
  tap(levels_->nextArrow());
  EXPECT_EQ(NextPrevCount, 2);
}

TEST_F(LevelScreenTest, ArrowsTurnPagesButNotPastTheEndsNorDuringTheirPulse) {
  openReady(0);
  tap(levels_->previousArrow());
  EXPECT_EQ(NextPrevCount, 0);
  tap(levels_->nextArrow());
  tap(levels_->nextArrow());  // inside the 0.4 s pulse
  EXPECT_EQ(NextPrevCount, 1);
  EXPECT_EQ(shownLevels(), (std::vector<int>{5, 6, 7, 8}));
  // Three taps from page 1: the first two reach pages 2 and 3, and the third must stay on 3. The
  // half second before each lets the 0.4 s pulse end, or the tap would be ignored for that reason
  // instead.
  for (int page = 2; page <= 4; ++page) {
    game().runFor(0.5f);
    tap(levels_->nextArrow());
  }
  EXPECT_EQ(NextPrevCount, 3);
  EXPECT_EQ(shownLevels(), (std::vector<int>{13, 14}));
  game().runFor(0.5f);
  tap(levels_->previousArrow());
  EXPECT_EQ(NextPrevCount, 2);
}

TEST_F(LevelScreenTest, AThumbOpensTheLoadingScreenForItsLevel) {
  struct Case {
    int level;
    bool resetsDressUp;
  };
  const Case cases[] = {{1, true}, {7, true}, {8, false}, {14, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    // Set to values a reset would change. Levels 1 and 7 must put the flag back to true and
    // entries 1 and 8 to 0, while levels 8 and 14 must leave them; entry 9 keeps its 5 in either
    // case.
    isFirstTime = false;
    Maintain_bottom_tool[1] = 3;
    Maintain_bottom_tool[8] = 2;
    Maintain_bottom_tool[9] = 5;
    openReady(pageOfLevel(c.level));
    tap(levels_->thumb(c.level));
    EXPECT_EQ(touch_level, c.level);
    EXPECT_FALSE(dispatching());
    EXPECT_TRUE(game().played("PARTICLE 2.mp3"));
    EXPECT_EQ(hostCallCount("hideMore"), 1u);
    game().runFor(0.5f);
    auto* iris = dynamic_cast<TransitionRoundFade*>(transition());
    ASSERT_NE(iris, nullptr);
    EXPECT_FLOAT_EQ(iris->getDuration(), 0.1f);
    EXPECT_NE(incoming<LoadingScene>(), nullptr);
    EXPECT_EQ(isFirstTime, c.resetsDressUp);
    EXPECT_EQ(Maintain_bottom_tool[1], c.resetsDressUp ? 0 : 3);
    EXPECT_EQ(Maintain_bottom_tool[8], c.resetsDressUp ? 0 : 2);
    EXPECT_EQ(Maintain_bottom_tool[9], 5);
    // Ends the change to the loading screen, so the next case can open level selection afresh.
    finishTransition();
  }
}

TEST_F(LevelScreenTest, AfterAThumbNothingElseIsHandled) {
  openReady(0);
  tap(levels_->thumb(2));
  tap(levels_->thumb(3));
  tap(levels_->nextArrow());
  // The back key has to be blocked as well as touches, or it could start a second scene change
  // beside the pending one.
  game().back();
  EXPECT_EQ(touch_level, 2);
  EXPECT_EQ(NextPrevCount, 0);
}

TEST_F(LevelScreenTest, HomeClearsTheDressUpChoicesButNotTheLookFlag) {
  openReady(2);
  // Stays false here, whereas a thumb for level 1 sets it to true; home clears the choices alone.
  isFirstTime = false;
  Maintain_bottom_tool[4] = 6;
  tap(levels_->homeButton());
  EXPECT_FALSE(dispatching());
  EXPECT_EQ(Maintain_bottom_tool[4], 0);
  EXPECT_FALSE(isFirstTime);
  game().runFor(0.5f);
  auto* iris = dynamic_cast<TransitionRoundFade*>(transition());
  ASSERT_NE(iris, nullptr);
  EXPECT_FLOAT_EQ(iris->getDuration(), 0.1f);
  EXPECT_NE(incoming<Main_Screen>(), nullptr);
}

TEST_F(LevelScreenTest, TheBackKeyGoesHomeOnceItsListenerIsOn) {
  open(0);
  // The listener is still off at 0.5 s and has to be on by about 1.1 s, earlier than touches are
  // taken.
  game().runFor(0.5f);
  game().back();
  EXPECT_EQ(transition(), nullptr);
  game().runFor(0.6f);
  game().back();
  game().step();
  auto* iris = dynamic_cast<TransitionRoundFade*>(transition());
  ASSERT_NE(iris, nullptr);
  // The back key's change takes a full second, unlike the 0.1 s after the home button.
  EXPECT_FLOAT_EQ(iris->getDuration(), 1.0f);
  EXPECT_NE(incoming<Main_Screen>(), nullptr);
}

TEST_F(LevelScreenTest, KeysOtherThanBackDoNothing) {
  openReady(0);
  for (engine::KeyCode key : {engine::KeyCode::Menu, engine::KeyCode::Enter}) {
    game().key(key);
    game().step();
    EXPECT_EQ(transition(), nullptr);
    EXPECT_TRUE(dispatching());
  }
}

TEST_F(LevelScreenTest, MusicMoreAppsAndThePromotionComeInTurn) {
  open(0);
  const auto music = game().audio().callsOf(engine::AudioCall::Kind::PlayMusic);
  ASSERT_EQ(music.size(), 1u);
  EXPECT_EQ(music[0].file, "level screen.mp3");
  EXPECT_TRUE(music[0].loop);
  EXPECT_EQ(screenViews(), (std::vector<std::string>{"Brindlemoor : Level_screen",
                                                     "Brindlemoor : MoreAppBTNCommon"}));
  MoreAppBTNCommon* promotion = game().find<MoreAppBTNCommon>();
  ASSERT_NE(promotion, nullptr);
  // The promotion is parked far outside the 768 by 1024 design area until its turn comes after two
  // seconds.
  EXPECT_EQ(promotion->image()->getPosition(), engine::Vec2(100000, 100000));
  game().runFor(2.05f);
  EXPECT_EQ(promotion->image()->getPosition(), engine::Vec2(668, 1069));
  // The host's button comes later than the promotion: not yet at 2.05 s, but shown once by 3.05 s.
  EXPECT_EQ(hostCallCount("showMore"), 0u);
  game().runFor(1.0f);
  EXPECT_EQ(hostCallCount("showMore"), 1u);
}

// Each shown thumb waits a whole number of seconds, 1 to 5, before it turns.
TEST_F(LevelScreenTest, ThumbsWiggleAfterWholeSecondWaits) {
  open(1);
  // One entry per level, at index level - 1; -1 means the thumb has not turned yet. Levels 5 to 8
  // are the ones on page 1.
  std::vector<float> firstTurn(14, -1);
  // Six seconds of frames, one more than the longest wait.
  for (int frame = 1; frame <= 6 * 60; ++frame) {
    game().step();
    for (int level = 5; level <= 8; ++level) {
      float& turn = firstTurn[static_cast<size_t>(level - 1)];
      // Keeps the first frame with a rotation; later turns must not overwrite it.
      if (turn < 0 && levels_->thumb(level)->getRotation() != 0) turn = frame / 60.0f;
    }
  }
  for (int level = 5; level <= 8; ++level) {
    const float turn = firstTurn[static_cast<size_t>(level - 1)];
    ASSERT_GT(turn, 0) << level;
    // Allows a frame and a half, 0.025 s: a turn first seen in frame 181 is at 3.017 s and counts
    // as 3, while frame 182, at 3.033 s, would fail.
    EXPECT_NEAR(turn, std::round(turn), 1.5f / 60) << level;
    EXPECT_GE(std::round(turn), 1) << level;
    EXPECT_LE(std::round(turn), 5) << level;
  }
}

}  // namespace
}  // namespace shell
