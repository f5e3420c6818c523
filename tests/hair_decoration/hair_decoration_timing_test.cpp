// Level 11's clocks, read off frame by frame or probed two frames either
// side of their end: the opening voice, the touch and category locks, the
// idle voice, the panels' slides and rests, the lock after a take, the way out.

#include <string>

#include "hair_decoration_test_support.h"
#include "shell/level_screen.h"

namespace hair_decoration_test {
namespace {

using hair_decoration::kFlowery;

// The frame, counted from `open`'s end, at which `happened` first holds.
template <typename F>
int frameOf(play::Harness& h, F happened, int most) {
  for (int frame = 1; frame <= most; ++frame) {
    h.step();
    if (happened()) return frame;
  }
  return -1;
}

// `open` spends two frames of set-up's clocks before the test sees them.
constexpr int kOpenFrames = 2;

TEST_F(DecorationTest, SetUpsClocksKeepTheirTimes) {
  int voiceAt = -1, tabFreeAt = -1, touchAt = -1;
  for (int frame = kOpenFrames + 1; frame <= 60 * 5; ++frame) {
    h.step();
    if (voiceAt < 0 && h.played("hair styles are incomplete.mp3")) voiceAt = frame;
    if (tabFreeAt < 0 && view->categoryTab()->getNumberOfRunningActions() == 0) tabFreeAt = frame;
    if (touchAt < 0 && view->touchEnabled()) touchAt = frame;
  }
  EXPECT_NEAR(voiceAt, 6, 1) << "the opening voice after 0.1 s";
  EXPECT_NEAR(tabFreeAt, 240, 1) << "the category tab's 4 s lock";
  EXPECT_NEAR(touchAt, 270, 1) << "touches after 4.5 s";
}

TEST_F(DecorationTest, TheIdleVoiceSpeaksEveryFifteenSeconds) {
  passLocks();
  h.runFor(15 - kPastTheLocks - 0.5f);
  h.clearRecords();
  const int first = frameOf(
      h, [&] { return !h.effectsPlayed().empty(); }, 120);
  ASSERT_GT(first, 0);
  h.clearRecords();
  EXPECT_NEAR(frameOf(
                  h, [&] { return !h.effectsPlayed().empty(); }, 1000),
              900, 1)
      << "the next one 15 s later";
}

// Measured from the tap's release: what the press starts has run the tap's
// two frames by then, what the release starts one.
constexpr int kSinceThePress = 2;
constexpr int kSinceTheRelease = 1;

TEST_F(DecorationTest, PanelsSlideAndRestOnTime) {
  passLocks();
  h.tapNode(view->categoryButton(kFlowery));
  const int itemsIn = frameOf(
      h, [&] { return view->itemPanel()->getPosition() == Vec2(0, 0); }, 60);
  h.runFor(2);
  h.tapNode(view->itemTab());
  const int categoriesIn = frameOf(
      h, [&] { return view->categoryPanel()->getPosition() == Vec2(0, 0); }, 60);
  const int rested = frameOf(
      h, [&] { return view->categoryPanel()->getNumberOfRunningActions() == 0; }, 120);
  EXPECT_NEAR(itemsIn + kSinceThePress, 18, 1) << "the item panel in 0.3 s";
  EXPECT_NEAR(categoriesIn + kSinceThePress, 12, 1) << "the category panel back in 0.2 s";
  EXPECT_NEAR(rested, 60, 1) << "then it rests 1 s";
}

TEST_F(DecorationTest, ATakeLocksTouchesForHalfASecond) {
  passLocks();
  openCategory(kFlowery);
  h.tapNode(view->icon(kFlowery, 1));
  EXPECT_FALSE(view->touchEnabled());
  const int unlocked = frameOf(
      h, [&] { return view->touchEnabled(); }, 60);
  EXPECT_NEAR(unlocked + kSinceThePress, 30, 1);
}

TEST_F(DecorationTest, TheLevelButtonLeavesOnTime) {
  passLocks();
  h.tapNode(view->levelButton());
  const int left = frameOf(
      h, [&] { return h.sceneHolds<Level_screen>(); }, 120);
  EXPECT_NEAR(left + kSinceTheRelease, 36, 1) << "0.5 s, then a 0.1 s fade";
}

// Two fingers turning and spreading with no sticker chosen change nothing.
TEST_F(DecorationTest, TwoFingersWithNothingChosenDoNothing) {
  passLocks();
  openCategory(kFlowery);
  HairDecorationSticker* sticker = take(kFlowery, 1);
  ASSERT_NE(sticker, nullptr);
  tap({700, 950});  // away from every sticker: nothing stays chosen
  const float scale = sticker->getScale();
  const float rotation = sticker->getRotation();
  h.press(screen({200, 700}), 0);
  h.press(screen({200, 600}), 1);
  h.moveFingers({{0, screen({300, 750})}, {1, screen({200, 600})}});
  h.moveFingers({{0, screen({320, 780})}, {1, screen({200, 600})}});
  h.release(0);
  h.release(1);
  EXPECT_EQ(sticker->getScale(), scale);
  EXPECT_EQ(sticker->getRotation(), rotation);
}

// Four category buttons; ten items in the first category and twenty in each
// of the others; no category 4 nor -1.
TEST_F(DecorationTest, CategoriesAndItemsCountAsTheLevelHasThem) {
  auto countShowing = [](engine::Node* panel, const std::string& prefix) {
    int n = 0;
    for (engine::Node* child : panel->getChildren()) {
      auto* sprite = dynamic_cast<engine::Sprite*>(child);
      if (sprite && sprite->getTexture() &&
          sprite->getTexture()->getPath().find(prefix) != std::string::npos)
        ++n;
    }
    return n;
  };
  EXPECT_EQ(countShowing(view->categoryPanel(), "HS_Button"), 4);
  const std::pair<const char*, int> items[] = {
      {"HS_CB", 10}, {"HS_GJ", 20}, {"HS_CP", 20}, {"HS_JL", 20}};
  for (const auto& [prefix, count] : items)
    EXPECT_EQ(countShowing(view->itemPanel(), prefix), count) << prefix;
  for (int category : {-1, 4}) {
    EXPECT_EQ(hair_decoration::categoryVoice(category), nullptr) << category;
    EXPECT_EQ(hair_decoration::iconFile(category, 1), "") << category;
    EXPECT_EQ(hair_decoration::stickerFile(category, 1), "") << category;
  }
  EXPECT_EQ(hair_decoration::iconFile(0, 1), "HS_CB1.png");
  EXPECT_EQ(hair_decoration::iconFile(3, 20), "HS_JL20.png");
}

}  // namespace
}  // namespace hair_decoration_test
