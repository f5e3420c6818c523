#pragma once

// Plays the accessory level as the player does: touches given in the scene
// layer's own coordinates (the tall layout's squash is applied on the way to
// the screen) or on the nodes themselves, one frame per touch event.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "activities/hairstyles/hair_decoration_sticker.h"
#include "activities/hairstyles/hair_decoration_view.h"
#include "activities/level_routes.h"
#include "engine/director/director.h"
#include "engine/platform/file_utils.h"
#include "engine/render/png_codec.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/sprite.h"
#include "game_state/globals.h"
#include "play_harness.h"
#include "shell/launch_layout.h"

namespace hair_decoration_test {

using engine::Node;
using engine::Vec2;
using hair_decoration::kFlowery;
using hair_decoration::kPins;
using hair_decoration::kTraditional;

// Past the 4.5 s in which the level takes no touch.
inline constexpr float kPastTheLocks = 4.6f;
// A panel swap: the category panel's 0.2 s slide and its 1 s rest.
inline constexpr float kPanelsSettle = 1.3f;
// The 0.5 s in which taking an item keeps touches off.
inline constexpr float kPastTheTake = 0.6f;
// Where a taken sticker appears, in the scene layer.
inline constexpr Vec2 kNewSticker = hair_decoration::kNewSticker;
// Nothing is hit-tested here.
inline constexpr Vec2 kEmptySpot{380, 150};

inline std::string fileOf(const engine::Sprite* sprite) {
  const std::string& path = sprite->getTexture()->getPath();
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

class DecorationTest : public ::testing::Test {
 protected:
  DecorationTest() : h(play::Harness::Options{1, false}) {}
  ~DecorationTest() override {
    if (picturesProvided_) {
      engine::FileUtils::getInstance()->setSearchPaths(savedSearchPaths_);
      engine::TextureCache::getInstance().removeAllTextures();
    }
    resetGameGlobals();
  }

  // Real pictures for the names the level swaps in as it runs: a swap to a
  // picture that cannot be loaded is refused. They are found before the asset
  // folder, at the placeholders' 64 x 64.
  void providePictures(const std::vector<std::string>& files) {
    const std::vector<uint8_t> pixels(64 * 64 * 4, 255);
    std::string error;
    for (const std::string& file : files) {
      ASSERT_TRUE(engine::writePngFile(h.writablePath() + file, pixels.data(), 64, 64, true, error))
          << error;
    }
    auto* files_ = engine::FileUtils::getInstance();
    if (!picturesProvided_) savedSearchPaths_ = files_->getSearchPaths();
    picturesProvided_ = true;
    files_->addSearchPath(h.writablePath(), true);
    engine::TextureCache::getInstance().removeAllTextures();
  }

  void SetUp() override { open(1); }

  // The tall layout every launch switches on, and the hairstyle of level 10.
  static void launchGlobals(int design) {
    resetGameGlobals();
    shell::setLaunchLayout();
    WhichHairStyle = design;
  }

  void open(int design) {
    launchGlobals(design);
    installLevelRoutes();
    auto* director = engine::Director::getInstance();
    if (director->getRunningScene())
      director->replaceScene(HairDecorationView::createScene());
    else
      director->runWithScene(HairDecorationView::createScene());
    h.step(2);
    view = h.find<HairDecorationView>();
    ASSERT_NE(view, nullptr);
    h.clearRecords();
  }

  const hair_decoration::DecorationState& st() const { return view->state(); }
  Vec2 screen(Vec2 layerPoint) const { return play::Harness::worldPointIn(view, layerPoint); }
  void press(Vec2 layerPoint, int finger = 0) { h.press(screen(layerPoint), finger); }
  void moveTo(Vec2 layerPoint, int finger = 0) { h.moveTo(screen(layerPoint), finger); }
  void tap(Vec2 layerPoint) { h.tap(screen(layerPoint)); }
  // A held sticker follows the finger's movement on the screen.
  void drag(Vec2 from, Vec2 to) { h.drag(screen(from), screen(to), 5); }

  void passLocks() { h.runFor(kPastTheLocks); }
  void openCategory(int category) {
    h.tapNode(view->categoryButton(category));
    h.runFor(kPanelsSettle);
  }
  void backToCategories() {
    h.tapNode(view->itemTab());
    h.runFor(kPanelsSettle);
  }
  // Takes item `item` of the open category, which must show on the page.
  HairDecorationSticker* take(int category, int item) {
    h.tapNode(view->icon(category, item));
    h.runFor(kPastTheTake);
    return topSticker();
  }
  HairDecorationSticker* topSticker() const {
    const auto all = view->stickers();
    return all.empty() ? nullptr : all.front();
  }
  // The top-right corner of a sticker, where its close mark sits.
  static Vec2 closeMarkOnScreen(const HairDecorationSticker* sticker) {
    const engine::Size size = sticker->getContentSize();
    return play::Harness::worldPointIn(sticker, {size.width, size.height});
  }
  // Holds a sticker with finger 0 and puts finger 1 down 100 points under it
  // on the screen; both stay down.
  void holdWithTwoFingers(const HairDecorationSticker* sticker) {
    first_ = screen(sticker->getPosition());
    second_ = first_ + Vec2(0, -100);
    h.press(first_, 0);
    h.press(second_, 1);
  }
  // Finger 0 goes `distance` from finger 1, at `degrees` clockwise from up.
  void spread(float distance, float degrees) {
    const float radians = degrees / 57.29578f;
    first_ = second_ + Vec2(distance * std::sin(radians), distance * std::cos(radians));
    h.moveFingers({{0, first_}, {1, second_}});
  }
  int count(const std::string& file) const {
    const auto played = h.effectsPlayed();
    return static_cast<int>(std::count(played.begin(), played.end(), file));
  }

  play::Harness h;
  HairDecorationView* view = nullptr;
  Vec2 first_;
  Vec2 second_;

 private:
  bool picturesProvided_ = false;
  std::vector<std::string> savedSearchPaths_;
};

}  // namespace hair_decoration_test
