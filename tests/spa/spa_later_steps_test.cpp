// Pages 4 and 5: the cucumbers and their shower, the tweezers, the pimples.
#include "engine/scene/particle_system.h"
#include "spa_test_support.h"
#include "toolkit/hint_animation.h"

namespace spa_test {
namespace {

using namespace spa;

constexpr float kFrame = 1.0f / 60;

int particleSystems(const play::Harness& h) {
  return static_cast<int>(h.findAll([](const engine::Node* n) {
                             return dynamic_cast<const engine::ParticleSystem*>(n) != nullptr;
                           }).size());
}

TEST_F(SpaTest, EitherCucumberGoesOnEitherFreeEye) {
  unlock();
  goToPage(4);
  pressIcon(kSecondCucumber);
  move(kCucumberOnLeftEye);
  EXPECT_EQ(st().leftCucumberPlaced, 2);
  EXPECT_EQ(st().currentTool, 0) << "a laid cucumber leaves the finger";
  release();
  h.runFor(0.3f);
  EXPECT_EQ(spa->tool(kSecondCucumber)->getPosition(), kLeftEye.rest);

  pressIcon(kFirstCucumber);
  move(kCucumberOnLeftEye);
  EXPECT_EQ(st().currentTool, kFirstCucumber) << "the left eye is taken";
  move(kCucumberOnRightEye);
  EXPECT_EQ(st().rightCucumberPlaced, 2);
  EXPECT_TRUE(st().eyeMaskPraised);
  release();
  EXPECT_EQ(spa->heroinePart(kOpenEyes)->getOpacity(), 0) << "no blink under cucumbers";
}

TEST_F(SpaTest, WashingWithNoCucumberOnTheEyesCompletesNothing) {
  unlock();
  goToPage(4);
  washCucumbers();
  EXPECT_EQ(st().cucumberWashDone, 0);
  EXPECT_EQ(dropsWithTag(kDropShowing), 0);
  EXPECT_EQ(spa->icon(kFourthTowel)->getOpacity(), kUsable) << "the towel still unlocks";
  EXPECT_EQ(loopsSounding(), 0);

  // One cucumber is enough.
  h.runFor(0.6f);
  pressIcon(kFirstCucumber);
  move(kCucumberOnRightEye);
  release();
  washCucumbers();
  EXPECT_EQ(st().cucumberWashDone, 1);
  EXPECT_EQ(dropsWithTag(kDropShowing), kDropCount);
  EXPECT_EQ(spa->tool(kFirstCucumber)->getTag(), kCucumberFree);
  EXPECT_EQ(spa->icon(kFirstCucumber)->getScale(), 1);
}

// A second after the wash the hold ends through tool 19, which nobody picks:
// its parked stand-in takes the return, and the buttons come back.
// Cucumbers laid and washed off a second time bring neither drops nor praise.
TEST_F(SpaTest, ASecondCucumberWashFinishesNothingAgain) {
  unlock();
  goToPage(4);
  layCucumbers();
  washCucumbers();
  h.runFor(1.2f);
  towel(kFourthTowel);
  ASSERT_EQ(st().towel4Done, 1);
  ASSERT_EQ(dropsWithTag(kDropResting), kDropCount);
  h.runFor(0.6f);
  const int bursts = count("PARTICLE 1.mp3");
  layCucumbers();
  washCucumbers();
  h.runFor(0.2f);
  EXPECT_EQ(spa->tool(kFirstCucumber)->getTag(), kCucumberFree) << "washed off";
  EXPECT_EQ(dropsWithTag(kDropResting), kDropCount);
  EXPECT_EQ(count("PARTICLE 1.mp3"), bursts);
}

TEST_F(SpaTest, TheWashsLateReturnShowsTheButtonsWithTheFingerDown) {
  unlock();
  goToPage(4);
  layCucumbers();
  pressIcon(kCucumberShower);
  move(kShowerOverCucumbers);
  h.runFor(0.6f);
  EXPECT_EQ(st().currentTool, 0);
  EXPECT_FALSE(spa->levelButton()->isVisible());
  h.runFor(0.5f);
  EXPECT_TRUE(spa->levelButton()->isVisible());
  EXPECT_EQ(spa->tool(kUnpickedTool)->getPosition(), kParking);
  EXPECT_EQ(spa->icon(kUnpickedTool)->getPosition(), kParking);
  release();
  EXPECT_EQ(loopsSounding(), 0);
}

// The wash's two timers leave a gap: the cucumbers' return frees the hand
// and lights the fourth towel at 0.5 s, the wash's late return comes at 1 s.
// A towel picked in that gap (here by a second finger, the first still on the
// shower) stays the player's; before the gap the hand is still full.
struct TowelPick {
  float after;  // seconds after the move that finishes the wash
  bool taken;
};
void PrintTo(const TowelPick& pick, std::ostream* out) {
  *out << pick.after << " s";
}

class SpaTowelPickTest : public SpaTest, public ::testing::WithParamInterface<TowelPick> {};

TEST_P(SpaTowelPickTest, ATowelPickedBetweenTheWashsTwoReturnsStaysInHand) {
  const TowelPick& pick = GetParam();
  washOffLaidCucumbers();
  ASSERT_EQ(st().cucumberWashDone, 1);
  h.runFor(pick.after - kFrame);
  press(spa->icon(kFourthTowel)->getPosition(), 1);
  ASSERT_EQ(st().currentTool == kFourthTowel, pick.taken);
  if (!pick.taken) return;
  h.runFor(kDelaySeconds + 0.2f - pick.after);
  EXPECT_EQ(st().currentTool, kFourthTowel) << "the late return leaves the towel alone";
  move(Vec2(300, 520), 1);
  EXPECT_EQ(spa->tool(kFourthTowel)->getPosition(), Vec2(300, 520));
  release(1);
  release();
  h.runFor(1);
  EXPECT_EQ(spa->tool(kFourthTowel)->getPosition(), kParking) << "it went home";
  EXPECT_EQ(spa->icon(kFourthTowel)->getScale(), 1);
  towel(kFourthTowel);
  EXPECT_EQ(st().towel4Done, 1);
}

INSTANTIATE_TEST_SUITE_P(AroundTheTimers, SpaTowelPickTest,
                         ::testing::Values(TowelPick{kCucumberDelaySeconds - 2 * kFrame, false},
                                           TowelPick{kCucumberDelaySeconds + 2 * kFrame, true},
                                           TowelPick{kDelaySeconds - 2 * kFrame, true},
                                           TowelPick{kDelaySeconds + 2 * kFrame, true}));

// The cucumbers' return, 0.5 s after the wash's last move, frees the hand
// that washed; a tool picked on the next page since then is not its to end.
TEST_F(SpaTest, TheCucumbersReturnLeavesALaterPickInHand) {
  washOffLaidCucumbers();
  ASSERT_EQ(st().cucumberWashDone, 1);
  release();
  tap(kNextArrow);
  h.runFor(0.25f);
  pressIcon(kTweezers);
  ASSERT_EQ(st().currentTool, kTweezers) << "picked before the return";
  h.runFor(kDelaySeconds);
  EXPECT_EQ(st().currentTool, kTweezers);
  const Vec2 to{380, 640};
  move(to);
  EXPECT_EQ(spa->tool(kTweezers)->getPosition(), to);
  release();
  EXPECT_EQ(st().currentTool, 0);
  EXPECT_EQ(spa->icon(kFourthTowel)->getOpacity(), kUsable) << "the return still lit the towel";
}

// Pimple k rings the hint layer k - 1: there are eleven layers for eleven pimples.
TEST_F(SpaTest, ThePimpleToolRingsEveryPimpleItsOwnHint) {
  unlock();
  goToPage(5);
  EXPECT_EQ(hint[kPimpleCount], nullptr);
  pressIcon(kPimpleTool);
  h.runFor(0.2f);
  for (int k = 1; k <= kPimpleCount; ++k) {
    ASSERT_NE(hint[k - 1], nullptr) << k;
    EXPECT_EQ(hint[k - 1]->roundMarker->getPosition(), kPimplePoints[size_t(k - 1)]) << k;
    EXPECT_EQ(hint[k - 1]->roundMarker->getOpacity(), 255) << k;
  }
  move(fingerOnPimple(kPimpleCount));
  EXPECT_EQ(spa->pimple(kPimpleCount)->getTag(), kRemoved);
  EXPECT_EQ(spa->pimple(kPimpleCount)->getPosition(), kParking);
  EXPECT_EQ(hint[kPimpleCount - 1]->roundMarker->getOpacity(), 0);
  EXPECT_EQ(hint[0]->roundMarker->getOpacity(), 255) << "the others still ring";
  EXPECT_EQ(count(kPimpleSound), 1);
  release();
  EXPECT_EQ(hint[0]->roundMarker->getOpacity(), 0) << "the lift hides every ring";
}

TEST_F(SpaTest, ThePimplesAreFinishedOnce) {
  unlock();
  goToPage(5);
  pressIcon(kPimpleTool);
  for (int k = 1; k <= kPimpleCount; ++k) move(fingerOnPimple(k));
  EXPECT_EQ(count(kPimpleSound), kPimpleCount);
  EXPECT_TRUE(st().pimplesPraised);
  EXPECT_EQ(st().currentTool, 0);
  EXPECT_EQ(count(kPimplesDoneVoice), 1);
  release();
  const int systems = particleSystems(h);

  // The hit boxes stay where the pimples were; going over one again is nothing.
  h.runFor(0.6f);
  pressIcon(kPimpleTool);
  move(fingerOnPimple(2));
  move(fingerOnPimple(2) + Vec2(1, 0));
  EXPECT_EQ(st().currentTool, kPimpleTool) << "the tool stays in the finger";
  release();
  EXPECT_EQ(count(kPimpleSound), kPimpleCount);
  EXPECT_EQ(count(kPimplesDoneVoice), 1);
  EXPECT_EQ(particleSystems(h), systems);
}

TEST_F(SpaTest, TheTweezersFinishOnceAllEightHairsArePlucked) {
  unlock();
  goToPage(5);
  pressIcon(kTweezers);
  for (int n = 0; n < kHairsPerBrow; ++n) move(kHairPoints[size_t(n)] + Vec2(48, -40));
  for (int n = 1; n <= kHairsPerBrow; ++n) EXPECT_EQ(spa->hair(n)->getTag(), kRemoved) << n;
  EXPECT_EQ(st().tweezersDone, 0);
  EXPECT_FALSE(spa->levelButton()->isVisible());
  for (int n = kHairsPerBrow; n < kHairCount; ++n) move(kHairPoints[size_t(n)] + Vec2(48, -40));
  EXPECT_EQ(st().tweezersDone, 1);
  EXPECT_FALSE(spa->levelButton()->isVisible()) << "the tweezers' return keeps the buttons away";
  release();
  EXPECT_TRUE(spa->levelButton()->isVisible());
  h.runFor(1.6f);
  for (int n = 1; n <= kHairCount; ++n) EXPECT_LT(spa->hair(n)->getPositionY(), -1000) << n;

  h.runFor(0.6f);
  pressIcon(kTweezers);
  for (Vec2 hair : kHairPoints) move(hair + Vec2(48, -40));
  release();
  EXPECT_EQ(count(kBrowsDoneVoice), 1);
}

}  // namespace
}  // namespace spa_test
