// The Done button's pending popup against the design picker: the picker's
// input block must never outlive the level, however the player leaves it.
#include "shell/level_screen.h"
#include "shell/well_done_popup.h"
#include "tattoo_test_support.h"

namespace tattoo_test {
namespace {

class TattooDonePickerTest : public TattooTest {
 protected:
  void comeBack() { engine::Director::getInstance()->replaceScene(GetParam().create()); }
};

TEST_P(TattooDonePickerTest, APendingDoneKeepsTheDesignToolShut) {
  readyForDesign();
  tap(tattoo::spotOf(c().doneButton));
  // The last frame before the popup: the tool is lit but opens nothing.
  h.runFor(tattoo::kWellDoneDelay - 0.1f);
  ASSERT_EQ(*c().popupGlobal, nullptr);
  ASSERT_EQ(icon(kDesign), tattoo::kUsable);
  openPicker();
  EXPECT_EQ(picker(), nullptr);
  EXPECT_FALSE(isPopupOpen);
  h.runFor(0.1f);
  ASSERT_NE(*c().popupGlobal, nullptr);
  EXPECT_TRUE(popup_open);
}

// Two fingers in one event, the design tool first and Done second: the popup
// closes the picker it finds and takes the input block over.
TEST_P(TattooDonePickerTest, ThePopupClosesAPickerStillOpen) {
  readyForDesign();
  openPicker();
  ASSERT_NE(picker(), nullptr);
  level->onShowWellDone();
  h.step();
  EXPECT_EQ(picker(), nullptr);
  EXPECT_FALSE(isPopupOpen);
  EXPECT_TRUE(popup_open);
}

// While the picker is up the scene hears no lift, so a finger already
// dragging a tattoo when another opens the picker would leave it grabbed for
// the next touch: opening the picker lets go of it as the lift would.
TEST_P(TattooDonePickerTest, OpeningThePickerLetsGoOfADraggedTattoo) {
  readyForDesign();
  openPicker();
  chooseDesign(kButterflyButton, kThumbnails[1]);
  tap(tattoo::kColourSpots[0]);
  tap(c().colourDoneButton);
  h.runFor(1.5f);
  Sprite* tattoo = n().tattooSprite;
  press(tattoo::kTattooStart);
  ASSERT_TRUE(st().tattooGrabbed);
  move(tattoo::kTattooStart + Vec2(20, 20));
  EXPECT_FALSE(n().levelButton->isVisible());
  h.tap(screen(toolHome(kDesign)), 1);
  ASSERT_NE(picker(), nullptr);
  EXPECT_FALSE(st().tattooGrabbed);
  EXPECT_TRUE(n().levelButton->isVisible());
  release();  // not heard
  chooseDesign(kButterflyButton, kThumbnails[2]);
  h.runFor(2.5f);  // past the picker's block
  const Vec2 left = tattoo->getPosition();
  const Vec2 empty = c().dragArea.origin + Vec2(5, 5);
  press(empty);
  move(empty + Vec2(30, 30));
  release();
  EXPECT_EQ(tattoo->getPosition(), left) << "the first drag after, beside it, moves nothing";
}

// However the tattoo scene goes, the next visit takes touches.
TEST_P(TattooDonePickerTest, TheNextVisitTakesTouches) {
  struct Leaving {
    const char* name;
    std::function<void()> leave;
  };
  const Leaving ways[] = {
      {"picker open, scene replaced",
       [this] {
         openPicker();
         ASSERT_TRUE(isPopupOpen);
         engine::Director::getInstance()->replaceScene(Level_screen::createScene());
         h.step(2);
         EXPECT_FALSE(isPopupOpen) << "the scene takes its block with it";
         comeBack();
       }},
      {"Done, design tool, Replay",
       [this] {
         tap(tattoo::spotOf(c().doneButton));
         h.runFor(1);
         openPicker();
         h.runFor(1.2f);
         ASSERT_NE(*c().popupGlobal, nullptr);
         h.runFor(1);
         h.tapNode((*c().popupGlobal)->replayButton());
       }},
      {"a block left set by an earlier visit",
       [this] {
         engine::Director::getInstance()->replaceScene(Level_screen::createScene());
         h.step(2);
         isPopupOpen = true;
         comeBack();
       }},
  };
  for (const Leaving& way : ways) {
    SCOPED_TRACE(way.name);
    engine::Director::getInstance()->replaceScene(GetParam().create());
    h.step(2);
    level = h.find<TattooScene>();
    ASSERT_NE(level, nullptr);
    readyForDesign();
    way.leave();
    // A fresh visit: the one left had its cotton done.
    auto freshVisit = [&] {
      const TattooScene* scene = h.find<TattooScene>();
      return scene && !scene->state().cottonDone;
    };
    ASSERT_TRUE(h.runUntil(freshVisit, 5));
    level = h.find<TattooScene>();
    h.runFor(1.2f);
    press(toolHome(kCotton));
    EXPECT_EQ(st().currentTool, kCotton);
    release();
  }
}

INSTANTIATE_TEST_SUITE_P(Bodies, TattooDonePickerTest, ::testing::Values(kBack, kNeck), bodyName);

}  // namespace
}  // namespace tattoo_test
