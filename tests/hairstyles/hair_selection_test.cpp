// The hairstyle picker: its pages, the page it reopens on, the thumbnails and
// the level button; and level 10's way in and its replay.
#include "engine/scene/sprite.h"
#include "hairstyle_test_support.h"
#include "shell/level_routes.h"
#include "shell/level_screen.h"
#include "shell/well_done_popup.h"

namespace hairstyle_test {
namespace {

// Drives the picker through taps on its live nodes and a stepped clock, then checks the result in
// the page counter click_cnt, the chosen design in WhichHairStyle, the sounds played and the scene
// showing. The picker and design are looked up again after scene changes, since each change
// replaces them. Tests that need a given page set click_cnt before openPicker, because the picker
// reads it during set-up. Waits are a little longer than the delay they cover, so order and length
// both matter.
class SelectionTest : public HairstyleTest {
 public:
  HairSelection* picker() { return h.find<HairSelection>(); }
  HairSelection* openPicker() {
    start(HairSelection::createScene());
    return picker();
  }
  // Reads the slots as they stand now: a card with no width gives "-", whether its slot is empty
  // on this page or it is edge-on in a turn. Let a turn finish before comparing a whole page.
  std::vector<std::string> thumbnails() {
    std::vector<std::string> names;
    for (int k = 1; k <= HairSelection::kSlots; ++k) {
      engine::Sprite* slot = picker()->slot(k);
      names.push_back(slot->getScaleX() == 0 ? "-" : pictureOf(slot));
    }
    return names;
  }
  static std::vector<std::string> page(std::initializer_list<const char*> names) {
    return {names.begin(), names.end()};
  }
};

TEST_F(SelectionTest, PagesTurnLikeCardsAndThePageButtonsEndAtTheEnds) {
  openPicker();
  EXPECT_EQ(touch_level, 10);
  EXPECT_EQ(NextPrevCount, 2);
  EXPECT_EQ(picker()->previousButton()->getScaleX(), 0);
  EXPECT_FLOAT_EQ(picker()->getScaleY(), 0.8f);
  const auto page0 = page(
      {"hairselection_1.png", "hairselection_2.png", "hairselection_3.png", "hairselection_4.png"});
  const auto page1 = page(
      {"hairselection_5.png", "hairselection_6.png", "hairselection_7.png", "hairselection_8.png"});
  const auto page2 = page({"hairselection_9.png", "hairselection_10.png", "-", "-"});
  EXPECT_EQ(thumbnails(), page0);

  h.tapNode(picker()->nextButton());
  EXPECT_EQ(click_cnt, 1);
  EXPECT_TRUE(h.played("Other button.mp3"));
  EXPECT_EQ(thumbnails(), page0);  // the swap comes with the card edge-on
  h.runFor(0.5f);
  EXPECT_EQ(thumbnails(), page1);
  h.runFor(0.5f);
  EXPECT_EQ(picker()->previousButton()->getScaleX(), 1);

  h.tapNode(picker()->nextButton());
  // The button at the end hides with the tap itself, without waiting for the cards to turn.
  EXPECT_EQ(picker()->nextButton()->getScaleX(), 0);
  h.runFor(1.1f);
  EXPECT_EQ(click_cnt, 2);
  EXPECT_EQ(thumbnails(), page2);

  h.tapNode(picker()->previousButton());
  h.runFor(1.1f);
  EXPECT_EQ(thumbnails(), page1);
  h.tapNode(picker()->previousButton());
  h.runFor(1.1f);
  EXPECT_EQ(click_cnt, 0);
  EXPECT_EQ(thumbnails(), page0);
  EXPECT_EQ(picker()->previousButton()->getScaleX(), 0);
  EXPECT_EQ(picker()->nextButton()->getScaleX(), 1);
}

TEST_F(SelectionTest, ThePickerReopensOnTheLastPage) {
  click_cnt = 2;
  openPicker();
  EXPECT_EQ(picker()->nextButton()->getScaleX(), 0);
  EXPECT_EQ(picker()->previousButton()->getScaleX(), 1);
  h.runFor(1.1f);
  EXPECT_EQ(thumbnails(), page({"hairselection_9.png", "hairselection_10.png", "-", "-"}));
}

TEST_F(SelectionTest, ACardFoldingAwayTakesNoTap) {
  click_cnt = 2;
  openPicker();
  h.runFor(0.2f);  // slots 3 and 4 still have a box as they fold
  // Without this width the tap would miss the card anyway and the test would prove nothing.
  ASSERT_GT(picker()->slot(3)->getBoundingBox().size.width, 0);
  h.clearRecords();
  h.tapNode(picker()->slot(3));
  // An accepted tap would leave an action running on the background.
  EXPECT_EQ(picker()->background()->getNumberOfRunningActions(), 0u);
  EXPECT_FALSE(h.played("PARTICLE 1.mp3"));
  h.runFor(1.5f);
  // Slot 3 of page 2 would be design 2 * 4 + 3 = 11, which does not exist, so the choice must stay
  // as it was.
  EXPECT_EQ(WhichHairStyle, 1);
  EXPECT_TRUE(h.sceneHolds<HairSelection>());
  // The picker still works: design 9's card.
  h.tapNode(picker()->slot(1));
  EXPECT_TRUE(h.played("PARTICLE 1.mp3"));
  h.runFor(1.1f);
  EXPECT_EQ(WhichHairStyle, 9);
}

TEST_F(SelectionTest, AThumbnailTappedRightAfterAPageTapOpensTheNewPage) {
  openPicker();
  h.runFor(0.1f);
  h.tapNode(picker()->nextButton());
  h.tapNode(picker()->slot(4));
  // The card still shows picture 4, yet the page counter is already 1, so the tap chooses design 1
  // * 4 + 4 = 8.
  EXPECT_EQ(pictureOf(picker()->slot(4)), "hairselection_4.png");
  // Locked now: another page tap does nothing.
  h.tapNode(picker()->previousButton());
  EXPECT_EQ(click_cnt, 1);
  h.runFor(1.0f);
  EXPECT_EQ(WhichHairStyle, 8);
  // Covers the 0.5 s iris that follows the 1 s wait after the tap.
  h.runFor(0.6f);
  ASSERT_NE(design(), nullptr);
  EXPECT_EQ(design()->data().number, 8);
}

TEST_F(SelectionTest, TheLevelButtonShowsAnAdvertThenLevelSelection) {
  openPicker();
  h.runFor(2.1f);
  h.back();  // does nothing, also once switched on
  EXPECT_TRUE(h.sceneHolds<HairSelection>());
  h.tapNode(picker()->levelButton());
  EXPECT_FALSE(h.hostCalled("showInterstitialAd"));
  h.runFor(1.0f);
  EXPECT_TRUE(h.hostCalled("showInterstitialAd"));
  // The 0.1 s fade to level selection starts only after the 1 s wait.
  h.runFor(0.3f);
  EXPECT_TRUE(h.sceneHolds<Level_screen>());
}

TEST_F(SelectionTest, VoicesOpenAndRemind) {
  openPicker();
  h.runFor(1.0f);
  EXPECT_TRUE(h.played("Choose a nice hair style.mp3"));
  // Brings the clock to 15.1 s, just past the reminder's 15 s; either of two lines may be drawn.
  h.runFor(14.1f);
  EXPECT_TRUE(h.played("hey come back where are you_.mp3") || h.played("hey where are you_.mp3"));
  // A touch puts the next reminder 15 s off.
  h.clearRecords();
  h.tap({700, 100});  // beside every button
  h.runFor(14.5f);
  EXPECT_TRUE(h.effectsPlayed().empty());
}

TEST_F(SelectionTest, LevelTenEntersThroughThePickerAndTheReplayReopensTheDesign) {
  const shell::SceneChange intro = shell::introRoute(10);
  ASSERT_TRUE(intro.factory);
  start(intro.factory());
  ASSERT_NE(picker(), nullptr);
  h.tapNode(picker()->slot(1));
  h.runFor(1.6f);
  HairDesignScene* first = design();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->data().number, 1);
  // Strokes count only once the design's 1 s entry lock has ended.
  h.runFor(1.05f);
  playUpTo(21);
  // Step 21 is design 1's finish, and the popup follows 2 s later.
  h.runFor(2.1f);
  ASSERT_NE(WD_Obj10_1, nullptr);
  h.tapNode(WD_Obj10_1->replayButton());
  h.runFor(1.0f);
  HairDesignScene* again = design();
  ASSERT_NE(again, nullptr);
  // Compares addresses only; the first scene has been replaced, so its pointer must not be
  // followed here.
  EXPECT_NE(again, first);
  EXPECT_EQ(again->data().number, 1);
  EXPECT_EQ(again->state().stepCounter, 1);
  EXPECT_FALSE(popup_open);
  // The replay of design 8 opens design 8.
  const shell::SceneChange replay = shell::replayRoute(10, 8);
  ASSERT_TRUE(replay.factory);
  start(replay.factory());
  EXPECT_EQ(design()->data().number, 8);
}

}  // namespace
}  // namespace hairstyle_test
