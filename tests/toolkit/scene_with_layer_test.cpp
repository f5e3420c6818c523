#include "toolkit/scene_with_layer.h"

#include <gtest/gtest.h>

#include "engine/scene/layer.h"
#include "tests/engine/platform_test_support.h"
#include "toolkit_test_support.h"

namespace toolkit_testing {
namespace {

using engine::log::Level;

// Layers whose set-up succeeds or fails; the broken ones alive are counted.
class GoodLayer : public engine::Layer {
 public:
  static GoodLayer* create() { return engine::createInitialized<GoodLayer>(); }
};

class BrokenLayer : public engine::Layer {
 public:
  static BrokenLayer* create() { return engine::createInitialized<BrokenLayer>(); }
  BrokenLayer() { ++alive; }
  ~BrokenLayer() override { --alive; }
  bool init() override { return false; }

  static inline int alive = 0;
};

class SceneWithLayerTest : public ToolkitTest {
 protected:
  engine::testing::LogCapture log_;
};

TEST_F(SceneWithLayerTest, HoldsTheNewLayerAndLogsNothing) {
  engine::RefPtr<engine::Scene> scene(sceneWithLayer<GoodLayer>("GoodLayer"));
  ASSERT_NE(scene, nullptr);
  ASSERT_EQ(scene->getChildrenCount(), 1u);
  EXPECT_NE(dynamic_cast<GoodLayer*>(scene->getChildren().front()), nullptr);
  EXPECT_TRUE(log_.lines().empty());
}

// A failed set-up still gives a scene to switch to, with no layer in it, frees
// the half-made layer and says which layer failed (under its type's name when
// the caller gives none).
TEST_F(SceneWithLayerTest, AFailedSetUpLeavesTheSceneEmptyFreesTheLayerAndLogsItsName) {
  struct Case {
    const char* given;
    const char* logged;
  };
  const Case cases[] = {
      {"Phase1_DurteView", "Phase1_DurteView"},
      {nullptr, "toolkit_testing::(anonymous namespace)::BrokenLayer"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.logged);
    engine::RefPtr<engine::Scene> scene(sceneWithLayer<BrokenLayer>(c.given));
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_EQ(BrokenLayer::alive, 0);
    EXPECT_EQ(log_.count(Level::Error, c.logged), 1u);
    EXPECT_TRUE(log_.has(Level::Error, c.logged, "set-up failed; the scene stays empty"));
  }
  EXPECT_EQ(log_.lines().size(), 2u);
}

}  // namespace
}  // namespace toolkit_testing
