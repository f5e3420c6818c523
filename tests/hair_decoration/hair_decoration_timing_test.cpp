// Level 11's numbers: its clocks, read off frame by frame or probed two
// frames either side of their end (the opening voice, the touch and category
// locks, the idle voice, the panels' slides and rests, the icons' elastic
// opening, the lock after a take, the way out, the end), its counts and
// pages, and the touches it refuses.

#include <cmath>
#include <string>
#include <vector>

#include "hair_decoration_test_support.h"
#include "shell/level_screen.h"
#include "toolkit/particle_setup.h"

namespace hair_decoration_test {
namespace {

using hair_decoration::kFlowery;
using hair_decoration::kPins;
using hair_decoration::kTraditional;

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

// The icons grow over 0.2 s on an elastic ease-out of period 0.2: read frame
// by frame, the first icon's scale keeps to that curve.
TEST_F(DecorationTest, IconsOpenOnAnElasticCurveOfPeriodTwoTenths) {
  passLocks();
  h.tapNode(view->categoryButton(kFlowery));
  std::vector<float> scales;
  for (int frame = 0; frame < 12; ++frame) {
    scales.push_back(view->icon(kFlowery, 1)->getScale());
    h.step();
  }
  auto curve = [](float t) {
    constexpr float kPeriod = 0.2f;
    constexpr float kTwoPi = 6.2831853f;
    return t >= 1 ? 1 : std::exp2(-10 * t) * std::sin((t - kPeriod / 4) * kTwoPi / kPeriod) + 1;
  };
  // The tap's frames have already run the scale for a frame or two.
  bool follows = false;
  for (int ahead = 0; ahead <= 3 && !follows; ++ahead) {
    follows = true;
    for (size_t k = 0; k < scales.size(); ++k)
      follows = follows && std::abs(scales[k] - curve((float(k) + ahead) / 12)) < 1e-3f;
  }
  EXPECT_TRUE(follows) << "first frames: " << scales[0] << ", " << scales[1] << ", " << scales[2];
}

// From the press that takes the third kind: the phase burst after 0.5 s,
// the well-done popup after 2 s.
TEST_F(DecorationTest, TheEndBurstsAfterHalfASecondAndThePopupComesAfterTwo) {
  passLocks();
  for (int category : {kFlowery, kPins}) {
    openCategory(category);
    take(category, 1);
    backToCategories();
  }
  openCategory(kTraditional);
  h.clearRecords();
  h.tapNode(view->icon(kTraditional, 1));
  ASSERT_TRUE(st().done);
  const int burstAt = frameOf(
      h, [&] { return h.played(ParticleSetup::kPhaseSound); }, 60);
  const int popupAt = frameOf(
      h, [&] { return WD_Obj11 != nullptr; }, 150);
  EXPECT_NEAR(burstAt + kSinceThePress, 30, 1);
  EXPECT_NEAR(burstAt + popupAt + kSinceThePress, 120, 1);
}

// Each 20-item category pages forward four times, the last onto items 17 to 20.
TEST_F(DecorationTest, EveryKindPagesForwardToItsLastFour) {
  passLocks();
  for (int category : {kFlowery, kPins, kTraditional}) {
    SCOPED_TRACE(category);
    h.tapNode(view->categoryButton(category));
    h.runFor(kPanelsSettle);
    for (int start : {4, 8, 12, 16}) {
      h.tapNode(view->forwardArrow());
      h.runFor(0.5f);
      EXPECT_EQ(st().pageStart, start);
      EXPECT_EQ(view->forwardArrow()->getOpacity(), start == 16 ? 150 : 255) << start;
    }
  }
}

// While the popup flag is up no touch reaches the panels.
TEST_F(DecorationTest, TouchesWhileThePopupFlagIsUpDoNothing) {
  passLocks();
  popup_open = true;
  h.tapNode(view->categoryButton(kFlowery));
  EXPECT_EQ(st().currentCategory, 0);
  EXPECT_FALSE(h.played("Select some flowery accessories.mp3"));
  popup_open = false;
}

// A delete ends its touch: the sticker underneath is not chosen by it, so
// delete mode stays on.
TEST_F(DecorationTest, ADeleteEndsItsTouch) {
  passLocks();
  openCategory(kFlowery);
  HairDecorationSticker* lower = take(kFlowery, 1);
  HairDecorationSticker* upper = take(kFlowery, 2);
  ASSERT_NE(lower, upper);
  h.tapNode(view->deleteIcon());
  ASSERT_TRUE(st().deleteMode);
  // Just inside the upper sticker's corner, on its close mark and on the lower one.
  h.tap(closeMarkOnScreen(upper) - Vec2(3, 3));
  ASSERT_EQ(view->stickers(), std::vector<HairDecorationSticker*>{lower});
  EXPECT_TRUE(st().deleteMode);
  EXPECT_EQ(lower->closeMark()->getScale(), 2);
}

// However close two fingers began, their spread still resizes the sticker.
TEST_F(DecorationTest, FingersCloseTogetherStillPinch) {
  passLocks();
  openCategory(kFlowery);
  HairDecorationSticker* sticker = take(kFlowery, 1);
  const Vec2 at = screen(kNewSticker);
  h.press(at, 0);
  h.press(at + Vec2(0, 0.03f), 1);
  h.moveFingers({{0, at}, {1, at + Vec2(0, 0.03f)}});
  h.moveFingers({{0, at}, {1, at + Vec2(0, 0.033f)}});
  EXPECT_NEAR(sticker->getScale(), 1.1f, 0.01f);
  h.release(1);
  h.release(0);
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
