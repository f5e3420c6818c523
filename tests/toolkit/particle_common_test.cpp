/*
 * Exercises the two roles of the ParticleCommon layer: markers made in advance and moved into view
 * on request, and particle bursts added as new children. Where scaled values matter, a test sets
 * the window size before it creates the layer, then reads marker state, child systems and the
 * recorded audio calls. A hidden marker keeps its pulse and a spent burst stays in the layer, so
 * the tests count running actions and child systems to catch any pile-up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/scene/particle_system.h"
#include "toolkit/particle_common.h"
#include "toolkit/particle_setup.h"
#include "toolkit_test_support.h"

namespace toolkit_testing {
namespace {

using engine::ParticleSystem;
using engine::Sprite;
using engine::Vec2;

class ParticleCommonTest : public ToolkitTest {
 protected:
  ParticleCommon* addCommon() {
    ParticleCommon* common = ParticleCommon::create();
    EXPECT_NE(common, nullptr);
    layer()->addChild(common, 1000);
    return common;
  }
  // Markers are children of the layer too, so the cast keeps just the particle systems. They come
  // in child list order, which the tests below rely on when they index the result.
  static std::vector<ParticleSystem*> systems(ParticleCommon* common) {
    std::vector<ParticleSystem*> found;
    for (engine::Node* child : common->getChildren())
      if (auto* system = dynamic_cast<ParticleSystem*>(child)) found.push_back(system);
    return found;
  }
};

TEST_F(ParticleCommonTest, MarkersStartTransparentAndParked) {
  setWindowSize(1536, 1024);  // sx 2, sy 1, m 1.5
  ParticleCommon* common = addCommon();
  for (Sprite* marker : common->indicationMarkers) {
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->getParent(), common);
    EXPECT_EQ(marker->getPosition(), Vec2(100000, 1000));
    EXPECT_EQ(marker->getOpacity(), 0);
    // The resting scale is 0.4 times m, and 0.4 x 1.5 is 0.6.
    EXPECT_FLOAT_EQ(marker->getScale(), 0.6f);
    EXPECT_EQ(marker->getLocalZOrder(), 1000);
  }
}

TEST_F(ParticleCommonTest, IndicationShowsAtTheScaledPointAndPulsesAfterHalfASecond) {
  setWindowSize(1536, 1024);
  ParticleCommon* common = addCommon();
  Sprite* marker = common->indicationMarkers[0];
  common->Indication(100, 200);
  // x is multiplied by sx 2 and y by sy 1, so (100, 200) becomes (200, 200).
  EXPECT_EQ(marker->getPosition(), Vec2(200, 200));
  EXPECT_EQ(marker->getOpacity(), 255);
  runFor(0.45f);
  EXPECT_FLOAT_EQ(marker->getScale(), 0.6f);  // still 0.4 m
  // The limits start outside the expected range, so the first step replaces both. Sixty steps from
  // 0.45 s take in the resting scale and the peak of 0.9, which is 0.6 times m.
  float low = 10, high = 0;
  for (int i = 0; i < 60; ++i) {
    step();
    low = std::min(low, marker->getScale());
    high = std::max(high, marker->getScale());
  }
  EXPECT_NEAR(low, 0.6f, 1e-3f);
  EXPECT_NEAR(high, 0.9f, 1e-3f);

  common->IndicationHide();
  EXPECT_EQ(marker->getOpacity(), 0);
  EXPECT_EQ(marker->getPosition(), Vec2(100000, 1000));
  EXPECT_EQ(marker->getNumberOfRunningActions(), 1u) << "the pulse goes on off screen";
  // Shown again and again, hidden or not: one pulse, started over each time.
  for (int show = 0; show < 60; ++show) {
    common->Indication(10, 10);
    runFor(0.7f);
    if (show % 2) common->IndicationHide();
  }
  EXPECT_EQ(marker->getNumberOfRunningActions(), 1u);
  common->Indication(10, 10);
  EXPECT_FLOAT_EQ(marker->getScale(), 0.6f) << "back at 0.4 m";
  runFor(0.45f);
  EXPECT_FLOAT_EQ(marker->getScale(), 0.6f) << "and still for half a second";
}

TEST_F(ParticleCommonTest, NumberedTwinsDriveTheirOwnMarker) {
  ParticleCommon* common = addCommon();
  struct Twin {
    void (ParticleCommon::*show)(const Vec2&);
    void (ParticleCommon::*hide)();
  };
  const Twin twins[] = {
      {&ParticleCommon::Indication1, &ParticleCommon::IndicationHide1},
      {&ParticleCommon::Indication2, &ParticleCommon::IndicationHide2},
      {&ParticleCommon::Indication3, &ParticleCommon::IndicationHide3},
      {&ParticleCommon::Indication4, &ParticleCommon::IndicationHide4},
      {&ParticleCommon::Indication5, &ParticleCommon::IndicationHide5},
      {&ParticleCommon::Indication6, &ParticleCommon::IndicationHide6},
      {&ParticleCommon::Indication7, &ParticleCommon::IndicationHide7},
      {&ParticleCommon::Indication8, &ParticleCommon::IndicationHide8},
      {&ParticleCommon::Indication9, &ParticleCommon::IndicationHide9},
      {&ParticleCommon::Indication10, &ParticleCommon::IndicationHide10},
      {&ParticleCommon::Indication11, &ParticleCommon::IndicationHide11},
      {&ParticleCommon::Indication12, &ParticleCommon::IndicationHide12},
  };
  size_t i = 0;
  for (const Twin& twin : twins) {
    SCOPED_TRACE(::testing::Message() << "marker " << i + 1);
    // Twin i drives marker i + 1, since marker 0 belongs to the unnumbered Indication. x is 10
    // times i, so each twin gets its own point, and at this window size the point is used
    // unscaled.
    std::invoke(twin.show, common, Vec2(float(10 * i), 50));
    for (size_t other = 0; other < ParticleCommon::kMarkerCount; ++other)
      EXPECT_EQ(common->indicationMarkers[other]->getOpacity(), other == i + 1 ? 255 : 0);
    EXPECT_EQ(common->indicationMarkers[i + 1]->getPosition(), Vec2(float(10 * i), 50));
    std::invoke(twin.hide, common);
    EXPECT_EQ(common->indicationMarkers[i + 1]->getOpacity(), 0);
    ++i;
  }
}

TEST_F(ParticleCommonTest, PhaseShowSilencesEffectsFirstAndBurstsOnTheTopEdge) {
  setWindowSize(1536, 2048);
  ParticleCommon* common = addCommon();
  // The point (1, 1) plays no part in the phase show: scaled by 2 it would be (2, 2), yet the
  // burst is expected at (512, 1024).
  common->particleShow(true, {1, 1});
  const std::vector<AudioCall>& calls = audio().calls();
  ASSERT_EQ(calls.size(), 2u);
  // The order matters: stopping all effects after the phase sound had begun would cut that sound
  // off too.
  EXPECT_EQ(calls[0].kind, AudioCall::Kind::StopAllEffects);
  EXPECT_EQ(calls[1].kind, AudioCall::Kind::PlayEffect);
  EXPECT_EQ(calls[1].file, ParticleSetup::kPhaseSound);
  ASSERT_EQ(systems(common).size(), 1u);
  ParticleSystem* burst = systems(common)[0];
  EXPECT_EQ(burst->getPosition(), Vec2(512, 1024));
  EXPECT_EQ(burst->getLocalZOrder(), 9990);
  EXPECT_FLOAT_EQ(burst->getScaleX(), 2);
  EXPECT_FLOAT_EQ(burst->getScaleY(), 2);
}

TEST_F(ParticleCommonTest, ToolShowBurstsAtTheScaledPointAndEveryCallAddsASystem) {
  setWindowSize(1536, 1024);
  ParticleCommon* common = addCommon();
  common->particleShow(false, {100, 300});
  common->particleShow(false, {100, 300});
  EXPECT_EQ(playedFiles(),
            (std::vector<std::string>{ParticleSetup::kToolSound, ParticleSetup::kToolSound}));
  EXPECT_TRUE(audio().callsOf(AudioCall::Kind::StopAllEffects).empty());
  const std::vector<ParticleSystem*> bursts = systems(common);
  ASSERT_EQ(bursts.size(), 2u);
  EXPECT_EQ(bursts[0]->getPosition(), Vec2(200, 300));
  EXPECT_EQ(bursts[0]->getLocalZOrder(), 10000);
  runFor(0.2f);
  EXPECT_GT(bursts[0]->getParticleCount(), 0u);
  // Bursts are still there after 4.2 s, so repeated calls keep adding children to the layer.
  runFor(4);
  EXPECT_EQ(systems(common).size(), 2u) << "spent bursts stay in the layer";
}

TEST_F(ParticleCommonTest, LevelAndSelectionBursts) {
  setWindowSize(1536, 1024);
  ParticleCommon* common = addCommon();
  common->LevelPerticle({100, 100});
  common->selectionPerticle({100, 100});
  // One file for two calls: the selection burst plays no sound.
  EXPECT_EQ(playedFiles(), std::vector<std::string>{ParticleSetup::kPhaseSound});
  const std::vector<ParticleSystem*> bursts = systems(common);
  ASSERT_EQ(bursts.size(), 2u);
  // The level burst scales its point, 100 x 2 giving 200 across; the selection burst uses the
  // point as passed.
  EXPECT_EQ(bursts[0]->getPosition(), Vec2(200, 100));
  EXPECT_EQ(bursts[1]->getPosition(), Vec2(100, 100));
  EXPECT_FALSE(bursts[1]->hasLoadFailed());
  common->menuCloseCallback(nullptr);
  step();
  EXPECT_TRUE(director().isEnded());
}

}  // namespace
}  // namespace toolkit_testing
