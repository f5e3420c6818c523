/*
 * Checks the VOK wrappers around images, buttons, button images and layers by calling a wrapper
 * and then reading the engine object behind it. The objects go onto the fixture's layer, and no
 * scene change is involved. Sizes serve to tell pictures apart, and several tests pass values out
 * of range, null objects or surplus arguments to pin down what the wrappers do with them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "engine/render/texture_cache.h"
#include "engine/scene/menu.h"
#include "engine/scene/sprite.h"
#include "toolkit/vok/vok.h"
#include "toolkit_test_support.h"

namespace toolkit_testing {
namespace {

using VOKObjectsTest = ToolkitTest;

// The limits 0 and 255 apply first and the fraction is dropped afterwards, so 200.9 becomes 200
// and 300 becomes 255. Infinities end at the nearer limit and a NaN gives 0. Converting such
// values straight to uint8_t would be undefined in C++, so the order matters.
TEST_F(VOKObjectsTest, AlphaIsClampedThenTruncated) {
  struct Case {
    float given;
    uint8_t opacity;
  };
  const float inf = std::numeric_limits<float>::infinity();
  const Case cases[] = {{200.9f, 200}, {0, 0},     {255, 255}, {0.99f, 0}, {254.99f, 254},
                        {-3, 0},       {300, 255}, {inf, 255}, {-inf, 0},  {std::nanf(""), 0}};
  engine::Sprite* sprite = VOKImage::imageAdd(layer(), "Common_Indication_Round.png", 0, 0);
  engine::Menu* menu = VOKButton::btnAdd(VOKButtonImage::imageAdd("a.png", "b.png"), layer(), 0, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.given);
    VOKImage::applyAlpha(sprite, c.given);
    EXPECT_EQ(sprite->getOpacity(), c.opacity);
    // The value read back is the stored whole number, not the one given: after 200.9 it is 200.
    EXPECT_EQ(VOKImage::fetchAlpha(sprite), float(c.opacity));
    VOKButton::applyAlpha(menu, c.given);
    EXPECT_EQ(menu->getOpacity(), c.opacity);
  }
}

TEST_F(VOKObjectsTest, ImageAddPlacesAnUnscaledSpriteEvenWhenTheWindowFactorsDiffer) {
  // Against the 768 x 1024 design this window is twice as wide and just as high, factors of 2 and
  // 1. Neither may leak into the sprite's scale or position.
  setWindowSize(1536, 1024);
  engine::Sprite* sprite = VOKImage::imageAdd(layer(), "Common_Indication_Round.png", 100, 100);
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->getParent(), layer());
  EXPECT_EQ(sprite->getLocalZOrder(), 0);
  EXPECT_EQ(sprite->getPosition(), engine::Vec2(100, 100));
  EXPECT_EQ(sprite->getScaleX(), 1.0f);
  EXPECT_EQ(sprite->getScaleY(), 1.0f);
}

TEST_F(VOKObjectsTest, HiddenAndTheOtherVerbsRoundTrip) {
  engine::Sprite* sprite = VOKImage::imageAdd(layer(), "Common_Indication_Round.png", 0, 0);
  // Hidden is the engine's visible flag turned round, so both sides are read to catch a missing
  // negation.
  VOKImage::applyHidden(sprite, true);
  EXPECT_FALSE(sprite->isVisible());
  EXPECT_TRUE(VOKImage::fetchHidden(sprite));
  VOKImage::applyHidden(sprite, false);
  EXPECT_FALSE(VOKImage::fetchHidden(sprite));
  VOKImage::applyPositionX(sprite, 12);
  VOKImage::applyPositionY(sprite, 34);
  VOKImage::applyScaleX(sprite, 2);
  VOKImage::applyScaleY(sprite, 3);
  VOKImage::applyRotation(sprite, 45);
  VOKImage::applyAnchorPoint(sprite, 0, 1);
  VOKImage::applyFlipX(sprite, true);
  VOKImage::applyTag(sprite, 77);
  EXPECT_EQ(VOKImage::fetchPosition(sprite), engine::Vec2(12, 34));
  EXPECT_EQ(VOKImage::fetchScaleX(sprite), 2);
  EXPECT_EQ(VOKImage::fetchScaleY(sprite), 3);
  EXPECT_EQ(VOKImage::fetchRotation(sprite), 45);
  EXPECT_EQ(sprite->getAnchorPoint(), engine::Vec2(0, 1));
  EXPECT_TRUE(sprite->isFlippedX());
  EXPECT_EQ(VOKImage::fetchTag(sprite), 77);
  // The width is that of the content before scaling: it stays 160 although the x scale was set to
  // 2 above.
  EXPECT_EQ(VOKImage::fetchWidth(sprite), 160);
  // A null object is ignored and reads as nothing.
  VOKImage::applyHidden(nullptr, true);
  EXPECT_FALSE(VOKImage::fetchHidden(nullptr));
  EXPECT_EQ(VOKImage::fetchAlpha(nullptr), 0);
}

// The placeholders stand in for pictures of two sizes: 96 x 128 and 160 x 160.
TEST_F(VOKObjectsTest, ImageChangeKeepsTheOldTextureRect) {
  // Starting from the smaller picture makes the kept rectangle visible: had the change taken the
  // new picture's size, the rectangle would be 160 x 160.
  engine::Sprite* sprite = VOKImage::imageAdd(layer(), "Common_Indication_Hand.png", 0, 0);
  const engine::Rect before = sprite->getTextureRect();
  ASSERT_EQ(before.size, engine::Size(96, 128));
  VOKImage::imageChange(sprite, "Common_Indication_Round.png");
  // The cache hands out one texture per file name, so comparing pointers is enough to show that
  // the new picture is in use.
  EXPECT_EQ(sprite->getTexture(),
            engine::TextureCache::getInstance().addImage("Common_Indication_Round.png"));
  EXPECT_EQ(sprite->getTextureRect(), before);
  EXPECT_EQ(sprite->getContentSize(), engine::Size(96, 128));
}

TEST_F(VOKObjectsTest, ReorderMovesANodeAmongItsSiblings) {
  engine::Sprite* first = VOKImage::imageAdd(layer(), "a.png", 0, 0);
  engine::Sprite* second = VOKImage::imageAdd(layer(), "b.png", 0, 0);
  VOKImage::applyReorder(first, 5);
  // The new order value does not by itself move the node in the child list, and no frame is drawn
  // here, so the test sorts before reading the list.
  layer()->sortAllChildren();
  const std::vector<engine::Node*> order(layer()->getChildren().begin(),
                                         layer()->getChildren().end());
  EXPECT_EQ(order, (std::vector<engine::Node*>{second, first}));
  EXPECT_EQ(first->getLocalZOrder(), 5);
}

// The argument orders all lead to the same result: a menu on the layer holding the first item
// alone. Further items are accepted and left out, and without a position the menu stays where a
// new menu stands.
TEST_F(VOKObjectsTest, BtnAddShowsOnlyTheFirstItem) {
  struct Case {
    const char* name;
    // Each lambda makes its own call, so a case picks its overload by the order and types of its
    // arguments, such as 30 and 40 as ints against 100.0f and 200.0f.
    std::function<engine::Menu*(engine::MenuItem*, engine::MenuItem*)> add;
    engine::Vec2 position;
  };
  // Read from a fresh menu, so the test does not depend on a written-down default.
  const engine::Vec2 centre = engine::Menu::create()->getPosition();
  const Case cases[] = {
      {"item, parent, x, y, more, NULL",
       [&](auto* a, auto* b) { return VOKButton::btnAdd(a, layer(), 100.0f, 200.0f, b, NULL); },
       {100, 200}},
      {"whole-number position",
       [&](auto* a, auto* b) { return VOKButton::btnAdd(a, layer(), 30, 40, b); },
       {30, 40}},
      {"parent first", [&](auto* a, auto* b) { return VOKButton::btnAdd(layer(), a, b, nullptr); },
       centre},
      {"item first, no position",
       [&](auto* a, auto* b) { return VOKButton::btnAdd(a, layer(), b); }, centre},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // New items are needed for every case because a node can have only one parent.
    engine::MenuItemImage* shown = VOKButtonImage::imageAdd("a.png", "b.png");
    engine::MenuItemImage* ignored = VOKButtonImage::imageAdd("c.png", "d.png");
    engine::Menu* menu = c.add(shown, ignored);
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->getParent(), layer());
    EXPECT_EQ(menu->getLocalZOrder(), 0);
    ASSERT_EQ(menu->getChildrenCount(), 1u);
    EXPECT_EQ(menu->getChildren()[0], shown);
    EXPECT_EQ(menu->getPosition(), c.position);
  }
}

TEST_F(VOKObjectsTest, ImageItemsCallTheirTargetAndTakeNewImages) {
  struct Target {
    int taps = 0;
    engine::Ref* sender = nullptr;
    void tapped(engine::Ref* from) {
      ++taps;
      sender = from;
    }
  } target;
  // The item calls back into a local object, which has to live for as long as the item may be
  // activated.
  engine::MenuItemImage* item =
      VOKButtonImage::imageAdd("a.png", "b.png", &target, &Target::tapped);
  VOKButton::btnAdd(item, layer(), 0, 0);
  // Activating the item directly stands in for a tap, with no touch event needed.
  item->activate();
  EXPECT_EQ(target.taps, 1);
  EXPECT_EQ(target.sender, item);
  VOKButtonImage::applyEnabled(item, false);
  item->activate();
  EXPECT_EQ(target.taps, 1) << "a disabled item does not call";
  EXPECT_FALSE(VOKButtonImage::fetchEnable(item));
  // The old image is only compared below and never used, since the item may release it when the
  // new one comes in.
  engine::Node* old = item->getNormalImage();
  VOKButtonImage::changeNormalImage(item, "Common_Indication_Round.png");
  EXPECT_NE(item->getNormalImage(), old);
  EXPECT_EQ(item->getNormalImage()->getContentSize(), engine::Size(160, 160));
  VOKButtonImage::applyScale(item, 2);
  EXPECT_EQ(VOKButtonImage::fetchScale(item), 2);
}

// Menus and items answer the shared verbs under their own class names.
TEST_F(VOKObjectsTest, MenusAndItemsTakeTheSharedVerbs) {
  engine::MenuItemImage* item = VOKButtonImage::imageAdd("Common_Indication_Round.png", "b.png");
  engine::Menu* menu = VOKButton::btnAdd(item, layer(), 0, 0);
  VOKButtonImage::applyPosition(item, 5, 6);
  VOKButton::applyPosition(menu, 7, 8);
  EXPECT_EQ(VOKButtonImage::fetchPositionX(item), 5);
  EXPECT_EQ(VOKButtonImage::fetchPositionY(item), 6);
  EXPECT_EQ(VOKButton::fetchPositionX(menu), 7);
  EXPECT_EQ(VOKButton::fetchPositionY(menu), 8);
  // The two counts differ on purpose, 1 for the menu and 2 for the item. After 1.5 seconds the 1
  // second delays are over and only the item's 2 second delay is left.
  VOKButton::applyAction(menu, VOKDelayTime::applyDelayTime(1));
  VOKButtonImage::applyAction(item, VOKDelayTime::applyDelayTime(1));
  VOKButtonImage::applyAction(item, VOKDelayTime::applyDelayTime(2));
  EXPECT_EQ(VOKButton::fetchRunAction(menu), 1);
  EXPECT_EQ(VOKButtonImage::fetchRunAction(item), 2);
  runFor(1.5f);
  EXPECT_EQ(VOKButton::fetchRunAction(menu), 0) << "the scenes' input locks read this";
  EXPECT_EQ(VOKButtonImage::fetchRunAction(item), 1);
  // Opposite values are set on the two objects, so a wrapper that ignored its argument would fail
  // on one of them.
  VOKButton::applyIgnoreAnchorePoint(menu, false);
  VOKButtonImage::applyIgnoreAnchorePoint(item, true);
  EXPECT_FALSE(VOKButton::fetchIgnoreAnchorePoint(menu));
  EXPECT_TRUE(VOKButtonImage::fetchIgnoreAnchorePoint(item));
  EXPECT_EQ(VOKButtonImage::fetchHeight(item), 160);
  EXPECT_EQ(VOKButton::fetchHeight(menu), 1024) << "a menu is screen-sized";
  engine::Node* badge = engine::Node::create();
  VOKButtonImage::addObject(item, badge);
  EXPECT_EQ(badge->getParent(), item);
  // A menu also takes a plain node that is not a menu item.
  engine::Node* extra = engine::Node::create();
  VOKButton::addObject(menu, extra);
  EXPECT_EQ(extra->getParent(), menu);
}

TEST_F(VOKObjectsTest, LayersAreAddedEmptyOrColouredAndTakeASize) {
  engine::Layer* plain = VOKLayer::layerAdd(layer());
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->getParent(), layer());
  VOKLayer::applyContentSize(plain, 384, 512);
  VOKLayer::applyAnchorPoint(plain, 0.5f, 0.5f);
  EXPECT_EQ(plain->getContentSize(), engine::Size(384, 512));
  // After the parent come red, green, blue, opacity, width and height. The colour parts are
  // limited like an alpha, 300 to 255 and -5 to 0.
  engine::LayerColor* tinted = VOKLayer::layerAdd(layer(), 10, 300, -5, 128, 50, 60);
  ASSERT_TRUE(tinted);
  EXPECT_EQ(tinted->getColor(), (engine::Color3B{10, 255, 0}));
  EXPECT_EQ(tinted->getOpacity(), 128);
  EXPECT_EQ(tinted->getContentSize(), engine::Size(50, 60));
  VOKLayer::applyHidden(tinted, true);
  EXPECT_TRUE(VOKLayer::checkHidden(tinted));
  // The plain layer reports touches as enabled although nothing here switched them on.
  EXPECT_TRUE(VOKLayer::checkTouchEnabled(plain));
}

}  // namespace
}  // namespace toolkit_testing
