// Level 3's numbers, written out as the level gives them rather than read from
// its tables: its clocks, each probed two frames before and after it ends,
// the panel's counts and opacities, and the touches it refuses.

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "engine/scene/menu.h"
#include "salon_test_support.h"
#include "shell/level_screen.h"
#include "tests/support/recording_audio_backend.h"
#include "toolkit/hint_animation.h"
#include "toolkit/particle_setup.h"

namespace salon_test {
namespace {

using engine::AudioCall;

// A timed thing: `start` sets its clock going and returns with it `started`
// frames on (a tap's press frame and its release frame when the press
// started it; none for set-up's clocks, which start once the first frame has
// put the scene on); `over` is asked two frames before and after the
// level's number of seconds, after `probeFrames` of its own (a button's
// press).
struct SalonEdge {
  const char* what;
  float seconds;
  void (*start)(class SalonTimedEdge&);
  int started;
  bool (*over)(class SalonTimedEdge&);
  int probeFrames;
};

void PrintTo(const SalonEdge& edge, std::ostream* os) {
  *os << edge.what;
}

class SalonTimedEdge : public SalonTest,
                       public ::testing::WithParamInterface<std::tuple<SalonEdge, int>> {
 public:
  using SalonTest::h;
  using SalonTest::hairPicture;
  using SalonTest::moveAt;
  using SalonTest::pressAt;
  using SalonTest::release;
  using SalonTest::salon;
  using SalonTest::screen;
  using SalonTest::state;
  using SalonTest::timesPlayed;

  void pickUp(int tool) {
    waitForEntry();
    if (tool > kFirstPageTools) turnPage(true);
    h().press(iconPoint(tool));
  }
  // The tools' first strokes: each starts its clocks on its move.
  void pour() {
    pickUp(kShampoo);
    moveAt({536, 810});
  }
  void spray() {
    pickUp(kHairSpray);
    moveAt({560, 450});
  }
  void cut() {
    pickUp(kScissors);
    moveAt({200, 430});
  }
  void creamOnADab() {
    pickUp(kConditioner);
    moveAt(kDabPositions[0] - Vec2(50, 100));
  }
  void rubABlob() {
    waitForEntry();
    pourShampoo();
    pressAt(kHandHome);
    moveAt(kBlobPositions[0] - Vec2(5, 5));
  }
  // The blower's first move over the left side of wet hair.
  void blowOnWetHair() {
    waitForEntry();
    wetHair();
    turnPage(true);
    h().press(iconPoint(kBlower));
    moveAt({115, 818});
  }
  // Moves the blower over the left side until the counters are dry; the
  // drying's clocks start on the last move.
  void blowUntilDry() {
    h().press(iconPoint(kBlower));
    for (int i = 0; i < 60 && state().bigDryFlag != 3; ++i)
      moveAt(Vec2{115, 818} + Vec2(i % 2 == 0 ? 1.f : -1.f, 0));
  }
  // Every step but the last blower move that dries the hair.
  void allButTheDrying() {
    playToTheBlower();
    blowUntilDry();
  }
  bool stopped(const std::string& file) {
    unsigned id = 0;
    for (const AudioCall& call : h().audio().callsOf(AudioCall::Kind::PlayEffect))
      if (call.file == file) id = call.id;
    for (const AudioCall& call : h().audio().callsOf(AudioCall::Kind::StopEffect))
      if (id && call.id == id) return true;
    return false;
  }
  bool picturedAs(const engine::Sprite* sprite, const std::string& file) {
    return engine::TextureCache::getInstance().getKeyForTexture(sprite->getTexture()) == file;
  }
};

const SalonEdge kSalonEdges[] = {
    {"touch is off for 3.19 s after set-up", 3.19f, [](SalonTimedEdge&) {}, 0,
     [](SalonTimedEdge& t) { return t.salon().isTouchOn(); }, 0},
    {"the opening voice comes 1 s after set-up", 1, [](SalonTimedEdge&) {}, 0,
     [](SalonTimedEdge& t) { return t.h().played("HS_TIME TO TAKE UP THE HAIR TREATMENT.mp3"); },
     0},
    {"the tools' entry sound comes 2 s after set-up", 2, [](SalonTimedEdge&) {}, 0,
     [](SalonTimedEdge& t) { return t.h().played("tool entry.mp3"); }, 0},
    {"the mist shows its second frame 0.3 s after set-up", 0.3f, [](SalonTimedEdge&) {}, 0,
     [](SalonTimedEdge& t) { return t.picturedAs(t.salon().mist(), "HS_Use_Tool_4_2.png"); }, 0},
    {"the air shows its second frame 0.3 s after set-up", 0.3f, [](SalonTimedEdge&) {}, 0,
     [](SalonTimedEdge& t) { return t.picturedAs(t.salon().air(), "HS_Use_Tool_6_2.png"); }, 0},
    {"the tools' entry sound is cut 1 s after it starts", 3, [](SalonTimedEdge&) {}, 0,
     [](SalonTimedEdge& t) { return t.stopped("tool entry.mp3"); }, 0},
    {"a returned tool's icon shows again 0.2 s after its release", 0.2f,
     [](SalonTimedEdge& t) {
       t.pickUp(kShampoo);
       t.release();
     },
     1, [](SalonTimedEdge& t) { return t.salon().icon(kShampoo)->isVisible(); }, 0},
    {"the tool-back sound comes 0.2 s after a release", 0.2f,
     [](SalonTimedEdge& t) {
       t.pickUp(kShampoo);
       t.h().clearRecords();
       t.release();
     },
     1, [](SalonTimedEdge& t) { return t.h().played("tool back.mp3"); }, 0},
    {"the tool-back sound is cut 0.16 s after it starts", 0.36f,
     [](SalonTimedEdge& t) {
       t.pickUp(kShampoo);
       t.release();
     },
     1, [](SalonTimedEdge& t) { return t.stopped("tool back.mp3"); }, 0},
    {"the shower's sound flag holds for 2.55 s from its pick", 2.55f,
     [](SalonTimedEdge& t) { t.pickUp(kShower); }, 1,
     [](SalonTimedEdge& t) { return !t.state().shower.playing; }, 0},
    {"the cream's sound flag holds for 1.02 s", 1.02f, [](SalonTimedEdge& t) { t.creamOnADab(); },
     1, [](SalonTimedEdge& t) { return !t.state().cream.playing; }, 0},
    {"the rub's sound flag holds for 1.28 s", 1.28f, [](SalonTimedEdge& t) { t.rubABlob(); }, 1,
     [](SalonTimedEdge& t) { return !t.state().rub.playing; }, 0},
    {"the spray's sound flag holds for 2.22 s", 2.22f, [](SalonTimedEdge& t) { t.spray(); }, 1,
     [](SalonTimedEdge& t) { return !t.state().spray.playing; }, 0},
    {"the blower's sound flag holds for 7.01 s", 7.01f,
     [](SalonTimedEdge& t) { t.blowOnWetHair(); }, 1,
     [](SalonTimedEdge& t) { return !t.state().blower.playing; }, 0},
    {"the pour pauses touch for 3 s", 3, [](SalonTimedEdge& t) { t.pour(); }, 1,
     [](SalonTimedEdge& t) { return t.salon().isTouchOn(); }, 0},
    {"the first drip starts to show 0.1 s into the pour", 0.1f, [](SalonTimedEdge& t) { t.pour(); },
     1, [](SalonTimedEdge& t) { return t.salon().drip(0)->getOpacity() > 0; }, 0},
    {"the first drip is fully shown 0.1 s and 0.2 s into the pour", 0.3f,
     [](SalonTimedEdge& t) { t.pour(); }, 1,
     [](SalonTimedEdge& t) { return t.salon().drip(0)->getOpacity() == 255; }, 0},
    {"the second drip sounds after a 0.5 s wait and a 1 s slide", 1.5f,
     [](SalonTimedEdge& t) {
       t.pour();
       t.h().clearRecords();
     },
     1, [](SalonTimedEdge& t) { return t.timesPlayed("HS_shampoo  drop.mp3") == 1; }, 0},
    {"the third drip sounds after another 0.5 s wait and 1 s slide", 3,
     [](SalonTimedEdge& t) {
       t.pour();
       t.h().clearRecords();
     },
     1, [](SalonTimedEdge& t) { return t.timesPlayed("HS_shampoo  drop.mp3") == 2; }, 0},
    {"the shampoo's icon dims 3.05 s into the pour", 3.05f, [](SalonTimedEdge& t) { t.pour(); }, 1,
     [](SalonTimedEdge& t) { return t.salon().icon(kShampoo)->getOpacity() == 150; }, 0},
    {"the rubbing hand shows 3.2 s into the pour", 3.2f, [](SalonTimedEdge& t) { t.pour(); }, 1,
     [](SalonTimedEdge& t) { return t.salon().hand()->isVisible(); }, 0},
    {"the rub hint blinks three times (1.5 s each) from 3.5 s into the pour", 8,
     [](SalonTimedEdge& t) { t.pour(); }, 1,
     [](SalonTimedEdge& t) {
       return t.salon().hints()->handSprite->getNumberOfRunningActions() == 0;
     },
     0},
    {"the spray pauses touch for 7 s", 7, [](SalonTimedEdge& t) { t.spray(); }, 1,
     [](SalonTimedEdge& t) { return t.salon().isTouchOn(); }, 0},
    {"the shine stars are fully shown 6.7 s into the spray", 6.7f,
     [](SalonTimedEdge& t) { t.spray(); }, 1,
     [](SalonTimedEdge& t) { return t.salon().star(0)->getOpacity() == 255; }, 0},
    {"the cut pauses touch for 2.8 s", 2.8f, [](SalonTimedEdge& t) { t.cut(); }, 1,
     [](SalonTimedEdge& t) { return t.salon().isTouchOn(); }, 0},
    {"the scissors turn over 1 s into the cut", 1, [](SalonTimedEdge& t) { t.cut(); }, 1,
     [](SalonTimedEdge& t) { return t.salon().inUse(kScissors)->isFlippedX(); }, 0},
    {"the cut's first burst comes 0.5 s into the cut", 0.5f,
     [](SalonTimedEdge& t) {
       t.cut();
       t.h().clearRecords();
     },
     1, [](SalonTimedEdge& t) { return t.h().played(ParticleSetup::kToolSound); }, 0},
    {"the scissors show their second frame 0.5 s into the cut", 0.5f,
     [](SalonTimedEdge& t) { t.cut(); }, 1,
     [](SalonTimedEdge& t) {
       return t.picturedAs(t.salon().inUse(kScissors), "HS_Use_Tool_5_1.png");
     },
     0},
    {"the first cut piece has fallen 0.5 s into the cut", 0.5f, [](SalonTimedEdge& t) { t.cut(); },
     1, [](SalonTimedEdge& t) { return !t.salon().heroinePart(kFirstCutPiece)->isVisible(); }, 0},
    {"the blown hair shows its second frame after 0.5 s", 0.5f,
     [](SalonTimedEdge& t) { t.blowOnWetHair(); }, 1,
     [](SalonTimedEdge& t) { return t.hairPicture() == "HS_hairanimation6.png"; }, 0},
    {"the drying's burst comes 0.1 s after the drying", 0.1f,
     [](SalonTimedEdge& t) {
       t.waitForEntry();
       t.turnPage(true);
       t.h().clearRecords();
       t.blowUntilDry();
     },
     1, [](SalonTimedEdge& t) { return t.h().played(ParticleSetup::kToolSound); }, 0},
    {"drop 1 is at its lowest 1 s after set-up", 1, [](SalonTimedEdge&) {}, 0,
     [](SalonTimedEdge& t) { return t.salon().drop(0)->getPositionY() == kWaterPoints[0].y - 30; },
     0},
    {"drop 1 has faded out 1 s and 0.1 s after set-up", 1.1f, [](SalonTimedEdge&) {}, 0,
     [](SalonTimedEdge& t) { return t.salon().drop(0)->getOpacity() == 0; }, 0},
    {"drop 1 is back on its point after a 0.05 s wait, 1.15 s after set-up", 1.15f,
     [](SalonTimedEdge&) {}, 0,
     [](SalonTimedEdge& t) { return t.salon().drop(0)->getPosition() == kWaterPoints[0]; }, 0},
    {"drop 2 is back on its point after a 0.2 s wait and a 0.2 s climb, 1.5 s after set-up", 1.5f,
     [](SalonTimedEdge&) {}, 0,
     [](SalonTimedEdge& t) { return t.salon().drop(1)->getPosition() == kWaterPoints[1]; }, 0},
    {"a page arrow's press (three 0.2 s scales) ends 0.6 s after its tap", 0.6f,
     [](SalonTimedEdge& t) {
       t.waitForEntry();
       t.h().tapNode(t.salon().nextArrow());
     },
     1, [](SalonTimedEdge& t) { return t.salon().nextArrow()->getNumberOfRunningActions() == 0; },
     0},
    {"the page arrows are locked for 1 s after a turn", 1,
     [](SalonTimedEdge& t) {
       t.waitForEntry();
       t.h().tapNode(t.salon().nextArrow());
     },
     1,
     [](SalonTimedEdge& t) {
       t.h().tapNode(t.salon().previousArrow());
       return t.state().panelPage == 1;
     },
     1},
    {"a release pauses touch for 0.3 s", 0.3f,
     [](SalonTimedEdge& t) {
       t.pickUp(kConditioner);
       t.release();
     },
     1, [](SalonTimedEdge& t) { return t.salon().isTouchOn(); }, 0},
    {"the level screen comes 0.5 s after the home button (0.4 s press, 0.1 s fade)", 0.5f,
     [](SalonTimedEdge& t) {
       t.waitForEntry();
       t.h().tap(t.screen({60, 945 + 44}));
     },
     2, [](SalonTimedEdge& t) { return t.h().sceneHolds<Level_screen>(); }, 0},
    {"the completion check comes 0.5 s after the drying", 0.5f,
     [](SalonTimedEdge& t) { t.allButTheDrying(); }, 1,
     [](SalonTimedEdge& t) { return t.state().levelDone == 1; }, 0},
    {"the phase burst comes 0.1 s after the completion", 0.6f,
     [](SalonTimedEdge& t) {
       t.allButTheDrying();
       t.h().clearRecords();
     },
     1, [](SalonTimedEdge& t) { return t.h().played(ParticleSetup::kPhaseSound); }, 0},
};

TEST_P(SalonTimedEdge, EndsOnItsFrame) {
  const auto& [edge, side] = GetParam();
  SCOPED_TRACE(edge.what);
  edge.start(*this);
  h().step(static_cast<int>(edge.seconds * 60 + 0.5f) + 2 * side - edge.started - edge.probeFrames);
  EXPECT_EQ(edge.over(*this), side > 0) << (side > 0 ? "two frames after" : "two frames before");
}

INSTANTIATE_TEST_SUITE_P(Edges, SalonTimedEdge,
                         ::testing::Combine(::testing::ValuesIn(kSalonEdges),
                                            ::testing::Values(-1, 1)));

class SalonNumbers : public SalonTest {
 protected:
  size_t spritesShowing(const std::string& file) {
    return h()
        .findAll([&](const engine::Node* n) {
          const auto* s = dynamic_cast<const engine::Sprite*>(n);
          return s && s->getTexture() &&
                 engine::TextureCache::getInstance().getKeyForTexture(s->getTexture()) == file;
        })
        .size();
  }
};

// What the tools work on, counted by picture.
TEST_F(SalonNumbers, TheHairCarriesItsTargetsInTheirNumbers) {
  struct Count {
    const char* file;
    size_t count;
  };
  const Count counts[] = {
      {"cream_ (1).png", 1},
      {"cream_ (10).png", 1},
      {"cream_ (11).png", 0},
      {"water_1.png", 2},
      {"water_2.png", 8},
      {"phase1_water_drop.png", 10},
      {"HS_Use_Tool_2_2.png", 3 + 1},  // the drips and the bottle's own
      {"HS_Use_Tool_2_1.png", 7},
      {"HS_Shine_Star.png", 3},
  };
  for (const Count& c : counts) EXPECT_EQ(spritesShowing(c.file), c.count) << c.file;
}

// Six tools on two pages of three: icons 1 to 3 on the first, 4 to 6 on the
// second; the page not shown has its arrow at 150.
TEST_F(SalonNumbers, SixToolsOnTwoPagesOfThreeAndTheShownPagesArrowAt150) {
  for (int tool = 1; tool <= 6; ++tool)
    EXPECT_EQ(spritesShowing("HS_Tool" + std::to_string(tool) + ".png"), 1u);
  EXPECT_EQ(spritesShowing("HS_Tool7.png"), 0u);
  auto shown = [&](int tool) { return salon().icon(tool)->isVisible(); };
  EXPECT_TRUE(shown(1) && shown(2) && shown(3));
  EXPECT_FALSE(shown(4) || shown(5) || shown(6));
  EXPECT_EQ(salon().previousArrow()->getOpacity(), 150);
  EXPECT_EQ(salon().nextArrow()->getOpacity(), 255);

  waitForEntry();
  turnPage(true);
  EXPECT_FALSE(shown(1) || shown(2) || shown(3));
  EXPECT_TRUE(shown(4) && shown(5) && shown(6));
  EXPECT_EQ(salon().previousArrow()->getOpacity(), 255);
  EXPECT_EQ(salon().nextArrow()->getOpacity(), 150);

  turnPage(false);
  EXPECT_TRUE(shown(1) && shown(2) && shown(3));
  EXPECT_FALSE(shown(4) || shown(5) || shown(6));
}

// An arrow below 161 is the shown page's: a tap on it does nothing.
TEST_F(SalonNumbers, APageArrowBelow161IsIgnored) {
  waitForEntry();
  for (const auto& [opacity, turns] : {std::pair{160, false}, std::pair{161, true}}) {
    SCOPED_TRACE(opacity);
    salon().nextArrow()->setOpacity(static_cast<uint8_t>(opacity));
    h().tapNode(salon().nextArrow());
    EXPECT_EQ(state().panelPage, turns ? 2 : 1);
  }
}

// The blower's air sits 45 points below its top, on either side.
TEST_F(SalonNumbers, TheBlowersAirSits45PointsBelowItsTop) {
  const float top = salon().inUse(kBlower)->getContentSize().height;
  EXPECT_EQ(salon().air()->getPosition(), Vec2(251, top - 45));
  waitForEntry();
  turnPage(true);
  h().press(iconPoint(kBlower));
  moveAt({720, 810});  // over the first right box
  EXPECT_EQ(salon().air()->getPosition(), Vec2(-195, top - 45));
  release();
  EXPECT_EQ(salon().air()->getPosition(), Vec2(251, top - 45));
}

// The hand rides 70 points above the rubbing finger; the shower's hit box
// stands 50 points under its spray, which is 100 right of and 180 above the
// shower.
TEST_F(SalonNumbers, TheHandAndTheShowersHitFollowTheFingerAtTheirDistances) {
  waitForEntry();
  h().press(iconPoint(kShower));
  moveAt({300, 600});
  EXPECT_EQ(salon().showerSpray()->getPosition(), Vec2(400, 780));
  EXPECT_EQ(salon().showerHit()->getPosition(), Vec2(400, 730));
  release();
  h().runFor(0.4f);

  pourShampoo();
  pressAt(kHandHome);
  moveAt({300, 600});
  EXPECT_EQ(salon().hand()->getPosition(), Vec2(300, 670));
  release();
}

// A counter at 249 is still raised (to full); cream at 9 is left, at 10 rinsed.
TEST_F(SalonNumbers, TheShowerWetsUpTo249AndRinsesDownTo10) {
  waitForEntry();
  h().press(iconPoint(kShower));
  const Vec2 overCounter = kWaterPoints[0] - Vec2(100, 130);
  salon().bigCounter(0)->setOpacity(249);
  moveAt(overCounter);
  EXPECT_EQ(salon().bigCounter(0)->getOpacity(), 255);
  salon().smallCounter(0)->setOpacity(249);
  moveAt(kWaterPoints[2] - Vec2(100, 130));
  EXPECT_EQ(salon().smallCounter(0)->getOpacity(), 255);

  const Vec2 overDab = kDabPositions[0] - Vec2(100, 130);
  salon().dab(0)->setOpacity(9);
  moveAt(overDab);
  EXPECT_EQ(salon().dab(0)->getOpacity(), 9) << "at 9 nothing is washed off";
  salon().dab(0)->setOpacity(10);
  moveAt(overDab + Vec2(1, 0));
  EXPECT_EQ(salon().dab(0)->getOpacity(), 0) << "10 less 5 is rinsed, and every dab goes to 0";
  release();
}

// Foam is rubbed in while at most 210, and rinsed off only above 9.
TEST_F(SalonNumbers, FoamIsRubbedUpFrom210AndRinsedDownTo10) {
  waitForEntry();
  pourShampoo();
  pressAt(kHandHome);
  salon().blob(0)->setOpacity(210);
  moveAt(kBlobPositions[0] - Vec2(5, 5));
  EXPECT_EQ(salon().blob(0)->getOpacity(), 225);
  for (Vec2 blob : kBlobPositions) rubAround(blob - Vec2(5, 5), 15);
  release();
  h().runFor(0.1f);
  ASSERT_EQ(state().shampooStage, 2);

  for (int i = 0; i < kBlobCount; ++i) salon().blob(i)->setOpacity(0);
  salon().blob(0)->setOpacity(9);
  h().press(iconPoint(kShower));
  moveAt(kBlobPositions[0] - Vec2(100, 130));
  EXPECT_EQ(salon().blob(0)->getOpacity(), 9) << "at 9 nothing is washed off";
  release();
}

// The pour starts only once the bottle's box reaches the pour box, whose left
// edge is at 511.
TEST_F(SalonNumbers, ThePourWaitsForTheBottleOverItsBox) {
  waitForEntry();
  h().press(iconPoint(kShampoo));
  moveAt({300, 830});
  EXPECT_EQ(state().panelPage, 1) << "far from the pour box";
  const float toRightEdge = salon().draggedTool()->getBoundingBox().maxX() - 300;
  moveAt({511 - toRightEdge - 1, 830});
  EXPECT_EQ(state().panelPage, 1) << "one point short of it";
  moveAt({511 - toRightEdge + 1, 830});
  EXPECT_EQ(state().panelPage, 4) << "one point into it";
  release();
}

// The spray starts only once the can is over the ring.
TEST_F(SalonNumbers, TheSprayWaitsForTheCanOverTheRing) {
  waitForEntry();
  turnPage(true);
  h().press(iconPoint(kHairSpray));
  moveAt({300, 300});
  EXPECT_EQ(state().sprayDone, 0);
  EXPECT_TRUE(salon().isTouchOn());
  moveAt({560, 450});
  EXPECT_EQ(state().sprayDone, 1);
  release();
}

// The foam is worked only by a rub that began on the hand.
TEST_F(SalonNumbers, MovesAfterThePourRubNothingUntilTheHandIsTapped) {
  waitForEntry();
  pourShampoo();
  pressAt({300, 300});
  rubAround(kBlobPositions[0] - Vec2(5, 5), 3);
  EXPECT_EQ(salon().blob(0)->getOpacity(), 0);
  EXPECT_EQ(salon().hand()->getPosition(), kHandHome);
  release();
}

// Once the hair is cut the scissors are chosen but nothing follows the finger.
TEST_F(SalonNumbers, AfterTheCutTheScissorsMoveNothing) {
  waitForEntry();
  turnPage(true);
  cutHair();
  ASSERT_EQ(salon().icon(kScissors)->getOpacity(), 150);
  h().press(iconPoint(kScissors));
  ASSERT_EQ(state().activeTool, kScissors);
  moveAt({300, 500});
  EXPECT_TRUE(salon().homeButton()->isVisible());
  release();
}

// The hair's blow animation runs on while the blower stays over one side:
// moves over that side do not start it again.
TEST_F(SalonNumbers, TheBlownHairAnimatesOnUnderMovesOverOneSide) {
  waitForEntry();
  wetHair();
  turnPage(true);
  h().press(iconPoint(kBlower));
  rubAround({115, 818}, 35);
  EXPECT_EQ(hairPicture(), "HS_hairanimation6.png");
  release();
}

// A return with no tool in use sends nothing home.
TEST_F(SalonNumbers, AReturnWithNoToolInUseDoesNothing) {
  waitForEntry();
  h().clearRecords();
  salon().move_to_original_place();
  h().runFor(0.3f);
  EXPECT_FALSE(h().played("tool back.mp3"));
}

// Touches while the popup is up are claimed and do nothing.
TEST_F(SalonNumbers, TouchesWhileThePopupIsUpPickNothing) {
  waitForEntry();
  popup_open = true;
  h().press(iconPoint(kConditioner));
  EXPECT_EQ(state().activeTool, 0);
  release();
  popup_open = false;
}

// After the pour the shampoo's icon stays at 150 and cannot be taken again.
TEST_F(SalonNumbers, TheDimmedShampooIsNotTakenAgain) {
  waitForEntry();
  pourShampoo();
  rubFoam();
  ASSERT_EQ(state().panelPage, 1);
  ASSERT_EQ(salon().icon(kShampoo)->getOpacity(), 150);
  h().press(iconPoint(kShampoo));
  EXPECT_EQ(state().activeTool, 0);
  release();
}

}  // namespace
}  // namespace salon_test
