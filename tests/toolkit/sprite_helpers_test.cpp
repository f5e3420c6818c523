/*
 * Creates sprites through the createSprite overloads and createBackground and checks their parent,
 * position, scale and z-order. For createSprite the scale depends on the kind of parent and on the
 * window size, while createBackground scales under either parent tried here. The tests set the
 * window size before creating anything, and read the results at once without running a frame.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/render/texture_cache.h"
#include "engine/scene/layer.h"
#include "engine/scene/menu.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "toolkit/sprite_helpers.h"
#include "toolkit_test_support.h"

namespace toolkit_testing {
namespace {

using engine::Node;
using engine::Sprite;
using engine::Vec2;

// Adds nothing to Layer; it is there to show that the scale rule also accepts subclasses and does
// not compare exact types.
class DerivedLayer : public engine::Layer {
 public:
  static DerivedLayer* create() { return engine::createInitialized<DerivedLayer>(); }
};

class SpriteHelpersTest : public ToolkitTest {};

// The scale rule: only layers (and classes derived from one) scale their
// sprites to the window; the position is never scaled.
TEST_F(SpriteHelpersTest, CreateSpriteScalesOnlyUnderLayers) {
  struct Parent {
    const char* name;
    // A factory and not a node, because each window size needs a fresh parent to add to the layer.
    std::function<Node*()> make;
    bool scales;
  };
  const Parent parents[] = {
      {"layer", [] { return engine::Layer::create(); }, true},
      {"derived layer", [] { return DerivedLayer::create(); }, true},
      {"menu", [] { return engine::Menu::create(); }, true},
      {"scene", [] { return engine::Scene::create(); }, false},
      {"sprite", [] { return Sprite::create("Common_Indication_Round.png"); }, false},
      {"plain node", [] { return Node::create(); }, false},
  };
  struct Window {
    float width, height, sx, sy;
  };
  // The scale is the window over the 768 x 1024 design size: 1536 / 768 = 2 and 2048 / 1024 = 2.
  // Stretching one axis at a time would reveal a mix-up of width and height.
  const Window windows[] = {{768, 1024, 1, 1}, {1536, 1024, 2, 1}, {768, 2048, 1, 2}};
  for (const Window& window : windows) {
    setWindowSize(window.width, window.height);
    for (const Parent& p : parents) {
      SCOPED_TRACE(::testing::Message()
                   << p.name << " in " << window.width << "x" << window.height);
      Node* parent = p.make();
      layer()->addChild(parent);
      Sprite* sprite = createSprite(parent, "Common_Indication_Hand.png", 100, 200);
      ASSERT_NE(sprite, nullptr);
      EXPECT_EQ(sprite->getParent(), parent);
      EXPECT_EQ(sprite->getPosition(), Vec2(100, 200));
      EXPECT_FLOAT_EQ(sprite->getScaleX(), p.scales ? window.sx : 1);
      EXPECT_FLOAT_EQ(sprite->getScaleY(), p.scales ? window.sy : 1);
    }
  }
}

TEST_F(SpriteHelpersTest, EachOverloadAddsAtItsZOrder) {
  struct Case {
    const char* name;
    std::function<Sprite*(Node*)> create;
    Vec2 position;
    int z;
  };
  engine::Texture2D* texture = engine::TextureCache::getInstance().addImage("Tex.png");
  // Overloads without a z-order add at 0. The -3 shows that negative orders are passed on as they
  // are.
  const Case cases[] = {
      {"x, y", [](Node* p) { return createSprite(p, "a.png", 10, 20); }, {10, 20}, 0},
      {"point", [](Node* p) { return createSprite(p, "a.png", Vec2(30, 40)); }, {30, 40}, 0},
      {"point, z", [](Node* p) { return createSprite(p, "a.png", Vec2(50, 60), 7); }, {50, 60}, 7},
      {"x, y, z", [](Node* p) { return createSprite(p, "a.png", 70, 80, -3); }, {70, 80}, -3},
      {"texture", [&](Node* p) { return createSprite(p, texture, 90, 100, 12); }, {90, 100}, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Sprite* sprite = c.create(layer());
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getParent(), layer());
    EXPECT_EQ(sprite->getPosition(), c.position);
    EXPECT_EQ(sprite->getLocalZOrder(), c.z);
  }
}

TEST_F(SpriteHelpersTest, TextureOverloadSortsByItsZOrderAmongSiblings) {
  engine::Texture2D* texture = engine::TextureCache::getInstance().addImage("Tex.png");
  // The sprites are added in the order 5, 10, 1, so neither the order of adding nor a texture
  // overload that dropped its z-order to 0 would give the expected list.
  Sprite* above = createSprite(layer(), "a.png", 0, 0, 5);
  Sprite* fromTexture = createSprite(layer(), texture, 0, 0, 10);
  Sprite* below = createSprite(layer(), "b.png", 0, 0, 1);
  // No frame runs in this test, so the sort is requested directly before the child list is read.
  layer()->sortAllChildren();
  EXPECT_EQ(layer()->getChildren(), (std::vector<Node*>{below, above, fromTexture}));
}

TEST_F(SpriteHelpersTest, BackgroundIsCentredAndScaledUnderAnyParent) {
  setWindowSize(1536, 2048);
  Node* plain = Node::create();
  layer()->addChild(plain);
  // The plain node would leave a createSprite sprite at scale 1, so it shows that the background
  // does not follow that rule. The cast gives both list elements the same type.
  for (Node* parent : {static_cast<Node*>(layer()), plain}) {
    Sprite* background = createBackground(parent, "Bg.png", "anything at all");
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->getParent(), parent);
    // The centre is that of the 768 x 1024 design area, not of the window, whose own centre would
    // be (768, 1024).
    EXPECT_EQ(background->getPosition(), Vec2(384, 512));
    EXPECT_FLOAT_EQ(background->getScaleX(), 2);
    EXPECT_FLOAT_EQ(background->getScaleY(), 2);
    EXPECT_EQ(background->getLocalZOrder(), 0);
  }
}

TEST_F(SpriteHelpersTest, MissingImageGivesAPlaceholderAndNullParentGivesNothing) {
  Sprite* missing = createSprite(layer(), "no such picture.png", 1, 2);
  // A missing picture cannot be noticed by a null check; only the texture's isPlaceholder tells.
  ASSERT_NE(missing, nullptr);
  ASSERT_NE(missing->getTexture(), nullptr);
  EXPECT_TRUE(missing->getTexture()->isPlaceholder());

  EXPECT_EQ(createSprite(nullptr, "a.png", 1, 2), nullptr);
  EXPECT_EQ(createSprite(nullptr, "a.png", Vec2(1, 2), 3), nullptr);
  // The cast selects the texture overload, so this covers a null texture under a valid parent.
  EXPECT_EQ(createSprite(layer(), static_cast<engine::Texture2D*>(nullptr), 1, 2, 3), nullptr);
  EXPECT_EQ(createBackground(nullptr, "Bg.png", ""), nullptr);
  // The one child is the placeholder sprite from above: the calls that returned null must not have
  // left anything on the layer.
  EXPECT_EQ(layer()->getChildrenCount(), 1u);
}

}  // namespace
}  // namespace toolkit_testing
