#pragma once

// Plays the dress-up and the photo shoot the way the player does: touches in
// a scene layer's own coordinates (the tall layout's squash is applied on the
// way to the screen), one frame per touch event, the tall layout a launch
// switches on.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "activities/level_routes.h"
#include "activities/piercing_tattoo_outfit/dressed_character.h"
#include "activities/piercing_tattoo_outfit/dressup_tables.h"
#include "activities/piercing_tattoo_outfit/dressup_view.h"
#include "activities/piercing_tattoo_outfit/photo_shoot.h"
#include "engine/director/director.h"
#include "engine/render/texture.h"
#include "engine/scene/sprite.h"
#include "game_state/globals.h"
#include "play_harness.h"
#include "shell/launch_layout.h"
#include "shell/scene_change.h"
#include "toolkit/sprite_with_hue.h"

namespace dressup_test {

using dressed_character::kCategoryCount;
using engine::Node;
using engine::Vec2;

inline std::string pictureOf(const engine::Sprite* sprite) {
  if (!sprite || !sprite->getTexture()) return "";
  const std::string& path = sprite->getTexture()->getPath();
  return path.substr(path.find_last_of('/') + 1);
}

inline void tallLayout() {
  shell::setLaunchLayout();
}

class OutfitTest : public ::testing::Test {
 protected:
  explicit OutfitTest(bool render = false, engine::Size frame = {768, 1024})
      : h(play::Harness::Options{1, render, frame}) {
    tallLayout();
    installLevelRoutes();
  }
  ~OutfitTest() override { resetGameGlobals(); }

  // Opens a level the way its intro does, and lets its first frame run.
  void open(int level) {
    shell::openRoute(shell::introRoute(level));
    h.runFor(1.2f);
  }
  void startDressUp() {
    engine::Director::getInstance()->runWithScene(Dressup_view_latest::createScene());
    h.step();
    dress = h.find<Dressup_view_latest>();
  }
  void startPhotoShoot() {
    engine::Director::getInstance()->runWithScene(Photo_shoot::createScene());
    h.step();
    shoot = h.find<Photo_shoot>();
  }

  // --- the dress-up -------------------------------------------------------
  void tapIn(const Node* layer, Vec2 layerPoint) {
    h.tap(play::Harness::worldPointIn(layer, layerPoint));
  }
  void tapDress(const Node* node) { tapIn(dress, node->getPosition()); }
  // Shows category k's page of buttons and taps its button.
  void openCategory(int k) {
    const int page = k <= dressup::kButtonsPerPage ? 1 : 2;
    while (dress->categoryPage() < page) tapDress(dress->rightArrow());
    while (dress->categoryPage() > page) tapDress(dress->leftArrow());
    tapDress(dress->categoryButton(k));
  }
  // Shows item j's page of thumbs and taps it.
  void chooseItem(int j) {
    const int page = (j - 1) / dressup::kButtonsPerPage + 1;
    while (dress->itemPage() < page) tapDress(dress->downArrow());
    while (dress->itemPage() > page) tapDress(dress->upArrow());
    tapDress(dress->thumb(j));
  }
  // Presses on the slider's track where it shows `value`.
  void slideHueTo(float value) {
    engine::ControlSlider* slider = dress->slider();
    const engine::Size size = slider->getContentSize();
    const float share = (value - slider->getMinimumValue()) /
                        (slider->getMaximumValue() - slider->getMinimumValue());
    h.tap(play::Harness::worldPointIn(slider, Vec2(size.width * share, size.height / 2)));
  }
  float hueOf(int k) const { return dress->character().part(k)->getHue(); }

  // --- the photo shoot ----------------------------------------------------
  void tapShoot(const Node* node) { tapIn(shoot, node->getPosition()); }

  int count(const std::string& file) const {
    const std::vector<std::string> played = h.effectsPlayed();
    return static_cast<int>(std::count(played.begin(), played.end(), file));
  }
  // The praise voices played, whichever of them.
  int praisesPlayed() const {
    int n = 0;
    for (const std::string& file : h.effectsPlayed())
      n += file.rfind("Phase5_Appretiation", 0) == 0;
    return n;
  }

  play::Harness h;
  Dressup_view_latest* dress = nullptr;
  Photo_shoot* shoot = nullptr;
};

}  // namespace dressup_test
