/*
 * Drives a menu of sprite items with simulated fingers and checks which callbacks fire, which
 * touches pass on to the layer behind, and which image ends up in the rendered frame. The fixture
 * builds one scene per test: callbacks of its item append to one log, the layer's own listener to
 * another, and the tests compare both logs with the taps they made. Tests that loop over cases
 * take a fresh scene and build it again for each case, so that one case's changes cannot leak into
 * the next.
 */
#include "engine/scene/menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/png_codec.h"
#include "engine/render/texture_cache.h"
#include "render_test_support.h"
#include "touch_test_support.h"

namespace engine::testing {
namespace {

constexpr Color4B kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kBlack{0, 0, 0, 255};

// A scene holding a layer with its own touch listener (as every level has) and
// a menu in the layer. The item is 16 x 16, red, green while pressed, blue
// while disabled, centred on (20, 20).
class MenuTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    build();
  }

  // May run again after freshScene(): it replaces the three node pointers but leaves fired_ and
  // layerHeard_ alone, so a looping test that reads them has to clear them itself. The item keeps
  // its place at the menu's origin, so moving the menu to (20, 20) centres the item there and it
  // covers 12 to 28 on both axes.
  void build() {
    layer_ = addListeningLayer(scene(), layerHeard_);
    item_ = MenuItemSprite::create(square(kRed), square(kGreen), square(kBlue),
                                   [this](Ref* sender) { fired_.push_back(sender); });
    menu_ = Menu::create(item_);
    menu_->setPosition(20, 20);
    layer_->addChild(menu_, 1);
    step();
  }

  static Sprite* square(Color4B color, int size = 16) {
    return Sprite::createWithTexture(solidTexture(color, size, size));
  }
  static void step() { Director::getInstance()->mainLoop(1.0f / 60); }

  // Set by build(). After freshScene() they must not be used until build() has run again.
  Layer* layer_ = nullptr;
  Menu* menu_ = nullptr;
  MenuItemSprite* item_ = nullptr;
  // One entry per callback of item_, holding the sender it was given. Items made inside a test do
  // not write here.
  std::vector<Ref*> fired_;
  std::vector<std::string> layerHeard_;
  Finger finger_;
};

// A touch has to begin on the item and end on it; where it goes in between does not matter. With
// the item covering 12 to 28, (14, 14) and (26, 26) are inside, while (40, 40) and (50, 20) are
// outside.
TEST_F(MenuTest, FiresOnReleaseInsideTheItemOnly) {
  struct Case {
    const char* name;
    std::vector<Vec2> path;  // press at the first point, move through the rest, release
    bool fires;
  };
  const Case cases[] = {
      {"tap", {{20, 20}}, true},
      {"slide within", {{14, 14}, {26, 26}}, true},
      {"slide off", {{20, 20}, {40, 40}}, false},
      {"off and back", {{20, 20}, {50, 20}, {21, 19}}, true},
      {"from outside onto it", {{40, 40}, {20, 20}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fired_.clear();
    finger_.press(c.path.front());
    // Point 0 was the press, so a path of one point is a plain tap with no move.
    for (size_t i = 1; i < c.path.size(); ++i) finger_.moveTo(c.path[i]);
    finger_.release();
    EXPECT_EQ(fired_.size(), c.fires ? 1u : 0u);
    if (c.fires) {
      EXPECT_EQ(fired_[0], item_) << "the item is the sender";
    }
    // Whether or not the item fired, the release must leave nothing selected, or the next case
    // would start from a held item.
    EXPECT_EQ(menu_->getSelectedItem(), nullptr);
    EXPECT_FALSE(item_->isSelected());
  }
}

TEST_F(MenuTest, MenuSwallowsOnlyTapsOnItsItems) {
  finger_.tap({20, 20});
  EXPECT_EQ(fired_.size(), 1u);
  EXPECT_TRUE(layerHeard_.empty()) << "the menu hears first and keeps its tap";

  // (50, 50) is outside the item, so the menu does not claim the touch: the count stays at 1 and
  // the layer hears both halves of the tap.
  finger_.tap({50, 50});
  EXPECT_EQ(fired_.size(), 1u);
  EXPECT_EQ(layerHeard_, (std::vector<std::string>{"began", "ended"}));
}

TEST_F(MenuTest, UnreachableItemsNeverFireAndLetTheTouchThrough) {
  struct Case {
    const char* name;
    void (*apply)(Layer*, Menu*, MenuItem*);
  };
  const Case cases[] = {
      {"disabled item", [](Layer*, Menu*, MenuItem* i) { i->setEnabled(false); }},
      {"disabled menu", [](Layer*, Menu* m, MenuItem*) { m->setEnabled(false); }},
      {"item at scale 0", [](Layer*, Menu*, MenuItem* i) { i->setScale(0); }},
      {"item flat on one axis", [](Layer*, Menu*, MenuItem* i) { i->setScaleY(0); }},
      {"menu at scale 0", [](Layer*, Menu* m, MenuItem*) { m->setScale(0); }},
      {"layer at scale 0", [](Layer* l, Menu*, MenuItem*) { l->setScale(0); }},
      {"hidden item", [](Layer*, Menu*, MenuItem* i) { i->setVisible(false); }},
      {"hidden menu", [](Layer*, Menu* m, MenuItem*) { m->setVisible(false); }},
      {"hidden layer", [](Layer* l, Menu*, MenuItem*) { l->setVisible(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    freshScene();
    fired_.clear();
    layerHeard_.clear();
    build();
    // Applied after build(), so each case changes one thing in a menu that would otherwise fire.
    c.apply(layer_, menu_, item_);
    // Scaled to nothing about its centre, the item's centre would still map onto it.
    finger_.tap({20, 20});
    // Off centre but inside the full-size item: 7 away from its centre on each axis, where the
    // half side is 8.
    finger_.tap({13, 27});
    EXPECT_TRUE(fired_.empty());
    // Two taps, each heard as "began" and "ended", make 4 entries.
    EXPECT_EQ(layerHeard_.size(), 4u) << "both taps reach the layer";
  }
}

TEST_F(MenuTest, ItemSwitchedOffWhileHeldDoesNotFire) {
  finger_.press({20, 20});
  // The press was accepted while the item was enabled, so this checks that the state at release
  // counts too. The tap after switching it on again shows that the menu did not stay held.
  item_->setEnabled(false);
  finger_.release();
  EXPECT_TRUE(fired_.empty());
  item_->setEnabled(true);
  finger_.tap({20, 20});
  EXPECT_EQ(fired_.size(), 1u);
}

// A lift while input is off is never heard: the menu must not stay held by
// the finger that left, or it would refuse every later touch.
TEST_F(MenuTest, AnItemWhoseLiftWasLostLetsTheNextTouchIn) {
  auto* dispatcher = Director::getInstance()->getEventDispatcher();
  finger_.press({20, 20});
  // Without a held item the lost lift below would prove nothing, so the test stops here.
  ASSERT_TRUE(item_->isSelected());
  dispatcher->setEnabled(false);
  finger_.release();
  dispatcher->setEnabled(true);
  Finger other(2);
  other.tap({20, 20});
  // Only the other finger's tap counts; the lift that was lost fires nothing, even after input is
  // back on.
  EXPECT_EQ(fired_.size(), 1u);
  EXPECT_FALSE(item_->isSelected());
  // A finger still down keeps its item: a second one is refused.
  finger_.press({20, 20});
  other.tap({20, 20});
  EXPECT_TRUE(item_->isSelected());
  finger_.release();
  // One firing from the other finger's first tap and one from this release. Had the refused tap
  // fired as well, there would be 3.
  EXPECT_EQ(fired_.size(), 2u);
}

TEST_F(MenuTest, PressedAndDisabledLooks) {
  // Renders a new frame on every call, since a change of state can only be seen in pixels drawn
  // after it. (20, 20) is the item's centre.
  auto shows = [&](Color4B want) {
    renderFrame();
    return near(pixel(20, 20), want);
  };
  EXPECT_TRUE(shows(kRed));
  finger_.press({20, 20});
  EXPECT_TRUE(shows(kGreen)) << "selected while pressed";
  finger_.moveTo({50, 50});
  EXPECT_TRUE(shows(kRed)) << "back to normal when the finger leaves";
  finger_.moveTo({20, 20});
  EXPECT_TRUE(shows(kGreen));
  finger_.release();
  EXPECT_TRUE(shows(kRed));
  item_->setEnabled(false);
  EXPECT_TRUE(shows(kBlue));
  item_->setDisabledImage(nullptr);
  EXPECT_TRUE(shows(kRed)) << "without a disabled image the normal one shows";
}

TEST_F(MenuTest, MenuAndItemFadeAndTintReachTheImages) {
  struct Case {
    const char* name;
    void (*apply)(Menu*, MenuItemSprite*);
    Color4B want;
  };
  // Over the black background a half-faded red gives 255 * 128 / 255 = 128, and a grey tint of 128
  // scales red to the same value.
  const Case cases[] = {
      {"menu half faded", [](Menu* m, MenuItemSprite*) { m->setOpacity(128); }, {128, 0, 0, 255}},
      {"item half faded", [](Menu*, MenuItemSprite* i) { i->setOpacity(128); }, {128, 0, 0, 255}},
      {"item tinted grey",
       [](Menu*, MenuItemSprite* i) {
         i->setColor({128, 128, 128});
       },
       {128, 0, 0, 255}},
      {"new image of a faded item",
       [](Menu*, MenuItemSprite* i) {
         // The opacity is set before the image is replaced, so the new sprite has to take over the
         // fade its item already has. If it did not, red would show instead of the background.
         i->setOpacity(0);
         i->setNormalImage(square(kRed));
       },
       kBlack},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    freshScene();
    build();
    c.apply(menu_, item_);
    renderFrame();
    EXPECT_TRUE(near(pixel(20, 20), c.want));
  }
}

TEST_F(MenuTest, ReplacedNormalImageShowsAndSetsTheSize) {
  // A side of 24 about (20, 20) covers 8 to 32. So (30, 30) is inside the new image but outside
  // the old one, which ended at 28, and (34, 34) is outside both.
  item_->setNormalImage(square({255, 255, 0, 255}, 24));
  EXPECT_EQ(item_->getContentSize(), Size(24, 24));
  EXPECT_EQ(item_->getChildrenCount(), 3u) << "the old normal image is gone";
  renderFrame();
  EXPECT_TRUE(near(pixel(30, 30), {255, 255, 0, 255}));
  EXPECT_TRUE(near(pixel(34, 34), kBlack));
  finger_.tap({30, 30});
  EXPECT_EQ(fired_.size(), 1u) << "the hit area follows the new size";
}

TEST_F(MenuTest, TopmostOverlappingItemWinsAndCallbackMayRemoveTheMenu) {
  std::vector<int> order;
  // These callbacks record into order, not fired_. On screen this item covers x from 42 to 58 and
  // the next one 48 to 64, so they overlap, with the later one higher in child order.
  auto* under = MenuItemSprite::create(square(kRed), nullptr, [&](Ref*) { order.push_back(1); });
  auto* over = MenuItemSprite::create(square(kRed), nullptr, [&](Ref*) {
    order.push_back(2);
    // Runs while the menu is still handling the release, so the menu has to cope with being
    // detached by its own callback.
    menu_->removeFromParent();
  });
  menu_->addChild(under, 0);
  menu_->addChild(over, 1);
  under->setPosition(30, 0);
  over->setPosition(36, 0);
  finger_.tap({20 + 38, 20});
  EXPECT_EQ(order, std::vector<int>{2});
  finger_.tap({20 + 38, 20});
  EXPECT_EQ(order, std::vector<int>{2}) << "a removed menu takes no more taps";
  // Only the second tap gets through to the layer, as "began" and "ended"; the first was kept by
  // the menu.
  EXPECT_EQ(layerHeard_.size(), 2u);
}

TEST_F(MenuTest, AlignsItemsLeftToRightAroundTheOrigin) {
  struct Case {
    float padding;
    bool useDefault;
  };
  for (const Case c : {Case{Menu::kDefaultPadding, true}, Case{10, false}}) {
    SCOPED_TRACE(c.padding);
    auto* a = MenuItemSprite::create(square(kRed, 10), nullptr);
    auto* b = MenuItemSprite::create(square(kRed, 20), nullptr);
    // The layout must use the scaled width, 20 * 0.5 = 10, not the content size.
    b->setScale(0.5f);  // 10 wide on screen
    auto* d = MenuItemSprite::create(square(kRed, 30), nullptr);
    Menu* menu = Menu::create(a, b, d, nullptr);
    if (c.useDefault) {
      menu->alignItemsHorizontally();
    } else {
      menu->alignItemsHorizontallyWithPadding(c.padding);
    }
    // With padding 10 the row is 10 + 10 + 30 + 20 = 70 wide and runs from -35 to 35, which puts
    // the centres at -30, -10 and 20.
    const float total = 10 + 10 + 30 + 2 * c.padding;
    EXPECT_FLOAT_EQ(a->getPositionX(), -total / 2 + 5);
    EXPECT_FLOAT_EQ(b->getPositionX(), -total / 2 + 10 + c.padding + 5);
    EXPECT_FLOAT_EQ(d->getPositionX(), total / 2 - 15);
    EXPECT_FLOAT_EQ(d->getPositionY(), 0);
  }
}

TEST_F(MenuTest, ImageItemsLoadTheirFilesPerState) {
  const std::string dir = ::testing::TempDir();
  // Writes a solid 12 x 12 PNG and returns its path. It checks with EXPECT because gtest's ASSERT
  // macros cannot be used in a function that returns a value.
  auto write = [&](const std::string& name, Color4B color) {
    std::vector<uint8_t> rgba(12 * 12 * 4);
    for (size_t i = 0; i < rgba.size(); i += 4)
      rgba[i] = color.r, rgba[i + 1] = color.g, rgba[i + 2] = color.b, rgba[i + 3] = color.a;
    std::string error;
    EXPECT_TRUE(writePngFile(dir + name, rgba.data(), 12, 12, true, error)) << error;
    return dir + name;
  };
  const std::string normal = write("menu_normal.png", kRed);
  const std::string pressed = write("menu_pressed.png", kGreen);
  const std::string off = write("menu_off.png", kBlue);
  MenuItemImage* both = MenuItemImage::create(normal, pressed, [](Ref*) {});
  MenuItemImage* three = MenuItemImage::create(normal, pressed, off, nullptr);
  EXPECT_EQ(both->getContentSize(), Size(12, 12));
  EXPECT_EQ(both->getDisabledImage(), nullptr);
  ASSERT_TRUE(three->getDisabledImage());
  // Needs a non-null image that really is a Sprite, hence the ASSERT on the disabled image above.
  auto fileOf = [](Node* image) { return static_cast<Sprite*>(image)->getTexture()->getPath(); };
  EXPECT_EQ(fileOf(three->getNormalImage()), normal);
  EXPECT_EQ(fileOf(three->getSelectedImage()), pressed);
  EXPECT_EQ(fileOf(three->getDisabledImage()), off);
  // The cache is shared by the whole process, so the textures of these temporary files are dropped
  // before another test runs.
  TextureCache::getInstance().removeAllTextures();
}

}  // namespace
}  // namespace engine::testing
