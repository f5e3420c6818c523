// The first phase's rules that a straight play-through does not show: the
// bubbles loop, splinters plucked together, the pick guards and the status
// panel that no touch may press.

#include <algorithm>

#include "cleanup_test_support.h"
#include "engine/scene/menu.h"
#include "shell/level_screen.h"
#include "toolkit/particle_common.h"

namespace cleanup_test {
namespace {

using namespace phase1;

class Phase1Rules : public CleanupTest {
 protected:
  void SetUp() override { startPhase1(); }

  void reachTheTweezers() {
    waitForTheDress();
    binTheDress();
    brushTeeth();
    giveTheGlass();
    ASSERT_EQ(st1().step, kTweezers);
  }
  void reachTheSoap() {
    reachTheTweezers();
    pluckAll();
    ASSERT_EQ(st1().step, kSoap);
  }
  int bubblesLoops(bool onlyLive) {
    int count = 0;
    for (const engine::AudioCall& call : h().audio().callsOf(engine::AudioCall::Kind::PlayEffect)) {
      if (call.file != "Bubbles (2).mp3") continue;
      const bool live = engine::AudioEngine::getInstance()->getEffectState(call.id) !=
                        engine::EffectState::Stopped;
      count += !onlyLive || live;
    }
    return count;
  }
};

// Soaping for longer than the 3.08 s gate starts a new bubbles loop; the one
// before it stops, so no loop plays on after the soap is let go.
TEST_F(Phase1Rules, ABubblesLoopReplacesTheLastOneAndTheReleaseStopsIt) {
  reachTheSoap();
  h().clearRecords();
  press(kSoapHome);
  rubAt(kFoam[0] - Vec2(0, 70), 250);
  EXPECT_GE(bubblesLoops(false), 2);
  EXPECT_EQ(bubblesLoops(true), 1);
  EXPECT_EQ(st1().step, kSoap);
  release();
  EXPECT_EQ(bubblesLoops(true), 0);
  EXPECT_TRUE(loopsLeftOn().empty()) << loopsLeftOn().front();
}

// The probe between splinters 2 and 5 plucks both in one move; whether they
// are laid on the plate or let fall, neither stays in the tweezers.
TEST_F(Phase1Rules, SplintersPluckedTogetherAllLeaveTheTweezers) {
  for (bool laid : {true, false}) {
    SCOPED_TRACE(laid ? "laid on the plate" : "let fall");
    startPhase1();
    reachTheTweezers();
    press(kTweezersHome);
    move(tweezersAt({448, 806}));
    EXPECT_EQ(st1().piecesPlucked, 2);
    EXPECT_EQ(st1().heldPiece, 4);
    EXPECT_EQ(timesPlayed("object pluck.mp3"), 2);
    for (int j : {1, 4}) {
      EXPECT_EQ(one().heldSplinter(j)->getOpacity(), 255) << j;
      EXPECT_EQ(one().splinter(j)->getPosition(), cleanup::kParking) << j;
      EXPECT_EQ(st1().spotPoints[static_cast<size_t>(j)], cleanup::kParking) << j;
    }
    if (laid) {
      layOnTheTray();
      release();
    } else {
      release();
      h().runFor(1.1f);
    }
    for (int j : {1, 4}) {
      const engine::Sprite* held = one().heldSplinter(j);
      EXPECT_TRUE(held->getOpacity() == 0 || !held->isVisible()) << j;
      EXPECT_EQ(one().traySplinter(j)->getOpacity(), laid ? 255 : 0) << j;
    }
    EXPECT_FALSE(st1().holdingPiece);
    EXPECT_EQ(std::count(st1().heldPieces.begin(), st1().heldPieces.end(), true), 0);
    EXPECT_EQ(st1().step, kTweezers);
  }
}

// The sixth splinter let fall before the plate still ends the step, with its
// burst beside the plate.
TEST_F(Phase1Rules, TheSixthSplinterLetFallEndsTheStep) {
  reachTheTweezers();
  press(kTweezersHome);
  for (size_t j = 0; j + 1 < kSplinterCount; ++j) {
    move(tweezersAt(kSplinters[j]));
    layOnTheTray();
  }
  move(tweezersAt(kSplinters[kSplinterCount - 1]));
  EXPECT_EQ(st1().step, kTweezers);
  release();
  EXPECT_EQ(st1().step, kSoap);
  EXPECT_EQ(one().soapIcon()->getOpacity(), 255);
  EXPECT_EQ(one().tweezersIcon()->getOpacity(), 150);
  EXPECT_FLOAT_EQ(one().tick(kSplinterTick)->getScaleX(), 1);
}

// One pick per touch: the next comes 0.7 s after the touch end (the guard);
// the dress, let go, can be taken again only once it is back, 1 s later.
TEST_F(Phase1Rules, APickWaitsForTheGuardAndTheDressForItsReturn) {
  struct Try {
    float wait;  // after the release
    bool picks;
  };
  for (const Try& t : {Try{0.6f, false}, Try{0.85f, false}, Try{1.05f, true}}) {
    SCOPED_TRACE(t.wait);
    startPhase1();
    waitForTheDress();
    press({382, 643});
    EXPECT_EQ(st1().currentTool, kDressTool);
    release();
    EXPECT_FALSE(st1().toolHeld);
    h().runFor(t.wait);
    EXPECT_EQ(st1().touchGuard, t.wait < 0.7f);
    EXPECT_EQ(st1().dressPicked, t.wait < 1.0f);
    press({382, 643});
    EXPECT_EQ(st1().toolHeld, t.picks);
    release();
  }
}

// The dress fiddled with: picked and let go again and again, however quick
// the tap. The bins always leave with the release, and the bin marker keeps
// one pulse however often it is shown.
TEST_F(Phase1Rules, TheDressPickedAndDroppedOftenLeavesNothingBehind) {
  waitForTheDress();
  const engine::Sprite* marker = one().markers()->indicationMarkers[0];
  for (int drop = 0; drop < 60; ++drop) {
    SCOPED_TRACE(drop);
    press({382, 643});
    ASSERT_EQ(st1().currentTool, kDressTool);
    if (drop % 2) move(kBinMarker - Vec2(0, 200));  // carried a little; else a one-frame tap
    release();
    h().runFor(0.5f);
    EXPECT_EQ(one().binBack()->getPosition(), kBinsAway);
    EXPECT_EQ(one().binFront()->getPosition(), kBinsAway);
    h().runFor(0.6f);  // the dress is back and may be taken again
  }
  EXPECT_EQ(marker->getNumberOfRunningActions(), 1u);
}

// Only the tool of the current step can be taken up; the others' icons and
// the glass do not answer.
TEST_F(Phase1Rules, OnlyTheCurrentStepsToolIsTakenUp) {
  waitForTheDress();
  binTheDress();
  ASSERT_EQ(st1().step, kBrush);
  for (Vec2 other : {kTweezersHome, kSoapHome, kSprayHome, kTowelHome, kGlassHome}) {
    press(other);
    EXPECT_FALSE(st1().toolHeld) << other.x << "," << other.y;
    release();
  }
  press(kBrushHome);
  EXPECT_EQ(st1().currentTool, kBrushTool);
  release();
}

// The foam thickens every ten strokes over the teeth; strokes that miss them
// neither count nor keep the brush sound going.
TEST_F(Phase1Rules, BrushStrokesOverTheTeethThickenTheFoam) {
  waitForTheDress();
  binTheDress();
  press(kBrushHome);
  rubAt({100, 300}, 5);
  EXPECT_EQ(st1().brushStrokes, 0);
  struct After {
    int strokes;
    int foam;
  };
  int done = 0;
  for (const After& a :
       {After{9, 0}, After{10, 50}, After{20, 100}, After{40, 200}, After{49, 200}}) {
    rubAt({313, 755}, a.strokes - done);
    done = a.strokes;
    EXPECT_EQ(one().teethFoam(0)->getOpacity(), a.foam) << a.strokes;
    EXPECT_EQ(st1().step, kBrush) << a.strokes;
  }
  rubAt({313, 755}, 1);
  EXPECT_EQ(st1().step, kGlass);
  EXPECT_EQ(one().teethFoam(9)->getOpacity(), 255);
  release();
}

// The level button leaves at once, even before the first step.
TEST_F(Phase1Rules, TheLevelButtonLeavesFromTheStart) {
  h().runFor(0.5f);
  press(one().levelButton()->getPosition());
  EXPECT_FALSE(inputOn());
  EXPECT_TRUE(h().played("Other button.mp3"));
  release();
  EXPECT_TRUE(h().runUntil([&] { return h().sceneHolds<Level_screen>(); }, 1));
  EXPECT_TRUE(h().hostCalled("showInterstitialAd"));
}

TEST_F(Phase1Rules, TheBackKeyDoesNothingBeforeOrAfterItsListenerIsOn) {
  for (float at : {0.5f, 2.0f}) {
    h().runFor(at - (at > 1 ? 0.5f : 0.f));
    const unsigned voice = engine::AudioEngine::getInstance()->playEffect("drink.mp3", true);
    h().back();
    EXPECT_NE(engine::AudioEngine::getInstance()->getEffectState(voice),
              engine::EffectState::Stopped)
        << at;
    EXPECT_NE(h().find<Phase1_DurteView>(), nullptr) << at;
    engine::AudioEngine::getInstance()->stopEffect(voice);
  }
}

TEST_F(Phase1Rules, TheStatusPanelStaysOffTheScreenAndItsMenusTakeNoTouch) {
  const std::vector<engine::Node*> menus =
      h().findAll([](const engine::Node* n) { return dynamic_cast<const engine::Menu*>(n); });
  EXPECT_EQ(menus.size(), 4u);
  for (engine::Node* menu : menus) {
    EXPECT_EQ(menu->getParent(), one().statusPanel());
    EXPECT_FALSE(static_cast<engine::Menu*>(menu)->isEnabled());
  }
  EXPECT_EQ(one().statusPanel()->getPosition(), Vec2(2000, 0));
  EXPECT_FLOAT_EQ(one().statusPanel()->getScaleX(), 0.8f);
  for (int k = 0; k < kTickCount; ++k) EXPECT_FLOAT_EQ(one().tick(k)->getScaleX(), 0) << k;
}

}  // namespace
}  // namespace cleanup_test
