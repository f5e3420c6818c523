// Level 5's counts, times and thresholds, each probed on both sides of its
// edge: one short of a count and at it, a frame or two before a wait ends and
// as long after.

#include <optional>
#include <string>

#include "cleanup_test_support.h"

namespace cleanup_test {
namespace {

// The sprites of `parent` drawing `file` (a prefix names a numbered set),
// at z `z` when one is given.
int pictures(const engine::Node* parent, const std::string& file, std::optional<int> z = {}) {
  int n = 0;
  for (const engine::Node* child : parent->getChildren()) {
    const auto* sprite = dynamic_cast<const engine::Sprite*>(child);
    if (!sprite || (z && child->getLocalZOrder() != *z)) continue;
    const std::string drawn =
        engine::TextureCache::getInstance().getKeyForTexture(sprite->getTexture());
    if (drawn.rfind(file, 0) == 0) ++n;
  }
  return n;
}

class CleanupNumbers : public CleanupTest {
 protected:
  void reachTheTweezers() {
    startPhase1();
    waitForTheDress();
    binTheDress();
    brushTeeth();
    giveTheGlass();
    ASSERT_EQ(st1().step, phase1::kTweezers);
  }
  void reachTheSoap() {
    reachTheTweezers();
    pluckAll();
    ASSERT_EQ(st1().step, phase1::kSoap);
  }
  // Phase two at a step whose icon is opened by hand.
  void openIcon(int tool) {
    start(&second_view::scene, /*render=*/false);
    two().icon(tool)->setOpacity(255);
  }
};

// While soaping, a new bubbles loop may start 3.08 s after the last one,
// not before: probed two frames either side, from the move that started it.
class CleanupBubblesGate : public CleanupNumbers, public ::testing::WithParamInterface<int> {};

TEST_P(CleanupBubblesGate, EndsOnItsFrame) {
  const int side = GetParam();
  reachTheSoap();
  const Vec2 onABlob = phase1::kFoam[0] - phase1::kSoapGrip;
  press(phase1::kSoapHome);
  move(onABlob);
  ASSERT_EQ(timesPlayed("Bubbles (2).mp3"), 1);
  h().step(static_cast<int>(3.08f * 60 + 0.5f) + 2 * side - 1);
  h().clearRecords();
  move(onABlob + Vec2(1, 0));
  EXPECT_EQ(timesPlayed("Bubbles (2).mp3"), side > 0 ? 1 : 0)
      << (side > 0 ? "two frames after" : "two frames before");
}

INSTANTIATE_TEST_SUITE_P(Sides, CleanupBubblesGate, ::testing::Values(-1, 1));

// The soap step ends as the 53rd blob shows, not before.
TEST_F(CleanupNumbers, TheFiftyThirdSoapBlobEndsTheSoap) {
  reachTheSoap();
  press(phase1::kSoapHome);
  for (Vec2 blob : phase1::kFoam) {
    if (st1().step != phase1::kSoap) break;
    const int before = st1().soapFoamShown;
    move(blob - phase1::kSoapGrip);
    SCOPED_TRACE(st1().soapFoamShown);
    EXPECT_EQ(st1().step == phase1::kSoap, st1().soapFoamShown < 53);
    if (st1().step != phase1::kSoap) {
      EXPECT_LT(before, 53);
    }
  }
  EXPECT_EQ(st1().step, phase1::kShower);
}

// The shower ends on the move that takes the last shown blob away: its count
// at 0, not below. The blobs start washed out, and the one never soaped is
// out of the bar's way, so each shown blob counts down once.
TEST_F(CleanupNumbers, TheShowerEndsAsTheLastBlobGoes) {
  reachTheSoap();
  soapTheBody();
  ASSERT_EQ(st1().step, phase1::kShower);
  for (int i = 0; i < phase1::kFoamCount; ++i) {
    engine::Sprite* blob = one().foam(i);
    if (blob->getOpacity() == 0) blob->setPosition(cleanup::kParking);
    blob->setOpacity(0);
  }
  press(phase1::kSprayHome);
  for (Vec2 finger : {Vec2(140, 900), Vec2(140, 620)}) {
    for (int i = 0; i < 20 && st1().step == phase1::kShower; ++i)
      move(finger + Vec2(float(i % 2), 0));
  }
  EXPECT_EQ(st1().soapFoamShown, 0);
  EXPECT_EQ(st1().step, phase1::kTowel);
}

// Tweezers let go empty-handed mark nothing done; the splinter step's tick
// waits for a splinter.
TEST_F(CleanupNumbers, TweezersLetGoEmptyMarkNothing) {
  reachTheTweezers();
  press(phase1::kTweezersHome);
  move({600, 300});
  release();
  EXPECT_EQ(one().tick(phase1::kSplinterTick)->getScaleX(), 0);
  EXPECT_FALSE(st1().plateBusy);
}

// The brush and the glass leave her face as it is; from the tweezers on, a
// pick makes her look normal at once.
TEST_F(CleanupNumbers, PicksFromTheTweezersOnChangeHerFace) {
  startPhase1();
  waitForTheDress();
  binTheDress();
  const std::string happy = picture(one().face());
  press(phase1::kBrushHome);
  EXPECT_EQ(picture(one().face()), happy) << "brush";
  release();
  h().runFor(0.8f);
  brushTeeth();
  press(phase1::kGlassHome);
  EXPECT_EQ(picture(one().face()), happy) << "glass";
  // Away from the mouth the glass does nothing; at the mouth it is drunk.
  move({600, 300});
  EXPECT_EQ(st1().step, phase1::kGlass);
  move({383, 730});
  EXPECT_EQ(st1().step, phase1::kGargle);
  release();
  h().runFor(4.5f);
  ASSERT_EQ(st1().step, phase1::kTweezers);
  press(phase1::kTweezersHome);
  EXPECT_EQ(picture(one().face()), "dressup_char_normal.png") << "tweezers";
}

// A splinter laid on the plate keeps the tweezers from plucking until the
// plate is free again.
TEST_F(CleanupNumbers, NothingIsPluckedWhileThePlateIsBusy) {
  reachTheTweezers();
  press(phase1::kTweezersHome);
  move(tweezersAt(phase1::kSplinters[0]));
  ASSERT_EQ(st1().piecesPlucked, 1);
  move(tweezersAt({692, 533}));
  ASSERT_TRUE(st1().plateBusy);
  move(tweezersAt(phase1::kSplinters[2]));
  EXPECT_EQ(st1().piecesPlucked, 1);
  h().runFor(1.4f);
  move(tweezersAt(phase1::kSplinters[2]) + Vec2(1, 0));
  EXPECT_EQ(st1().piecesPlucked, 2);
}

// The clock under the cap goes round in 10 s: probed two frames either side
// from the move that put the cap on (its release is the second frame since).
class CleanupClock : public CleanupNumbers, public ::testing::WithParamInterface<int> {};

TEST_P(CleanupClock, EndsOnItsFrame) {
  const int side = GetParam();
  openIcon(phase2::kCap);
  press(iconAt(phase2::kCap));
  move(phase2::kCapPoint - phase2::kToolGrip);
  release();
  ASSERT_TRUE(two().headCap()->isVisible());
  h().step(static_cast<int>(10 * 60 + 0.5f) + 2 * side - 2);
  EXPECT_EQ(two().icon(phase2::kComb)->getOpacity() == 255, side > 0)
      << (side > 0 ? "two frames after" : "two frames before");
}

INSTANTIATE_TEST_SUITE_P(Sides, CleanupClock, ::testing::Values(-1, 1));

// The comb shows a hint at every spot with a tangle left, the first included.
TEST_F(CleanupNumbers, TheCombShowsEveryHintWithATangleLeft) {
  openIcon(phase2::kComb);
  press(iconAt(phase2::kComb));
  for (int i = 0; i < phase2::kCombHintCount; ++i) EXPECT_TRUE(two().combHint(i)->isVisible()) << i;
}

// The shower washes with its probe from x 400 to 800 and from y 500 up.
TEST_F(CleanupNumbers, TheShowerWashesOnlyInsideItsArea) {
  struct Case {
    Vec2 probe;
    bool washes;
  };
  const Case cases[] = {
      {{399, 600}, false}, {{400, 600}, true}, {{800, 600}, true},
      {{801, 600}, false}, {{600, 500}, true}, {{600, 499}, false},
  };
  openIcon(phase2::kShower);
  press(iconAt(phase2::kShower));
  for (const Case& c : cases) {
    const int before = two().oilMask()->getOpacity();
    move(c.probe - phase2::kShowerProbe);
    EXPECT_EQ(two().oilMask()->getOpacity(), before - (c.washes ? 1 : 0))
        << c.probe.x << "," << c.probe.y;
  }
}

// The magnifier drops only onto its ring and the cap only onto her head.
TEST_F(CleanupNumbers, TheMagnifierAndTheCapTakeOnlyTheirPlaces) {
  start(&second_view::scene, /*render=*/false);
  press(iconAt(phase2::kMagnifier));
  move({600, 300});
  EXPECT_FALSE(st2().magnifierOpen);
  move(phase2::kMagnifierRing - phase2::kToolGrip);
  EXPECT_TRUE(st2().magnifierOpen);

  openIcon(phase2::kCap);
  press(iconAt(phase2::kCap));
  move({600, 300});
  EXPECT_FALSE(two().headCap()->isVisible());
  move(phase2::kCapPoint - phase2::kToolGrip);
  EXPECT_TRUE(two().headCap()->isVisible());
}

// The towel's loop starts once for a hold, however many drops it passes.
TEST_F(CleanupNumbers, TheTowelLoopStartsOncePerHold) {
  openIcon(phase2::kTowel);
  press(iconAt(phase2::kTowel));
  for (int i = 0; i < 3; ++i) move(phase2::kDrops[static_cast<size_t>(i)] - phase2::kToolGrip);
  EXPECT_EQ(timesPlayed("towel.mp3"), 1);
}

// The rub closes at its 52nd dot, not its 51st: the rub starts once every
// oil mark is poured.
TEST_F(CleanupNumbers, TheRubClosesAtItsFiftySecondDot) {
  start(&second_view::scene, /*render=*/true);
  for (int i = 0; i < phase2::kOilSpotCount; ++i) two().oilMark(i)->setOpacity(0);
  two().bottle_anim_complete();
  ASSERT_TRUE(st2().rubMode);
  press(kAside);
  for (int i = 0; i < 52; ++i) {
    move(two().rubDot(i)->getPosition());
    h().step();
    ASSERT_EQ(st2().rubMode == 0, i + 1 >= 52) << "at " << st2().rubDots << " dots";
  }
  release();
}

// The towel closes at its 36th wiped drop, not its 35th.
TEST_F(CleanupNumbers, TheTowelClosesAtItsThirtySixthDrop) {
  openIcon(phase2::kTowel);
  for (int i = 0; i < phase2::kDropCount; ++i) two().drop(i)->setVisible(true);
  press(iconAt(phase2::kTowel));
  for (int i = 0; i < 36; ++i) {
    move(phase2::kDrops[static_cast<size_t>(i)] - phase2::kToolGrip);
    h().step();
    ASSERT_EQ(st2().towelHeld == 0, st2().dropsWiped >= 36) << "at " << st2().dropsWiped;
  }
  EXPECT_EQ(st2().dropsWiped, 37) << "raised past the count once closed";
}

// While a popup shows, a touch takes up nothing in either phase.
TEST_F(CleanupNumbers, TouchesTakeUpNothingWhileAPopupShows) {
  startPhase1();
  waitForTheDress();
  popup_open = true;
  press({382, 643});
  EXPECT_FALSE(st1().toolHeld) << "the dress";
  release();
  start(&second_view::scene, /*render=*/false);
  popup_open = true;
  press(iconAt(phase2::kMagnifier));
  EXPECT_FALSE(st2().magnifierHeld) << "the magnifier";
  release();
  popup_open = false;
}

// Nine mud spots, six splinters, 38 drops, 54 soap blobs, ten teeth foams
// and six status ticks.
TEST_F(CleanupNumbers, PhaseOneHoldsItsCountsOfEachPicture) {
  startPhase1();
  const engine::Node* rig = one().mud(0)->getParent();
  EXPECT_EQ(pictures(rig, "phase1use2l_mud_"), 9);
  EXPECT_EQ(pictures(rig, "phase1use2l_wood_"), 6);
  EXPECT_EQ(pictures(rig, "phase1_water_drop.png"), 38);
  EXPECT_EQ(pictures(rig, "phase1use2l_shop_foam.png"), 54);
  EXPECT_EQ(pictures(rig, "phase1use2l_brush_foam.png"), 10);
  EXPECT_EQ(one().tick(0)->getParent()->getChildrenCount(), 6u);
}

// Six icons and tools, five germs, three lice, six tangles, three oil marks
// and puddles, five comb hints, 52 rub dots and 38 drops.
TEST_F(CleanupNumbers, PhaseTwoHoldsItsCountsOfEachPicture) {
  start(&second_view::scene, /*render=*/false);
  const engine::Node* parts = two().heroine()->parts();
  EXPECT_EQ(pictures(two().panel(), "panel_obj"), 6);
  EXPECT_EQ(pictures(&two(), "move_obj"), 6);
  EXPECT_EQ(pictures(two().magnifierLayer(), "V2_germs_1.png"), 5);
  EXPECT_EQ(pictures(parts, "V2_germs_1.png"), 3);
  EXPECT_EQ(pictures(parts, "combhair_"), 6);
  EXPECT_EQ(pictures(parts, "hair_oil_glue_1.png"), 3);
  // The magnifier ring, three oil marks, five comb hints and the cap hint.
  EXPECT_EQ(pictures(parts, "Common_Indication_Round.png"), 10);
  EXPECT_EQ(pictures(&two(), "Hidden_fire.png", 1000), 52);
  EXPECT_EQ(pictures(parts, "shower_water_drop.png"), 38);
}

}  // namespace
}  // namespace cleanup_test
