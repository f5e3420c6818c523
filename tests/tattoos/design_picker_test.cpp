// The design picker on its own, over an opener that records what it is told.
#include <memory>
#include <string>

#include "tattoo_test_support.h"

namespace tattoo_test {
namespace {

// An opener that notes each call and whether the picker was still in place.
class RecordingOpener : public engine::Layer, public TattooDesignHost {
 public:
  static RecordingOpener* create() { return engine::createInitialized<RecordingOpener>(); }
  void sticker() override { note(stickers, flagAtSticker); }
  void popup_Close() override { note(closes, flagAtClose); }

  int stickers = 0;
  int closes = 0;
  // Overwritten by each callback, so it speaks for the latest one only.
  bool pickerThereAtCall = false;
  bool flagAtSticker = false;
  bool flagAtClose = false;
  // Written by popup_Close() too, since both callbacks go through note().
  int idAtSticker = 0;

 private:
  // Takes its readings during the callback, because the picker leaves and the flag may change soon
  // after; a test that looked later would see other values. The references let each callback keep
  // its own count and flag.
  void note(int& calls, bool& flag) {
    ++calls;
    flag = isPopupOpen;
    // The neck view has its own id variable; for any other view the back's is read.
    idAtSticker = which_view[2] ? selectedtag_neck : selected_tag;
    pickerThereAtCall = getChildByTag(tattoo::kPickerTag) != nullptr;
  }
};

class DesignPickerTest : public ::testing::Test {
 protected:
  DesignPickerTest() : h(play::Harness::Options{1, false}) {
    launchGlobals();
    isIphone5 = false;  // the picker in its own space, unsquashed
    // Selects the back, so choices land in selected_tag unless a test switches to the neck.
    which_view[1] = true;
    engine::Scene* scene = engine::Scene::create();
    opener = RecordingOpener::create();
    scene->addChild(opener);
    engine::Director::getInstance()->runWithScene(scene);
    h.step();
    open();
  }
  // The game's globals outlive a test, so they are reset here. This body runs before the members
  // are destroyed, so the harness still exists.
  ~DesignPickerTest() override { resetGameGlobals(); }

  // Points `picker` at a new popup. The pointer isn't cleared when a popup leaves, so a test must
  // call this again before it uses `picker` after pickerGone().
  void open() {
    picker = Design_selection_Popup::create(*opener);
    opener->addChild(picker, tattoo::kPickerZ, tattoo::kPickerTag);
    h.step();
  }
  bool pickerGone() const { return opener->getChildByTag(tattoo::kPickerTag) == nullptr; }
  // Expects the first page to be showing, as it is after open(). Categories 4 and 5 are on the
  // second page, so they need one page turn first.
  void choose(int category, int slot) {
    if (category > 3) h.tap(kNextPage);
    h.tap(kCategorySpots[category]);
    h.tap(kThumbnails[slot]);
  }

  // Declared first, so it is built before the constructor body touches the globals or the
  // director.
  play::Harness h;
  RecordingOpener* opener = nullptr;
  Design_selection_Popup* picker = nullptr;
};

TEST_F(DesignPickerTest, OpensOnTheButterfliesWithThePreviousPageDimmed) {
  EXPECT_EQ(picker->currentCategory(), 1);
  EXPECT_TRUE(shows(picker->categoryButton(1), "category_btn_on_1.png"));
  EXPECT_TRUE(shows(picker->categoryButton(2), "category_btn_off_2.png"));
  EXPECT_FALSE(picker->categoryButton(4)->isVisible());
  EXPECT_EQ(picker->previousPageButton()->getOpacity(), 150);
  EXPECT_EQ(NextPrevCount, 2);
  EXPECT_TRUE(isPopupOpen);
  EXPECT_TRUE(h.screenViews().back() == "Brindlemoor : Design_selection_Popup");
  // The second page keeps the butterflies until one of its categories is tapped.
  h.tap(kNextPage);
  EXPECT_TRUE(picker->categoryButton(4)->isVisible());
  EXPECT_FALSE(picker->categoryButton(1)->isVisible());
  EXPECT_EQ(picker->nextPageButton()->getOpacity(), 150);
  EXPECT_EQ(picker->previousPageButton()->getOpacity(), 255);
  EXPECT_TRUE(shows(picker->thumbnail(9), "Design_butterfly_thumb_9.png"));
  h.tap(kNextPage);
  EXPECT_TRUE(picker->categoryButton(4)->isVisible()) << "a dimmed page button refuses taps";
}

// Ids run through the categories nine at a time: (category - 1) * 9 + slot. Category 3, slot 5
// gives 2 * 9 + 5 = 23, and category 5, slot 9 gives 45.
TEST_F(DesignPickerTest, EachThumbnailWritesItsDesignId) {
  struct Row {
    int category, slot, id;
    const char* thumb;
  };
  const Row rows[] = {{1, 1, 1, "Design_butterfly_thumb_1.png"},
                      {3, 5, 23, "Design_flower_thumb_5.png"},
                      {4, 1, 28, "Design_Dragon_thumb_1.png"},
                      {5, 9, 45, "Design_symbol_thumb_9.png"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.id);
    choose(row.category, row.slot);
    EXPECT_EQ(picker->currentCategory(), row.category);
    EXPECT_TRUE(shows(picker->thumbnail(row.slot), row.thumb));
    EXPECT_EQ(selected_tag, row.id);
    // Long enough for the hand-over, 0.5 s after the thumbnail's tap, and for the picker to leave
    // on the frame after it.
    h.runFor(0.6f);
    EXPECT_TRUE(pickerGone());
    // A fresh picker is back on its first page, which choose() relies on for the next row.
    open();
  }
  EXPECT_EQ(opener->stickers, 4);
  // No row covers category 2, so its last id is checked directly: 9 + 9 = 18.
  EXPECT_EQ(Design_selection_Popup::designId(2, 9), 18);
}

TEST_F(DesignPickerTest, TheNeckGetsItsOwnIdAndItsFlagLiftedBeforeTheHandOver) {
  which_view[1] = false;
  which_view[2] = true;
  const int backBefore = selected_tag;
  choose(3, 5);
  h.runFor(0.6f);
  EXPECT_EQ(selectedtag_neck, 23);
  EXPECT_EQ(selected_tag, backBefore);
  EXPECT_EQ(opener->stickers, 1);
  // On the neck isPopupOpen is already false when sticker() is called; on the back, below, it is
  // still true.
  EXPECT_FALSE(opener->flagAtSticker);
  which_view[2] = false;
  which_view[1] = true;
  open();
  choose(1, 2);
  h.runFor(0.6f);
  EXPECT_TRUE(opener->flagAtSticker) << "the back level lifts its flag itself";
}

TEST_F(DesignPickerTest, ACategoryTapLocksTheOthersForAWhile) {
  h.tap(kFlowerButton);
  // Comes inside the flower's lock, so it is refused and category 3 stays.
  h.tap(kButterflyButton);
  EXPECT_EQ(picker->currentCategory(), 3);
  h.runFor(1.4f);
  h.tap(kButterflyButton);
  EXPECT_EQ(picker->currentCategory(), 3) << "the flower locks 1.5 s";
  // The taps use up frames as well, so the tap above still fell just short of 1.5 s and the next
  // one is past it.
  h.runFor(0.1f);
  h.tap(kButterflyButton);
  EXPECT_EQ(picker->currentCategory(), 1);
  // Thumbnails are not locked.
  h.tap(kThumbnails[4]);
  EXPECT_EQ(selected_tag, 4);
}

// The hand-over and the close reach the opener through the interface it gave,
// while the picker still stands; it leaves its parent only on the next frame.
TEST_F(DesignPickerTest, ItLeavesAfterItsCallbacksNotDuringThem) {
  choose(1, 3);
  h.runFor(0.2f);
  choose(1, 7);  // the id written last is the one handed over
  // Stops once the first hand-over has come, due 0.5 s after the first thumbnail's tap. The second
  // choice had already replaced id 3 with 7 by then.
  h.runUntil([&] { return opener->stickers > 0; }, 1);
  EXPECT_EQ(opener->idAtSticker, 7);
  EXPECT_TRUE(opener->pickerThereAtCall);
  h.step();
  EXPECT_TRUE(pickerGone());
  // Outlasts the second choice's own 0.5 s, so a hand-over still pending would raise the count to
  // 2.
  h.runFor(0.5f);
  EXPECT_EQ(opener->stickers, 1) << "the second hand-over left with the picker";

  open();
  h.tap(kThumbnails[2]);
  h.tap(kClose);
  EXPECT_EQ(opener->closes, 1);
  EXPECT_TRUE(opener->pickerThereAtCall);
  // Runs past the moment the thumbnail's hand-over was due; the count below would show it if
  // closing had left it pending.
  h.runFor(0.6f);
  EXPECT_TRUE(pickerGone());
  EXPECT_EQ(opener->stickers, 1) << "closing drops the pending hand-over";
}

TEST_F(DesignPickerTest, TheBackKeyClosesLikeTheCloseButton) {
  h.back();
  EXPECT_EQ(opener->closes, 0) << "the key waits a second";
  // Takes the picker past its first second, after which the key is accepted.
  h.runFor(1.1f);
  h.back();
  EXPECT_EQ(opener->closes, 1);
  h.step();
  EXPECT_TRUE(pickerGone());
  // With the picker gone, a further key press must not reach the opener a second time.
  h.back();
  EXPECT_EQ(opener->closes, 1);
}

// Five categories, three on the first page and two on the second; turning
// back shows the first three again.
TEST_F(DesignPickerTest, FiveCategoriesOnTwoPages) {
  // Gives one digit per category, 1 for visible, so a failed check prints the whole layout:
  // "11100" is the first page.
  auto shown = [this] {
    std::string pages;
    for (int k = 1; k <= Design_selection_Popup::kCategories; ++k)
      pages += picker->categoryButton(k)->isVisible() ? '1' : '0';
    return pages;
  };
  // Searches by image through the harness rather than asking the picker, so a sixth button would
  // be found even though kCategories doesn't count it.
  const size_t sixth = h.findAll([](const Node* node) {
                          const auto* sprite = dynamic_cast<const Sprite*>(node);
                          return sprite && shows(sprite, "category_btn_off_6.png");
                        }).size();
  EXPECT_EQ(sixth, 0u);
  EXPECT_EQ(shown(), "11100");
  h.tap(kNextPage);
  EXPECT_EQ(shown(), "00011");
  h.tap(kPreviousPage);
  EXPECT_EQ(shown(), "11100");
}

// The back key closes only while the shell's popup is down; other keys do nothing.
TEST_F(DesignPickerTest, OnlyTheBackKeyClosesAndNotUnderTheShellsPopup) {
  // Gets the key's opening wait out of the way, so the refusals below can only come from the other
  // key and the popup flag.
  h.runFor(1.1f);
  picker->onKeyReleased(engine::KeyCode::Menu, nullptr);
  EXPECT_EQ(opener->closes, 0) << "another key";
  popup_open = true;
  h.back();
  EXPECT_EQ(opener->closes, 0) << "under the shell's popup";
  popup_open = false;
  h.back();
  EXPECT_EQ(opener->closes, 1);
}

TEST_F(DesignPickerTest, TouchesWaitWhileTheShellsPopupIsUp) {
  const int before = selected_tag;
  popup_open = true;
  h.tap(kThumbnails[4]);
  h.tap(kClose);
  // Gives a hand-over or close that had slipped through time to show in the counts.
  h.runFor(0.6f);
  EXPECT_EQ(selected_tag, before);
  EXPECT_EQ(opener->stickers + opener->closes, 0);
  popup_open = false;
  // The same tap now works, which shows that the flag alone held it back.
  h.tap(kThumbnails[4]);
  EXPECT_EQ(selected_tag, 4);
}

}  // namespace
}  // namespace tattoo_test
