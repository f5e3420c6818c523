/*
 * Feeds the loader broken, missing, incomplete and oversized files and checks both the result and
 * the logged message. A bad skeleton file still gives a node, an empty one that can be used like
 * any other; a missing atlas or region costs only the drawing. The log capture is created before
 * each load, because the messages are written while the files are read. SkeletonData's own
 * factories return null where the node's factory falls back to an empty skeleton.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_data.h"
#include "skeleton_test_support.h"
#include "tests/particles/recording_renderer.h"

namespace engine {
namespace {

using testing::SkeletonTest;

class SkeletonFailureTest : public SkeletonTest {};

TEST_F(SkeletonFailureTest, UnreadableFilesGiveAnEmptySkeletonThatTakesEveryCall) {
  struct Case {
    const char* name;
    const char* json;  // null: no file at all
    const char* logged;
  };
  const Case cases[] = {
      {"missing file", nullptr, "cannot be read"},
      {"not json", "{\"bones\": [", "not JSON"},
      {"no bones", R"({"skeleton": {}, "slots": []})", "no bones"},
      {"bone before its parent", R"({"bones": [{"name": "a", "parent": "b"}, {"name": "b"}]})",
       "no earlier parent"},
      {"nameless bone", R"({"bones": [{"x": 1}]})", "without a name"},
      {"a list at the top", "[1, 2]", "not JSON"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // For the null case the path is only composed and nothing is written, so the file really is
    // absent.
    const std::string path = c.json ? dir().write("bad.json", c.json) : dir().file("none.json");
    testing::LogCapture log;
    SkeletonAnimation* node = SkeletonAnimation::createWithFile(path, atlasPath(), 1);
    ASSERT_NE(node, nullptr);
    EXPECT_TRUE(node->hasLoadFailed());
    EXPECT_TRUE(log.has(log::Level::Error, "Skeleton", c.logged));
    EXPECT_TRUE(log.has(log::Level::Error, "Skeleton", "empty skeleton"));

    // The node joins the scene so that runFor also updates it with no bones, slots or animations.
    scene()->addChild(node);
    node->setTimeScale(1);
    node->clearTracks();
    EXPECT_EQ(node->setAnimation(1, "Idle", true), nullptr);
    EXPECT_EQ(node->addAnimation(1, "Idle", true, 0), nullptr);
    EXPECT_EQ(node->getCurrent(1), nullptr);
    EXPECT_EQ(node->findBone("root"), nullptr);
    EXPECT_EQ(node->findSlot("face"), nullptr);
    EXPECT_FALSE(node->hideSlot("face"));
    EXPECT_TRUE(node->getAnimations().empty());
    EXPECT_FLOAT_EQ(node->getAnimationDuration("Idle"), 0);
    node->setToSetupPose();
    runFor(0.5f);
    // An empty box contains no point, not even the node's own position, so a failed figure can't
    // be hit by a touch test.
    EXPECT_FALSE(node->getBoundingBox().containsPoint(node->getPosition()));
    testing::RecordingRenderer renderer;
    node->visit(renderer, AffineTransform::identity());
    EXPECT_TRUE(renderer.calls.empty());
    // Takes the node out again so that the next case runs without it.
    node->removeFromParent();
  }
}

TEST_F(SkeletonFailureTest, AMissingAtlasStillAnimatesButDrawsNothing) {
  testing::LogCapture log;
  SkeletonAnimation* node =
      SkeletonAnimation::createWithFile(jsonPath(), dir().file("no.atlas"), 1);
  EXPECT_FALSE(node->hasLoadFailed());
  EXPECT_TRUE(log.has(log::Level::Error, "Skeleton", "atlas file cannot be read"));
  scene()->addChild(node);
  node->setAnimation(0, "Wave", false);
  runFor(0.5f);
  // Wave turns the arm 0 to 90 degrees in one second, so half a second gives 45. Bones need
  // nothing from the atlas.
  EXPECT_NEAR(node->findBone("arm")->rotation, 45, 0.01);
  // The attachment sizes come from the JSON, so the bounds exist without any page.
  EXPECT_FALSE(node->getLocalBounds().isEmpty()) << "the touch box still works";
  testing::RecordingRenderer renderer;
  node->visit(renderer, AffineTransform::identity());
  EXPECT_TRUE(renderer.calls.empty());
}

TEST_F(SkeletonFailureTest, AttachmentsMissingFromTheAtlasAreNotDrawn) {
  const std::string atlas =
      dir().write("partial.atlas", "figure.png\nsize: 64,64\nbody\n  xy: 0, 0\n  size: 40, 60\n");
  testing::LogCapture log;
  SkeletonAnimation* node = SkeletonAnimation::createWithFile(jsonPath(), atlas, 1);
  scene()->addChild(node);
  EXPECT_TRUE(log.has(log::Level::Warning, "Skeleton", "no region arm"));
  testing::RecordingRenderer renderer;
  node->visit(renderer, AffineTransform::identity());
  // Vertices are summed over all calls, so the check doesn't depend on how the slots are batched.
  size_t vertices = 0;
  for (const auto& call : renderer.calls) vertices += call.vertices.size();
  EXPECT_EQ(vertices, 4u + 3u) << "the body quad and the tail mesh that uses the body picture";
}

TEST_F(SkeletonFailureTest, AFileLargerThanTheCapIsRefusedUnread) {
  // A small skeleton padded with spaces to the cap, then one byte past it.
  const std::string skeleton = R"({"bones": [{"name": "root"}]})";
  // The cap itself is still allowed; one byte more is refused.
  for (const size_t size : {SkeletonData::kMaxJsonBytes, SkeletonData::kMaxJsonBytes + 1}) {
    SCOPED_TRACE(size);
    std::string json = skeleton;
    // JSON permits spaces after the closing brace, so the padding changes the size and not the
    // content.
    json.resize(size, ' ');
    const std::string path = dir().write("padded.json", json);
    const bool tooLarge = size > SkeletonData::kMaxJsonBytes;
    testing::LogCapture log;
    RefPtr<SkeletonData> fromFile = SkeletonData::createWithFiles(path, atlasPath(), 1);
    RefPtr<SkeletonData> fromText = SkeletonData::createWithJson(json, nullptr, 1, "padded.json");
    EXPECT_EQ(fromFile == nullptr, tooLarge);
    EXPECT_EQ(fromText == nullptr, tooLarge);
    // One error from the file and one from the text: the limit holds on both ways in.
    EXPECT_EQ(log.count(log::Level::Error, "Skeleton"), tooLarge ? 2u : 0u);
    EXPECT_EQ(log.has(log::Level::Error, "Skeleton", "a skeleton file may hold"), tooLarge);
  }
}

}  // namespace
}  // namespace engine
