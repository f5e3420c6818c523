// The clean-up played as a player does: the first phase from its start to
// the hand-over, then the second to the well-done popup.

#include "cleanup_test_support.h"
#include "engine/director/transition_scene.h"
#include "shell/introduction_popup.h"
#include "shell/level_screen.h"
#include "shell/well_done_popup.h"
#include "toolkit/particle_common.h"

namespace cleanup_test {
namespace {

using namespace phase1;

// Plays the clean-up through scripted touches and, after each step, compares the state, the
// pictures, the icons and the recorded sounds with what that step should leave. The step helpers
// come from the fixture and work only in play order, since each step has its own tool and hands
// over to the next. One harness lives through both phases; follow() moves the helpers to the new
// layer at the hand-over. A second, separate test reaches the first phase through the menus
// instead.
class CleanupPlay : public CleanupTest {};

TEST_F(CleanupPlay, BothPhasesFromTheFirstTouchToTheWellDonePopup) {
  // startPhase1 leaves drawing off by default. It is on here because the same harness goes on into
  // the second phase, whose hair snapshot has to be drawn.
  startPhase1(/*render=*/true);
  EXPECT_EQ(touch_level, 5);
  EXPECT_EQ(NextPrevCount, 1);
  EXPECT_EQ(picture(one().face()), cleanup::kHappyFace.face);
  // Nothing picks before the dress is due.
  press({382, 643});
  release();
  EXPECT_EQ(st1().currentTool, kNoTool);
  waitForTheDress();
  EXPECT_EQ(st1().step, kDress);
  EXPECT_TRUE(h().played("IT'S SHOWER TIME .mp3"));
  EXPECT_TRUE(h().played("TAKE OFF THE DIRTY CLOTHES .mp3"));

  binTheDress();
  EXPECT_EQ(st1().step, kBrush);
  EXPECT_TRUE(h().played("put in bucket.mp3"));
  EXPECT_EQ(one().toolPanel()->getPosition(), Vec2(0, 0));
  EXPECT_TRUE(one().yellowTeeth()->isVisible());
  EXPECT_FLOAT_EQ(one().tick(kDressTick)->getScaleX(), 1);
  EXPECT_TRUE(h().played("IT'S BRUSHING TIME .mp3"));

  brushTeeth();
  EXPECT_EQ(st1().step, kGlass);
  // The foam gains 50 opacity every ten strokes, so forty give 200, and the fiftieth stroke ends
  // the step at the full 255.
  EXPECT_EQ(one().teethFoam(0)->getOpacity(), 255);
  EXPECT_TRUE(h().played("brush teeth.mp3"));
  EXPECT_TRUE(h().played("GIVE HER WATER FOR GARGLING .mp3"));

  giveTheGlass();
  EXPECT_EQ(st1().step, kTweezers);
  EXPECT_TRUE(h().played("drink.mp3"));
  EXPECT_TRUE(h().played("spit.mp3"));
  EXPECT_EQ(one().tweezersIcon()->getOpacity(), 255);
  // The teeth are taken away by moving them to kParking, so their position is tested and not their
  // visibility.
  EXPECT_EQ(one().yellowTeeth()->getPosition(), cleanup::kParking);

  // Taking up the tweezers: a normal face, sad 0.2 s later.
  press(kTweezersHome);
  EXPECT_EQ(picture(one().face()), cleanup::kNormalFace.face);
  h().runFor(0.25f);
  EXPECT_EQ(picture(one().face()), cleanup::kSadFace.face);
  release();
  // A new pick has to wait 0.7 s after a touch ends, and pluckAll begins by pressing the tweezers
  // again.
  h().runFor(0.8f);
  pluckAll();
  EXPECT_EQ(st1().step, kSoap);
  EXPECT_EQ(st1().piecesPlucked, kSplinterCount);
  for (int i = 0; i < kSplinterCount; ++i) EXPECT_EQ(one().traySplinter(i)->getOpacity(), 255) << i;
  EXPECT_EQ(timesPlayed("object pluck.mp3"), kSplinterCount);
  EXPECT_EQ(picture(one().face()), cleanup::kHappyFace.face);

  soapTheBody();
  EXPECT_EQ(st1().step, kShower);
  EXPECT_GE(st1().soapFoamShown, kSoapBlobsToFinish);
  EXPECT_TRUE(h().played("Bubbles (2).mp3"));
  EXPECT_TRUE(h().played("APPLY SOME SOAP .mp3"));

  showerTheBody();
  EXPECT_EQ(st1().step, kTowel);
  EXPECT_LE(st1().soapFoamShown, 0);
  int shown = 0;
  for (int i = 0; i < kDropCount; ++i) shown += one().drop(i)->isVisible();
  EXPECT_EQ(shown, st1().dropsShown);
  // Without this, the equality above would also hold with no drops at all, and the towel would
  // have nothing to wipe.
  EXPECT_GT(shown, 0);
  EXPECT_EQ(picture(one().face()), cleanup::kFinalHappyFace.face);
  EXPECT_TRUE(h().played("HS_Shower.mp3"));

  towelTheDrops();
  EXPECT_EQ(st1().step, kDone);
  h().runFor(0.3f);
  EXPECT_EQ(picture(one().face()), cleanup::kHappyFace.face);
  EXPECT_TRUE(h().played("towel.mp3"));
  // The message is built only when the expectation fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(loopsLeftOn().empty()) << loopsLeftOn().front();

  // 2.5 s after the last drop, the second phase: no transition, no popup.
  h().runFor(2.3f);
  // 0.3 s and 2.3 s make 2.6 s since the last drop, just past the 2.5 s hand-over.
  EXPECT_EQ(WD_Obj5, nullptr);
  // From here one() and st1() must not be used, as the first phase's layer is gone.
  follow();
  ASSERT_NE(h().find<second_view>(), nullptr);
  EXPECT_EQ(h().find<Phase1_DurteView>(), nullptr);
  EXPECT_EQ(h().scene()->getChildren().front(), &two());
  EXPECT_EQ(dynamic_cast<engine::TransitionScene*>(h().scene()), nullptr);
  EXPECT_EQ(touch_level, 5);
  EXPECT_EQ(picture(two().heroine()->face()), cleanup::kSadFace.face);

  // Every stretch with input off, in frames: the second phase's timed parts.
  std::vector<int> offStretches;
  int off = 0;
  // The observer writes to two locals by reference, so it must be taken off before the test body
  // ends; the harness lives on until TearDown. A stretch is stored only once input is back on.
  h().setFrameObserver([&] {
    if (!inputOn()) {
      ++off;
    } else if (off > 0) {
      offStretches.push_back(off);
      off = 0;
    }
  });

  // Magnifier, then the five germs.
  h().clearRecords();
  // The records were just cleared, so from here on the sound counts, the music list and the loop
  // check cover the second phase only.
  h().runFor(1);
  EXPECT_TRUE(h().played("A AW WHAT ARE THIS.mp3"));
  dropTheMagnifier();
  EXPECT_EQ(st2().magnifierOpen, 1);
  EXPECT_TRUE(st2().magnifierBusy);
  EXPECT_TRUE(h().played("LET'S GET RID OF THEM .mp3"));
  tapAllGerms();
  EXPECT_EQ(timesPlayed("insect kill.mp3"), phase2::kGermCount);
  EXPECT_TRUE(h().played("AW FEW MORE .mp3"));
  h().runFor(0.35f);
  EXPECT_FALSE(inputOn());
  EXPECT_TRUE(h().played("VERY GOOD .mp3"));
  // 2.1 s outlasts the 2 s stretch with input off, even if that began on the last frame before.
  h().runFor(2.1f);
  EXPECT_TRUE(inputOn());
  EXPECT_EQ(two().icon(phase2::kOilBottle)->getOpacity(), 255);
  EXPECT_EQ(two().icon(phase2::kMagnifier)->getOpacity(), 150);
  for (int i = 0; i < phase2::kLouseCount; ++i) EXPECT_FALSE(two().louse(i)->isVisible()) << i;
  EXPECT_EQ(picture(two().heroine()->face()), cleanup::kNormalFace.face);

  pourAll();
  EXPECT_EQ(st2().rubMode, 1);
  EXPECT_TRUE(two().hairSnapshot()->isVisible());
  EXPECT_EQ(timesPlayed("shampoo  drop.mp3"), phase2::kOilSpotCount);
  EXPECT_TRUE(h().played("HMM NICE FRANGRENCE .mp3"));

  rubTheHair();
  // The step ends one past the constant, not on it; the wiped drops and the comb strokes below end
  // the same way.
  EXPECT_EQ(st2().rubDots, phase2::kRubDotsToFinish + 1);
  EXPECT_EQ(st2().rubMode, 0);
  EXPECT_EQ(two().oilMask()->getLocalZOrder(), 8);
  EXPECT_TRUE(h().played("shampoo rub.mp3"));
  EXPECT_TRUE(h().played("SHOWER PLEASE .mp3"));
  EXPECT_EQ(two().icon(phase2::kShower)->getOpacity(), 255);

  showerTheHair();
  EXPECT_EQ(two().oilMask()->getOpacity(), 1);
  EXPECT_EQ(two().icon(phase2::kTowel)->getOpacity(), 255);
  EXPECT_TRUE(h().played("wipe it off.mp3"));
  // The drip hides each drop for part of its cycle, so a running action is tested here instead of
  // visibility.
  for (int i = 0; i < phase2::kDropCount; ++i)
    EXPECT_GT(two().drop(i)->getNumberOfRunningActions(), 0u) << i;

  towelTheHair();
  EXPECT_EQ(st2().dropsWiped, phase2::kDropsToFinish + 1);
  for (int i = 0; i < phase2::kDropCount; ++i) EXPECT_FALSE(two().drop(i)->isVisible()) << i;
  EXPECT_EQ(two().icon(phase2::kCap)->getOpacity(), 255);

  capAndWait();
  // The whole list is compared, so the order counts too: the clock first, then the usual music
  // again.
  EXPECT_EQ(musicPlayed(), (std::vector<std::string>{"Time clock.mp3", "background_music.mp3"}));
  EXPECT_TRUE(h().played("TIME TO COMB THE HAIR .mp3"));
  EXPECT_TRUE(inputOn());
  EXPECT_EQ(two().icon(phase2::kComb)->getOpacity(), 255);

  combAll();
  EXPECT_EQ(st2().tanglesCombed, phase2::kStrokesToFinish + 1);
  for (int i = 0; i < phase2::kTangleCount; ++i) EXPECT_EQ(two().tangle(i)->getOpacity(), 0) << i;
  EXPECT_EQ(picture(two().heroine()->face()), cleanup::kFinalHappyFace.face);
  // combAll returns 2.6 s after the last stroke, so the popup must come between 2.6 s and 5.1 s
  // after it.
  EXPECT_EQ(WD_Obj5, nullptr);
  h().runFor(2.5f);
  EXPECT_TRUE(h().played("WOW THIS IS SO GOOD .mp3"));
  ASSERT_NE(WD_Obj5, nullptr);
  EXPECT_EQ(WD_Obj5->getParent(), &two());
  EXPECT_TRUE(popup_open);
  EXPECT_TRUE(h().played("Finish Particle.mp3"));
  EXPECT_TRUE(loopsLeftOn().empty()) << loopsLeftOn().front();

  // The end of the germ hunt 2 s, each pour 1.7 s, the shower's close 0.5 s,
  // the clock 10 s and 0.5 s more, each comb stroke 2.5 s.
  h().setFrameObserver(nullptr);
  // In play order: one hunt, three pours, one shower, one cap, five strokes. At 60 frames a second
  // a pour is about 102 frames, and the 0.05 s tolerance is about three.
  const std::vector<float> expected{2.0f, 1.7f, 1.7f, 1.7f, 0.5f, 10.5f,
                                    2.5f, 2.5f, 2.5f, 2.5f, 2.5f};
  // The loop indexes both lists by the expected size, so a missing stretch must stop the test
  // here.
  ASSERT_EQ(offStretches.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i)
    EXPECT_NEAR(offStretches[i] / 60.0f, expected[i], 0.05f) << i;
}

// From level selection's second page: the thumb, the loading screen, the
// story (skipped), then the first phase.
TEST(CleanupRoutes, LevelSelectionLeadsThroughTheStoryToThePhaseOne) {
  play::Harness h(play::Harness::Options{1, false});
  h.boot();
  NextPrevCount = 1;
  engine::Director::getInstance()->replaceScene(Level_screen::createScene());
  h.runFor(2.2f);
  Level_screen* levels = h.find<Level_screen>();
  ASSERT_NE(levels, nullptr);
  h.tapNode(levels->thumb(5));
  // 6 is a limit, not a fixed wait. The assertion stops the test if the story does not come, since
  // the popup is dereferenced below.
  ASSERT_TRUE(h.runUntil([&] { return h.sceneHolds<IntroductionPopup>(); }, 6));
  h.runFor(1.5f);
  h.tapNode(h.find<IntroductionPopup>()->skipButton());
  EXPECT_TRUE(h.runUntil([&] { return h.sceneHolds<Phase1_DurteView>(); }, 3));
  EXPECT_EQ(touch_level, 5);
  // The globals outlive the harness, so the level and page set here would otherwise carry over
  // into later tests in the same process.
  resetGameGlobals();
}

}  // namespace
}  // namespace cleanup_test
