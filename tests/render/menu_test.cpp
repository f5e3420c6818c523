#include "engine/render/menu.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/input/event_dispatcher.h"
#include "render_test_support.h"

namespace engine {
namespace {

// Menus in the 64 x 64 test space: a menu at (32, 32) with two 16 x 16 items.
class MenuTest : public testing::RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    left_ = addItem("left");
    right_ = addItem("right");
    menu_ = Menu::createWithItems({left_, right_});
    menu_->alignItemsHorizontallyWithPadding(8);  // centres at 20 and 44
    scene()->addChild(menu_, 1);
    // A claiming listener below the menu hears what the menu lets through.
    auto* below = EventListenerTouchOneByOne::create();
    below->onTouchBegan = [this](Touch*, Event*) {
      belowHeard_++;
      return true;
    };
    dispatcher().addEventListenerWithSceneGraphPriority(below, scene());
    renderFrame();
  }

  MenuItemImage* addItem(const std::string& name) {
    auto* item = MenuItemImage::create("menu_test_missing.png", "",
                                       [this, name](Ref*) { activated_.push_back(name); });
    item->setContentSize({16, 16});
    return item;
  }

  EventDispatcher& dispatcher() { return *Director::getInstance()->getEventDispatcher(); }

  void touch(const std::vector<Vec2>& path) {
    Touch finger(1, path.front());
    dispatcher().dispatchTouches(TouchPhase::Began, {&finger});
    for (size_t i = 1; i < path.size(); ++i) {
      finger.moveTo(path[i]);
      dispatcher().dispatchTouches(TouchPhase::Moved, {&finger});
    }
    dispatcher().dispatchTouches(TouchPhase::Ended, {&finger});
  }

  Menu* menu_ = nullptr;
  MenuItemImage* left_ = nullptr;
  MenuItemImage* right_ = nullptr;
  std::vector<std::string> activated_;
  int belowHeard_ = 0;
};

TEST_F(MenuTest, RowIsCentredOnTheMenuWithThePaddingBetweenEdges) {
  EXPECT_FLOAT_EQ(left_->getPosition().x, -12);
  EXPECT_FLOAT_EQ(right_->getPosition().x, 12);
  const Rect box = right_->worldBox();
  EXPECT_FLOAT_EQ(box.midX(), 44);
  EXPECT_FLOAT_EQ(box.midY(), 32);
}

TEST_F(MenuTest, LiftingOnTheItemActivatesItAndTheTouchGoesNoFurther) {
  struct Case {
    const char* what;
    std::vector<Vec2> path;
    std::vector<std::string> activated;
    int belowHeard;
  };
  const Case cases[] = {
      {"tap on the right item", {{44, 32}}, {"right"}, 0},
      {"slide from left onto right", {{20, 32}, {44, 30}}, {"right"}, 0},
      {"slide off every item", {{20, 32}, {32, 60}}, {}, 0},
      {"start between the items", {{32, 32}, {44, 32}}, {}, 1},
  };
  for (const Case& c : cases) {
    activated_.clear();
    belowHeard_ = 0;
    touch(c.path);
    EXPECT_EQ(activated_, c.activated) << c.what;
    EXPECT_EQ(belowHeard_, c.belowHeard) << c.what;
    EXPECT_FALSE(left_->isSelected() || right_->isSelected()) << c.what;
  }
}

TEST_F(MenuTest, HiddenDisabledOrFlattenedItemsAreNeverHit) {
  struct Case {
    const char* what;
    std::function<void()> apply;
    std::function<void()> undo;
  };
  const Case cases[] = {
      {"menu touch off", [&] { menu_->setEnabled(false); }, [&] { menu_->setEnabled(true); }},
      {"item disabled", [&] { right_->setEnabled(false); }, [&] { right_->setEnabled(true); }},
      {"item hidden", [&] { right_->setVisible(false); }, [&] { right_->setVisible(true); }},
      {"menu hidden", [&] { menu_->setVisible(false); }, [&] { menu_->setVisible(true); }},
      {"item at scale 0", [&] { right_->setScale(0); }, [&] { right_->setScale(1); }},
      {"menu at scale 0", [&] { menu_->setScale(0); }, [&] { menu_->setScale(1); }},
  };
  for (const Case& c : cases) {
    activated_.clear();
    belowHeard_ = 0;
    c.apply();
    touch({{44, 32}});
    EXPECT_TRUE(activated_.empty()) << c.what;
    EXPECT_EQ(belowHeard_, 1) << c.what;
    c.undo();
    touch({{44, 32}});
    EXPECT_EQ(activated_, std::vector<std::string>{"right"}) << c.what << " undone";
  }
}

TEST_F(MenuTest, AnItemMayRemoveItsOwnMenuFromItsCallback) {
  right_->setCallback([this](Ref*) { menu_->removeFromParent(); });
  touch({{44, 32}});
  EXPECT_EQ(menu_ == nullptr, false);
  EXPECT_EQ(scene()->getChildrenCount(), 0u);
}

}  // namespace
}  // namespace engine
