// The well-done popup over every level of the game, added as the levels add
// it: while it shows, it alone takes a touch; nothing of the level answers.
#include <gtest/gtest.h>

#include <cctype>
#include <vector>

#include "engine/director/director.h"
#include "engine/input/event_dispatcher.h"
#include "engine/scene/layer.h"
#include "engine/scene/sprite.h"
#include "game_state/globals.h"
#include "play_harness.h"
#include "scene_catalog.h"
#include "shell/well_done_popup.h"

namespace shell {
namespace {

// Accepts names with a digit right after "Level", such as "Level12", and names starting with
// "HairDesign". "Level_screen" fails on the underscore at index 5. The size is tested before that
// index is read, and the cast is needed because isdigit is undefined for negative char values.
// Entries without a create function are left out, since the test calls it.
bool isLevel(const play::CatalogScene& scene) {
  const std::string& name = scene.name;
  const bool numbered = name.rfind("Level", 0) == 0 && name.size() > 5 &&
                        std::isdigit(static_cast<unsigned char>(name[5]));
  return scene.create && (numbered || name.rfind("HairDesign", 0) == 0);
}

std::vector<play::CatalogScene> levelScenes() {
  std::vector<play::CatalogScene> levels;
  for (const play::CatalogScene& scene : play::sceneCatalog())
    if (isLevel(scene)) levels.push_back(scene);
  return levels;
}

// The level's own layer: the scene's layer with the most nodes under it.
size_t nodesUnder(const engine::Node* node) {
  size_t n = 1;
  for (const engine::Node* child : node->getChildren()) n += nodesUnder(child);
  return n;
}

// Children that are not layers are skipped. On a tie the earlier layer stays, and a scene with no
// layer gives null, which the test asserts against.
engine::Node* levelLayer(engine::Scene* scene) {
  engine::Node* best = nullptr;
  for (engine::Node* child : scene->getChildren()) {
    if (!dynamic_cast<engine::Layer*>(child)) continue;
    if (!best || nodesUnder(child) > nodesUnder(best)) best = child;
  }
  return best;
}

class WellDoneOverLevel : public ::testing::TestWithParam<play::CatalogScene> {};

TEST_P(WellDoneOverLevel, OnlyThePopupTakesATouch) {
  // Drawn, on a small frame: some levels paint into render textures.
  play::Harness h(play::Harness::Options{1, true, {96, 128}});
  h.boot();
  engine::Director::getInstance()->replaceScene(GetParam().create());
  h.runFor(4);  // past every level's entry lock
  engine::Scene* scene = h.scene();
  engine::Node* layer = levelLayer(scene);
  ASSERT_NE(layer, nullptr);
  WellDonePopup* popup = WellDonePopup::create();
  ASSERT_NE(popup, nullptr);
  layer->addChild(popup, 1000);
  h.step();

  // Tells whether a point is on or near a button, so the grid leaves it out. The point is taken
  // into the popup's space to match the bounding boxes, which are then widened by 20 on every
  // side: a box of 100 by 50 becomes 140 by 90.
  auto onButton = [popup](engine::Vec2 at) {
    const engine::Vec2 local = popup->convertToNodeSpace(at);
    for (const engine::Sprite* button : {popup->levelButton(), popup->replayButton()}) {
      engine::Rect box = button->getBoundingBox();
      box.origin -= engine::Vec2(20, 20);
      box.size.width += 40;
      box.size.height += 40;
      if (box.containsPoint(local)) return true;
    }
    return false;
  };
  const engine::EventDispatcher& dispatcher =
      *engine::Director::getInstance()->getEventDispatcher();
  int taps = 0;
  // Touches may have been counted before, so the loop compares growth from here.
  const uint64_t takenBefore = dispatcher.touchesTaken();
  // The grid has 13 rows (y from 40 to 1000) and 12 columns (x from 32 to 736), 156 points less
  // those near a button.
  for (float y = 40; y < 1024; y += 80) {
    for (float x = 32; x < 768; x += 64) {
      if (onButton({x, y})) continue;
      h.tap({x, y});
      ++taps;
      // Each tap must raise the count by exactly one.
      ASSERT_EQ(dispatcher.touchesTaken() - takenBefore, uint64_t(taps))
          << "a listener below the popup took the touch at (" << x << ", " << y << ")";
    }
  }
  EXPECT_EQ(h.scene(), scene) << "a touch under the popup left the level";
  EXPECT_TRUE(popup_open);
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, WellDoneOverLevel, ::testing::ValuesIn(levelScenes()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace shell
