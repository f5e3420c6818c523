// Level 1's rules one at a time: strokes, locks, glitters, the home button.

#include <gtest/gtest.h>

#include "activities/level_routes.h"
#include "engine/director/director.h"
#include "engine/input/event_dispatcher.h"
#include "engine/render/gl_context.h"
#include "engine/scene/menu.h"
#include "engine/scene/menu_item.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "game_state/globals.h"
#include "hair_day_test_support.h"
#include "no_gl_context.h"
#include "shell/level_screen.h"
#include "shell/well_done_popup.h"
#include "toolkit/particle_setup.h"

namespace hair_day::testing {
namespace {

// A second finger switches panels while the first holds the brush.
class PanelSwitchMidStroke : public HairDayTest, public ::testing::WithParamInterface<int> {};

// Finger 0 stays down while finger 1 taps the panel, so the stroke has to end through the switch
// and not through a release of the brush.
TEST_P(PanelSwitchMidStroke, EndsTheStrokeSoNoBrushStaysHeld) {
  const HairDayState& state = view->state();
  pressAt(kFirstBrushAt, 0);
  sweepDots(1, 0, 4, 0);
  ASSERT_TRUE(state.isBrushInHand);
  h.tapNode(view->panelButton(GetParam()), 1);
  EXPECT_FALSE(state.isBrushInHand);

  sweepDots(1, 4, 12, 0);
  // Dots 0 to 3 were brushed before the switch; 4 to 11 are swept after it and must stay open,
  // which shows that the pressed finger's moves no longer count.
  for (int i = 4; i < 12; ++i) EXPECT_FALSE(state.region(1).isCompletionDotDone[i]) << "dot " << i;
  EXPECT_EQ(coverPixel(1, fingerOnDot(1, 8)).a, 255) << "the first finger no longer paints";
  h.release(0);
  h.runFor(1.2f);
  // 1.2 s is longer than a brush's 0.3 s way home and the 1 s panel lock, so a late return would
  // show by now. A negative x keeps the brush off to the left.
  EXPECT_LT(view->brush(1)->getPositionX(), 0) << "the release brings no brush back";

  h.clearRecords();
  pressAt(fingerOnDot(1, 20), 0);
  EXPECT_FALSE(state.isBrushInHand) << "a touch away from the brushes picks nothing up";
  EXPECT_FALSE(h.played(kPickUpSound));
  moveAt(fingerOnDot(1, 21), 0);
  EXPECT_FALSE(state.region(1).isCompletionDotDone[21]);
  h.release(0);
}

// Panel 2 switches to another region, panel 3 to the glitters.
INSTANTIATE_TEST_SUITE_P(RegionAndGlitterPanels, PanelSwitchMidStroke, ::testing::Values(2, 3));

TEST_F(HairDayTest, GlitterTapsShareOneBurstLayer) {
  const HairDayState& state = view->state();
  switchPanel(3);
  h.clearRecords();
  // Five taps give four bursts, because the second tap on 3 turns it off. Each 0.55 s wait
  // outlasts the 0.5 s glitter lock, so the next tap is not ignored, and leaves time for the sound
  // that follows a burst by 0.1 s.
  for (int glitter : {1, 2, 3, 3, 4}) {
    h.tapNode(view->glitterButton(glitter));
    h.runFor(0.55f);
  }
  EXPECT_EQ(state.selectedGlitter, 4);
  EXPECT_TRUE(state.isGlitterDone) << "turning a glitter off keeps it chosen once";
  EXPECT_FALSE(state.isLevelDone);
  size_t layers = 0;
  for (engine::Node* child : view->getChildren())
    if (dynamic_cast<ParticleSetup*>(child)) ++layers;
  EXPECT_EQ(layers, 1u);
  EXPECT_EQ(timesPlayed("PARTICLE 1.mp3"), 4u) << "every glitter turned on still bursts";
  EXPECT_EQ(timesPlayed(kGlitterSound), 4u);
}

TEST_F(HairDayTest, TurningTheShownGlitterOffHidesIt) {
  switchPanel(3);
  h.tapNode(view->glitterButton(2));
  h.runFor(0.55f);
  EXPECT_EQ(view->getGlitterOverlay()->getOpacity(), 255);
  EXPECT_EQ(view->glitterButton(2)->getScale(), kChosenScale);
  h.tapNode(view->glitterButton(2));
  // Zero stands for no glitter. Nothing waits between the tap and these checks, so the overlay and
  // the button's scale have to change within the tap itself.
  EXPECT_EQ(view->state().selectedGlitter, 0);
  EXPECT_EQ(view->getGlitterOverlay()->getOpacity(), 0);
  EXPECT_EQ(view->glitterButton(2)->getScale(), 1.0f);
}

TEST_F(HairDayTest, TapsOnTheChosenItemOrDuringALockAreIgnoredSilently) {
  const HairDayState& state = view->state();
  struct Tap {
    engine::MenuItemSprite* button;
    float waitAfter;
    bool sounds;
    const char* what;
  };
  // The rows run in order and build on each other. Colour 3 starts the colour lock, which refuses
  // colour 4 and runs out in the 0.65 s wait. Panel 2 likewise locks out the first tap on panel 4;
  // the second comes after 1.05 s and is taken.
  const Tap taps[] = {
      {view->panelButton(1), 0, false, "the selected panel"},
      {view->colourButton(1, 1), 0, false, "the selected colour"},
      {view->colourButton(1, 3), 0, true, "another colour"},
      {view->colourButton(1, 4), 0.65f, false, "a colour within 0.6 s"},
      {view->panelButton(2), 0, true, "another panel"},
      {view->panelButton(4), 1.05f, false, "a panel within 1 s"},
      {view->panelButton(4), 0, true, "a panel after the lock"},
  };
  for (const Tap& tap : taps) {
    h.clearRecords();
    h.tapNode(tap.button);
    EXPECT_EQ(h.played("Other button.mp3"), tap.sounds) << tap.what;
    h.runFor(tap.waitAfter);
  }
  EXPECT_EQ(state.region(1).selectedColour, 3);
  EXPECT_EQ(state.selectedPanel, 4);
  EXPECT_EQ(state.activeRegion, 3);
}

// Each menu lock, probed with a tap just before its end and one just after.
TEST_F(HairDayTest, EachMenuLockEndsOnTime) {
  struct Lock {
    const char* what;
    float seconds;
    int panel;  // shown first
    // The trigger starts the lock. The probe has to be another button of the same menu, because
    // tapping the chosen panel or colour again is silent even without a lock.
    engine::MenuItemSprite* (*trigger)(const HairDayView&);
    engine::MenuItemSprite* (*probe)(const HairDayView&);
  };
  const Lock locks[] = {
      {"panel", 1.0f, 1, [](const HairDayView& v) { return v.panelButton(2); },
       [](const HairDayView& v) { return v.panelButton(4); }},
      {"colour", 0.6f, 1, [](const HairDayView& v) { return v.colourButton(1, 3); },
       [](const HairDayView& v) { return v.colourButton(1, 4); }},
      {"glitter", 0.5f, 3, [](const HairDayView& v) { return v.glitterButton(1); },
       [](const HairDayView& v) { return v.glitterButton(2); }},
  };
  constexpr float kMargin = 0.1f;  // a tap takes two frames, its press and its release
  for (const Lock& lock : locks) {
    SCOPED_TRACE(lock.what);
    if (view->state().selectedPanel != lock.panel) switchPanel(lock.panel);
    h.tapNode(lock.trigger(*view));
    // For the colour lock, 0.5 s and a two-frame tap put the first probe at about 0.53 s, still
    // locked; the next 0.1 s puts the second past 0.6 s.
    h.runFor(lock.seconds - kMargin);
    h.clearRecords();
    h.tapNode(lock.probe(*view));
    EXPECT_FALSE(h.played("Other button.mp3")) << "just before the end";
    h.runFor(kMargin);
    h.tapNode(lock.probe(*view));
    EXPECT_TRUE(h.played("Other button.mp3")) << "just after the end";
    // The accepted probe started a lock of its own; 1.05 s outlasts the longest of them, 1 s, so
    // the next row starts unlocked.
    h.runFor(1.05f);
  }
}

// The spread sound holds its next play back for half a second of painting.
TEST_F(HairDayTest, TheSpreadSoundWaitsHalfASecond) {
  constexpr float kMargin = 0.1f;
  pressAt(kFirstBrushAt);
  h.clearRecords();
  moveAt(fingerOnDot(1, 0));
  ASSERT_EQ(timesPlayed(kSpreadSound), 1u);
  h.runFor(0.5f - kMargin);
  moveAt(fingerOnDot(1, 1));
  EXPECT_EQ(timesPlayed(kSpreadSound), 1u) << "just before the end";
  h.runFor(kMargin);
  moveAt(fingerOnDot(1, 2));
  EXPECT_EQ(timesPlayed(kSpreadSound), 2u) << "just after the end";
  h.release();
}

TEST_F(HairDayTest, TheBrushCannotBePickedUpWhileItIsOnItsWay) {
  const HairDayState& state = view->state();
  pressAt(kFirstBrushAt);
  h.release();
  h.runFor(0.4f);  // home, but the return lock lasts 0.6 s
  pressAt(view->getBrushHome());
  EXPECT_FALSE(state.isBrushInHand) << "within 0.6 s of the return";
  h.release();
  // 0.4 + 0.25 s is past the 0.6 s lock. The refused press and its release must not start the lock
  // afresh, or the next pick-up would fail too.
  h.runFor(0.25f);
  pressAt(view->getBrushHome());
  EXPECT_TRUE(state.isBrushInHand);
  h.release();

  h.runFor(0.7f);
  h.tapNode(view->panelButton(2));
  // The brush reaches its home 0.68 s after the switch, so at 0.9 s it is already in place and the
  // 1 s lock is what refuses it; 0.2 s later the lock is over.
  h.runFor(0.9f);
  pressAt(view->getBrushHome());
  EXPECT_FALSE(state.isBrushInHand) << "within 1 s of a switch to a region";
  h.release();
  h.runFor(0.2f);
  pressAt(view->getBrushHome());
  EXPECT_TRUE(state.isBrushInHand);
}

TEST_F(HairDayTest, AColourChosenForAnotherRegionLeavesTheActiveRegionsDotsInPlace) {
  const HairDayState& state = view->state();
  h.tapNode(view->colourButton(1, 3));
  switchPanel(2);
  pressAt(view->getBrushHome());
  // Region 1's new colour was still waiting when the panel changed. This pick-up, made in region
  // 2, applies it and must not move the dots and the ring, which the regions share, back to region
  // 1.
  EXPECT_EQ(view->characterPart(9)->getColor(), kHairColours[2]) << "region 1 takes its colour";
  EXPECT_EQ(view->completionDot(0)->getPosition(), kCompletionDots[1][0]);
  EXPECT_EQ(view->getRoundHint()->getPosition(), kHairRegions[1].hintPoint);
  sweepDots(2);
  EXPECT_TRUE(state.isLeftDone);
}

TEST_F(HairDayTest, TheEyesFollowEveryMoveAndComeBackAtTheEnd) {
  engine::Sprite* leftEye = view->characterPart(kEyeballParts[0]);
  const Vec2 rest = leftEye->getPosition();
  pressAt({700, 600});
  moveAt({700, 500});
  const Vec2 reference = view->characterPart(kEyeFrame)->convertToWorldSpace(
      view->characterPart(kEyeReferencePart)->getPosition());
  // The eye shifts from its rest position by 0.0125 of the distance between finger and reference
  // point: 80 units away moves it by 1. Only the latest finger position counts, so earlier moves
  // do not add up.
  const Vec2 expected = rest + (Vec2{700, 500} - reference) * 0.0125f;
  EXPECT_NEAR(leftEye->getPositionX(), expected.x, 0.01f);
  EXPECT_NEAR(leftEye->getPositionY(), expected.y, 0.01f);
  h.release();
  EXPECT_EQ(leftEye->getPosition(), rest);
}

TEST_F(HairDayTest, TheHomeButtonWorksWhileABrushIsHeld) {
  pressAt(kFirstBrushAt, 0);
  sweepDots(1, 0, 3, 0);
  h.clearRecords();
  tapAt(view->homeButton()->getPosition(), 1);
  EXPECT_TRUE(h.played("Other button.mp3"));
  EXPECT_EQ(h.audio().callsOf(engine::AudioCall::Kind::StopAllEffects).size(), 1u);
  EXPECT_FALSE(engine::Director::getInstance()->getEventDispatcher()->isEnabled())
      << "no more input while leaving";
  EXPECT_FALSE(h.hostCalled("showInterstitialAd")) << "not before the press effect";
  h.runFor(0.4f);
  EXPECT_TRUE(h.hostCalled("showInterstitialAd"));
  EXPECT_TRUE(h.runUntil([&] { return h.sceneHolds<Level_screen>(); }, 0.5f));
}

TEST_F(HairDayTest, TheIntroAndTheWellDoneReplayBothOpenAFreshLevel) {
  ASSERT_TRUE(shell::introRoute(1).factory);
  engine::Scene* fromIntro = shell::introRoute(1).factory();
  ASSERT_NE(fromIntro, nullptr);
  EXPECT_EQ(fromIntro->getChildrenCount(), 1u);
  EXPECT_NE(dynamic_cast<HairDayView*>(fromIntro->getChildren().front()), nullptr);

  switchPanel(3);
  h.tapNode(view->glitterButton(1));
  // Opens the popup directly, sparing the test the colouring of three regions. The glitter and
  // panel 3 chosen above give the replay something to reset.
  view->onShowWellDone();
  h.step();
  ASSERT_NE(WD_Obj1, nullptr);
  h.tapNode(WD_Obj1->replayButton());
  h.runFor(0.4f + 1.0f + 0.2f);  // the press, then the iris
  EXPECT_FALSE(h.sceneHolds<WellDonePopup>());
  // The fixture's view was set for the level that has now been replaced, so the new one has to be
  // looked up.
  const HairDayView* fresh = h.find<HairDayView>();
  ASSERT_NE(fresh, nullptr);
  EXPECT_FALSE(fresh->state().isGlitterDone);
  EXPECT_EQ(fresh->state().selectedPanel, 1);
  EXPECT_FALSE(popup_open);
}

using play::NoGLContext;

// A plain TEST, since the fixture's set-up demands a running level 1, which cannot exist here.
TEST(HairDayViewSetUp, WithoutRenderTexturesTheSceneStaysEmptyAndNothingIsAnnounced) {
  play::Harness h({.render = false});
  NoGLContext noContext;
  ASSERT_FALSE(engine::GLContext::hasCurrent());
  // The game is not booted in this test, so the routes are installed by hand before levelRoute(1)
  // is called.
  installLevelRoutes();
  for (engine::Scene* level : {HairDayView::scene(), shell::levelRoute(1)()}) {
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->getChildrenCount(), 0u);
  }
  EXPECT_EQ(touch_level, 0);
  EXPECT_TRUE(h.screenViews().empty());
  EXPECT_TRUE(h.hostMethodsCalled().empty());
}

}  // namespace
}  // namespace hair_day::testing
