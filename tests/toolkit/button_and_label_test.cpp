/*
 * Checks what the button and label helpers build under a given parent at two window sizes. Each
 * test sets the window size first, because the expected scales depend on it, then calls a helper
 * and inspects the node it returns along with that node's parent. With a null parent the helpers
 * are expected to return null.
 */
#include <gtest/gtest.h>

#include "engine/scene/label.h"
#include "engine/scene/menu.h"
#include "engine/scene/menu_item.h"
#include "toolkit/button_helpers.h"
#include "toolkit/label_helpers.h"
#include "toolkit_test_support.h"

namespace toolkit_testing {
namespace {

using engine::Vec2;

class ButtonAndLabelTest : public ToolkitTest {};

TEST_F(ButtonAndLabelTest, ButtonSitsAloneInAMenuAtThePointScaledToTheWindow) {
  // This size is expected to scale the item by 2 both ways, while the menu keeps the position as
  // passed, (300, 400) and not (600, 800).
  setWindowSize(1536, 2048);
  int pressed = 0;
  engine::MenuItemImage* item = createButton(
      layer(), "Play.png", "Play_Pressed.png", {300, 400}, [&](engine::Ref*) { ++pressed; }, 7);
  ASSERT_NE(item, nullptr);
  auto* menu = dynamic_cast<engine::Menu*>(item->getParent());
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->getParent(), layer());
  EXPECT_EQ(menu->getChildrenCount(), 1u);
  EXPECT_EQ(menu->getPosition(), Vec2(300, 400));
  EXPECT_EQ(menu->getLocalZOrder(), 7);
  EXPECT_FLOAT_EQ(item->getScaleX(), 2);
  EXPECT_FLOAT_EQ(item->getScaleY(), 2);
  // activate() runs the callback directly, so no touch has to be simulated.
  item->activate();
  EXPECT_EQ(pressed, 1);
  EXPECT_EQ(createButton(nullptr, "Play.png", "Play.png", {0, 0}, nullptr), nullptr);
}

TEST_F(ButtonAndLabelTest, LabelsTakeTextColourTagAndTheWindowScale) {
  // The factors differ here, 2 across and 1 up, so swapped axes would show.
  setWindowSize(1536, 1024);
  engine::Label* fromFile =
      createLabel(layer(), "Level 3", "ARLRDBD.TTF", 40, {100, 200}, {255, 0, 0}, 31);
  engine::Label* fromSystem =
      createLabelSystem(layer(), "Hello", "Arial Rounded MT Bold", 30, {50, 60}, {0, 0, 255}, 32);
  struct Case {
    engine::Label* label;
    const char* text;
    Vec2 position;
    engine::Color4B color;
    int tag;
  };
  for (const Case& c : {Case{fromFile, "Level 3", {100, 200}, {255, 0, 0, 255}, 31},
                        Case{fromSystem, "Hello", {50, 60}, {0, 0, 255, 255}, 32}}) {
    SCOPED_TRACE(c.text);
    ASSERT_NE(c.label, nullptr);
    EXPECT_EQ(c.label->getParent(), layer());
    EXPECT_EQ(c.label->getString(), c.text);
    EXPECT_EQ(c.label->getPosition(), c.position);
    // The colour is passed as three parts; the label reports a fourth, alpha, which must come out
    // as 255.
    EXPECT_EQ(c.label->getTextColor(), c.color);
    EXPECT_EQ(c.label->getTag(), c.tag);
    EXPECT_FLOAT_EQ(c.label->getScaleX(), 2);
    EXPECT_FLOAT_EQ(c.label->getScaleY(), 1);
  }
  EXPECT_EQ(layer()->getChildByTag(31), fromFile);
  EXPECT_EQ(createLabel(nullptr, "x", "ARLRDBD.TTF", 10, {0, 0}, {0, 0, 0}, 1), nullptr);
  EXPECT_EQ(createLabelSystem(nullptr, "x", "Sans", 10, {0, 0}, {0, 0, 0}, 1), nullptr);
}

}  // namespace
}  // namespace toolkit_testing
