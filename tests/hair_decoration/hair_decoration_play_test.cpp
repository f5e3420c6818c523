// The accessory level played as a player does, from level selection to the
// well-done popup: one sticker of each kind, a drag, a pin put in the hair, a
// two-finger turn and pinch, a deletion.
#include "engine/director/director.h"
#include "hair_decoration_test_support.h"
#include "shell/introduction_popup.h"
#include "shell/level_screen.h"
#include "shell/well_done_popup.h"

namespace hair_decoration_test {
namespace {

constexpr int kChosenHairstyle = 7;

class DecorationPlay : public DecorationTest {
 protected:
  // Level selection's third page, the thumb of level 11, the loading screen,
  // the story skipped.
  void SetUp() override {
    h.boot();
    WhichHairStyle = kChosenHairstyle;
    providePictures({hair_decoration::loosePinFile(6), hair_decoration::pinnedPinFile(6)});
    NextPrevCount = 2;
    engine::Director::getInstance()->replaceScene(Level_screen::createScene());
    ASSERT_TRUE(h.runUntil([&] { return h.sceneHolds<Level_screen>(); }, 2));
    h.runFor(2.1f);
    h.tapNode(h.find<Level_screen>()->thumb(11));
    ASSERT_TRUE(h.runUntil([&] { return h.find<IntroductionPopup>() != nullptr; }, 6));
    h.runFor(1.5f);
    h.tapNode(h.find<IntroductionPopup>()->skipButton());
    ASSERT_TRUE(h.runUntil([&] { return h.find<HairDecorationView>() != nullptr; }, 3));
    view = h.find<HairDecorationView>();
    ASSERT_TRUE(h.runUntil([&] { return view->touchEnabled(); }, 6));
  }
};

TEST_F(DecorationPlay, OneOfEachKindDecoratesTheHairToTheWellDonePopup) {
  EXPECT_EQ(touch_level, 11);
  EXPECT_EQ(view->design(), kChosenHairstyle);
  EXPECT_EQ(view->hairPieces().size(), 6u);
  EXPECT_EQ(view->hairPins().size(), 2u);
  EXPECT_TRUE(h.played("hair styles are incomplete.mp3"));

  // A flower, dragged up onto the hair.
  openCategory(kFlowery);
  EXPECT_TRUE(h.played("Select some flowery accessories.mp3"));
  HairDecorationSticker* flower = take(kFlowery, 2);
  ASSERT_NE(flower, nullptr);
  EXPECT_EQ(fileOf(flower), "HS_GJUse2.png");
  drag(kNewSticker, {300, 700});
  const Vec2 flowerAt{300, 336 + 364 * 0.85f};

  // A pin from the second page, put into the hair.
  backToCategories();
  openCategory(kPins);
  EXPECT_TRUE(h.played("Select some trendy pins.mp3"));
  h.tapNode(view->forwardArrow());
  h.runFor(0.5f);
  HairDecorationSticker* pin = take(kPins, 6);
  ASSERT_NE(pin, nullptr);
  EXPECT_EQ(pin->pinNumber(), 6);
  drag(kNewSticker, {400, 600});
  h.step();
  EXPECT_EQ(fileOf(pin), "HS_CPUse_6.png");
  const Vec2 pinAt{400, 336 + 264 * 0.85f};

  // The flower turned to 30 degrees and grown by a tenth with two fingers.
  holdWithTwoFingers(flower);
  ASSERT_EQ(view->state().selected, flower);
  spread(110, 0);
  spread(110, 30);
  spread(150, 30);  // 1.5 would pass the upper limit
  h.release(1);
  h.release(0);
  EXPECT_FALSE(view->state().done);

  // An ornament finishes the set; deleting it afterwards undoes nothing.
  backToCategories();
  openCategory(kTraditional);
  HairDecorationSticker* ornament = take(kTraditional, 1);
  ASSERT_NE(ornament, nullptr);
  h.step();
  EXPECT_TRUE(view->state().done);
  h.tapNode(view->deleteIcon());
  EXPECT_EQ(ornament->closeMark()->getScale(), 2);
  h.tap(closeMarkOnScreen(ornament));
  EXPECT_EQ(view->stickers().size(), 2u);

  ASSERT_TRUE(h.runUntil([] { return WD_Obj11 != nullptr; }, 2));
  EXPECT_EQ(WD_Obj11->getParent(), view);
  EXPECT_EQ(WD_Obj11->getLocalZOrder(), 1000);
  EXPECT_TRUE(popup_open);
  EXPECT_TRUE(h.played("Pick some traditional accessories.mp3"));
  EXPECT_TRUE(h.played("Finish Particle.mp3"));

  EXPECT_NEAR(flower->getPositionX(), flowerAt.x, 1e-3);
  EXPECT_NEAR(flower->getPositionY(), flowerAt.y, 1e-3);
  EXPECT_NEAR(flower->getRotation(), 30, 1e-3);
  EXPECT_NEAR(flower->getScale(), 1.1f, 1e-4);
  EXPECT_EQ(fileOf(flower), "HS_GJUse2.png");
  EXPECT_NEAR(pin->getPositionX(), pinAt.x, 1e-3);
  EXPECT_NEAR(pin->getPositionY(), pinAt.y, 1e-3);
  EXPECT_FLOAT_EQ(pin->getRotation(), 0);
  EXPECT_FLOAT_EQ(pin->getScale(), 1);
  EXPECT_EQ(pin->getOpacity(), HairDecorationSticker::kPinMarkOpacity);

  // The popup keeps the stickers from the fingers.
  h.press(screen(flowerAt));
  EXPECT_EQ(view->state().selected, nullptr);
  h.release();

  // Replay: the same hairstyle again, with nothing on it.
  h.runFor(1);
  HairDecorationView* finished = view;
  h.tapNode(WD_Obj11->replayButton());
  ASSERT_TRUE(h.runUntil(
      [&] {
        HairDecorationView* now = h.find<HairDecorationView>();
        return now && now != finished && h.scene()->getChildrenCount() == 1;
      },
      3));
  view = h.find<HairDecorationView>();
  EXPECT_FALSE(popup_open);
  EXPECT_EQ(WD_Obj11, nullptr);
  EXPECT_EQ(view->design(), kChosenHairstyle);
  EXPECT_TRUE(view->stickers().empty());
  EXPECT_FALSE(view->state().done);
}

}  // namespace
}  // namespace hair_decoration_test
