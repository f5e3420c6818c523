// The input gate of the piercing scenes and the gun's firing distance, as
// tables over both scenes.

#include "piercing_test_support.h"

namespace piercing_test {
namespace {

using namespace piercing;

class PiercingGate : public PiercingTest {};

// A start at `at` seconds after set-up, `since` seconds after an accepted
// start (or none), with the well-done popup up or not.
struct GateCase {
  const char* what;
  float at;
  float since;  // < 0: no earlier start
  bool popupOpen;
  bool claimed;
};

constexpr GateCase kGateCases[] = {
    {"during the intro lock", 3, -1, false, false},
    {"just before the intro lock ends", 6.4f, -1, false, false},
    {"after the intro lock", 6.6f, -1, false, true},
    {"inside the cool-down", 6.6f, 1.4f, false, false},
    {"after the cool-down", 6.6f, 1.6f, false, true},
    {"with the popup up, even during the lock", 3, -1, true, true},
    {"with the popup up, inside the cool-down", 6.6f, 0.5f, true, true},
};

TEST_P(PiercingGate, RefusesWhileTheBackgroundRunsAndClaimsUnderThePopup) {
  for (const GateCase& c : kGateCases) {
    // Each case on a fresh scene.
    engine::Director::getInstance()->replaceScene(script().createScene());
    h.step(2);
    scene = h.find<PiercingScene>();
    ASSERT_NE(scene, nullptr);
    popup_open = false;
    h.runFor(c.at);
    if (c.since >= 0) {
      ASSERT_TRUE(claims(kEmptySpot)) << c.what;
      h.runFor(c.since);
    }
    popup_open = c.popupOpen;
    EXPECT_EQ(claims(kEmptySpot), c.claimed) << c.what;
    popup_open = false;
  }
}

TEST_P(PiercingGate, ARefusedTouchGetsNoMovesNorEnd) {
  h.runFor(7);
  ASSERT_TRUE(claims(kEmptySpot));
  h.runFor(0.5f);
  // Inside the cool-down: the marker is not picked, and the drag onto the
  // target does nothing.
  press(iconAt(kMarker));
  move(script().markerFinger);
  release();
  EXPECT_FALSE(st().toolHeld);
  EXPECT_EQ(st().stepDone[kMarker], 0);
  EXPECT_NE(scene->marker()->getPosition(), script().markerFinger + kHeldAboveFinger);
}

TEST_P(PiercingGate, AnEmptyTapSendsTheMarkerHomeAndRestartsItsHint) {
  waitForInput();
  tap(kEmptySpot);
  h.runFor(0.2f);
  EXPECT_NE(scene->marker()->getPosition(), kParked);
  h.runFor(0.5f);
  EXPECT_EQ(scene->marker()->getPosition(), kParked);
  EXPECT_TRUE(scene->icon(kMarker)->isVisible());
}

TEST_P(PiercingGate, AfterTheDipTheHiddenCottonIconPicksTheSoakedCottonUp) {
  mark();
  h.runFor(2.5f);
  dip();
  ASSERT_TRUE(st().cottonSoaked);
  EXPECT_FALSE(scene->icon(kCotton)->isVisible());
  EXPECT_EQ(scene->icon(kCotton)->getOpacity(), kPickable);
  waitForInput();
  press(iconAt(kCotton));
  EXPECT_EQ(st().selectedTool, kSoakedCotton);
  EXPECT_TRUE(st().toolHeld);
  moves(script().rubFinger, 3);
  EXPECT_EQ(st().rubCount, 3);
  release();
  // Let go unfinished, it goes back by the bowl.
  h.runFor(0.6f);
  EXPECT_EQ(scene->cotton()->getPosition(), kCottonResting);
}

TEST_P(PiercingGate, TheGunFiresOnlyStrictlyBeyondItsDistance) {
  // Offsets of the swipe's end from the gun origin, along x (the layer's
  // squash leaves x exact).
  struct FireCase {
    const char* what;
    float beyond;  // added to the firing distance
    bool fires;
  };
  const FireCase cases[] = {
      {"exactly the distance", 0, false},
      {"a little short", -1, false},
      {"a little beyond", 0.5f, true},
  };
  for (const FireCase& c : cases) {
    engine::Director::getInstance()->replaceScene(script().createScene());
    h.step(2);
    scene = h.find<PiercingScene>();
    upToThePlacedGun();
    ASSERT_TRUE(st().gunPlaced) << c.what;
    swipeGun(cfg().gunOrigin + Vec2(cfg().firingDistance + c.beyond, 0));
    EXPECT_EQ(st().stepDone[kGun] == 1, c.fires) << c.what;
    EXPECT_EQ(scene->icon(kGun)->getOpacity() == kDone, c.fires) << c.what;
  }
}

TEST_P(PiercingGate, TheSwipeHintsOwnEndDoesNotFire) {
  upToThePlacedGun();
  swipeGun(cfg().swipeTo);
  EXPECT_EQ(st().stepDone[kGun], 0);
  // The gun still rests in place: a later, longer swipe fires.
  EXPECT_TRUE(st().gunPlaced);
  swipeGun(script().fireEnd);
  EXPECT_EQ(st().stepDone[kGun], 1);
}

INSTANTIATE_TEST_SUITE_P(BothScenes, PiercingGate, ::testing::Values(&kEar, &kNose), scriptName);

}  // namespace
}  // namespace piercing_test
