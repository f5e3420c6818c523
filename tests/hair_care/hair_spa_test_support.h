#pragma once

// Plays the hair treatment the way the player does: touches given in the scene
// layer's own coordinates (the tall layout's squash is applied on the way to
// the screen), one frame per touch event.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "activities/hair_care/hair_spa.h"
#include "activities/level_routes.h"
#include "engine/audio/audio_engine.h"
#include "engine/director/director.h"
#include "game_state/globals.h"
#include "hair_spa_spots.h"
#include "layer_finger.h"
#include "play_harness.h"
#include "shell/launch_layout.h"
#include "toolkit/hint_animation.h"

namespace hair_spa_test {

using engine::Node;
using engine::Vec2;
using hair_spa::Product;

class HairSpaTest : public ::testing::Test, protected play::LayerFinger {
 protected:
  HairSpaTest() : h(play::Harness::Options{1, false}) {
    resetGameGlobals();
    // The tall layout every launch switches on.
    shell::setLaunchLayout();
    installLevelRoutes();
    engine::Director::getInstance()->runWithScene(Hair_Spa::createScene());
    h.step();
    spa = h.find<Hair_Spa>();
    touchIn(h, spa);
  }
  ~HairSpaTest() override { resetGameGlobals(); }

  const hair_spa::HairSpaState& st() const { return spa->state(); }

  static Vec2 pickPoint(Product p) {
    return p == Product::Blower ? kBlowerGrip : hair_spa::spec(p).created;
  }
  void take(Product p) { press(pickPoint(p)); }
  bool inUse(Product p) const { return st().inUse(p); }
  int alpha(Product p) const { return spa->product(p)->getOpacity(); }
  bool pulsing(Product p) const { return spa->product(p)->getNumberOfRunningActions() > 0; }
  int alphaOf(const engine::Node* node) const { return node->getOpacity(); }
  int count(const std::string& file) const {
    const auto played = h.effectsPlayed();
    return static_cast<int>(std::count(played.begin(), played.end(), file));
  }
  // Loops of `file` still sounding now.
  int sounding(const std::string& file) const {
    int n = 0;
    for (const auto& call : h.audio().callsOf(engine::AudioCall::Kind::PlayEffect)) {
      if (call.file == file && engine::AudioEngine::getInstance()->getEffectState(call.id) ==
                                   engine::EffectState::Playing)
        ++n;
    }
    return n;
  }

  // --- the steps, as a player plays them ------------------------------------
  // Each leaves the finger down unless it says otherwise.
  void wet(int count) {
    take(Product::Shower);
    moves(kHairSpot, count);
  }
  void fillBubbles() {
    take(Product::Shampoo);
    for (Vec2 b : hair_spa::kBubbles) {
      for (int i = 0; i < 25 && inUse(Product::Shampoo); ++i) move(b - kShampooHitOffset);
    }
  }
  // Moves under each bubble until it is gone: the hit sprite sits 250 below
  // the finger, which cannot go above y 789.
  void rinseBubbles() {
    take(Product::Shower);
    for (int i = 0; i < hair_spa::kBubbleCount && inUse(Product::Shower); ++i) {
      const Vec2 b = hair_spa::kBubbles[static_cast<size_t>(i)];
      const Vec2 under{b.x + 40, std::min(b.y + 250, kShowerMaxTouchY)};
      for (int k = 0; k < 41 && inUse(Product::Shower) && alphaOf(spa->bubble(i)) >= 6; ++k)
        move(under);
    }
  }
  void condition(int count) {
    take(Product::Conditioner);
    moves(kConditionerSpot, count);
  }
  void rinseConditioner(int count) {
    take(Product::Shower);
    moves(kConditionerRinseSpot, count);
  }
  void dry(int count) {
    take(Product::Blower);
    moves(kHairSpot, count);
  }
  void steam(int count) {
    take(Product::Steamer);
    moves(kOverHairFromAbove, count);
  }
  void perfume(int count) {
    take(Product::Perfume);
    moves(kOverHairFromAbove, count);
  }
  // Plays steps 1 to `steps`, releasing after each.
  void playThrough(int steps) {
    for (int s = 1; s <= steps; ++s) {
      playStep(s);
      release();
    }
  }
  void playStep(int s) {
    switch (s) {
      case 1:
        return wet(100);
      case 2:
        return fillBubbles();
      case 3:
        return rinseBubbles();
      case 4:
        return condition(251);
      case 5:
        return rinseConditioner(246);
      case 6:
        return dry(200);
      case 7:
        return steam(60);
      case 8:
        return perfume(60);
    }
  }

  play::Harness h;
  Hair_Spa* spa = nullptr;
};

}  // namespace hair_spa_test
