// A node's global z order decides which node ends on top on screen, wherever
// the nodes sit in the tree, and the topmost node hears a touch first.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/clipping_node.h"
#include "engine/scene/layer.h"
#include "engine/scene/layer_color.h"
#include "render_test_support.h"
#include "touch_test_support.h"

namespace engine::testing {
namespace {

constexpr Color4B kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255};

class GlobalZOrderTest : public RenderTest {
 protected:
  // A red square (added first, under a layer of its own) and a blue square
  // overlapping it at the scene's top; both listen for touches.
  void build(float redGlobal, float blueGlobal, int redLocal, int blueLocal) {
    Layer* holder = Layer::create();
    scene()->addChild(holder, redLocal);
    red_ = listeningSquare(holder, kRed, "red");
    red_->setGlobalZOrder(redGlobal);
    blue_ = listeningSquare(scene(), kBlue, "blue");
    blue_->setGlobalZOrder(blueGlobal);
    blue_->setLocalZOrder(blueLocal);
  }

  Sprite* listeningSquare(Node* parent, Color4B color, std::string name) {
    Sprite* square = Sprite::createWithTexture(solidTexture(color, 32, 32));
    square->setAnchorPoint({0, 0});
    square->setPosition(16, 16);
    parent->addChild(square);
    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this, name](Touch*, Event*) {
      heard_.push_back(name);
      return true;
    };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                          square);
    return square;
  }

  std::string onTopOnScreen() {
    renderFrame();
    const Color4B middle = pixel(32, 32);
    return near(middle, kRed) ? "red" : near(middle, kBlue) ? "blue" : "neither";
  }

  std::string hearsFirst() {
    heard_.clear();
    Finger().tap({32, 32});
    return heard_.empty() ? "nobody" : heard_.front();
  }

  Sprite* red_ = nullptr;
  Sprite* blue_ = nullptr;
  std::vector<std::string> heard_;
};

TEST_F(GlobalZOrderTest, DecidesWhichNodeEndsOnTopAndWhichHearsFirst) {
  struct Case {
    const char* name;
    float redGlobal, blueGlobal;
    int redLocal, blueLocal;
    const char* onTop;
  };
  const Case cases[] = {
      {"tree order alone: the later node", 0, 0, 0, 0, "blue"},
      {"a higher global order lifts a node out of its layer", 1, 0, 0, 0, "red"},
      {"a negative global order sinks a node", 0, -1, 0, 0, "red"},
      {"global order beats local order", 0, 2, 5, 0, "blue"},
      {"local order still decides within one global order", 3, 3, 1, 0, "red"},
      {"the lower of two global orders is below", 2, 4, 0, -1, "blue"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    freshScene();
    build(c.redGlobal, c.blueGlobal, c.redLocal, c.blueLocal);
    EXPECT_EQ(onTopOnScreen(), c.onTop);
    EXPECT_EQ(hearsFirst(), c.onTop);
  }
}

TEST_F(GlobalZOrderTest, ALiftedChildStaysInsideItsClip) {
  // A clip showing only the left half of the screen, holding a lifted red square.
  LayerColor* stencil = LayerColor::create(kRed, 32, kSize);
  ClippingNode* clip = ClippingNode::create(stencil);
  scene()->addChild(clip);
  Sprite* red = Sprite::createWithTexture(solidTexture(kRed, kSize, kSize));
  red->setAnchorPoint({0, 0});
  red->setGlobalZOrder(1);
  clip->addChild(red);
  scene()->addChild(LayerColor::create(kBlue, kSize, 8), 5);  // a strip along the bottom
  renderFrame();
  EXPECT_TRUE(near(pixel(8, 32), kRed)) << "inside the clip";
  EXPECT_TRUE(near(pixel(48, 32), {0, 0, 0, 255})) << "outside the clip";
  EXPECT_TRUE(near(pixel(8, 4), kRed)) << "above the strip with the higher local order";
}

}  // namespace
}  // namespace engine::testing
