/*
 * Checks how skeleton JSON of several format versions is read, mostly through small inline files
 * with a root, a bone "b" and a slot "s". Text goes through SkeletonData::createWithJson, the data
 * into a node, and the node into the running scene, where frames advance animation "A" before
 * values are read back. No atlas is passed, since poses and attachment corners don't depend on
 * one. The set-up values are deliberately not neutral, so adding to, multiplying and replacing
 * them give different results.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/skeleton/skeleton_animation.h"
#include "skeleton_test_support.h"

namespace engine {
namespace {

using testing::SkeletonTest;

// A one-bone skeleton in a given version, with one animation of bone keys.
std::string oneBoneJson(const std::string& version, const std::string& boneTimelines,
                        const std::string& skins = "{}") {
  // Bone "b" starts at rotation 10 and scaleX 2. The slot starts red at half alpha and is keyed
  // from opaque red to transparent blue, whatever bone keys are passed in.
  return R"({"skeleton": {"spine": ")" + version + R"("},
    "bones": [{"name": "root"}, {"name": "b", "parent": "root", "rotation": 10, "scaleX": 2}],
    "slots": [{"name": "s", "bone": "b", "attachment": "a", "color": "ff000080"}],
    "skins": )" +
         skins + R"(,
    "animations": {"A": {"bones": {"b": )" +
         boneTimelines + R"(},
                         "slots": {"s": {"color": [{"time": 0, "color": "ff0000ff"},
                                                   {"time": 1, "color": "0000ff00"}]}}}}})";
}

class SkeletonJsonTest : public SkeletonTest {
 protected:
  // The bone "b" after `seconds` of animation "A".
  Bone& boneAfter(const std::string& json, float seconds) {
    data_ = SkeletonData::createWithJson(json, nullptr, 1, "inline.json");
    // gtest's ASSERT macros return without a value, so they can't be used in a function that
    // returns a reference.
    EXPECT_TRUE(data_);
    node_ = SkeletonAnimation::createWithData(data_ ? data_.get() : nullptr);
    scene()->addChild(node_);
    node_->setAnimation(0, "A", false);
    runFor(seconds);
    return *node_->findBone("b");
  }
  // Holds a reference to the data beyond the call that loaded it.
  RefPtr<SkeletonData> data_;
  // Replaced by each boneAfter call; a test that loops removes the old node from the scene first.
  SkeletonAnimation* node_ = nullptr;
};

TEST_F(SkeletonJsonTest, KeyFormsOfOlderAndNewerFiles) {
  struct Case {
    const char* name;
    const char* version;
    const char* timelines;
    float seconds;
    float rotation, x, scaleX;  // local values of bone b
  };
  // The bezier cases ease in along (0.5, 0), (1, 0.5): 16% of the way at half time.
  const Case cases[] = {
      {"older angle keys are added to the set-up rotation", "3.8.99",
       R"({"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 90}]})", 0.5f, 55, 0, 2},
      {"older files turn the short way", "3.8.99",
       R"({"rotate": [{"time": 0, "angle": 350}, {"time": 1, "angle": 10}]})", 0.5f, 370, 0, 2},
      {"newer files turn the long way they are written", "4.1.00",
       R"({"rotate": [{"angle": 350}, {"time": 1, "value": 10}]})", 0.5f, 190, 0, 2},
      {"scale keys multiply the set-up scale", "3.8.99",
       R"({"scale": [{"time": 0, "x": 1}, {"time": 1, "x": 3}]})", 0.5f, 10, 0, 4},
      {"newer single-axis timelines", "4.1.00",
       R"({"translatex": [{"value": 0}, {"time": 1, "value": 40}]})", 0.25f, 10, 10, 2},
      {"older bezier with its controls in one array", "3.6.53",
       R"({"translate": [{"time": 0, "x": 0, "curve": [0.5, 0, 1, 0.5]}, {"time": 1, "x": 100}]})",
       0.5f, 10, 16.0f, 2},
      {"3.8 bezier split over curve, c2, c3, c4", "3.8.99",
       R"({"translate": [{"time": 0, "x": 0, "curve": 0.5, "c3": 1, "c4": 0.5}, {"time": 1, "x": 100}]})",
       0.5f, 10, 16.0f, 2},
      {"newer bezier in time and value", "4.1.00",
       R"({"translate": [{"x": 0, "curve": [0.5, 0, 1, 50, 0, 0, 0, 0]}, {"time": 1, "x": 100}]})",
       0.5f, 10, 16.0f, 2},
      {"before the first key the set-up pose shows", "3.8.99",
       R"({"rotate": [{"time": 0.5, "angle": 90}, {"time": 1, "angle": 0}]})", 0.25f, 10, 0, 2},
      {"keys out of order are sorted", "3.8.99",
       R"({"rotate": [{"time": 1, "angle": 90}, {"time": 0, "angle": 0}]})", 0.5f, 55, 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Bone& bone = boneAfter(oneBoneJson(c.version, c.timelines), c.seconds);
    // All three values are checked in each case, so a channel without keys must still show its
    // set-up value.
    EXPECT_NEAR(bone.rotation, c.rotation, 0.05);
    // The wider tolerance leaves room for a curve that is evaluated approximately.
    EXPECT_NEAR(bone.x, c.x, 0.2);
    EXPECT_NEAR(bone.scaleX, c.scaleX, 0.01);
    node_->removeFromParent();
  }
}

TEST_F(SkeletonJsonTest, SlotColourKeysAnimateFromTheSetUpColour) {
  boneAfter(oneBoneJson("3.8.99", "{}"), 0);
  const Slot* slot = node_->findSlot("s");
  EXPECT_FLOAT_EQ(slot->color.a, 128 / 255.0f) << "set-up colour";
  runFor(0.5f);
  // Halfway between the two keys each of these channels is 0.5. Keys replace the set-up colour:
  // multiplied by its half alpha, the alpha would be near 0.25.
  EXPECT_NEAR(slot->color.r, 0.5, 0.01);
  EXPECT_NEAR(slot->color.b, 0.5, 0.01);
  EXPECT_NEAR(slot->color.a, 0.5, 0.01);
}

TEST_F(SkeletonJsonTest, BothSkinLayoutsGiveTheSameAttachments) {
  const std::string region = R"({"a": {"x": 5, "width": 10, "height": 20}})";
  const std::string older = R"({"default": {"s": )" + region + "}}";
  // Newer files list the skins as objects with a name; older ones key them by that name.
  const std::string newer = R"([{"name": "default", "attachments": {"s": )" + region + "}}]";
  for (const std::string& skins : {older, newer}) {
    SCOPED_TRACE(skins);
    RefPtr<SkeletonData> data =
        SkeletonData::createWithJson(oneBoneJson("3.8.99", "{}", skins), nullptr, 1, "skins.json");
    ASSERT_TRUE(data);
    ASSERT_NE(data->defaultSkin(), nullptr);
    const Attachment* a = data->defaultSkin()->find(0, "a");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->type, Attachment::Type::Region);
    // 10 x 20 centred on (5, 0): bottom-left (0, -10), top-right (10, 10).
    EXPECT_FLOAT_EQ(a->corners[0], 0);
    EXPECT_FLOAT_EQ(a->corners[1], -10);
    EXPECT_FLOAT_EQ(a->corners[6], 10);
    EXPECT_FLOAT_EQ(a->corners[7], 10);
  }
}

TEST_F(SkeletonJsonTest, SkinsOverrideTheDefaultAndFallBackToIt) {
  const std::string skins = R"({
    "default": {"s": {"a": {"width": 10, "height": 10}, "b": {"width": 2, "height": 2}}},
    "blue": {"s": {"a": {"width": 30, "height": 30}}}})";
  boneAfter(oneBoneJson("3.8.99", "{}", skins), 0);
  EXPECT_TRUE(node_->setSkin("blue"));
  // Corners 0 and 2 are the x of bottom-left and bottom-right, so the difference is the width: 30
  // from "blue", where the default has 10. The slot changes at once, with no frame in between.
  EXPECT_FLOAT_EQ(node_->findSlot("s")->getAttachment()->corners[2] -
                      node_->findSlot("s")->getAttachment()->corners[0],
                  30);
  EXPECT_TRUE(node_->setAttachment("s", "b")) << "found in the default skin";
  EXPECT_FALSE(node_->setSkin("green"));
}

TEST_F(SkeletonJsonTest, ScaleSizesBonesAttachmentsAndTranslations) {
  const std::string json =
      R"({"bones": [{"name": "root"}, {"name": "b", "parent": "root", "x": 10}],
    "slots": [{"name": "s", "bone": "b", "attachment": "a"}],
    "skins": {"default": {"s": {"a": {"width": 10, "height": 10}}}},
    "animations": {"A": {"bones": {"b": {"translate": [{"time": 0, "x": 0}, {"time": 1, "x": 20}]}}}}})";
  RefPtr<SkeletonData> data = SkeletonData::createWithJson(json, nullptr, 0.5f, "scaled.json");
  ASSERT_TRUE(data);
  SkeletonAnimation* node = SkeletonAnimation::createWithData(data.get());
  scene()->addChild(node);
  // At scale 0.5 the bone moves from x 10 to 5 and the 10 x 10 region shrinks to 5 x 5, so its
  // left edge is 5 - 2.5 = 2.5.
  EXPECT_TRUE(testing::rectNear(node->getLocalBounds(), Rect(2.5f, -2.5f, 5, 5)));
  node->setAnimation(0, "A", false);
  runFor(1.0f);
  // The keyed 20 is scaled to 10 and added to the bone's scaled 5.
  EXPECT_FLOAT_EQ(node->findBone("b")->getWorldX(), 15);
}

}  // namespace
}  // namespace engine
