// What a few designs do their own way: design 9's picker button and pins,
// design 7's reminder, design 10's band.
#include "hairstyle_test_support.h"
#include "shell/introduction_popup.h"
#include "shell/loading_scene.h"

namespace hairstyle_test {
namespace {

using DepartureTest = HairstyleTest;

TEST_F(DepartureTest, DesignNinesPickerButtonGoesThroughTheLoadingScreenAndTheStory) {
  startDesign(9);
  h.tapNode(design()->pickerButton());
  h.runFor(1.2f);
  EXPECT_TRUE(h.sceneHolds<LoadingScene>());
  EXPECT_EQ(touch_level, 10);
  EXPECT_TRUE(h.runUntil([&] { return h.sceneHolds<IntroductionPopup>(); }, 6));
  // Every other design's button opens the picker itself.
  startDesign(7);
  h.tapNode(design()->pickerButton());
  h.runFor(1.2f);
  EXPECT_TRUE(h.sceneHolds<HairSelection>());
}

TEST_F(DepartureTest, DesignNinesPinsArePickedOnlyWhileFullyOpaque) {
  startDesign(9);
  playUpTo(11);
  h.runFor(0.35f);
  engine::Sprite* pin = design()->tool(0);
  pin->setOpacity(254);
  press(pin->getPosition());
  EXPECT_EQ(st().heldTool, 0);
  release();
  pin->setOpacity(255);
  press(pin->getPosition());
  EXPECT_EQ(st().heldTool, 1);
  release();
}

TEST_F(DepartureTest, DesignSevensReminderIsPutOffByTouchStartsAlone) {
  for (int design : {7, 8}) {
    SCOPED_TRACE(design);
    startDesign(design);
    h.clearRecords();
    const Vec2 beside{700, 100};
    h.runFor(4);
    press(beside);  // the reminder is now due 15 s on
    move(beside + Vec2(3, 0));
    h.runFor(5);
    release();  // design 8 puts it off again, design 7 does not
    h.runFor(10.2f);
    EXPECT_EQ(reminders(), design == 7 ? 1 : 0);
    h.runFor(5);
    EXPECT_EQ(reminders(), 1);
  }
}

TEST_F(DepartureTest, DesignTensBandDroppedShortGoesBackBesideThePlate) {
  startDesign(10);
  playUpTo(2);
  h.runFor(0.35f);
  const Vec2 offered = design()->tool(2)->getPosition();
  EXPECT_EQ(offered, hairstyles::kPlateSpot);
  press(offered);
  EXPECT_EQ(st().heldTool, 3);
  move(offered + Vec2(30, 0));
  release();
  h.runFor(0.5f);
  EXPECT_EQ(design()->tool(2)->getPosition(), Vec2(148.39f, 415.16f));
  // Still the band's stage: picked where it lies, it is placed as before.
  dropTool(2, Vec2(383, 524.98f));
  EXPECT_EQ(st().stepCounter, 3);
}

}  // namespace
}  // namespace hairstyle_test
