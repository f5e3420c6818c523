/*
 * Checks which attachment each slot shows and how the attachments make up the figure's bounds. A
 * slot's attachment can be changed by hiding, showing, setting it by name or by animation keys,
 * and the bounds follow the attachments as the bones currently place them. Most tests use the
 * shared figure; the mesh tests build small skeletons inline to control bones, weights and
 * indices. Poses move only as frames run, so a test starts an animation and then steps before it
 * looks.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/skeleton/skeleton_animation.h"
#include "skeleton_test_support.h"

namespace engine {
namespace {

using testing::rectNear;
using testing::SkeletonTest;

class SkeletonSlotsTest : public SkeletonTest {};

TEST_F(SkeletonSlotsTest, BoundingBoxCoversTheAttachmentsOfTheCurrentPose) {
  SkeletonAnimation* figure = addFigure();
  // Body 40 x 60 from the root, the mesh tail on the hand out to x 70.
  EXPECT_TRUE(rectNear(figure->getLocalBounds(), Rect(-20, 0, 90, 60)));

  figure->setAnimation(0, "Wave", false);
  runFor(1.0f);
  // The arm points up: the tail now sits above the body.
  EXPECT_TRUE(rectNear(figure->getLocalBounds(), Rect(-20, 0, 40, 80), 0.01f));
}

TEST_F(SkeletonSlotsTest, BoundingBoxIsInTheParentSpace) {
  SkeletonAnimation* figure = addFigure({230, -408.8f});
  figure->setScale(2, 0.5f);
  const Rect box = figure->getBoundingBox();
  // Local (-20, 0, 90, 60) is scaled by (2, 0.5) to (-40, 0, 180, 30), then moved by the position.
  // In y that is -408.8 to -378.8, so -400 is inside and -300 is not.
  EXPECT_TRUE(rectNear(box, Rect(230 - 40, -408.8f, 180, 30)));
  EXPECT_TRUE(box.containsPoint({230, -400}));
  EXPECT_FALSE(box.containsPoint({230, -300}));
}

TEST_F(SkeletonSlotsTest, HiddenSlotsShowNothingUntilShownAgain) {
  SkeletonAnimation* figure = addFigure();
  ASSERT_TRUE(figure->hideSlot("tail"));
  EXPECT_EQ(figure->findSlot("tail")->getAttachment(), nullptr);
  // Without the tail the arm's end at x 50 is the rightmost point, so the width drops from 90 to
  // 70.
  EXPECT_TRUE(rectNear(figure->getLocalBounds(), Rect(-20, 0, 70, 60))) << "no tail";
  runFor(0.5f);
  EXPECT_EQ(figure->findSlot("tail")->getAttachment(), nullptr) << "stays hidden while animating";

  ASSERT_TRUE(figure->showSlot("tail"));
  EXPECT_EQ(figure->findSlot("tail")->getAttachmentName(), "tail");
  // An unknown slot is reported through the return value.
  EXPECT_FALSE(figure->hideSlot("nope"));
  EXPECT_FALSE(figure->showSlot("nope"));
}

TEST_F(SkeletonSlotsTest, SetAttachmentSwitchesOnlyToWhatTheSkinHas) {
  SkeletonAnimation* figure = addFigure();
  EXPECT_TRUE(figure->setAttachment("face", "face_closed"));
  EXPECT_EQ(figure->findSlot("face")->getAttachmentName(), "face_closed");
  EXPECT_FALSE(figure->setAttachment("face", "arm")) << "arm belongs to another slot";
  // A refused switch leaves the earlier attachment in place.
  EXPECT_EQ(figure->findSlot("face")->getAttachmentName(), "face_closed");
  EXPECT_FALSE(figure->setAttachment("nope", "face_closed"));
}

TEST_F(SkeletonSlotsTest, ASlotKeyedByAnAnimationFollowsItAgain) {
  SkeletonAnimation* figure = addFigure();
  figure->hideSlot("face");
  figure->setAnimation(0, "Blink", false);
  // Blink has a key at time 0, so a single frame is enough for it to override the hidden state.
  step();
  EXPECT_EQ(figure->findSlot("face")->getAttachmentName(), "face_closed");
}

TEST_F(SkeletonSlotsTest, WeightedMeshVerticesBlendTheirBones) {
  // Weighted vertices are written as a bone count, then bone index, x, y and weight for each bone,
  // with x and y in that bone's space. The middle vertex is "2, 1, 0, 0, 0.5, 2, 0, 0, 0.5": half
  // on bone 1 (left), half on bone 2 (right).
  const char* json = R"({"skeleton": {"spine": "3.8.99"},
    "bones": [{"name": "root"}, {"name": "left", "parent": "root", "x": -10},
              {"name": "right", "parent": "root", "x": 10}],
    "slots": [{"name": "s", "bone": "root", "attachment": "m"}],
    "skins": {"default": {"s": {"m": {"type": "mesh", "uvs": [0, 0, 1, 0, 0, 1],
      "triangles": [0, 1, 2],
      "vertices": [1, 1, 0, 0, 1,   2, 1, 0, 0, 0.5, 2, 0, 0, 0.5,   1, 2, 0, 5, 1]}}}},
    "animations": {"Lift": {"bones": {"right": {"translate": [{"time": 0, "y": 0}, {"time": 1, "y": 10}]}}}}})";
  RefPtr<SkeletonData> data = SkeletonData::createWithJson(json, nullptr, 1, "weights.json");
  ASSERT_TRUE(data);
  SkeletonAnimation* node = SkeletonAnimation::createWithData(data.get());
  scene()->addChild(node);
  // Vertices at the left bone (-10, 0), halfway (0, 0) and on the right (10, 5).
  EXPECT_TRUE(rectNear(node->getLocalBounds(), Rect(-10, 0, 20, 5)));
  node->setAnimation(0, "Lift", false);
  runFor(1.0f);
  // The right bone rises 10: the shared vertex by half of it.
  EXPECT_TRUE(rectNear(node->getLocalBounds(), Rect(-10, 0, 20, 15), 0.01f));
}

TEST_F(SkeletonSlotsTest, MalformedMeshesAreSkipped) {
  // In order: a triangle index of 3 with only vertices 0 to 2, an odd number of uvs, a weight on
  // bone 9 of a one-bone skeleton, and a vertex list that ends too early.
  const char* meshes[] = {
      R"({"type": "mesh", "uvs": [0, 0, 1, 0, 0, 1], "triangles": [0, 1, 3], "vertices": [0, 0, 1, 0, 0, 1]})",
      R"({"type": "mesh", "uvs": [0, 0, 1], "triangles": [0, 0, 0], "vertices": [0, 0, 1]})",
      R"({"type": "mesh", "uvs": [0, 0, 1, 0, 0, 1], "triangles": [0, 1, 2], "vertices": [1, 9, 0, 0, 1]})",
      R"({"type": "mesh", "uvs": [0, 0, 1, 0, 0, 1], "triangles": [0, 1, 2], "vertices": [1, 0, 0]})",
  };
  for (const char* mesh : meshes) {
    SCOPED_TRACE(mesh);
    const std::string json = std::string(R"({"bones": [{"name": "root"}],
      "slots": [{"name": "s", "bone": "root", "attachment": "m"}],
      "skins": {"default": {"s": {"m": )") +
                             mesh + "}}}}";
    testing::LogCapture log;
    RefPtr<SkeletonData> data = SkeletonData::createWithJson(json, nullptr, 1, "mesh.json");
    ASSERT_TRUE(data) << "the rest of the skeleton still loads";
    // The mesh is left out of the skin altogether, so a lookup by its name finds nothing.
    EXPECT_EQ(data->defaultSkin()->find(0, "m"), nullptr);
    EXPECT_TRUE(log.has(log::Level::Warning, "Skeleton", "malformed"));
  }
}

}  // namespace
}  // namespace engine
