// Leaving a design scene: the picker button, the back key (also under the
// well-done popup and just before it), and the globals that name its layers.
#include "hairstyle_test_support.h"
#include "shell/well_done_popup.h"
#include "toolkit/hint_animation.h"
#include "toolkit/particle_setup.h"
#include "toolkit/transition_round_fade.h"

namespace hairstyle_test {
namespace {

class LeavingTest : public HairstyleTest {
 public:
  bool dispatching() const {
    return engine::Director::getInstance()->getEventDispatcher()->isEnabled();
  }
  // The picker takes taps: its next page button turns the page.
  void expectPickerUsable() {
    auto* picker = h.find<HairSelection>();
    ASSERT_NE(picker, nullptr);
    EXPECT_FALSE(popup_open);
    const int page = click_cnt;
    h.tapNode(picker->nextButton());
    EXPECT_EQ(click_cnt, page + 1);
  }
};

TEST_F(LeavingTest, ThePickerButtonStopsTheSceneAndOpensThePickerThroughTheIris) {
  startDesign(1);
  press(guide().start);  // a trace in progress is cut with the rest
  release();
  h.clearRecords();
  h.tapNode(design()->pickerButton());
  EXPECT_FALSE(dispatching());
  EXPECT_TRUE(h.played("Other button.mp3"));
  EXPECT_FALSE(design()->isScheduled("idleVocal"));
  h.runFor(0.45f);
  EXPECT_TRUE(h.sceneHolds<HairDesignScene>());
  h.runFor(0.1f);
  EXPECT_NE(dynamic_cast<TransitionRoundFade*>(h.scene()), nullptr);
  h.runFor(0.6f);
  EXPECT_TRUE(h.sceneHolds<HairSelection>());
  EXPECT_TRUE(dispatching());
}

TEST_F(LeavingTest, TheBackKeyWorksFromTheFirstSecondOn) {
  start(hairstyles::createDesignScene(8));
  h.runFor(0.5f);
  h.back();
  h.runFor(1.5f);
  EXPECT_TRUE(h.sceneHolds<HairDesignScene>());
  h.back();
  h.runFor(1.2f);
  EXPECT_TRUE(h.sceneHolds<HairSelection>());
}

TEST_F(LeavingTest, TheBackKeyUnderTheWellDonePopupLeavesThePickerUsable) {
  startDesign(1);
  playUpTo(21);
  h.runFor(2.1f);
  ASSERT_NE(WD_Obj10_1, nullptr);
  ASSERT_TRUE(popup_open);
  h.back();
  h.runFor(1.2f);
  expectPickerUsable();
}

TEST_F(LeavingTest, TheBackKeyJustBeforeThePopupCancelsIt) {
  startDesign(1);
  playUpTo(21);
  h.runFor(1.5f);  // the popup is due at 2 s
  h.back();
  h.runFor(0.6f);  // past 2 s, the old scene still on its way out
  EXPECT_EQ(WD_Obj10_1, nullptr);
  EXPECT_FALSE(popup_open);
  h.runFor(0.6f);
  expectPickerUsable();
}

TEST_F(LeavingTest, TheDesignGlobalsNeverOutliveTheirLayers) {
  startDesign(8);
  EXPECT_EQ(P8ParObj, design()->particles());
  EXPECT_EQ(P8HintObj, design()->hints());
  ASSERT_NE(P8ParObj, nullptr);
  // The same design again: the new layers take the globals, and the old
  // scene going does not clear them.
  start(hairstyles::createDesignScene(8));
  h.step(2);
  HairDesignScene* again = design();
  EXPECT_EQ(P8ParObj, again->particles());
  EXPECT_EQ(P8HintObj, again->hints());
  start(HairSelection::createScene());
  h.step(2);
  EXPECT_EQ(P8ParObj, nullptr);
  EXPECT_EQ(P8HintObj, nullptr);
}

TEST_F(LeavingTest, ACancelledTouchEndsTheTrace) {
  startDesign(8);
  const Vec2 start = guide().start;
  const Vec2 middle = guide().middle;
  press(start);
  glide(start, middle);
  h.cancel();
  EXPECT_FALSE(st().traceStarted);
  // A touch from beside the start dot does not carry the old one on.
  press(middle);
  glide(middle, guide().end);
  EXPECT_EQ(st().stepCounter, 1);
  release();
}

}  // namespace
}  // namespace hairstyle_test
