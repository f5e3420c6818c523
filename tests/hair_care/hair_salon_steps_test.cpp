// The salon's rules one at a time: when the level completes, the thresholds
// of the tools, what a pick after use does, and what the panel ignores.

#include <functional>
#include <vector>

#include "engine/input/event_dispatcher.h"
#include "engine/scene/menu.h"
#include "salon_test_support.h"
#include "shell/level_screen.h"
#include "tests/support/recording_audio_backend.h"
#include "toolkit/particle_setup.h"

namespace salon_test {
namespace {

class HairSalonSteps;
using Step = void (HairSalonSteps::*)();

class HairSalonSteps : public SalonTest {
 public:
  void play(const std::vector<Step>& steps) {
    for (Step step : steps) (this->*step)();
  }
  void firstPage() { turnPage(false); }
  void secondPage() { turnPage(true); }
  void blowUntilDry() { blowLeft(45); }
  void blowOnce() { blowLeft(1); }
  void waitThreeSeconds() { h().runFor(3); }
  bool stoppedAllSounds() {
    return !h().audio().callsOf(engine::AudioCall::Kind::StopAllEffects).empty();
  }
};

TEST_F(HairSalonSteps, TheLevelCompletesOnlyWhenTheShowerComesAfterShampooAndConditioner) {
  struct Case {
    const char* order;
    std::vector<Step> steps;
    int levelDone;
    std::vector<Step> then;  // what it takes afterwards
  };
  using S = HairSalonSteps;
  const std::vector<Step> secondPageTools = {Step(&S::secondPage), &S::sprayHair, &S::cutHair};
  auto join = [](std::vector<Step> a, const std::vector<Step>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  const std::vector<Step> showerLast = {&S::workInCream, &S::pourShampoo, &S::rubFoam, &S::wetHair};
  const Case cases[] = {
      {"shower last, blower until dry",
       join(join(showerLast, secondPageTools), {Step(&S::blowUntilDry)}),
       1,
       {}},
      // The counters are full, so the shower adds nothing until the blower
      // has dried them.
      {"shower first",
       join(join({&S::wetHair, &S::workInCream, &S::pourShampoo, &S::rubFoam}, secondPageTools),
            {Step(&S::blowUntilDry)}),
       0,
       {Step(&S::firstPage), &S::wetHair}},
      {"shower before the shampoo",
       join(join({&S::workInCream, &S::wetHair, &S::pourShampoo, &S::rubFoam}, secondPageTools),
            {Step(&S::blowUntilDry)}),
       0,
       {Step(&S::firstPage), &S::wetHair}},
      {"shower before the conditioner",
       join(join({&S::pourShampoo, &S::rubFoam, &S::wetHair, &S::workInCream}, secondPageTools),
            {Step(&S::blowUntilDry)}),
       0,
       {Step(&S::firstPage), &S::wetHair}},
      // Letting go of the blower before the hair is dry schedules no check;
      // the next step's check finds everything done.
      {"blower let go before dry",
       join(join(showerLast, secondPageTools), {Step(&S::blowOnce), &S::waitThreeSeconds}),
       0,
       {Step(&S::sprayHair)}},
  };
  for (const Case& c : cases) {
    start();
    waitForEntry();
    play(c.steps);
    h().runFor(0.6f);
    EXPECT_EQ(state().levelDone, c.levelDone) << c.order;
    if (c.then.empty()) continue;
    play(c.then);
    h().runFor(0.6f);
    EXPECT_EQ(state().levelDone, 1) << c.order << ", then";
  }
}

TEST_F(HairSalonSteps, TheLastDabAboveTheLineCompletesTheConditionerAndSendsItHome) {
  // Dab 3 is the one no other dab's stroke box reaches.
  constexpr int kLastDab = 2;
  waitForEntry();
  h().press(iconPoint(kConditioner));
  for (int i = 0; i < kDabCount; ++i)
    if (i != kLastDab) rubAround(kDabPositions[static_cast<size_t>(i)] - Vec2(50, 100), 15);
  const Vec2 last = kDabPositions[kLastDab] - Vec2(50, 100);
  rubAround(last, 14);
  EXPECT_EQ(salon().dab(kLastDab)->getOpacity(), 210);
  EXPECT_EQ(state().creamDone, 0);
  EXPECT_EQ(state().activeTool, kConditioner);

  h().clearRecords();
  rubAround(last, 1);
  EXPECT_EQ(salon().dab(kLastDab)->getOpacity(), 255);
  EXPECT_EQ(state().creamDone, 1);
  EXPECT_EQ(state().activeTool, 0);
  EXPECT_FALSE(salon().isTouchOn());
  EXPECT_TRUE(h().played(ParticleSetup::kToolSound));
  h().runFor(0.3f);
  EXPECT_TRUE(salon().isTouchOn());
  release();
}

TEST_F(HairSalonSteps, WettingBeforeTheConditionerWipesTheCreamToStartAgain) {
  waitForEntry();
  h().press(iconPoint(kConditioner));
  rubAround(kDabPositions[0] - Vec2(50, 100), 8);
  release();
  h().runFor(0.4f);
  EXPECT_EQ(salon().dab(0)->getOpacity(), 120);

  wetHair();
  EXPECT_EQ(state().bigWetFlag, 2);
  EXPECT_EQ(salon().dab(0)->getOpacity(), 0);
  EXPECT_EQ(state().creamDone, 0);

  workInCream();
  EXPECT_EQ(state().creamDone, 1);
  EXPECT_EQ(state().showerAfterCream, 0);
}

TEST_F(HairSalonSteps, BlowerOnDryHairDriesAtOnceAndTheDryingBurstComesOnceInTheLevel) {
  waitForEntry();
  secondPage();
  h().clearRecords();
  h().press(iconPoint(kBlower));
  rubAround({115, 818}, 1);
  EXPECT_EQ(state().bigDryFlag, 3);
  EXPECT_EQ(state().smallDryFlag, 3);
  // The return comes 0.1 s later even while the blower keeps moving.
  rubAround({115, 818}, 7);
  EXPECT_EQ(state().activeTool, 0);
  release();
  h().runFor(0.4f);
  EXPECT_EQ(timesPlayed(ParticleSetup::kToolSound), 1);

  // Wet again, dry again: no second burst.
  firstPage();
  wetHair();
  secondPage();
  h().clearRecords();
  blowUntilDry();
  EXPECT_EQ(state().bigDryFlag, 3);
  EXPECT_EQ(timesPlayed(ParticleSetup::kToolSound), 0);
  for (int i = 0; i < kWaterPointCount; ++i) EXPECT_FALSE(salon().drop(i)->isVisible()) << i;
}

TEST_F(HairSalonSteps, BlowerSidesSetTheirFlagsAndTurnTheHairAnimation) {
  waitForEntry();
  wetHair();  // so the blower has hair to dry and stays in the hand
  secondPage();
  h().press(iconPoint(kBlower));
  rubAround({115, 818}, 2);
  EXPECT_EQ(state().blowLeftDone, 1);
  EXPECT_FALSE(salon().inUse(kBlower)->isFlippedX());
  EXPECT_EQ(salon().heroinePart(kHair)->getNumberOfRunningActions(), 1u);
  rubAround({720, 811}, 2);
  EXPECT_EQ(state().blowRightDone, 1);
  EXPECT_TRUE(salon().inUse(kBlower)->isFlippedX());
  EXPECT_EQ(salon().heroinePart(kHair)->getNumberOfRunningActions(), 1u);
  release();
  h().runFor(0.3f);
  EXPECT_FALSE(salon().inUse(kBlower)->isFlippedX());
  EXPECT_EQ(salon().heroinePart(kHair)->getNumberOfRunningActions(), 0u);
  EXPECT_EQ(hairPicture(), kHairRestFile);
}

TEST_F(HairSalonSteps, LettingGoMidRubKeepsTheFoamAndTheHandMustBeTappedAgain) {
  waitForEntry();
  pourShampoo();
  pressAt(kHandHome);
  EXPECT_EQ(state().shampooStage, 1);
  rubAround(kBlobPositions[0] - Vec2(5, 5), 5);
  release();
  EXPECT_EQ(state().shampooStage, 0);
  EXPECT_EQ(salon().blob(0)->getOpacity(), 75);
  EXPECT_EQ(salon().hand()->getPosition(), kHandHome);

  // Moves that did not start on the hand rub nothing.
  pressAt({300, 300});
  rubAround(kBlobPositions[0] - Vec2(5, 5), 5);
  release();
  EXPECT_EQ(salon().blob(0)->getOpacity(), 75);

  rubFoam();
  EXPECT_EQ(state().shampooStage, 2);
}

TEST_F(HairSalonSteps, SprayAndBlowerComeBackAfterUseButTheScissorsDoNot) {
  waitForEntry();
  secondPage();
  sprayHair();
  cutHair();
  ASSERT_EQ(salon().icon(kScissors)->getOpacity(), kIconDone);

  // The spray is taken up again and runs its whole path once more.
  h().press(iconPoint(kHairSpray));
  EXPECT_EQ(state().activeTool, kHairSpray);
  EXPECT_TRUE(salon().inUse(kHairSpray)->isVisible());
  moveAt({560, 450});
  EXPECT_FALSE(salon().isTouchOn());
  release();
  h().runFor(7.2f);
  EXPECT_EQ(state().activeTool, 0);

  // The scissors are chosen but nothing comes to the finger; letting go sends
  // the choice back.
  h().clearRecords();
  h().press(iconPoint(kScissors));
  EXPECT_EQ(state().activeTool, kScissors);
  EXPECT_FALSE(salon().inUse(kScissors)->isVisible());
  EXPECT_FALSE(h().played(kTapToolSound));
  moveAt({200, 430});
  release();
  h().runFor(0.4f);
  EXPECT_EQ(state().activeTool, 0);
  EXPECT_TRUE(h().played(kToolBackSound));
}

TEST_F(HairSalonSteps, PageArrowsIgnoreTheShownPageTheLockAndThePour) {
  waitForEntry();
  struct Tap {
    const char* when;
    bool next;        // the next arrow, else the previous one
    float waitAfter;  // seconds after the tap
    int pageAfter;
  };
  const Tap taps[] = {
      {"previous on page 1", false, 1.1f, 1},
      {"next", true, 0.1f, 2},
      {"previous within the lock", false, 1.1f, 2},
      {"previous after the lock", false, 1.1f, 1},
  };
  for (const Tap& t : taps) {
    h().tapNode(t.next ? salon().nextArrow() : salon().previousArrow());
    h().runFor(t.waitAfter);
    EXPECT_EQ(state().panelPage, t.pageAfter) << t.when;
  }

  pourShampoo();
  h().tapNode(salon().nextArrow());
  h().runFor(1.1f);
  EXPECT_EQ(state().panelPage, 4);
  rubFoam();
  turnPage(true);
  EXPECT_EQ(state().panelPage, 2);
}

// Pouring, spraying and cutting switch touches off with the finger on the
// tool, so a lift in that time is never heard; the tool still goes home at
// the animation's end and the home button comes back with it.
TEST_F(HairSalonSteps, ALiftLostInATouchPauseLeavesNothingHeld) {
  struct Use {
    const char* name;
    Step before;
    int tool;
    Vec2 at;
    float lasts;
  };
  const Use uses[] = {{"pour", nullptr, kShampoo, {536, 810}, 3.0f},
                      {"spray", &HairSalonSteps::secondPage, kHairSpray, {560, 450}, 7.0f},
                      {"cut", &HairSalonSteps::secondPage, kScissors, {200, 430}, 2.8f}};
  for (const Use& use : uses) {
    SCOPED_TRACE(use.name);
    start();
    waitForEntry();
    if (use.before) (this->*use.before)();
    h().press(iconPoint(use.tool));
    moveAt(use.at);
    ASSERT_FALSE(salon().isTouchOn());
    release();  // lost
    EXPECT_FALSE(salon().homeButton()->isVisible());
    h().runFor(use.lasts + 0.5f);
    EXPECT_EQ(state().activeTool, 0);
    EXPECT_TRUE(salon().homeButton()->isVisible());
  }
}

// A touch the system cancels ends as a lift does: the tool goes home.
TEST_F(HairSalonSteps, ACancelledTouchSendsTheToolHome) {
  waitForEntry();
  h().press(iconPoint(kConditioner));
  moveAt({400, 700});
  ASSERT_EQ(state().activeTool, kConditioner);
  h().cancel();
  EXPECT_EQ(state().activeTool, 0);
  EXPECT_TRUE(salon().homeButton()->isVisible());
  h().runFor(0.5f);
  h().press(iconPoint(kShower));
  EXPECT_EQ(state().activeTool, kShower) << "the next touch picks afresh";
  release();
}

TEST_F(HairSalonSteps, TouchesWaitForTheToolsAndPromptsNeverOverlap) {
  h().runFor(3.0f);
  h().tap(iconPoint(kConditioner));
  h().tap(screen({kHomeButtonX, kHomeButtonY + 44}));
  EXPECT_EQ(state().activeTool, 0);
  EXPECT_FALSE(stoppedAllSounds());
  h().runFor(0.3f);

  h().clearRecords();
  h().press(iconPoint(kConditioner));
  EXPECT_TRUE(h().played(kTapToolSound));
  EXPECT_TRUE(h().played(kToolPrompts[kConditioner - 1].file));
  release();
  h().runFor(0.4f);
  h().tap(iconPoint(kShower));
  EXPECT_FALSE(h().played(kToolPrompts[kShower - 1].file));
  h().runFor(2.0f);
  h().tap(iconPoint(kShower));
  EXPECT_TRUE(h().played(kToolPrompts[kShower - 1].file));
}

// Every pause of the salon's touch, probed just before its end and just after;
// each starts on the move that finishes a step (or at set-up).
TEST_F(HairSalonSteps, EachTouchPauseEndsOnTime) {
  struct Stroke {
    Vec2 at;
    int moves;
  };
  struct Pause {
    const char* what;
    float seconds;
    bool secondPage;
    int tool;  // 0: none, the pause of the entry
    std::vector<Stroke> strokes;
  };
  std::vector<Stroke> cream, water;
  for (Vec2 dab : kDabPositions) cream.push_back({dab - Vec2(50, 100), 15});
  for (int i = 0; i < 6; ++i)
    water.push_back({kWaterPoints[static_cast<size_t>(i)] - Vec2(100, 130), 5});
  const Pause pauses[] = {
      {"entry", 3.19f, false, 0, {}},
      {"conditioner worked in", 0.3f, false, kConditioner, cream},
      {"shampoo poured", 3.0f, false, kShampoo, {{{536, 810}, 1}}},
      {"hair wet", 0.3f, false, kShower, water},
      {"hair sprayed", 7.0f, true, kHairSpray, {{{560, 450}, 1}}},
      {"hair cut", 2.8f, true, kScissors, {{{200, 430}, 1}}},
  };
  constexpr float kMargin = 0.1f;
  for (const Pause& p : pauses) {
    SCOPED_TRACE(p.what);
    start();
    if (p.tool != 0) {
      waitForEntry();
      if (p.secondPage) secondPage();
      h().press(iconPoint(p.tool));
      for (const Stroke& stroke : p.strokes) {
        for (int i = 0; i < stroke.moves && salon().isTouchOn(); ++i)
          moveAt(stroke.at + Vec2(i % 2 == 0 ? 1.f : -1.f, 0));
      }
      ASSERT_FALSE(salon().isTouchOn());
      release();
    }
    h().runFor(p.seconds - kMargin);
    EXPECT_FALSE(salon().isTouchOn()) << "just before the end";
    h().runFor(2 * kMargin);
    EXPECT_TRUE(salon().isTouchOn()) << "just after the end";
  }
}

// The sound gates: each tool's prompt holds the next prompt back, and the
// cream's sound its next start; probed just before the gate's end and just
// after (in a fresh salon each, as a release pauses touch for a while), by a
// new pick or by a move with the tool held.
TEST_F(HairSalonSteps, EachSoundGateEndsOnTime) {
  struct Gate {
    const char* sound;
    float seconds;
    int tool;
    bool secondPage;
    bool byMoves;
  };
  const Gate gates[] = {
      {"APPLY SOME CONDITIONAR ON THE HAIR .mp3", 2.17f, kConditioner, false, false},
      {"APPLY THE SHAMPOO .mp3", 1.49f, kShampoo, false, false},
      {"WASH IT WITH SHOWER .mp3", 1.51f, kShower, false, false},
      {"LET'S PUT SOME HAIR SPRAY .mp3", 1.88f, kHairSpray, true, false},
      {"TIME TO CUT THE HAIR .mp3", 1.75f, kScissors, true, false},
      {"LET'S DRY THE HAIR .mp3", 1.38f, kBlower, true, false},
      {"HS_pink cream.mp3", 1.02f, kConditioner, false, true},
  };
  constexpr float kMargin = 0.1f;
  const Vec2 onADab = kDabPositions[0] - Vec2(50, 100);
  for (const Gate& g : gates) {
    for (bool after : {false, true}) {
      SCOPED_TRACE(::testing::Message() << g.sound << (after ? ", just after" : ", just before"));
      start();
      waitForEntry();
      if (g.secondPage) secondPage();
      h().clearRecords();
      int moves = 0;
      auto use = [&] {
        if (g.byMoves) return moveAt(onADab + Vec2(++moves % 2 ? 1.f : -1.f, 0));
        h().press(iconPoint(g.tool));
        release();
      };
      if (g.byMoves) h().press(iconPoint(g.tool));
      use();
      ASSERT_EQ(timesPlayed(g.sound), 1);
      h().runFor(g.seconds + (after ? kMargin : -kMargin));
      use();
      EXPECT_EQ(timesPlayed(g.sound), after ? 2 : 1);
      if (g.byMoves) release();
    }
  }
}

TEST_F(HairSalonSteps, ThePageArrowsWaitOneSecondAfterATurn) {
  waitForEntry();
  h().tapNode(salon().nextArrow());
  h().runFor(0.9f);
  h().tapNode(salon().previousArrow());
  EXPECT_EQ(state().panelPage, 2) << "just before the end";
  h().runFor(0.1f);
  h().tapNode(salon().previousArrow());
  EXPECT_EQ(state().panelPage, 1) << "just after the end";
}

// Small counters 1 to 4 decide the wetting, however full the others are.
TEST_F(HairSalonSteps, TheWettingWaitsForTheFourthSmallCounter) {
  waitForEntry();
  h().press(iconPoint(kShower));
  for (int i = 0; i < 4; ++i) rubAround(kWaterPoints[static_cast<size_t>(i)] - Vec2(100, 130), 5);
  // The spray reaches small counter 3 from above, clear of counter 4 just below it.
  rubAround(Vec2{190, 585} - Vec2(100, 130), 5);
  ASSERT_EQ(salon().smallCounter(2)->getOpacity(), 255);
  ASSERT_LT(salon().smallCounter(3)->getOpacity(), 255);
  EXPECT_EQ(state().bigWetFlag, 1);
  EXPECT_EQ(state().smallWetFlag, 0);
  EXPECT_FALSE(salon().drop(0)->isVisible());
  EXPECT_EQ(state().activeTool, kShower);

  rubAround(kWaterPoints[5] - Vec2(100, 130), 5);
  EXPECT_TRUE(salon().drop(0)->isVisible());
  EXPECT_EQ(state().bigWetFlag, 2);
  EXPECT_EQ(state().activeTool, 0);
}

// The wetting wipes the cream, and so rinses it on the same move: the
// conditioner's hint shows again at its next pick.
TEST_F(HairSalonSteps, WettingAfterTheConditionerBringsItsHintBack) {
  waitForEntry();
  workInCream();
  ASSERT_EQ(state().creamHintOff, 1);
  wetHair();
  EXPECT_EQ(state().creamHintOff, 0);
}

TEST_F(HairSalonSteps, ThePupilsFollowTheFingerByFourThousandths) {
  waitForEntry();
  engine::Sprite* pupils = salon().heroinePart(kPupils);
  const Vec2 rest = pupils->getPosition();
  const Vec2 finger{700, 150};
  pressAt({700, 200});
  moveAt(finger);
  const Vec2 expected = rest + (finger - rest) * 0.004f;
  EXPECT_NEAR(pupils->getPositionX(), expected.x, 0.01f);
  EXPECT_NEAR(pupils->getPositionY(), expected.y, 0.01f);
  release();
  EXPECT_EQ(pupils->getPosition(), rest);
}

TEST_F(HairSalonSteps, HomeButtonStopsTheLevelAndGoesToLevelSelection) {
  waitForEntry();
  h().press(iconPoint(kShower));
  release();
  h().runFor(0.4f);
  h().clearRecords();
  h().tap(screen({kHomeButtonX, kHomeButtonY + 44}));
  EXPECT_TRUE(stoppedAllSounds());
  EXPECT_TRUE(h().played("Other button.mp3"));
  EXPECT_FALSE(engine::Director::getInstance()->getEventDispatcher()->isEnabled());
  EXPECT_FALSE(h().hostCalled("showInterstitialAd"));
  h().runFor(0.4f);
  EXPECT_TRUE(h().hostCalled("showInterstitialAd"));
  EXPECT_TRUE(h().runUntil([&] { return h().sceneHolds<Level_screen>(); }, 1));
}

TEST_F(HairSalonSteps, ReplayFromThePopupStartsAFreshSalon) {
  playToThePopup();
  ASSERT_NE(WD_Obj3, nullptr);
  HairSalon* finished = &salon();
  h().runFor(1);
  h().tapNode(WD_Obj3->replayButton());
  ASSERT_TRUE(h().runUntil(
      [&] {
        HairSalon* now = h().find<HairSalon>();
        return now && now != finished && h().scene()->getChildrenCount() == 1;
      },
      3));
  HairSalon* fresh = h().find<HairSalon>();
  EXPECT_EQ(fresh->state().levelDone, 0);
  EXPECT_EQ(fresh->state().creamDone, 0);
  EXPECT_EQ(fresh->state().panelPage, 1);
  EXPECT_FALSE(popup_open);
  EXPECT_EQ(WD_Obj3, nullptr);
}

}  // namespace
}  // namespace salon_test
