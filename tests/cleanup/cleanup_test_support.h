#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "activities/cleaning/cleanup_common.h"
#include "activities/cleaning/face_rig.h"
#include "activities/cleaning/phase1_durte_view.h"
#include "activities/cleaning/phase2_second_view.h"
#include "activities/level_routes.h"
#include "engine/audio/audio_engine.h"
#include "engine/director/director.h"
#include "engine/input/event_dispatcher.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/sprite.h"
#include "game_state/globals.h"
#include "play_harness.h"
#include "shell/launch_layout.h"
#include "tests/support/recording_audio_backend.h"

namespace cleanup_test {

using engine::Vec2;

// The clean-up running in the harness with the tall layout of a launched
// game. Points are in the running phase's layer space (the design space
// before the layer is squashed); the helpers carry them to the screen.
class CleanupTest : public ::testing::Test {
 protected:
  void TearDown() override { harness_.reset(); }

  void start(engine::Scene* (*factory)(), bool render) {
    harness_.reset();
    // A small frame keeps drawing cheap; the design space is the same.
    harness_ = std::make_unique<play::Harness>(play::Harness::Options{5, render, {192, 256}});
    shell::setLaunchLayout();
    installLevelRoutes();
    engine::Director::getInstance()->runWithScene(factory());
    h().step();
    follow();
  }
  void startPhase1(bool render = false) { start(&Phase1_DurteView::scene, render); }
  // The second phase draws its hair snapshot, so it runs with drawing.
  void startPhase2() { start(&second_view::scene, true); }

  // Picks up whichever phase now runs.
  void follow() {
    one_ = h().find<Phase1_DurteView>();
    two_ = h().find<second_view>();
    layer_ = one_ ? static_cast<engine::Node*>(one_) : two_;
    ASSERT_NE(layer_, nullptr);
  }

  play::Harness& h() { return *harness_; }
  Phase1_DurteView& one() { return *one_; }
  second_view& two() { return *two_; }
  const Phase1State& st1() { return one_->state(); }
  const Phase2State& st2() { return two_->state(); }

  Vec2 screen(Vec2 layerPoint) { return play::Harness::worldPointIn(layer_, layerPoint); }
  void press(Vec2 p) { h().press(screen(p)); }
  void move(Vec2 p) { h().moveTo(screen(p)); }
  void release() { h().release(); }
  // Moves that each shift the point a little, as a finger does.
  void rubAt(Vec2 p, int moves) {
    for (int i = 0; i < moves; ++i) move(p + Vec2(i % 2 == 0 ? 1.f : 0.f, 0));
  }
  bool inputOn() { return engine::Director::getInstance()->getEventDispatcher()->isEnabled(); }

  static std::string picture(const engine::Sprite* sprite) {
    return engine::TextureCache::getInstance().getKeyForTexture(sprite->getTexture());
  }
  int timesPlayed(const std::string& file) {
    int count = 0;
    for (const std::string& played : h().effectsPlayed()) count += played == file;
    return count;
  }
  // The looping effects started since the last clear that still play (or
  // wait paused).
  std::vector<std::string> loopsLeftOn() {
    std::vector<std::string> left;
    for (const engine::AudioCall& call : h().audio().callsOf(engine::AudioCall::Kind::PlayEffect)) {
      if (call.loop && engine::AudioEngine::getInstance()->getEffectState(call.id) !=
                           engine::EffectState::Stopped)
        left.push_back(call.file);
    }
    return left;
  }
  std::vector<std::string> musicPlayed() {
    std::vector<std::string> files;
    for (const engine::AudioCall& call : h().audio().callsOf(engine::AudioCall::Kind::PlayMusic))
      files.push_back(call.file);
    return files;
  }

  // --- phase one, step by step ----------------------------------------------
  // The dress is due at 3.5 s and its voice at 3.7 s.
  void waitForTheDress() { h().runFor(3.8f); }
  void binTheDress() {
    press({382, 643});
    move(phase1::kBinMarker);
    release();
    h().runFor(1.8f);
  }
  void brushTeeth(int moves = phase1::kBrushMovesToFinish) {
    press(phase1::kBrushHome);
    rubAt({313, 755}, moves);
    release();
    h().runFor(1.1f);
  }
  void giveTheGlass() {
    press(phase1::kGlassHome);
    move({383, 730});
    release();
    h().runFor(4.5f);
  }
  // The probe sits 100 right of and 80 above the finger.
  static Vec2 tweezersAt(Vec2 probe) { return probe - Vec2(100, 80); }
  void layOnTheTray() {
    move(tweezersAt({692, 533}));
    h().runFor(1.4f);
  }
  void pluckAll() {
    press(phase1::kTweezersHome);
    for (Vec2 splinter : phase1::kSplinters) {
      move(tweezersAt(splinter));
      layOnTheTray();
    }
    release();
    h().runFor(0.8f);
  }
  void soapTheBody() {
    press(phase1::kSoapHome);
    for (Vec2 blob : phase1::kFoam) move(blob - Vec2(0, 70));
    release();
    h().runFor(0.8f);
  }
  // The bar sits 210 right of and 200 below the finger: once over the upper
  // body, once over the lower.
  void showerTheBody() {
    press(phase1::kSprayHome);
    for (Vec2 finger : {Vec2(140, 900), Vec2(140, 620)}) {
      for (int i = 0; i < 90 && st1().step == phase1::kShower; ++i)
        move(finger + Vec2(float(i % 2), 0));
    }
    release();
    h().runFor(0.8f);
  }
  void towelTheDrops() {
    press(phase1::kTowelHome);
    for (int i = 0; i < phase1::kDropCount && st1().step == phase1::kTowel; ++i) {
      if (one().drop(i)->isVisible()) move(phase1::kDrops[static_cast<size_t>(i)] - Vec2(0, 65));
    }
    release();
  }

  // --- phase two, step by step ----------------------------------------------
  static constexpr Vec2 kAside{600, 300};  // a touch that picks nothing
  Vec2 iconAt(int tool) { return phase2::kIcons[static_cast<size_t>(tool - 1)]; }
  void dropTheMagnifier() {
    press(iconAt(phase2::kMagnifier));
    move({385, 850});
    release();
    h().runFor(1.1f);
  }
  void tapGerm(int i) { h().tap(screen(two().germ(i)->getPosition())); }
  void tapAllGerms() {
    for (int i = 0; i < phase2::kGermCount; ++i) tapGerm(i);
  }
  // Each pour switches input off, so its release is lost and the bottle stays
  // in the finger for the next touch.
  void pourAll() {
    press(iconAt(phase2::kOilBottle));
    for (size_t mark = 0; mark < phase2::kOilSpotCount; ++mark) {
      if (mark > 0) press(kAside);
      move(phase2::kOilMarks[mark] - phase2::kToolGrip);
      release();
      h().runFor(1.8f);
    }
  }
  void rubTheHair() {
    press(kAside);
    for (int moves = 0; moves < 80 && st2().rubMode; ++moves) {
      for (int i = 0; i < phase2::kRubDotCount; ++i) {
        if (two().rubDot(i)->isVisible()) continue;
        move(two().rubDot(i)->getPosition());
        break;
      }
      if (st2().rubDots == phase2::kRubDotsToFinish) h().step();
    }
    release();
  }
  void showerTheHair() {
    press(iconAt(phase2::kShower));
    for (int i = 0; i < 300 && two().oilMask()->getOpacity() > 1; ++i)
      move(Vec2(300 + float(i % 2), 500));
    // The close comes with the next 0.55 s test; input is back 0.5 s later.
    h().runUntil([this] { return two().icon(phase2::kTowel)->getOpacity() == 255; }, 0.6f);
    h().runFor(0.6f);
    release();
  }
  void towelTheHair() {
    press(iconAt(phase2::kTowel));
    // The drip hides each drop for part of its cycle: wipe whichever shows.
    for (int frames = 0; frames < 1200 && st2().dropsWiped < phase2::kDropsToFinish; ++frames) {
      int shown = 0;
      while (shown < phase2::kDropCount && !two().drop(shown)->isVisible()) ++shown;
      if (shown == phase2::kDropCount) {
        h().step();
        continue;
      }
      move(two().drop(shown)->getPosition() - phase2::kToolGrip);
    }
    h().step();
    release();
    h().runFor(0.3f);
  }
  void capAndWait() {
    press(iconAt(phase2::kCap));
    move(phase2::kCapPoint - phase2::kToolGrip);
    release();
    h().runFor(10.6f);
    h().runFor(0.6f);
  }
  void combAll() {
    bool first = true;
    for (const phase2::CombStroke& s : phase2::kCombStrokes) {
      press(first ? iconAt(phase2::kComb) : kAside);
      first = false;
      move(two().combHint(s.hint)->getPosition() - phase2::kCombProbe);
      release();
      h().runFor(2.6f);
    }
  }

 private:
  std::unique_ptr<play::Harness> harness_;
  Phase1_DurteView* one_ = nullptr;
  second_view* two_ = nullptr;
  engine::Node* layer_ = nullptr;
};

}  // namespace cleanup_test
