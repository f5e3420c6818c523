#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "activities/hair_care/hair_salon.h"
#include "activities/level_routes.h"
#include "engine/director/director.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/sprite.h"
#include "game_state/globals.h"
#include "play_harness.h"
#include "shell/launch_layout.h"
#include "shell/well_done_popup.h"

namespace salon_test {

using engine::Vec2;
using namespace salon;

// The salon running in the harness with the tall layout of a launched game.
// Points are given in the salon layer's space (the design space before the
// layer is lifted and squashed); the helpers carry them to the screen.
class SalonTest : public ::testing::Test {
 protected:
  void SetUp() override { start(); }

  void TearDown() override { harness_.reset(); }

  void start(bool render = false) {
    harness_.reset();
    // A small frame keeps drawing cheap; the design space is the same.
    harness_ = std::make_unique<play::Harness>(play::Harness::Options{7, render, {192, 256}});
    shell::setLaunchLayout();
    installLevelRoutes();
    engine::Director::getInstance()->runWithScene(HairSalon::createScene());
    h().step();
    salon_ = h().find<HairSalon>();
    ASSERT_NE(salon_, nullptr);
  }

  play::Harness& h() { return *harness_; }
  HairSalon& salon() { return *salon_; }
  const SalonState& state() { return salon_->state(); }

  Vec2 screen(Vec2 layerPoint) { return play::Harness::worldPointIn(salon_, layerPoint); }
  Vec2 iconPoint(int tool) {
    return play::Harness::worldPointIn(salon_->toolLayer(), kIconPositions[tool - 1]);
  }
  void pressAt(Vec2 layerPoint) { h().press(screen(layerPoint)); }
  void moveAt(Vec2 layerPoint) { h().moveTo(screen(layerPoint)); }
  void release() { h().release(); }
  // Moves that each change the point a little, as a finger does.
  void rubAround(Vec2 layerPoint, int moves) {
    for (int i = 0; i < moves; ++i) moveAt(layerPoint + Vec2(i % 2 == 0 ? 1.f : -1.f, 0));
  }

  std::string hairPicture() {
    return engine::TextureCache::getInstance().getKeyForTexture(
        salon_->heroinePart(kHair)->getTexture());
  }
  int timesPlayed(const std::string& file) {
    int count = 0;
    for (const std::string& played : h().effectsPlayed()) count += played == file;
    return count;
  }

 public:
  // --- the steps of play, each leaving the salon ready for the next -------
  void waitForEntry() { h().runFor(3.3f); }

  // Works every dab in: 15 raises each, the box above the finger on the dab.
  void workInCream() {
    h().press(iconPoint(kConditioner));
    for (Vec2 dab : kDabPositions) rubAround(dab - Vec2(50, 100), 15);
    release();
    h().runFor(0.4f);
  }

  // Tips the bottle over the pour box, then waits for the hand.
  void pourShampoo() {
    h().press(iconPoint(kShampoo));
    moveAt({536, 810});
    release();
    h().runFor(3.3f);
  }

  // Taps the hand and rubs every blob in.
  void rubFoam() {
    pressAt(kHandHome);
    for (Vec2 blob : kBlobPositions) rubAround(blob - Vec2(5, 5), 15);
    release();
    h().runFor(0.1f);
  }

  // The shower's spray lands on the first six water points until they are full.
  void wetHair() {
    h().press(iconPoint(kShower));
    for (int i = 0; i < 6; ++i) rubAround(kWaterPoints[static_cast<size_t>(i)] - Vec2(100, 130), 5);
    release();
    h().runFor(0.4f);
  }

  void turnPage(bool toSecond) {
    h().tapNode(toSecond ? salon_->nextArrow() : salon_->previousArrow());
    h().runFor(1.1f);
  }

  void sprayHair() {
    h().press(iconPoint(kHairSpray));
    moveAt({560, 450});
    release();
    h().runFor(7.2f);
  }

  void cutHair() {
    h().press(iconPoint(kScissors));
    moveAt({200, 430});
    release();
    h().runFor(3.0f);
  }

  // Every tool before the blower, in the order of the level's walk-through.
  void playToTheBlower() {
    waitForEntry();
    workInCream();
    pourShampoo();
    rubFoam();
    wetHair();
    turnPage(true);
    sprayHair();
    cutHair();
  }

  // Every tool in the order of the level's walk-through, to the popup.
  void playToThePopup() {
    playToTheBlower();
    blowLeft(45);
    h().runUntil([] { return WD_Obj3 != nullptr; }, 3);
  }

  // The blower over the first left box.
  void blowLeft(int moves) {
    h().press(iconPoint(kBlower));
    rubAround({115, 818}, moves);
    release();
    h().runFor(0.4f);
  }

 private:
  std::unique_ptr<play::Harness> harness_;
  HairSalon* salon_ = nullptr;
};

}  // namespace salon_test
