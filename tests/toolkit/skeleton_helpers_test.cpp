/*
 * Builds a small skeleton from inline JSON and checks the helpers that create skeletons, hide and
 * show slots, pick animations, change tracks from an action sequence and tie a sprite to a bone.
 * SetUp parses the JSON for each test, and addFace makes an instance from that data which starts
 * out looping Idle on track 0. The tests then change animations or slots from this known state and
 * advance time to see the effect.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/actions/delay_time.h"
#include "engine/actions/sequence.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_data.h"
#include "toolkit/skeleton_actions.h"
#include "toolkit/skeleton_helpers.h"
#include "toolkit/skeleton_sprite.h"
#include "toolkit_test_support.h"

namespace toolkit_testing {
namespace {

using engine::SkeletonAnimation;
using engine::Vec2;

// A face with two eyes and a mouth; an arm bone 10 up that "Wave" turns a
// quarter round over 2 s.
constexpr const char* kFaceJson = R"({
  "skeleton": {"spine": "3.8.99"},
  "bones": [
    {"name": "root"},
    {"name": "arm", "parent": "root", "x": 20, "y": 10}
  ],
  "slots": [
    {"name": "eye_left", "bone": "root", "attachment": "eye"},
    {"name": "eye_right", "bone": "root", "attachment": "eye"},
    {"name": "mouth", "bone": "root", "attachment": "smile"}
  ],
  "skins": {"default": {
    "eye_left": {"eye": {"width": 4, "height": 4}},
    "eye_right": {"eye": {"width": 4, "height": 4}},
    "mouth": {"smile": {"width": 10, "height": 3}}
  }},
  "animations": {
    "Idle": {"bones": {"root": {"translate": [{"time": 0, "x": 0}, {"time": 1, "x": 0}]}}},
    "Tap_1": {"bones": {"root": {"translate": [{"time": 0, "x": 0}, {"time": 0.5, "x": 0}]}}},
    "happy TAP": {"bones": {"root": {"translate": [{"time": 0, "x": 0}, {"time": 0.7, "x": 0}]}}},
    "Wave": {"bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 2, "angle": 90}]}}}
  }
})";

class SkeletonHelpersTest : public ToolkitTest {
 protected:
  void SetUp() override {
    ToolkitTest::SetUp();
    data_ = engine::SkeletonData::createWithJson(kFaceJson, nullptr, 1, "face");
    ASSERT_TRUE(data_);
  }
  // The default position and scale 1 keep the sums simple: the arm bone at (20, 10) stands at
  // (120, 210) in the layer.
  SkeletonAnimation* addFace(Vec2 position = {100, 200}) {
    return createSkeletonAnimationWithData(layer(), data_.get(), position, 1);
  }
  // A hidden slot reads back as an empty name. The slot must exist in kFaceJson, since the result
  // of findSlot is used directly.
  static std::string shown(SkeletonAnimation* s, const char* slot) {
    return s->findSlot(slot)->getAttachmentName();
  }
  engine::RefPtr<engine::SkeletonData> data_;
};

TEST_F(SkeletonHelpersTest, SharedDataSkeletonStartsIdleLoopingWherePlaced) {
  SkeletonAnimation* face =
      createSkeletonAnimationWithData(layer(), data_.get(), {10, 20}, 0.5f, 4);
  ASSERT_NE(face, nullptr);
  EXPECT_EQ(face->getParent(), layer());
  EXPECT_EQ(face->getPosition(), Vec2(10, 20));
  EXPECT_FLOAT_EQ(face->getScale(), 0.5f);
  EXPECT_EQ(face->getLocalZOrder(), 4);
  EXPECT_TRUE(CompareRunningAnimation(face, "Idle"));
  EXPECT_FALSE(CompareRunningAnimation(face, "Wave"));
  ASSERT_NE(face->getCurrent(0), nullptr);
  EXPECT_TRUE(face->getCurrent(0)->getLoop());

  // Files that cannot be found still give an object, marked by hasLoadFailed, while a null parent
  // gives null. Callers need both checks to notice either failure.
  SkeletonAnimation* missing =
      createSkeletonAnimation(layer(), "No Such.json", "No Such.atlas", {1, 2}, 1);
  ASSERT_NE(missing, nullptr);
  EXPECT_TRUE(missing->hasLoadFailed());
  EXPECT_EQ(GetRandomTapAnimation(missing), kNoTapAnimation);
  EXPECT_EQ(createSkeletonAnimation(nullptr, "a.json", "a.atlas", {0, 0}, 1), nullptr);
  EXPECT_EQ(createSkeletonAnimationWithData(nullptr, data_.get(), {0, 0}, 1), nullptr);
}

TEST_F(SkeletonHelpersTest, SlotsHideAndShowByNameOrByPartOfIt) {
  SkeletonAnimation* face = addFace();
  HideSlotSubStr(face, "eye");
  EXPECT_EQ(shown(face, "eye_left"), "");
  EXPECT_EQ(shown(face, "eye_right"), "");
  EXPECT_EQ(shown(face, "mouth"), "smile");
  ShowSlot(face, "eye_right");
  EXPECT_EQ(shown(face, "eye_right"), "eye");
  HideSlot(face, "mouth");
  EXPECT_EQ(shown(face, "mouth"), "");
  // The text need not be the one used for hiding: both eye names contain an underscore, so
  // eye_left returns although it was hidden through "eye".
  ShowSlotSubStr(face, "_");
  EXPECT_EQ(shown(face, "eye_left"), "eye");
  EXPECT_EQ(shown(face, "mouth"), "") << "no underscore in its name";
  // An unknown slot name or a null skeleton is accepted and changes nothing.
  HideSlot(face, "no such slot");
  HideSlot(nullptr, "mouth");
}

TEST_F(SkeletonHelpersTest, RandomTapPicksOnlyNamesWithTapInAnyCase) {
  SkeletonAnimation* face = addFace();
  std::set<std::string> seen;
  // If both names are equally likely, the chance that 100 draws miss one of them is 2 * 0.5^100,
  // so the exact comparison below does not depend on luck.
  for (int i = 0; i < 100; ++i) seen.insert(GetRandomTapAnimation(face));
  EXPECT_EQ(seen, (std::set<std::string>{"Tap_1", "happy TAP"}));
  EXPECT_FLOAT_EQ(GetAnimationDuration(face, "Wave"), 2);
  // An unknown animation and a null skeleton both give a duration of 0, so 0 does not tell which
  // of them it was.
  EXPECT_FLOAT_EQ(GetAnimationDuration(face, "Nothing"), 0);
  EXPECT_FLOAT_EQ(GetAnimationDuration(nullptr, "Wave"), 0);
  EXPECT_EQ(GetRandomTapAnimation(nullptr), kNoTapAnimation);
  // The output is not compared; these calls only have to run through on a complete skeleton.
  PrintAllAnimation(face);
  PrintAllSlots(face);
  PrintAllBones(face);
  PrintAllBonesPosition(face);
}

TEST_F(SkeletonHelpersTest, TrackActionsSetOrQueueWhenTheSequenceReachesThem) {
  SkeletonAnimation* face = addFace();
  engine::Node* driver = engine::Node::create();
  layer()->addChild(driver);
  // Both track actions follow the delay directly: the first replaces Idle on the track, the second
  // queues Tap_1 behind Wave without interrupting it.
  driver->runAction(engine::Sequence::create(engine::DelayTime::create(0.5),
                                             SetAnimation::create(face, "Wave", false),
                                             AddAnimation::create(face, "Tap_1", false)));
  runFor(0.45f);
  EXPECT_TRUE(CompareRunningAnimation(face, "Idle"));
  runFor(0.1f);
  EXPECT_TRUE(CompareRunningAnimation(face, "Wave"));
  ASSERT_NE(face->getCurrent(0)->getNext(), nullptr);
  EXPECT_EQ(face->getCurrent(0)->getNext()->getAnimationName(), "Tap_1");
  // Wave lasts 2 s from about 0.5 s, so at 2.55 s it has handed over to Tap_1, which itself runs
  // until about 3.0 s. A longer wait here would go past the end of Tap_1.
  runFor(2);
  EXPECT_TRUE(CompareRunningAnimation(face, "Tap_1"));
  EXPECT_EQ(SetAnimation::create(face, "Wave", true)->clone()->isDone(), false);
}

TEST_F(SkeletonHelpersTest, SkeletonSpriteFollowsItsBoneAndHidesDuringListedAnimations) {
  SkeletonAnimation* face = addFace({100, 200});
  SkeletonSprite* ring = SkeletonSprite::create("Ring.png", face, "arm");
  ASSERT_NE(ring, nullptr);
  ring->setFollowPosition(true, {1, 2});
  ring->setFollowRotation(true, 5);
  ring->setHiddenDuring({"Wave"});
  layer()->addChild(ring);
  // The sprite follows its bone during updates, so frames have to pass before its position means
  // anything.
  step(2);
  // Face, bone and offset add up: 100 + 20 + 1 = 121 across and 200 + 10 + 2 = 212 up.
  EXPECT_NEAR(ring->getPositionX(), 121, 1e-3f);
  EXPECT_NEAR(ring->getPositionY(), 212, 1e-3f);
  EXPECT_NEAR(ring->getRotation(), 5, 1e-3f);
  EXPECT_TRUE(ring->isVisible());

  face->setAnimation(0, "Wave", false);
  // This goes just past the 2 s of Wave. It does not loop and nothing is queued, so the arm holds
  // its last angle of 90 and Wave stays current, which keeps the ring hidden.
  runFor(2.1f);
  // Bone angles grow counter-clockwise and node rotation clockwise, so the bone's 90 is subtracted
  // from the offset: 5 - 90 = -85.
  EXPECT_NEAR(ring->getRotation(), -85, 0.5f) << "a bone turning counter-clockwise";
  EXPECT_FALSE(ring->isVisible());
  EXPECT_EQ(SkeletonSprite::create("Ring.png", nullptr, "arm"), nullptr);
}

}  // namespace
}  // namespace toolkit_testing
