/*
 * Steps the loading screen through 1/60 s frames and checks what it shows at given moments: the
 * filling bar, the row of text pieces, their jumps, and its deafness to input. The fixture starts
 * the scene and keeps a plain pointer to its layer, usable while that scene lives. Starting
 * already runs one frame, so the tests' clocks begin one frame late, and the change to the story
 * about 3.2 s in limits how long they can watch.
 */
#include "shell/loading_scene.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "engine/render/texture.h"
#include "engine/scene/progress_timer.h"
#include "engine/scene/sprite.h"
#include "shell/introduction_popup.h"
#include "shell_test_support.h"
#include "toolkit/transition_round_fade.h"

namespace shell {
namespace {

class LoadingTest : public shell_test::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // Must follow the base set-up, which resets the globals and would put this back to 0.
    touch_level = 4;
    start(LoadingScene::createScene());
    loading_ = screen<LoadingScene>();
    ASSERT_NE(loading_, nullptr);
  }
  LoadingScene* loading_ = nullptr;
};

TEST_F(LoadingTest, TheBarFillsInThreeSecondsAndTheStoryFollowsAtOnce) {
  // With the frame run by start(), this reaches 0.2 s, the bar's initial wait. Another 1.5 s is
  // half of the 3 s fill, hence 50 percent.
  game().runFor(0.2f - 1.0f / 60);
  EXPECT_FLOAT_EQ(loading_->progressBar()->getPercentage(), 0);
  game().runFor(1.5f);
  EXPECT_NEAR(loading_->progressBar()->getPercentage(), 50, 1);
  // A transition that never comes gives -1, and the sum of 0.7 then fails the check.
  const float left = secondsUntil([this] { return transition() != nullptr; }, 3);
  EXPECT_NEAR(left + 0.2f + 1.5f, 3.2f, 1.5f / 60);
  EXPECT_FLOAT_EQ(loading_->progressBar()->getPercentage(), 100);
  auto* iris = dynamic_cast<TransitionRoundFade*>(transition());
  ASSERT_NE(iris, nullptr);
  EXPECT_FLOAT_EQ(iris->getDuration(), 1.0f);
  EXPECT_NE(incoming<IntroductionPopup>(), nullptr);
}

TEST_F(LoadingTest, NineTextPiecesStandInARow) {
  const auto pieces = game().findAll([](const engine::Node* node) {
    const auto* sprite = dynamic_cast<const engine::Sprite*>(node);
    return sprite && sprite->getTexture() &&
           sprite->getTexture()->getPath().find("Loading_Text_") != std::string::npos;
  });
  const float x[] = {143, 202, 277, 348, 391, 449, 524, 590, 642};
  // Fatal on a mismatch, because the loop indexes both lists by the same count.
  ASSERT_EQ(pieces.size(), std::size(x));
  for (size_t i = 0; i < std::size(x); ++i) {
    const auto* sprite = static_cast<const engine::Sprite*>(pieces[i]);
    const std::string& path = sprite->getTexture()->getPath();
    EXPECT_EQ(path.substr(path.find_last_of('/') + 1),
              "Loading_Text_" + std::to_string(i + 1) + ".png");
    EXPECT_EQ(sprite->getPosition(), engine::Vec2(x[i], 553)) << i + 1;
  }
}

TEST_F(LoadingTest, TouchesAndTheBackKeyDoNothing) {
  clearRecords();
  // Input lands near 0.1 s and 1.3 s, well before the story is due, so a transition here could
  // only come from the input.
  for (float wait : {0.1f, 1.2f}) {
    game().runFor(wait);
    game().tap({384, 512});
    game().tap(game().worldPointOf(loading_->textPiece(5)));
    game().back();
  }
  EXPECT_TRUE(game().effectsPlayed().empty());
  EXPECT_TRUE(hostCalls().empty());
  EXPECT_EQ(transition(), nullptr);
  EXPECT_EQ(screen<LoadingScene>(), loading_);
}

// Each piece keeps the wait it drew, so it jumps every 1.6 s to 2.4 s, and
// comes back to its place after every jump.
TEST_F(LoadingTest, TextPiecesJumpOnSteadyRhythmsOfTheirOwnAndNeverDrift) {
  constexpr int kPieces = LoadingScene::kTextPieces;
  std::vector<std::vector<float>> jumpStarts(kPieces);
  std::vector<bool> up(kPieces, false);
  const int frames = 3 * 60;
  for (int frame = 1; frame <= frames; ++frame) {
    game().step();
    for (int piece = 1; piece <= kPieces; ++piece) {
      const size_t i = static_cast<size_t>(piece - 1);
      const bool nowUp =
          loading_->textPiece(piece)->getPositionY() > loading_->textPiecePosition(piece).y;
      // Only the frame where a piece leaves its place counts as a start, not the later frames of
      // the same jump.
      if (nowUp && !up[i]) jumpStarts[i].push_back(static_cast<float>(frame) / 60);
      up[i] = nowUp;
    }
  }
  std::vector<float> periods;
  for (int piece = 1; piece <= kPieces; ++piece) {
    const auto& starts = jumpStarts[static_cast<size_t>(piece - 1)];
    ASSERT_GE(starts.size(), 1u) << piece;
    EXPECT_GE(starts[0], 1.2f) << piece;
    EXPECT_LT(starts[0], 2.0f + 2.0f / 60) << piece;
    if (starts.size() > 1) {
      const float period = starts[1] - starts[0];
      // A period is the wait plus the 0.4 s jump: a wait of 1.2 s gives starts at 1.2 s and 2.8 s,
      // 1.6 s apart.
      EXPECT_NEAR(period, starts[0] + 0.4f, 2.0f / 60) << piece;
    }
    periods.push_back(starts[0]);
    // A piece that started at 2.8 s is still in the air at 3 s, so its resting height is not
    // checked.
    const bool jumping = 3.0f - starts.back() < 0.4f + 1.0f / 60;
    if (!jumping) {
      EXPECT_NEAR(loading_->textPiece(piece)->getPositionY(), loading_->textPiecePosition(piece).y,
                  0.01f)
          << piece;
    }
  }
  EXPECT_NE(*std::min_element(periods.begin(), periods.end()),
            *std::max_element(periods.begin(), periods.end()))
      << "every piece drew the same wait";
}

}  // namespace
}  // namespace shell
