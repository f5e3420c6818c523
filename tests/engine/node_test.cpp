/*
 * Exercises trees of nodes: entering and leaving the running scene, the order of children,
 * conversion between coordinate spaces, opacity and lifetime. A created node belongs to the
 * autorelease pool until the end of the frame, so it lasts beyond that only if a parent or a
 * RefPtr holds it, and tests that go on using a removed node keep their own reference. Computed
 * positions and sizes are compared within 1e-3, since they pass through float arithmetic.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/layer.h"
#include "engine/scene/node.h"
#include "test_support.h"

namespace engine {
namespace {

using testing::EngineTest;

// Records its lifecycle calls into a shared log.
class RecordingNode : public Node {
 public:
  // Both fields are filled in after initialisation, so no recorded call may run before then: the
  // log pointer is still null.
  static RecordingNode* create(std::string name, std::vector<std::string>* log) {
    auto* node = createInitialized<RecordingNode>();
    node->label_ = std::move(name);
    node->log_ = log;
    return node;
  }
  void onEnter() override {
    // Each override logs before calling the base class, which passes the call on to the children.
    // That is why a parent's entry comes before its child's.
    log_->push_back(label_ + ".enter");
    Node::onEnter();
  }
  void onEnterTransitionDidFinish() override {
    log_->push_back(label_ + ".enterDone");
    Node::onEnterTransitionDidFinish();
  }
  void onExitTransitionDidStart() override {
    log_->push_back(label_ + ".exitStart");
    Node::onExitTransitionDidStart();
  }
  void onExit() override {
    log_->push_back(label_ + ".exit");
    Node::onExit();
  }
  void cleanup() override {
    log_->push_back(label_ + ".cleanup");
    Node::cleanup();
  }

 private:
  std::string label_;
  // Borrowed: the log has to outlive the calls recorded in it.
  std::vector<std::string>* log_ = nullptr;
};

class NodeTest : public EngineTest {};

TEST_F(NodeTest, LifecycleRunsParentsFirstOnEnterAndOnRemoval) {
  std::vector<std::string> log;
  Scene* scene = runScene();
  auto* parent = RecordingNode::create("p", &log);
  parent->addChild(RecordingNode::create("c", &log));
  // The child was added while its parent was outside the scene and has logged nothing yet. Joining
  // a running scene brings both enter stages at once, for the pair.
  scene->addChild(parent);
  // Each stage goes through the whole subtree before the next begins, so both nodes have exited
  // before either is cleaned up.
  parent->removeFromParent();
  EXPECT_EQ(log, (std::vector<std::string>{"p.enter", "c.enter", "p.enterDone", "c.enterDone",
                                           "p.exitStart", "c.exitStart", "p.exit", "c.exit",
                                           "p.cleanup", "c.cleanup"}));
}

TEST_F(NodeTest, RemoveWithoutCleanupKeepsActionsAndSchedules) {
  Scene* scene = runScene();
  RefPtr<Node> node = Node::create();
  scene->addChild(node.get());
  int fired = 0;
  node->schedule([&](float) { ++fired; }, "tick");
  // Without cleanup the schedule is kept but stands still, so the frame below adds nothing.
  node->removeFromParent(false);
  EXPECT_TRUE(node->isScheduled("tick"));
  step();
  EXPECT_EQ(fired, 0) << "a node out of the running scene is paused";
  scene->addChild(node.get());
  step();
  // One call and not two: the frame spent outside the scene is not made up for.
  EXPECT_EQ(fired, 1);
  node->removeFromParent(true);
  EXPECT_FALSE(node->isScheduled("tick"));
}

TEST_F(NodeTest, ChildrenSortByZThenInsertionOrder) {
  RefPtr<Node> parent = Node::create();
  std::vector<Node*> added;
  const int zs[] = {5, -1, 5, 0, -1, 3};
  for (int z : zs) {
    Node* child = Node::create();
    parent->addChild(child, z);
    added.push_back(child);
  }
  parent->sortAllChildren();
  // By z this is -1, -1, 0, 3, 5, 5. The equal ones keep the order they were added in: 1 before 4,
  // and 0 before 2.
  const std::vector<Node*> expected = {added[1], added[4], added[3], added[5], added[0], added[2]};
  EXPECT_EQ(parent->getChildren(), expected);
  parent->reorderChild(added[1], 10);
  // Sorted again before reading, because the test does not count on reorderChild moving the child
  // at once.
  parent->sortAllChildren();
  EXPECT_EQ(parent->getChildren().back(), added[1]);
}

TEST_F(NodeTest, RemoveByTagHonoursCleanupFlag) {
  Scene* scene = runScene();
  Node* child = Node::create();
  scene->addChild(child, 0, 0xFADE);
  // Keeps the child alive through its removal, so its schedule can still be asked about.
  RefPtr<Node> keep(child);
  child->schedule([](float) {}, "tick");
  scene->removeChildByTag(0xFADE, false);
  EXPECT_EQ(scene->getChildByTag(0xFADE), nullptr);
  EXPECT_TRUE(child->isScheduled("tick"));
}

TEST_F(NodeTest, NodeMayRemoveItselfFromItsOwnCallback) {
  Scene* scene = runScene();
  Node* node = Node::create();
  scene->addChild(node);
  bool fired = false;
  node->scheduleOnce(
      [&, node](float) {
        fired = true;
        // This takes away the node whose callback is still running, so the scheduler must be able
        // to finish the call afterwards.
        node->removeFromParent();
      },
      0, "bye");
  // The second frame shows that nothing is left that would call into the removed node.
  step(2);
  EXPECT_TRUE(fired);
  EXPECT_EQ(scene->getChildrenCount(), 0u);
}

struct TransformCase {
  const char* name;
  Vec2 position;
  Vec2 anchor;
  Size size;
  float scaleX, scaleY, rotation;
  bool ignoreAnchor;
  Rect expectedBox;
};

// Found by the test library when it prints a parameter, so a failure shows the case's name and not
// its raw bytes.
void PrintTo(const TransformCase& c, std::ostream* os) {
  *os << c.name;
}

class BoundingBoxTest : public EngineTest, public ::testing::WithParamInterface<TransformCase> {};

TEST_P(BoundingBoxTest, BoxInParentSpace) {
  const TransformCase& c = GetParam();
  RefPtr<Node> node = Node::create();
  node->setContentSize(c.size);
  node->setAnchorPoint(c.anchor);
  node->setPosition(c.position);
  node->setScale(c.scaleX, c.scaleY);
  node->setRotation(c.rotation);
  node->setIgnoreAnchorPointForPosition(c.ignoreAnchor);
  const Rect box = node->getBoundingBox();
  EXPECT_NEAR(box.minX(), c.expectedBox.minX(), 1e-3);
  EXPECT_NEAR(box.minY(), c.expectedBox.minY(), 1e-3);
  EXPECT_NEAR(box.size.width, c.expectedBox.size.width, 1e-3);
  EXPECT_NEAR(box.size.height, c.expectedBox.size.height, 1e-3);
}

// The box starts at the position less the anchor's share of the scaled size: "centred" gives 100 -
// 0.5 * 40 = 80 and 100 - 0.5 * 20 = 90. A positive rotation is clockwise, so at 90 degrees the
// corner (40, 0) lands on (0, -40). When the anchor is ignored for the position, scaling still
// works about it: a height of 100 at 0.8 is 80 around 50, so the box starts at 10.
INSTANTIATE_TEST_SUITE_P(
    Cases, BoundingBoxTest,
    ::testing::Values(
        TransformCase{
            "centred", {100, 100}, {0.5f, 0.5f}, {40, 20}, 1, 1, 0, false, {80, 90, 40, 20}},
        TransformCase{"corner", {100, 100}, {0, 0}, {40, 20}, 1, 1, 0, false, {100, 100, 40, 20}},
        TransformCase{
            "scaled", {0, 0}, {0.5f, 0.5f}, {40, 20}, 2, 0.5f, 0, false, {-40, -5, 80, 10}},
        TransformCase{
            "negative scale", {0, 0}, {0, 0}, {40, 20}, -1, 1, 0, false, {-40, 0, 40, 20}},
        TransformCase{"rotated 90 cw", {0, 0}, {0, 0}, {40, 20}, 1, 1, 90, false, {0, -40, 20, 40}},
        TransformCase{
            "zero scale", {50, 50}, {0.5f, 0.5f}, {40, 20}, 0, 0, 0, false, {50, 50, 0, 0}},
        TransformCase{
            "ignore anchor", {10, 10}, {0.5f, 0.5f}, {40, 20}, 1, 1, 0, true, {10, 10, 40, 20}},
        TransformCase{"ignore anchor scaled about centre",
                      {0, 0},
                      {0.5f, 0.5f},
                      {100, 100},
                      1,
                      0.8f,
                      0,
                      true,
                      {0, 10, 100, 80}}),
    [](const auto& info) {
      std::string name = info.param.name;
      // Test names may hold only letters, digits and underscores, so "rotated 90 cw" becomes
      // "rotated_90_cw".
      for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

TEST_F(NodeTest, ConversionsRoundTripThroughNestedTransforms) {
  RefPtr<Node> root = Node::create();
  Node* mid = Node::create();
  Node* leaf = Node::create();
  root->addChild(mid);
  mid->addChild(leaf);
  mid->setPosition(100, 50);
  mid->setRotation(30);
  mid->setScale(2);
  leaf->setPosition(10, 20);
  leaf->setContentSize({10, 10});
  leaf->setAnchorPoint({0.5f, 0.5f});
  const Vec2 world{123, 45};
  // Into the leaf's space and out again must return the same point, which fails if the rotation
  // and scale of the middle node are undone in the wrong order.
  const Vec2 back = leaf->convertToWorldSpace(leaf->convertToNodeSpace(world));
  EXPECT_NEAR(back.x, world.x, 1e-3);
  EXPECT_NEAR(back.y, world.y, 1e-3);
  const Vec2 anchorWorld = leaf->convertToWorldSpaceAR({0, 0});
  // A node's position is where its anchor lies in the parent's space, so both routes must lead to
  // one world point.
  const Vec2 viaParent = mid->convertToWorldSpace(leaf->getPosition());
  EXPECT_NEAR(anchorWorld.x, viaParent.x, 1e-3);
  EXPECT_NEAR(anchorWorld.y, viaParent.y, 1e-3);
}

TEST_F(NodeTest, ZeroSizeBoxContainsNoPoint) {
  // With no width or no height, not even the rectangle's own corner counts as inside, although the
  // edges of a real one do.
  EXPECT_FALSE(Rect(5, 5, 0, 0).containsPoint({5, 5}));
  EXPECT_FALSE(Rect(5, 5, 10, 0).containsPoint({6, 5}));
  EXPECT_TRUE(Rect(5, 5, 10, 10).containsPoint({15, 15})) << "edges are inside";
}

// The tall layout: a layer squashed to 0.8 in height with a background
// stretched to 1.3 inside it still covers the whole screen.
TEST_F(NodeTest, TallLayoutLayerStillCoversScreen) {
  Scene* scene = runScene();
  Layer* layer = Layer::create();
  scene->addChild(layer);
  EXPECT_EQ(layer->getContentSize(), Size(768, 1024));
  layer->setScaleY(0.8f);
  Node* background = Node::create();
  background->setContentSize({768, 1024});
  background->setAnchorPoint({0.5f, 0.5f});
  background->setPosition(384, 512);
  background->setScaleY(1.3f);
  layer->addChild(background);
  // The height becomes 1024 * 1.3 * 0.8 = 1064.96, centred on 512, so it runs from -20.48 to
  // 1044.48. The width is not scaled and fits exactly.
  const Rect world = background->getNodeToWorldTransform().applyToRect({0, 0, 768, 1024});
  EXPECT_LE(world.minY(), 0);
  EXPECT_GE(world.maxY(), 1024);
  EXPECT_LE(world.minX(), 0);
  EXPECT_GE(world.maxX(), 768);
}

TEST_F(NodeTest, OpacityCascadesOnlyWhenAsked) {
  RefPtr<Node> parent = Node::create();
  Node* child = Node::create();
  parent->addChild(child);
  parent->setOpacity(128);
  EXPECT_EQ(child->getDisplayedOpacity(), 255);
  parent->setCascadeOpacityEnabled(true);
  EXPECT_EQ(child->getDisplayedOpacity(), 128);
  child->setOpacity(128);
  // The two opacities multiply as fractions of 255: 128 * 128 / 255 is about 64. The child's own
  // value stays as it was set.
  EXPECT_EQ(child->getDisplayedOpacity(), 64);
  EXPECT_EQ(child->getOpacity(), 128);
}

TEST_F(NodeTest, AutoreleasedNodeDiesAtFrameEndUnlessRetained) {
  RefPtr<Node> kept = Node::create();
  Node* loose = Node::create();
  // The one reference is the pool's; the kept node has its RefPtr's as well.
  EXPECT_EQ(loose->referenceCount(), 1u);
  EXPECT_EQ(kept->referenceCount(), 2u);
  // The end of the frame drops the pool's references. The loose node is gone after this and must
  // not be touched, so only the kept one is checked.
  step();
  EXPECT_EQ(kept->referenceCount(), 1u);
}

}  // namespace
}  // namespace engine
