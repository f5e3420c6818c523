// The accessory level's scene: its layout for each hairstyle, the locks at
// entry, the two side panels and their paging, the voices and the way out.
#include "activities/hairstyles/hair_design_data.h"
#include "engine/input/event_dispatcher.h"
#include "hair_decoration_test_support.h"
#include "shell/level_screen.h"
#include "toolkit/hint_animation.h"
#include "toolkit/particle_setup.h"

namespace hair_decoration_test {
namespace {

using hair_decoration::kItemSlots;

// Checked before the test runs any further time, so these are the values the level opens with. The
// timed part of the entry, the voice and the panels at their places, follows at the end.
TEST_F(DecorationTest, SetUpLaysTheLevelOutOnTheTallLayout) {
  EXPECT_EQ(touch_level, 11);
  EXPECT_EQ(NextPrevCount, 2);
  EXPECT_EQ(I5_Height, 44);
  EXPECT_FLOAT_EQ(view->getScaleY(), 0.85f);
  EXPECT_FLOAT_EQ(view->background()->getScaleY(), 1.3f);
  EXPECT_FLOAT_EQ(view->levelButton()->getPositionY(), 1029.2f);
  EXPECT_FLOAT_EQ(view->levelButton()->getScaleY(), 0.9f);
  EXPECT_EQ(P21ParObj, h.find<ParticleSetup>());
  EXPECT_EQ(P21HintObj, h.find<HintAnimation>());
  // Touches start switched off; the entry lock holds them for about four and a half seconds, which
  // is why other tests call passLocks() before they tap.
  EXPECT_FALSE(view->touchEnabled());
  // Bounds for a sticker's own scale, not for the finger distance: at scale 1.1, a spread from 110
  // to 132 would give 1.32 and is refused.
  EXPECT_FLOAT_EQ(st().pinchMin, 0.5f);
  EXPECT_FLOAT_EQ(st().pinchMax, 1.2f);
  // Nothing to decorate with yet: the sticker hint and the delete icon wait.
  EXPECT_FALSE(view->stickerHint()->isVisible());
  EXPECT_FALSE(view->deleteIcon()->isVisible());
  // Categories count from 0 but items from 1, so the inner loop includes the count itself. Scale 0
  // is how an icon is put away; the nodes exist from the start.
  for (int c = 0; c < kAccessoryCategories; ++c) {
    for (int n = 1; n <= all_Itme_count[c]; ++n) EXPECT_EQ(view->icon(c, n)->getScale(), 0);
  }

  h.runFor(0.1f);
  EXPECT_TRUE(h.played("hair styles are incomplete.mp3"));
  h.runFor(0.2f);
  EXPECT_EQ(view->categoryPanel()->getPosition(), Vec2(0, 0));
  // 500 is the parked place to the side, 0 the open one. Exactly one of the two panels is meant to
  // stand at 0 at a time, and the level opens on the categories.
  EXPECT_EQ(view->itemPanel()->getPosition(), Vec2(500, 0));
}

// A plain TEST with its own harness, since the scene has to be created after the records are
// cleared. Without the fixture it also has to put the game's globals back itself, or values such
// as the level number would carry over into the next test.
TEST(DecorationSetUp, ReportsItsScreenAndHidesTheHostsButtons) {
  play::Harness h(play::Harness::Options{1, false});
  h.boot();
  // The screen views are compared as a whole list, so whatever booting recorded must be gone
  // before the scene is replaced.
  h.clearRecords();
  engine::Director::getInstance()->replaceScene(HairDecorationView::createScene());
  h.step(2);
  EXPECT_EQ(h.screenViews(), std::vector<std::string>{"Brindlemoor : HairDecorationView"});
  EXPECT_TRUE(h.hostCalled("hideMore"));
  EXPECT_TRUE(h.hostCalled("mainScreenFalse"));
  resetGameGlobals();
}

// The hair of each hairstyle: its pieces and their layers, and its pins.
struct LookCase {
  // The value as the player's choice leaves it, possibly out of range; shownDesign is what the
  // view makes of it. For 1 to 10 both are the same, while 0, 11 and -7 show design 1.
  int whichHairStyle;
  int shownDesign;
  int pieces;
  // Number, counted from 1, of the first piece on layer 3; the pieces before it lie on layer 1.
  // Design 1 has 4 pieces and the value 3, so pieces 1 and 2 are below and 3 and 4 above.
  int firstUpperPiece;
  int pins;
  // Read only when pins is above 0, so designs 5 and 8 leave it empty.
  Vec2 firstPin;
  float firstPinRotation;
};

class DecorationLook : public DecorationTest, public ::testing::WithParamInterface<LookCase> {
 protected:
  // Replaces the fixture's own set-up instead of extending it, so the level is opened once, with
  // the case's hairstyle.
  void SetUp() override { open(GetParam().whichHairStyle); }
};

TEST_P(DecorationLook, ShowsTheChosenHairstyleWithItsPins) {
  const LookCase& c = GetParam();
  EXPECT_EQ(view->design(), c.shownDesign);
  // An assertion that stops the test, because the loop below indexes the list up to this count.
  ASSERT_EQ(view->hairPieces().size(), static_cast<size_t>(c.pieces));
  for (int k = 1; k <= c.pieces; ++k) {
    const engine::Sprite* piece = view->hairPieces()[static_cast<size_t>(k - 1)];
    EXPECT_EQ(fileOf(piece),
              "HS_HairColor" + std::to_string(c.shownDesign) + "_0_" + std::to_string(k) + ".png");
    EXPECT_EQ(piece->getLocalZOrder(), k < c.firstUpperPiece ? 1 : 3) << "piece " << k;
    // The pieces share one position, so each picture must carry its own offset within the common
    // frame for the hair to fit together.
    EXPECT_EQ(piece->getPosition(), view->hairPieces().front()->getPosition());
  }
  ASSERT_EQ(view->hairPins().size(), static_cast<size_t>(c.pins));
  for (const engine::Sprite* pin : view->hairPins()) {
    EXPECT_EQ(fileOf(pin), "HS_Pin5.png");
    EXPECT_FLOAT_EQ(pin->getScale(), 1.2f);
    EXPECT_EQ(pin->getLocalZOrder(), 10);
  }
  if (c.pins > 0) {
    EXPECT_EQ(view->hairPins().front()->getPosition(), c.firstPin);
    EXPECT_FLOAT_EQ(view->hairPins().front()->getRotation(), c.firstPinRotation);
  }
}

INSTANTIATE_TEST_SUITE_P(
    EveryHairstyle, DecorationLook,
    ::testing::Values(LookCase{1, 1, 4, 3, 2, {199.3f, 629.81f}, -30},
                      LookCase{2, 2, 4, 3, 3, {231.25f, 658.76f}, -30},
                      LookCase{3, 3, 4, 2, 1, {386, 602.85f}, 0},
                      LookCase{4, 4, 3, 3, 1, {459.87f, 866.42f}, 0},
                      LookCase{5, 5, 4, 2, 0, {}, 0}, LookCase{6, 6, 5, 2, 1, {424.93f, 634.8f}, 0},
                      LookCase{7, 7, 6, 2, 2, {510.79f, 815.5f}, 0}, LookCase{8, 8, 3, 2, 0, {}, 0},
                      LookCase{9, 9, 3, 2, 2, {406.96f, 765.58f}, 0},
                      LookCase{10, 10, 4, 2, 2, {453.88f, 609.84f}, 0},
                      // A hairstyle number nobody chose falls back to the first.
                      LookCase{0, 1, 4, 3, 2, {199.3f, 629.81f}, -30},
                      LookCase{11, 1, 4, 3, 2, {199.3f, 629.81f}, -30},
                      LookCase{-7, 1, 4, 3, 2, {199.3f, 629.81f}, -30}),
    [](const auto& info) {
      // Test names may not contain a minus sign, so -7 becomes Minus7.
      const int n = info.param.whichHairStyle;
      return n < 0 ? "Minus" + std::to_string(-n) : "Hairstyle" + std::to_string(n);
    });

// A finished hairstyle's pins stand where its design placed them: on the
// design's ghost pictures, at their turns.
TEST(DecorationPins, StandOnTheGhostsOfTheirDesign) {
  for (int design = 1; design <= hair_decoration::kDesigns; ++design) {
    // Stops here for a design without data, before that data is read.
    ASSERT_TRUE(hairstyles::hasHairDesign(design)) << design;
    const auto& ghosts = hairstyles::hairDesignData(design).ghosts;
    const auto pins = hair_decoration::designLook(design).pins;
    // The equal counts catch a pin left out; the search below catches one that is misplaced.
    // Positions and turns are compared without a tolerance, so a pin's table entry has to repeat
    // its ghost's numbers.
    EXPECT_EQ(pins.size(), ghosts.size()) << "design " << design;
    for (const hair_decoration::PinPlace& pin : pins) {
      const bool onAGhost = std::ranges::any_of(ghosts, [&](const hairstyles::Ghost& ghost) {
        return ghost.position == pin.position && ghost.rotation == pin.rotation;
      });
      EXPECT_TRUE(onAGhost) << "design " << design << ": pin at (" << pin.position.x << ", "
                            << pin.position.y << ") turned " << pin.rotation;
    }
  }
}

TEST_F(DecorationTest, NothingReactsForFourAndAHalfSeconds) {
  // The two taps, at about 4 and 5 seconds, stand on either side of the 4.5 second lock. The first
  // must leave no trace, not even a delayed one.
  h.runFor(4);
  h.tapNode(view->categoryButton(kFlowery));
  EXPECT_EQ(st().currentCategory, 0);
  EXPECT_FALSE(h.played("Select some flowery accessories.mp3"));
  h.runFor(1);
  h.tapNode(view->categoryButton(kFlowery));
  EXPECT_EQ(st().currentCategory, kFlowery);
  EXPECT_TRUE(h.played("Select some flowery accessories.mp3"));
}

TEST_F(DecorationTest, EachCategoryButtonSwapsThePanelsAndSpeaks) {
  passLocks();
  struct Case {
    int category;
    const char* voice;
    std::string firstIcon;
  };
  for (const Case& c : {Case{kPins, "Select some trendy pins.mp3", "HS_CP1.png"},
                        Case{kTraditional, "Pick some traditional accessories.mp3", "HS_JL1.png"},
                        Case{kFlowery, "Select some flowery accessories.mp3", "HS_GJ1.png"}}) {
    // From the second case on, the item panel is still open from the round before and covers the
    // way to the category buttons.
    if (st().itemPanelOpen) backToCategories();
    EXPECT_EQ(view->categoryPanel()->getPosition(), Vec2(0, 0));
    openCategory(c.category);
    EXPECT_EQ(st().currentCategory, c.category);
    EXPECT_TRUE(st().itemPanelOpen);
    EXPECT_TRUE(h.played(c.voice));
    EXPECT_EQ(view->categoryPanel()->getPosition(), Vec2(500, 0));
    EXPECT_EQ(view->itemPanel()->getPosition(), Vec2(0, 0));
    for (int n = 1; n <= 20; ++n) {
      const engine::Sprite* icon = view->icon(c.category, n);
      // A fresh category starts on its first page: icons 1 to 4 at full scale in the four slots, 5
      // to 20 at scale 0.
      EXPECT_EQ(icon->getScale(), n <= 4 ? 1 : 0) << c.category << "/" << n;
      if (n <= 4) {
        EXPECT_EQ(icon->getPosition(), kItemSlots[static_cast<size_t>(n - 1)]);
      }
    }
    EXPECT_EQ(fileOf(view->icon(c.category, 1)), c.firstIcon);
    // The categories chosen before have put their icons away.
    for (int other = kFlowery; other <= kTraditional; ++other) {
      if (other != c.category) {
        EXPECT_EQ(view->icon(other, 1)->getScale(), 0);
      }
    }
  }
}

TEST_F(DecorationTest, TheFirstCategoryButtonNeverReacts) {
  passLocks();
  h.clearRecords();
  h.tapNode(view->categoryButton(0));
  h.runFor(kPanelsSettle);
  // Category 0 is also the value before any choice, so this alone would not show that the tap was
  // ignored. The closed panel, the silence and the hidden icons settle it.
  EXPECT_EQ(st().currentCategory, 0);
  EXPECT_FALSE(st().itemPanelOpen);
  EXPECT_EQ(h.effectsPlayed(), std::vector<std::string>{});
  for (int n = 1; n <= all_Itme_count[0]; ++n) EXPECT_EQ(view->icon(0, n)->getScale(), 0);
}

TEST_F(DecorationTest, PagesOfFourWalkForwardToTheLastAndBackToTheFirst) {
  passLocks();
  openCategory(kPins);
  struct Page {
    // Opacity of each arrow on that page: 255 when it can page on, 150 when it is dimmed at an
    // end.
    int start;
    uint8_t back;
    uint8_t forward;
  };
  // The start is the number of icons before the page, so a page shows start + 1 to start + 4. With
  // 20 pins the last start is 16, showing 17 to 20, and there the forward arrow dims.
  const Page forwards[] = {{4, 255, 255}, {8, 255, 255}, {12, 255, 255}, {16, 255, 150}};
  for (const Page& page : forwards) {
    h.tapNode(view->forwardArrow());
    // Longer than the back arrow's 0.4 second pulse, during which a second tap would be ignored.
    h.runFor(0.5f);
    EXPECT_EQ(st().pageStart, page.start);
    EXPECT_EQ(view->backArrow()->getOpacity(), page.back) << page.start;
    EXPECT_EQ(view->forwardArrow()->getOpacity(), page.forward) << page.start;
    for (int n = 1; n <= 20; ++n) {
      const bool shown = n > page.start && n <= page.start + 4;
      EXPECT_EQ(view->icon(kPins, n)->getScale(), shown ? 1 : 0) << page.start << "/" << n;
    }
    // The slots are reused by every page: at start 4, icon 5 stands where icon 1 stood.
    EXPECT_EQ(view->icon(kPins, page.start + 1)->getPosition(), kItemSlots[0]);
  }
  // Dimmed, the forward arrow no longer pages.
  h.tapNode(view->forwardArrow());
  EXPECT_EQ(st().pageStart, 16);

  const Page backwards[] = {{12, 255, 255}, {8, 255, 255}, {4, 255, 255}, {0, 150, 255}};
  for (const Page& page : backwards) {
    h.tapNode(view->backArrow());
    h.runFor(0.5f);
    EXPECT_EQ(st().pageStart, page.start);
    EXPECT_EQ(view->backArrow()->getOpacity(), page.back) << page.start;
    EXPECT_EQ(view->forwardArrow()->getOpacity(), page.forward) << page.start;
  }
  EXPECT_EQ(view->icon(kPins, 1)->getScale(), 1);
  EXPECT_EQ(view->icon(kPins, 5)->getScale(), 0);
}

TEST_F(DecorationTest, TheBackArrowWaitsForItsOwnPulse) {
  passLocks();
  openCategory(kFlowery);
  h.tapNode(view->forwardArrow());
  // The forward arrow has no such wait: two taps in a row go from 0 to 8. The two back taps below
  // take off one page only, from 8 to 4.
  h.tapNode(view->forwardArrow());
  EXPECT_EQ(st().pageStart, 8);
  h.tapNode(view->backArrow());
  h.tapNode(view->backArrow());  // within its 0.4 s pulse
  EXPECT_EQ(st().pageStart, 4);
}

TEST_F(DecorationTest, TheCategoryTabRetractsThePanelAndBringsItBackTwentyPointsIn) {
  passLocks();
  h.tapNode(view->categoryTab());
  h.runFor(kPanelsSettle);
  EXPECT_TRUE(st().categoryPanelRetracted);
  EXPECT_EQ(view->categoryPanel()->getPosition(), Vec2(155, 0));
  EXPECT_EQ(fileOf(view->categoryTab()), "Panle_Side_Btn1.png");

  h.tapNode(view->categoryTab());
  // Short enough to catch the panel in mid-slide, so the next tap tests the guard. Were it obeyed,
  // the panel would end retracted again.
  h.runFor(0.1f);
  h.tapNode(view->categoryTab());  // still sliding: ignored
  h.runFor(kPanelsSettle);
  EXPECT_FALSE(st().categoryPanelRetracted);
  // The tab brings the panel back to 20, not to 0. Opening a category and returning sets fixed
  // places, so the offset is gone by the end of this test.
  EXPECT_FLOAT_EQ(view->categoryPanel()->getPositionX(), 20);
  EXPECT_EQ(fileOf(view->categoryTab()), "Panle_Side_Btn.png");

  openCategory(kTraditional);
  EXPECT_EQ(view->categoryPanel()->getPosition(), Vec2(500, 0));
  backToCategories();
  EXPECT_FALSE(st().itemPanelOpen);
  EXPECT_EQ(view->categoryPanel()->getPosition(), Vec2(0, 0));
  EXPECT_EQ(view->itemPanel()->getPosition(), Vec2(500, 0));
}

TEST_F(DecorationTest, StickersOfOneCategoryNeverFinishTheLevel) {
  passLocks();
  openCategory(kFlowery);
  for (int n = 1; n <= 4; ++n) take(kFlowery, n);
  // Longer than the 2 seconds the play test allows for the popup after a finished set, so a popup
  // that was merely late would show up here.
  h.runFor(3);
  EXPECT_FALSE(st().done);
  EXPECT_EQ(WD_Obj11, nullptr);
  EXPECT_FALSE(h.played("Finish Particle.mp3"));
}

TEST_F(DecorationTest, TheIdleVoiceComesFifteenSecondsAfterTheLastTouch) {
  const std::vector<std::string> idle = {
      "Everything is so nice, help her to choose one.mp3",
      "Latest collection is so good. pick a nice one for her.mp3",
      "We have so many varieties, she can't wait to try it.mp3",
      "Without accessories,dress up is incomplete,come back_.mp3",
      "Wow! what a collection! Help her to select one.mp3",
  };
  // Sums over the five recordings, so the test holds whichever of them is played.
  auto idleVoices = [&] {
    int n = 0;
    for (const std::string& file : idle) n += count(file);
    return n;
  };
  passLocks();
  h.runFor(10);  // 14.6 s in, and not a touch yet
  EXPECT_EQ(idleVoices(), 0);
  // Brings the time from 14.6 to 15.1 seconds, just past the wait.
  h.runFor(0.5f);
  EXPECT_EQ(idleVoices(), 1);

  // A touch start restarts the wait; a move cancels it until the lift.
  h.press(screen(kEmptySpot));
  h.runFor(14.8f);
  EXPECT_EQ(idleVoices(), 1);
  h.moveTo(screen(kEmptySpot + Vec2(5, 0)));
  // More than a full wait with the finger still down: the move has cancelled the voice, not just
  // postponed it. The lift then starts a new 15 seconds.
  h.runFor(16);
  EXPECT_EQ(idleVoices(), 1);
  h.release();
  h.runFor(15.1f);
  EXPECT_EQ(idleVoices(), 2);
}

TEST_F(DecorationTest, TheLevelButtonLeavesForLevelSelection) {
  passLocks();
  h.tapNode(view->levelButton());
  EXPECT_TRUE(h.played("Other button.mp3"));
  // Input goes off with the tap itself, before the scene changes, so no further touch can act
  // while the level is leaving. The ad is asked for later, within the next half second.
  EXPECT_FALSE(engine::Director::getInstance()->getEventDispatcher()->isEnabled());
  EXPECT_FALSE(h.hostCalled("showInterstitialAd"));
  h.runFor(0.5f);
  EXPECT_TRUE(h.hostCalled("showInterstitialAd"));
  EXPECT_TRUE(h.runUntil([&] { return h.sceneHolds<Level_screen>(); }, 1));
}

TEST_F(DecorationTest, TheBackKeyStaysInTheLevel) {
  // With the 1.5 seconds after each press, the key comes at about 0.5, 3 and 9.5 seconds: twice
  // during the entry lock and once after it.
  for (float wait : {0.5f, 1.0f, 5.0f}) {
    h.runFor(wait);
    h.back();
    h.runFor(1.5f);
    EXPECT_EQ(h.find<HairDecorationView>(), view) << wait;
  }
  // The whole run lasts about 11 seconds, short of the 15 second idle voice, so the entry voice
  // must be the one sound heard.
  EXPECT_EQ(h.effectsPlayed(), std::vector<std::string>{"hair styles are incomplete.mp3"});
}

}  // namespace
}  // namespace hair_decoration_test
