// The stickers: taking, the topmost-first order, deleting, the pin pictures,
// one-finger drags, two-finger turns and pinches, and what a held sticker
// survives when other fingers come down.
#include "hair_decoration_test_support.h"

namespace hair_decoration_test {
namespace {

class StickerTest : public DecorationTest {
 protected:
  void SetUp() override {
    DecorationTest::SetUp();
    std::vector<std::string> pinPictures;
    for (int pin = 1; pin <= 4; ++pin) {
      pinPictures.push_back(hair_decoration::loosePinFile(pin));
      pinPictures.push_back(hair_decoration::pinnedPinFile(pin));
    }
    providePictures(pinPictures);
    passLocks();
  }
};

TEST_F(StickerTest, ATakenItemBecomesAStickerWithAHiddenCloseMark) {
  openCategory(kTraditional);
  h.clearRecords();
  HairDecorationSticker* sticker = take(kTraditional, 3);
  ASSERT_NE(sticker, nullptr);
  EXPECT_EQ(fileOf(sticker), "HS_JLUse3.png");
  EXPECT_EQ(sticker->getTag(), 1);
  EXPECT_EQ(sticker->getPosition(), kNewSticker);
  EXPECT_EQ(sticker->getLocalZOrder(), 10);
  EXPECT_FLOAT_EQ(sticker->getScale(), 1);
  EXPECT_EQ(sticker->pinNumber(), 0);
  ASSERT_NE(sticker->closeMark(), nullptr);
  EXPECT_EQ(sticker->closeMark()->getTag(), 100001);
  EXPECT_EQ(sticker->closeMark()->getScale(), 0);
  EXPECT_TRUE(st().used[kTraditional]);
  EXPECT_EQ(count("Other button.mp3"), 1);
  // The sticker hint and the delete icon come with the first sticker.
  EXPECT_TRUE(view->stickerHint()->isVisible());
  EXPECT_TRUE(view->deleteIcon()->isVisible());

  backToCategories();
  openCategory(kPins);
  EXPECT_EQ(take(kPins, 4)->pinNumber(), 4);
}

TEST_F(StickerTest, TakingKeepsTouchesOffForHalfASecond) {
  openCategory(kFlowery);
  h.tapNode(view->icon(kFlowery, 1));
  EXPECT_FALSE(view->touchEnabled());
  h.tapNode(view->icon(kFlowery, 2));
  EXPECT_EQ(view->stickers().size(), 1u);
  h.runFor(kPastTheTake);
  EXPECT_TRUE(view->touchEnabled());
  take(kFlowery, 2);
  EXPECT_EQ(view->stickers().size(), 2u);
}

TEST_F(StickerTest, TheLaterStickerIsTheTopmostAndTakesTheTouch) {
  openCategory(kFlowery);
  HairDecorationSticker* first = take(kFlowery, 1);
  HairDecorationSticker* second = take(kFlowery, 1);
  ASSERT_NE(first, second);
  EXPECT_EQ(second->getTag(), 2);
  press(kNewSticker);
  EXPECT_EQ(st().selected, second);
  EXPECT_EQ(st().selectedTag, 2);
  EXPECT_EQ(second->getLocalZOrder(), 12);
  EXPECT_TRUE(st().dragOn && st().gesturesOn);
  EXPECT_EQ(view->stickerHint()->getOpacity(), 0);
  EXPECT_EQ(view->deleteIcon()->getOpacity(), 0);
  EXPECT_FALSE(view->levelButton()->isVisible());
  EXPECT_TRUE(h.hostCalled("multitouchon"));
  h.release();
  // Released, it takes a new tag and stays the first to be touched.
  EXPECT_EQ(second->getTag(), 3);
  EXPECT_EQ(st().selected, nullptr);
  EXPECT_EQ(view->stickerHint()->getOpacity(), 255);
  EXPECT_TRUE(view->levelButton()->isVisible());
}

// Taking an item switches touches off, so the lift of that touch, or of a
// finger already holding a sticker, is never heard: the take ends the
// selection as the lift would, and nothing stays held.
TEST_F(StickerTest, TakingAnItemLetsGoOfTheSelectedSticker) {
  struct Holder {
    const char* name;
    bool secondFinger;  // false: the sticker lies under the icon the take uses
  };
  for (const Holder holder : {Holder{"the sticker under the icon", false},
                              Holder{"a sticker held by another finger", true}}) {
    SCOPED_TRACE(holder.name);
    open(1);
    passLocks();
    openCategory(kFlowery);
    HairDecorationSticker* moved = take(kFlowery, 1);
    if (holder.secondFinger) {
      press(kNewSticker, 1);
    } else {
      const Vec2 iconSpot = hair_decoration::kItemSlots[1];  // the item panel lies at (0, 0)
      const Vec2 from = screen(kNewSticker);
      h.drag(from, from + (iconSpot - kNewSticker), 5);
      ASSERT_TRUE(moved->getBoundingBox().containsPoint(iconSpot));
    }
    const int tagBefore = moved->getTag();
    h.tapNode(view->icon(kFlowery, 2));
    if (holder.secondFinger) h.release(1);
    ASSERT_EQ(view->stickers().size(), 2u);
    EXPECT_EQ(st().selected, nullptr);
    EXPECT_GT(moved->getTag(), tagBefore) << "let go as a lift lets go: retagged";
    EXPECT_TRUE(view->levelButton()->isVisible());
    EXPECT_EQ(view->deleteIcon()->getOpacity(), 255);
    h.runFor(kPastTheTake);
    const Vec2 left = moved->getPosition();
    drag(kEmptySpot, kEmptySpot + Vec2(0, 80));
    EXPECT_EQ(moved->getPosition(), left) << "a drag elsewhere moves nothing";
    h.tapNode(view->deleteIcon());
    EXPECT_TRUE(st().deleteMode) << "the delete icon answers";
  }
}

TEST_F(StickerTest, OneFingerDragsTheStickerByItsMovementOnTheScreen) {
  openCategory(kFlowery);
  HairDecorationSticker* sticker = take(kFlowery, 1);
  const Vec2 to{300, 700};
  drag(kNewSticker, to);
  // Moves come in screen points; the layer's 0.85 squash makes them longer.
  const Vec2 expected = kNewSticker + (screen(to) - screen(kNewSticker));
  EXPECT_NEAR(sticker->getPositionX(), expected.x, 1e-3);
  EXPECT_NEAR(sticker->getPositionY(), expected.y, 1e-3);
  EXPECT_NEAR(sticker->getPositionY(), 336 + 364 * 0.85f, 1e-3);
}

TEST_F(StickerTest, DeleteModeShowsTheCloseMarksAndAnyOtherTouchLeavesIt) {
  openCategory(kFlowery);
  HairDecorationSticker* a = take(kFlowery, 1);
  drag(kNewSticker, {300, 500});
  HairDecorationSticker* b = take(kFlowery, 2);
  auto marks = [&] {
    return std::vector<float>{a->closeMark()->getScale(), b->closeMark()->getScale()};
  };

  h.tapNode(view->deleteIcon());
  EXPECT_TRUE(st().deleteMode);
  EXPECT_EQ(marks(), (std::vector<float>{2, 2}));
  tap(kEmptySpot);
  EXPECT_FALSE(st().deleteMode);
  EXPECT_EQ(marks(), (std::vector<float>{0, 0}));
  h.tapNode(view->deleteIcon());
  h.tapNode(view->deleteIcon());
  EXPECT_FALSE(st().deleteMode);

  // A tap on the middle of a sticker is not one on its close mark.
  h.tapNode(view->deleteIcon());
  tap(kNewSticker);
  EXPECT_EQ(view->stickers().size(), 2u);
  EXPECT_FALSE(st().deleteMode);

  h.tapNode(view->deleteIcon());
  h.clearRecords();
  h.tap(closeMarkOnScreen(b));
  EXPECT_EQ(view->stickers(), std::vector<HairDecorationSticker*>{a});
  EXPECT_EQ(count("Other button.mp3"), 2);
  h.tap(closeMarkOnScreen(a));
  EXPECT_TRUE(view->stickers().empty());
  EXPECT_FALSE(view->stickerHint()->isVisible());
  EXPECT_FALSE(view->deleteIcon()->isVisible());
  // Deleting undoes nothing of what was taken.
  EXPECT_TRUE(st().used[kFlowery]);
}

TEST_F(StickerTest, EachReleaseLeavesOneCloseMarkOnTheSticker) {
  openCategory(kFlowery);
  HairDecorationSticker* sticker = take(kFlowery, 1);
  for (int i = 0; i < 30; ++i) tap(kNewSticker);
  EXPECT_EQ(sticker->getTag(), 31);
  EXPECT_EQ(sticker->getChildrenCount(), 1u);
  ASSERT_NE(sticker->closeMark(), nullptr);
  EXPECT_EQ(sticker->closeMark()->getLocalZOrder(), 6);
  // The new mark still answers delete mode.
  h.tapNode(view->deleteIcon());
  EXPECT_EQ(sticker->closeMark()->getScale(), 2);
}

// Which picture a sticker ends with, by the category open when it is touched,
// its own category, and where it is released.
struct PinCase {
  const char* name;
  int takeFrom;
  int item;
  int openWhenTouched;
  bool releasedOnHair;
  uint8_t opacity;
  const char* picture;
};

class PinPictures : public StickerTest, public ::testing::WithParamInterface<PinCase> {};

TEST_P(PinPictures, FollowThePinMarkAndTheReleasePlace) {
  const PinCase& c = GetParam();
  openCategory(c.takeFrom);
  HairDecorationSticker* sticker = take(c.takeFrom, c.item);
  ASSERT_NE(sticker, nullptr);
  if (c.openWhenTouched != c.takeFrom) {
    backToCategories();
    openCategory(c.openWhenTouched);
  }
  press(kNewSticker);
  h.step();
  if (c.opacity == 254 && sticker->pinNumber() != 0) {
    EXPECT_EQ(fileOf(sticker), "HS_CPUse" + std::to_string(c.item) + ".png");
  }
  // Design 1's hair spans x 213.28 to 538.75 and y 408.17 to 817.5.
  const Vec2 releaseAt = c.releasedOnHair ? Vec2(380, 600) : kNewSticker;
  if (c.releasedOnHair) moveTo(releaseAt);
  h.release();
  h.step();
  EXPECT_NEAR(st().touchPoint.x, releaseAt.x, 1e-3);
  EXPECT_NEAR(st().touchPoint.y, releaseAt.y, 1e-3);
  EXPECT_EQ(sticker->getOpacity(), c.opacity);
  EXPECT_EQ(fileOf(sticker), c.picture);
}

INSTANTIATE_TEST_SUITE_P(
    Stickers, PinPictures,
    ::testing::Values(
        PinCase{"PinOnTheHair", kPins, 3, kPins, true, 254, "HS_CPUse_3.png"},
        PinCase{"PinBesideTheHair", kPins, 3, kPins, false, 254, "HS_CPUse3.png"},
        PinCase{"PinTouchedUnderFlowers", kPins, 2, kFlowery, true, 255, "HS_CPUse2.png"},
        PinCase{"FlowerTouchedUnderPins", kFlowery, 2, kPins, true, 254, "HS_GJUse2.png"},
        PinCase{"OrnamentOnTheHair", kTraditional, 4, kTraditional, true, 255, "HS_JLUse4.png"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StickerTest, AMarkedPinKeepsChangingPicturesUnderAnyCategory) {
  openCategory(kPins);
  HairDecorationSticker* pin = take(kPins, 1);
  tap(kNewSticker);  // marked
  backToCategories();
  openCategory(kFlowery);
  drag(kNewSticker, {380, 600});
  h.step();
  EXPECT_EQ(pin->getOpacity(), 254);
  EXPECT_EQ(fileOf(pin), "HS_CPUse_1.png");
}

// The sticker turns to the fingers' direction from the second move of the
// visit on, and resizes while the new scale stays strictly inside 0.5..1.2.
TEST_F(StickerTest, TwoFingersTurnAndPinchWithinTheLimits) {
  openCategory(kFlowery);
  HairDecorationSticker* sticker = take(kFlowery, 1);
  holdWithTwoFingers(sticker);
  ASSERT_EQ(st().selected, sticker);
  struct Move {
    float distance;
    float degrees;
    float rotation;
    float scale;
  };
  const Move moves[] = {
      {110, 20, 0, 1.1f},    // the first move only records the angle
      {110, 45, 45, 1.1f},   // from now on the sticker follows the fingers
      {132, 45, 45, 1.1f},   // 1.1 x 132 / 110 = 1.32 would pass the upper limit
      {120, 45, 45, 1.0f},   // 1.1 x 120 / 132 = 1.0: inside
      {50, -30, -30, 1.0f},  // 1.0 x 50 / 120 would pass the lower limit
  };
  for (const Move& m : moves) {
    spread(m.distance, m.degrees);
    EXPECT_NEAR(sticker->getRotation(), m.rotation, 1e-3) << m.distance << "/" << m.degrees;
    EXPECT_NEAR(sticker->getScale(), m.scale, 1e-4) << m.distance << "/" << m.degrees;
  }
  EXPECT_TRUE(st().turningStarted);
  // Lifting one finger ends the gesture.
  h.release(1);
  EXPECT_EQ(st().selected, nullptr);
  h.moveTo(first_ + Vec2(40, 0), 0);
  EXPECT_NEAR(sticker->getRotation(), -30, 1e-3);
  EXPECT_EQ(sticker->getPosition(), kNewSticker);
}

TEST_F(StickerTest, FingersThatMetLeaveTheScaleAlone) {
  openCategory(kFlowery);
  HairDecorationSticker* sticker = take(kFlowery, 1);
  const Vec2 at = screen(kNewSticker);
  h.press(at, 0);
  h.press(at, 1);
  h.moveFingers({{0, at}, {1, at}});
  h.moveFingers({{0, at + Vec2(0, 80)}, {1, at}});  // from no spread at all
  EXPECT_FLOAT_EQ(sticker->getScale(), 1);
  EXPECT_FALSE(std::isnan(sticker->getRotation()));
  EXPECT_EQ(sticker->getPosition(), kNewSticker);
}

TEST_F(StickerTest, ACancelledTouchEndsTheDrag) {
  openCategory(kFlowery);
  HairDecorationSticker* sticker = take(kFlowery, 1);
  press(kNewSticker);
  moveTo(kNewSticker + Vec2(50, 0));
  h.cancel();
  EXPECT_EQ(st().selected, nullptr);
  EXPECT_EQ(view->deleteIcon()->getOpacity(), 255);
  EXPECT_TRUE(view->levelButton()->isVisible());
  const Vec2 left = sticker->getPosition();
  press(kEmptySpot, 1);
  moveTo(kEmptySpot + Vec2(0, 60), 1);
  EXPECT_EQ(sticker->getPosition(), left);
}

// Finger 1 holds a sticker, finger 2 presses the delete icon, finger 3 taps
// where the held sticker's close mark would show, finger 1 moves on: the
// sticker stays, held, and nothing reaches a freed node.
TEST_F(StickerTest, AHeldStickerCannotBeDeletedFromUnderItsFinger) {
  openCategory(kFlowery);
  HairDecorationSticker* held = take(kFlowery, 1);
  const Vec2 corner = closeMarkOnScreen(held);
  const Vec2 start = screen(kNewSticker);
  h.press(start, 0);
  ASSERT_EQ(st().selected, held);
  h.press(play::Harness::worldPointOf(view->deleteIcon()), 1);
  EXPECT_FALSE(st().deleteMode);
  EXPECT_EQ(held->closeMark()->getScale(), 0);
  h.press(corner, 2);
  h.moveTo(start + Vec2(30, 40), 0);
  ASSERT_EQ(view->stickers(), std::vector<HairDecorationSticker*>{held});
  EXPECT_EQ(st().selected, held);
  EXPECT_EQ(held->getPosition(), kNewSticker + Vec2(30, 40));
  for (int finger : {2, 1, 0}) h.release(finger);
  EXPECT_EQ(st().selected, nullptr);
}

}  // namespace
}  // namespace hair_decoration_test
