#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "activities/hair_care/hair_day_tables.h"
#include "activities/hair_care/hair_day_view.h"
#include "engine/base/color.h"
#include "engine/director/director.h"
#include "engine/render/view.h"
#include "engine/scene/menu_item.h"
#include "engine/scene/render_texture.h"
#include "play_harness.h"
#include "shell/game_application.h"
#include "shell/level_routes.h"

namespace hair_day::testing {

using engine::Vec2;

// The game booted as the host boots it, straight into level 1 through the
// shell's route table (the tall layout on, as after every launch).
class HairDayTest : public ::testing::Test {
 protected:
  static constexpr engine::Size kSmallFrame{96, 128};

  void SetUp() override {
    shell::setFirstSceneFactory(
        [] { return shell::levelRoute(1) ? shell::levelRoute(1)() : nullptr; });
    h.boot();
    // A small frame keeps the software renderer quick; the covers are read
    // back from their own textures, one pixel per design point.
    engine::Director::getInstance()->getView()->setFrameSize(kSmallFrame);
    view = h.find<HairDayView>();
    ASSERT_TRUE(view) << "level 1 did not start";
  }
  void TearDown() override { shell::setFirstSceneFactory({}); }

  // A point of the level's layer (unsquashed design coordinates) on the screen.
  Vec2 screen(Vec2 layerPoint) const { return view->convertToWorldSpace(layerPoint); }
  void pressAt(Vec2 layerPoint, int finger = 0) { h.press(screen(layerPoint), finger); }
  void moveAt(Vec2 layerPoint, int finger = 0) { h.moveTo(screen(layerPoint), finger); }
  void tapAt(Vec2 layerPoint, int finger = 0) { h.tap(screen(layerPoint), finger); }

  // Where the finger goes so the probe's bottom edge sits centred on dot i
  // of the region (whatever the dot picture's size).
  static Vec2 fingerOnDot(int region, int i) {
    return kCompletionDots[static_cast<size_t>(region - 1)][static_cast<size_t>(i)] - kProbeOffset;
  }
  // Moves the held brush over dots [from, to) of the region, one move each.
  void sweepDots(int region, int from = 0, int to = kDotCount, int finger = 0) {
    for (int i = from; i < to; ++i) moveAt(fingerOnDot(region, i), finger);
  }
  // Picks up the active brush where it rests, sweeps every dot, lifts.
  void colourRegion(int region) {
    pressAt(view->getBrushHome());
    sweepDots(region);
    h.release();
  }
  // Switches to a panel and waits out the brush's arrival and the touch lock.
  void switchPanel(int panel) {
    h.tapNode(view->panelButton(panel));
    h.runFor(1.05f);
  }

  size_t timesPlayed(const std::string& file) const {
    const std::vector<std::string> played = h.effectsPlayed();
    return static_cast<size_t>(std::count(played.begin(), played.end(), file));
  }
  size_t praiseVoicesPlayed() const {
    size_t n = 0;
    for (const char* voice : kPraiseVoices) n += timesPlayed(voice);
    return n;
  }

  // A pixel of a region's cover at a layer point (texture pixels are design points).
  engine::Color4B coverPixel(int region, Vec2 at) const {
    engine::RenderTexture* cover = view->regionTexture(region);
    const std::vector<uint8_t> pixels = cover->readPixels();
    const int width = static_cast<int>(cover->getContentSize().width);
    const int height = static_cast<int>(cover->getContentSize().height);
    const int x = static_cast<int>(at.x);
    const int row = height - 1 - static_cast<int>(at.y);
    const size_t i =
        (static_cast<size_t>(row) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
  }

  play::Harness h;
  HairDayView* view = nullptr;
};

inline bool near(engine::Color4B a, engine::Color4B b, int tolerance = 3) {
  auto close = [&](int x, int y) { return x - y <= tolerance && y - x <= tolerance; };
  return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b) && close(a.a, b.a);
}

inline std::string describe(engine::Color4B c) {
  return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) +
         ", " + std::to_string(c.a) + ")";
}

}  // namespace hair_day::testing
