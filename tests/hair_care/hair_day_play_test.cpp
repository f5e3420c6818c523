// Level 1 played from its start to the well-done hand-over.

#include <gtest/gtest.h>

#include <array>
#include "engine/render/placeholder.h"
#include "engine/scene/menu.h"
#include "engine/scene/menu_item.h"
#include "engine/scene/sprite.h"
#include "game_state/globals.h"

#include "hair_day_test_support.h"
#include "shell/level_screen.h"
#include "shell/well_done_popup.h"

namespace hair_day::testing {
namespace {

constexpr engine::Color4B kClear{0, 0, 0, 0};

// The base part's stand-in picture through a tint: what a fully coloured
// region's cover holds.
engine::Color4B tinted(int basePart, engine::Color3B tint) {
  const engine::Color4B c =
      engine::Placeholders::colorFor("HD_Character_" + std::to_string(basePart) + ".png");
  // The product is worked out as int, so 255 * 255 does not overflow; the division drops the
  // fraction, e.g. 200 * 128 / 255 gives 100. The checks go through near(), whose tolerance of 3
  // absorbs such rounding.
  auto times = [](uint8_t a, uint8_t b) { return static_cast<uint8_t>(a * b / 255); };
  return {times(c.r, tint.r), times(c.g, tint.g), times(c.b, tint.b), 255};
}

// Somewhere on each region's stand-in (regions 1 to 3) that no stroke of the
// script crosses.
constexpr std::array<Vec2, 3> kUnbrushedIn{{{600, 250}, {150, 250}, {384, 530}}};
constexpr Vec2 kUnbrushed = kUnbrushedIn[0];

TEST_F(HairDayTest, ColourEveryRegionRecolourOneAddAGlitterAndReachTheWellDone) {
  const HairDayState& state = view->state();
  EXPECT_EQ(touch_level, 1);
  EXPECT_EQ(h.screenViews(), std::vector<std::string>{"Brindlemoor : HairDayView"});
  EXPECT_TRUE(h.hostCalled("mainScreenFalse"));
  EXPECT_TRUE(h.hostCalled("hideMore"));
  h.runFor(1.0f);
  EXPECT_TRUE(h.played(kOpeningVoice));

  // Region 1: the first brush waits at its first place.
  const Vec2 strokePoint = fingerOnDot(1, 3);
  EXPECT_EQ(coverPixel(1, strokePoint).a, 255) << "the cover hides the base before any stroke";
  pressAt(kFirstBrushAt);
  EXPECT_TRUE(state.isBrushInHand);
  EXPECT_TRUE(h.played(kPickUpSound));
  EXPECT_EQ(view->getRoundHint()->getOpacity(), 255);
  sweepDots(1, 0, 8);
  // The sweep covered dots 0 to 7, and strokePoint is the finger's place for dot 3, so the stroke
  // passed through it. near() compares colour as well as alpha, so all four channels have to be
  // close to zero.
  EXPECT_TRUE(near(coverPixel(1, strokePoint), kClear))
      << "erased under the stroke: " << describe(coverPixel(1, strokePoint));
  EXPECT_EQ(coverPixel(1, kUnbrushed).a, 255) << "kept elsewhere";
  EXPECT_TRUE(state.region(1).isPainted);
  EXPECT_TRUE(h.played(kSpreadSound));
  // The range excludes its end: with 64 dots this brushes 8 to 62 and leaves only dot 63 for the
  // next sweep.
  sweepDots(1, 8, kDotCount - 1);
  EXPECT_FALSE(state.isRightDone) << "one dot still to go";
  sweepDots(1, kDotCount - 1, kDotCount);
  EXPECT_TRUE(state.isRightDone);
  EXPECT_FALSE(state.isBrushInHand) << "completion ends the stroke with the finger still down";
  h.step();
  EXPECT_EQ(timesPlayed("PARTICLE 1.mp3"), 1u);
  EXPECT_EQ(praiseVoicesPlayed(), 1u);
  const engine::Color4B yellow = tinted(9, kHairColours[0]);
  // No stroke crossed kUnbrushed, so colour here shows that completion fills the whole cover and
  // not just the brushed path.
  EXPECT_TRUE(near(coverPixel(1, kUnbrushed), yellow)) << "the whole region shows colour 1";
  EXPECT_TRUE(near(coverPixel(1, strokePoint), yellow));
  moveAt(fingerOnDot(1, 0));
  EXPECT_TRUE(near(coverPixel(1, fingerOnDot(1, 0)), yellow)) << "later moves paint nothing";
  h.release();
  h.runFor(0.35f);
  EXPECT_EQ(view->brush(1)->getPosition(), view->getBrushHome());

  // A second colour for the painted region: the brush shows it at once, the
  // hair at the next pick-up, and every dot has to be brushed again.
  h.runFor(0.3f);
  // The 0.35 s and 0.3 s waits together outlast the 0.6 s lock after the brush's return. Clearing
  // the records here makes the burst count below belong to the second colour alone.
  h.clearRecords();
  h.tapNode(view->colourButton(1, 2));
  EXPECT_TRUE(h.played("Other button.mp3"));
  EXPECT_EQ(view->brush(1)->getColor(), kHairColours[1]);
  EXPECT_EQ(view->characterPart(9)->getColor(), kHairColours[0]) << "not before the pick-up";
  h.runFor(0.6f);
  pressAt(view->getBrushHome());
  EXPECT_EQ(view->characterPart(9)->getColor(), kHairColours[1]);
  EXPECT_FALSE(state.region(1).isCompletionDotDone[0]) << "the dots start again";
  // At the pick-up the hair underneath takes the new colour while the cover keeps the old one, so
  // erasing the cover is what reveals the change.
  EXPECT_TRUE(near(coverPixel(1, kUnbrushed), yellow)) << "the old colour became the cover";
  sweepDots(1, 0, 8);
  EXPECT_TRUE(near(coverPixel(1, strokePoint), kClear)) << "the new stroke erases the old colour";
  sweepDots(1, 8, kDotCount);
  h.step();
  EXPECT_EQ(timesPlayed("PARTICLE 1.mp3"), 1u) << "a second completion for the second colour";
  EXPECT_TRUE(near(coverPixel(1, kUnbrushed), tinted(9, kHairColours[1])));
  h.release();
  h.runFor(0.7f);

  // Regions 2 and 3, each through its panel button.
  switchPanel(2);
  // Panel numbers are not region numbers: panel 2 leads to region 2, panel 4 to region 3, and
  // panel 3 to the glitters.
  EXPECT_EQ(state.activeRegion, 2);
  EXPECT_EQ(view->brush(2)->getPosition(), view->getBrushHome());
  EXPECT_EQ(view->colourMenu(2)->getScale(), 1.0f);
  EXPECT_EQ(view->colourMenu(1)->getScale(), 0.0f);
  colourRegion(2);
  EXPECT_TRUE(state.isLeftDone);
  h.runFor(0.7f);
  switchPanel(4);
  EXPECT_EQ(state.activeRegion, 3);
  colourRegion(3);
  EXPECT_TRUE(state.isFrontDone);
  EXPECT_FALSE(state.isLevelDone) << "no glitter yet";
  // No colour was tapped for regions 2 and 3, so both hold the first entry of kHairColours.
  // kUnbrushedIn counts from 0, so region 2 is read at index 1.
  EXPECT_TRUE(near(coverPixel(2, kUnbrushedIn[1]), tinted(11, kHairColours[0])));
  EXPECT_TRUE(near(coverPixel(3, kUnbrushedIn[2]), tinted(13, kHairColours[0])));

  // The glitter completes the level.
  switchPanel(3);
  // The regions' completions have already played the burst sound; without this the check for the
  // glitter's own burst would pass on an old record.
  h.clearRecords();
  h.tapNode(view->glitterButton(1));
  EXPECT_TRUE(state.isGlitterDone);
  EXPECT_TRUE(state.isLevelDone);
  EXPECT_EQ(state.selectedGlitter, 1);
  EXPECT_EQ(view->getGlitterOverlay()->getOpacity(), 255);
  h.step();
  EXPECT_TRUE(h.played("Finish Particle.mp3"));
  EXPECT_TRUE(h.played("PARTICLE 1.mp3")) << "the glitter's burst";
  h.runFor(0.1f);
  EXPECT_TRUE(h.played(kGlitterSound));
  h.runFor(0.9f);
  EXPECT_TRUE(h.played(kFinishVoice));
  EXPECT_EQ(praiseVoicesPlayed(), 0u) << "the pending hand-over holds the praise back";
  // Counted from the tap, one frame + 0.1 + 0.9 + 0.95 s is about 1.97 s, just short of the 2 s
  // hand-over; the next 0.1 s takes it to about 2.07 s.
  h.runFor(0.95f);
  EXPECT_EQ(WD_Obj1, nullptr) << "not before 2 s";
  h.runFor(0.1f);

  // The well-done popup over the level.
  ASSERT_NE(WD_Obj1, nullptr);
  EXPECT_EQ(WD_Obj1->getParent(), view);
  EXPECT_EQ(WD_Obj1->getLocalZOrder(), kPopupZ);
  EXPECT_TRUE(popup_open);
  const std::vector<std::string> views = h.screenViews();
  EXPECT_EQ(views.back(), "Brindlemoor : WellDonePopup");
  EXPECT_TRUE(h.played("Wonderful! This hair color looks so different on her.mp3"));
  h.tapNode(view->panelButton(1));
  pressAt(view->getBrushHome());
  EXPECT_EQ(state.selectedPanel, 3) << "the popup keeps the level's buttons away";
  EXPECT_FALSE(state.isBrushInHand);
  h.release();

  h.tapNode(WD_Obj1->levelButton());
  EXPECT_FALSE(popup_open);
  EXPECT_TRUE(h.runUntil([&] { return h.sceneHolds<Level_screen>(); }, 1.0f))
      << "the level button leads to level selection";
  EXPECT_TRUE(h.hostCalled("showInterstitialAd"));
  // The handle is a global that outlives the scene, so it must be null once the popup is gone, or
  // later code could reach a destroyed node.
  EXPECT_EQ(WD_Obj1, nullptr) << "the popup's handle went with it";
}

}  // namespace
}  // namespace hair_day::testing
