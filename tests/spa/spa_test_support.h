#pragma once

// Plays the face spa the way the player does: touches given in the scene
// layer's own coordinates (the tall layout's squash is applied on the way to
// the screen), one frame per touch event, the frame drawn small.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "activities/cleaning/spa_view.h"
#include "engine/audio/audio_engine.h"
#include "engine/base/color.h"
#include "engine/director/director.h"
#include "engine/scene/render_texture.h"
#include "engine/scene/sprite.h"
#include "game_state/globals.h"
#include "play_harness.h"
#include "shell/game_application.h"
#include "shell/level_routes.h"
#include "spa_spots.h"

namespace spa_test {

using engine::Vec2;

class SpaTest : public ::testing::Test {
 protected:
  // The game launched as the host launches it (the tall layout on), straight
  // into level 2 through the shell's route table.
  SpaTest() : h(play::Harness::Options{1, true, {192, 256}}) {
    shell::setFirstSceneFactory(
        [] { return shell::levelRoute(spa::kLevel) ? shell::levelRoute(spa::kLevel)() : nullptr; });
    h.boot();
    spa = h.find<SpaView>();
  }
  ~SpaTest() override { shell::setFirstSceneFactory({}); }

  const SpaState& st() const { return spa->state(); }
  Vec2 screen(Vec2 layerPoint) const { return play::Harness::worldPointIn(spa, layerPoint); }
  void press(Vec2 layerPoint, int finger = 0) { h.press(screen(layerPoint), finger); }
  void move(Vec2 layerPoint, int finger = 0) { h.moveTo(screen(layerPoint), finger); }
  void release(int finger = 0) { h.release(finger); }
  void tap(Vec2 layerPoint) {
    press(layerPoint);
    release();
  }
  // Past the opening lock (2.67 s after set-up).
  void unlock() { h.runFor(2.8f); }
  void pressIcon(int n) { press(spa->icon(n)->getPosition()); }

  void nextPage() {
    tap(kNextArrow);
    h.runFor(0.5f);  // the arrow's pulse, and the icons scaling in
  }
  void goToPage(int page) {
    while (st().page < page) nextPage();
  }

  // The brush's probe onto coverage dot n, dot after dot: the finger lifts
  // after `dots` of them.
  void paintMask(int brushIcon, int dots = spa::kDotsForAMask) {
    pressIcon(brushIcon);
    for (int n = 0; n < dots; ++n)
      move(spa::kCoverageDots[static_cast<size_t>(n)] + Vec2(45, -155));
    release();
  }
  // The shower held over the mask for `frames` frames.
  void showerMask(int showerIcon, int frames = 90) {
    h.runFor(0.6f);
    pressIcon(showerIcon);
    move(kShowerOverMask);
    h.step(frames);
    release();
  }
  // Three passes over every drop, low enough to meet it anywhere in its drip.
  void wipeDrops() {
    for (Vec2 p : spa::kDropPoints)
      for (int k = 0; k < 3; ++k) move(p - Vec2(17.5f, 67.5f) - Vec2(0, 15.0f * k));
  }
  void towel(int towelIcon) {
    pressIcon(towelIcon);
    wipeDrops();
    release();
  }
  void steam(int moves) {
    for (int i = 0; i < moves; ++i) move(kSteamSpots[i % 2]);
  }
  void layCucumbers() {
    pressIcon(spa::kFirstCucumber);
    move(kCucumberOnLeftEye);
    release();
    pressIcon(spa::kSecondCucumber);
    move(kCucumberOnRightEye);
    release();
  }
  void washCucumbers() {
    pressIcon(spa::kCucumberShower);
    move(kShowerOverCucumbers);
    h.runFor(1.2f);
    release();
  }
  // From the opening to the move that finishes the wash, the shower still held.
  void washOffLaidCucumbers() {
    unlock();
    goToPage(4);
    layCucumbers();
    pressIcon(spa::kCucumberShower);
    move(kShowerOverCucumbers);
  }
  void pluckHairs() {
    pressIcon(spa::kTweezers);
    for (Vec2 hair : spa::kHairPoints) move(hair + Vec2(48, -40));
    release();
  }
  // The pimple tool's probe sits 97 above and 30 right of the finger.
  static Vec2 fingerOnPimple(int k) {
    return spa::kPimplePoints[static_cast<size_t>(k - 1)] - Vec2(30, 97);
  }

  int count(const std::string& file) const {
    const auto played = h.effectsPlayed();
    return static_cast<int>(std::count(played.begin(), played.end(), file));
  }
  // Looping effects still sounding now.
  int loopsSounding() const {
    int n = 0;
    for (const auto& call : h.audio().callsOf(engine::AudioCall::Kind::PlayEffect)) {
      if (call.loop && engine::AudioEngine::getInstance()->getEffectState(call.id) ==
                           engine::EffectState::Playing)
        ++n;
    }
    return n;
  }
  int dropsWithTag(int tag) const {
    int n = 0;
    for (int i = 0; i < spa::kDropCount; ++i) n += spa->drop(i)->getTag() == tag;
    return n;
  }

  // A pixel of the mask texture at a layer point (one texture pixel per point).
  engine::Color4B maskPixel(Vec2 at) const {
    engine::RenderTexture* rt = spa->maskTexture();
    const std::vector<uint8_t> px = rt->readPixels();
    const int width = static_cast<int>(rt->getContentSize().width);
    const int height = static_cast<int>(rt->getContentSize().height);
    const size_t i = (static_cast<size_t>(height - 1 - static_cast<int>(at.y)) * width +
                      static_cast<size_t>(at.x)) *
                     4;
    return {px[i], px[i + 1], px[i + 2], px[i + 3]};
  }
  // The pixel of the last drawn frame where a layer point shows.
  engine::Color4B framePixel(Vec2 at) const {
    const std::vector<uint8_t> px = h.framePixels();
    const engine::Size frame{192, 256};
    const Vec2 world = screen(at);
    const int x = static_cast<int>(world.x * frame.width / 768);
    const int row = static_cast<int>((1024 - world.y) * frame.height / 1024);
    const size_t i =
        (static_cast<size_t>(row) * static_cast<size_t>(frame.width) + static_cast<size_t>(x)) * 4;
    return {px[i], px[i + 1], px[i + 2], px[i + 3]};
  }

  play::Harness h;
  SpaView* spa = nullptr;
};

// Colours read back through the renderer may be off by a step or two.
inline ::testing::AssertionResult sameColour(engine::Color4B seen, engine::Color4B wanted) {
  const int channels[4][2] = {
      {seen.r, wanted.r}, {seen.g, wanted.g}, {seen.b, wanted.b}, {seen.a, wanted.a}};
  for (const auto& c : channels)
    if (std::abs(c[0] - c[1]) > 3)
      return ::testing::AssertionFailure()
             << "seen (" << int(seen.r) << ", " << int(seen.g) << ", " << int(seen.b) << ", "
             << int(seen.a) << "), wanted (" << int(wanted.r) << ", " << int(wanted.g) << ", "
             << int(wanted.b) << ", " << int(wanted.a) << ")";
  return ::testing::AssertionSuccess();
}

}  // namespace spa_test
