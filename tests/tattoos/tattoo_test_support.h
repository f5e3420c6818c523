#pragma once

// Plays the tattoo levels the way the player does. Touches are given in the
// scene layer's own coordinates (the tall layout's squash is applied on the
// way to the screen), one frame per touch event. Most suites run over both
// bodies, the back (level 9) and the neck (level 8); a level's own numbers
// run on its body alone.

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "activities/level_routes.h"
#include "activities/piercing_tattoo_outfit/back_tattoo_design.h"
#include "activities/piercing_tattoo_outfit/design_selection_popup.h"
#include "activities/piercing_tattoo_outfit/neck_tattoo_design.h"
#include "activities/piercing_tattoo_outfit/tattoo_picture.h"
#include "engine/director/director.h"
#include "game_state/globals.h"
#include "layer_finger.h"
#include "play_harness.h"
#include "tattoo_spots.h"
#include "toolkit/design_space.h"
#include "toolkit/hint_animation.h"

namespace tattoo_test {

using engine::Node;
using engine::Sprite;
using engine::Vec2;
using tattoo::idle;
using tattoo::kCotton;
using tattoo::kDesign;
using tattoo::kStrip;

struct Body {
  const char* name;
  engine::Scene* (*create)();
};
inline const Body kBack{"Back", &Back_Tattoo_Design::createScene};
inline const Body kNeck{"Neck", &Nack_Tatoo_Design::createScene};

inline void PrintTo(const Body& body, std::ostream* out) {
  *out << body.name;
}

inline std::string bodyName(const ::testing::TestParamInfo<Body>& info) {
  return info.param.name;
}

// The tall layout every launch switches on.
inline void launchGlobals() {
  resetGameGlobals();
  isIphone5 = true;
  I5_Width = 44;
  I5_Height = 44;
  BtnScaleY = 0.9f;
}

// Whether the sprite's picture is `file`.
inline bool shows(const Sprite* sprite, const std::string& file) {
  const std::string path = sprite->getTexture() ? sprite->getTexture()->getPath() : std::string();
  return path.size() >= file.size() &&
         path.compare(path.size() - file.size(), file.size(), file) == 0;
}

// One body's level, its finger and the steps as a player does them; the
// fixtures below choose the body.
class TattooPlay : protected play::LayerFinger {
 protected:
  TattooPlay(const Body& body, play::Harness::Options options) : h(options) {
    launchGlobals();
    installLevelRoutes();
    engine::Director::getInstance()->runWithScene(body.create());
    h.step();
    level = h.find<TattooScene>();
    touchIn(h, level);
  }
  ~TattooPlay() { resetGameGlobals(); }

  const tattoo::TattooConfig& c() const { return level->config(); }
  const TattooNodes& n() const { return level->nodes(); }
  const TattooState& st() const { return level->state(); }
  bool isBack() const { return c().level == 9; }

  Vec2 toolHome(int tool) const { return tattoo::toolHomes[size_t(tool - 1)]; }
  // Where the finger puts the cotton on its target.
  Vec2 rubSpot() const { return c().cottonTarget - Vec2(0, 50); }
  int dirt() const { return n().dirtOverlay->getOpacity(); }
  int icon(int tool) const { return n().toolIcons[size_t(tool)]->getOpacity(); }
  size_t pulses(const Node* node) const {
    return node->getNumberOfRunningActionsByTag(PulseActionTag);
  }
  int count(const std::string& file) const {
    const auto played = h.effectsPlayed();
    return static_cast<int>(std::count(played.begin(), played.end(), file));
  }
  Design_selection_Popup* picker() const {
    return dynamic_cast<Design_selection_Popup*>(level->getChildByTag(tattoo::kPickerTag));
  }

  // --- the steps, as a player does them --------------------------------------
  void rubCotton(int meetingMoves) {
    press(toolHome(kCotton));
    moves(rubSpot(), meetingMoves);
  }
  void cleanWithCotton() {
    rubCotton(7);
    release();
    h.runFor(tattoo::kBusySeconds + 0.1f);
  }
  // Picks the strip, carries it to the ring marker and lets go there.
  void stickStrip() {
    press(toolHome(kStrip));
    h.runFor(0.4f);
    move(c().ringPoint + Vec2(0, -120));
    move(c().ringPoint);
    release();
  }
  void peelStrip() {
    press(c().stuckStrip);
    move(c().stuckStrip + Vec2(10, 10));
    release();
    h.runFor(0.5f);
  }
  void openPicker() {
    tap(toolHome(kDesign));
    h.step();
  }
  // In the picker, whose space is the scene layer's own: a category, then a slot.
  void chooseDesign(Vec2 category, Vec2 slot) {
    tap(category);
    tap(slot);
    h.runFor(0.6f);
  }
  // Category `category` (turning to its page first), then design `slot`.
  void chooseDesign(int category, int slot);
  void readyForDesign() {
    cleanWithCotton();
    stickStrip();
    peelStrip();
  }

  play::Harness h;
  TattooScene* level = nullptr;
};

// Every body in turn: the test's parameter.
class TattooTest : public ::testing::TestWithParam<Body>, protected TattooPlay {
 protected:
  explicit TattooTest(play::Harness::Options options = {1, false})
      : TattooPlay(GetParam(), options) {}
};

inline void TattooPlay::chooseDesign(int category, int slot) {
  if (category > 3) tap(kNextPage);
  chooseDesign(kCategorySpots[category], kThumbnails[slot]);
}

}  // namespace tattoo_test
