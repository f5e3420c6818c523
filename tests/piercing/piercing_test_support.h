#pragma once

// Plays the piercing levels the way a player does: touches in the scene
// layer's own coordinates (the tall layout's squash is applied on the way to
// the screen), one frame per touch event, one fixture for both scenes.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "activities/level_routes.h"
#include "activities/piercing_tattoo_outfit/ear_piercing.h"
#include "activities/piercing_tattoo_outfit/nose_piercing.h"
#include "activities/piercing_tattoo_outfit/piercing_layout.h"
#include "engine/director/director.h"
#include "engine/scene/sprite.h"
#include "game_state/globals.h"
#include "layer_finger.h"
#include "piercing_spots.h"
#include "play_harness.h"
#include "shell/launch_layout.h"
#include "shell/well_done_popup.h"

namespace piercing_test {

using engine::Vec2;

inline std::string scriptName(const ::testing::TestParamInfo<const Script*>& info) {
  return info.param->name;
}

class PiercingTest : public ::testing::TestWithParam<const Script*>, protected play::LayerFinger {
 protected:
  PiercingTest() : h(play::Harness::Options{1, false}) {
    resetGameGlobals();
    // The tall layout every launch switches on.
    shell::setLaunchLayout();
    installLevelRoutes();
    engine::Director::getInstance()->runWithScene(script().createScene());
    h.step();
    scene = h.find<PiercingScene>();
    touchIn(h, scene);
  }
  ~PiercingTest() override { resetGameGlobals(); }

  const Script& script() const { return *GetParam(); }
  const piercing::PiercingState& st() const { return scene->state(); }
  const piercing::PiercingConfig& cfg() const { return scene->config(); }

  // --- touches in the layer's space -------------------------------------
  // Whether the scene claims a touch starting at `p` now (called as the
  // dispatcher calls it; a claimed touch still gets its end).
  bool claims(Vec2 p) {
    engine::Touch touch(7, screen(p));
    const bool claimed = scene->onTouchBegan(&touch, nullptr);
    if (claimed) scene->onTouchEnded(&touch, nullptr);
    return claimed;
  }
  // Waits until the input lock lets the next touch through.
  void waitForInput() {
    ASSERT_TRUE(
        h.runUntil([this] { return scene->background()->getNumberOfRunningActions() == 0; }, 10));
  }
  Vec2 iconAt(int tool) const { return piercing::kIcons[static_cast<size_t>(tool)]; }

  // --- the steps, as a player plays them ---------------------------------
  void mark() {
    waitForInput();
    press(iconAt(piercing::kMarker));
    move(script().markerFinger);
    release();
  }
  void dip() {
    waitForInput();
    press(iconAt(piercing::kCotton));
    h.runFor(0.2f);  // the bowl slides in
    move(kDipFinger);
    release();
  }
  void rub(int count) {
    waitForInput();
    press(piercing::kCottonResting);
    moves(script().rubFinger, count);
    release();
  }
  void placeGun() {
    waitForInput();
    press(iconAt(piercing::kGun));
    move(script().gunFinger);
    release();
  }
  void swipeGun(Vec2 end) {
    waitForInput();
    press(cfg().gunOrigin);
    h.moveTo(screen(end));
    release();
  }
  void wipeBlood(int count) {
    waitForInput();
    press(iconAt(piercing::kWipe));
    moves(script().wipeFinger, count);
    release();
  }
  // Marker, cotton and gun placed: the state in which a swipe may fire.
  void upToThePlacedGun() {
    mark();
    h.runFor(2.5f);  // the marker's stroke unlocks the cotton
    dip();
    rub(piercing::kCottonRubs);
    h.runFor(1);
    placeGun();
  }
  void upToTheJewellery() {
    upToThePlacedGun();
    swipeGun(script().fireEnd);
    h.runFor(1.6f);
    wipeBlood(piercing::kWipeRubs);
    h.runFor(0.6f);
    waitForInput();
    tap(iconAt(piercing::kJewellery));
    h.runFor(0.6f);
  }
  // A ring and a stud, then the wait for Done.
  void chooseJewellery(int ringN, int studN) {
    waitForInput();
    tap(itemAt(ringN));
    waitForInput();
    tap(piercing::kStudTabAt);
    waitForInput();
    tap(itemAt(studN));
  }
  static Vec2 itemAt(int n) {
    return {piercing::kFirstItemX + piercing::kItemStep * float(n - 1), piercing::kItemY};
  }
  Vec2 doneAt() const { return scene->doneButton()->getPosition(); }

  int timesPlayed(const std::string& file) const {
    const auto played = h.effectsPlayed();
    return static_cast<int>(std::count(played.begin(), played.end(), file));
  }
  static bool shows(const engine::Sprite* sprite, const std::string& file) {
    const std::string& path = sprite->getTexture()->getPath();
    return path.size() >= file.size() &&
           path.compare(path.size() - file.size(), file.size(), file) == 0;
  }
  std::vector<WellDonePopup*> popups() const {
    std::vector<WellDonePopup*> found;
    for (engine::Node* n : h.nodes())
      if (auto* p = dynamic_cast<WellDonePopup*>(n)) found.push_back(p);
    return found;
  }

  play::Harness h;
  PiercingScene* scene = nullptr;
};

}  // namespace piercing_test
