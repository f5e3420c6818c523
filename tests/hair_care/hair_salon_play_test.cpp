// The hair salon played from its start to the well-done popup, one tool after
// another, the way a player's finger would.

#include <algorithm>

#include "engine/scene/menu.h"
#include "engine/scene/particle_system.h"
#include "salon_test_support.h"
#include "shell/level_screen.h"
#include "tests/support/recording_audio_backend.h"
#include "toolkit/particle_setup.h"

namespace salon_test {
namespace {

using engine::AudioCall;

class HairSalonPlay : public SalonTest {
 protected:
  void SetUp() override { start(/*render=*/true); }

  // The tool burst fired at `point` since the records were cleared.
  void expectToolBurstAt(Vec2 point) {
    ParticleSetup* bursts = salon().particles();
    ASSERT_NE(bursts, nullptr);
    EXPECT_TRUE(h().played(ParticleSetup::kToolSound));
    EXPECT_EQ(bursts->toolParticle->getPosition(), point);
  }
};

TEST_F(HairSalonPlay, EverySixToolsInTurnLeadToTheWellDonePopup) {
  // Touch is off while the tools come in.
  h().runFor(3.0f);
  h().tap(iconPoint(kConditioner));
  EXPECT_EQ(state().activeTool, 0);
  EXPECT_TRUE(h().played(kOpeningVoice));
  EXPECT_TRUE(h().played(kToolEntrySound));
  h().runFor(0.3f);

  // Conditioner: ten dabs worked in.
  h().clearRecords();
  workInCream();
  EXPECT_EQ(state().creamDone, 1);
  EXPECT_EQ(state().creamHintOff, 1);
  EXPECT_EQ(state().activeTool, 0);
  for (int i = 0; i < kDabCount; ++i) EXPECT_GT(salon().dab(i)->getOpacity(), 210) << i;
  expectToolBurstAt(kToolBurst);
  EXPECT_TRUE(salon().brush()->isVisible());

  // Shampoo: the pour, three drips, then the hand to rub with.
  h().clearRecords();
  pourShampoo();
  EXPECT_EQ(state().panelPage, 4);
  EXPECT_TRUE(salon().hand()->isVisible());
  EXPECT_EQ(salon().icon(kShampoo)->getOpacity(), kIconDone);
  EXPECT_EQ(timesPlayed(kDripSound), 3);
  EXPECT_FALSE(salon().arrowMenu()->isEnabled());

  h().clearRecords();
  rubFoam();
  EXPECT_EQ(state().shampooStage, 2);
  EXPECT_EQ(state().panelPage, 1);
  EXPECT_FALSE(salon().hand()->isVisible());
  EXPECT_TRUE(salon().arrowMenu()->isEnabled());
  expectToolBurstAt(kFoamBurst);

  // Shower: the step the level's walk-through follows. Each move raises the
  // counters under the spray by 50 until the wetting completes.
  h().clearRecords();
  h().press(iconPoint(kShower));
  EXPECT_TRUE(h().played(kShowerSound));
  rubAround(kWaterPoints[0] - Vec2(100, 130), 3);
  EXPECT_EQ(salon().bigCounter(0)->getOpacity(), 150);
  EXPECT_EQ(state().bigWetFlag, 0);
  for (int i = 0; i < 6; ++i) rubAround(kWaterPoints[static_cast<size_t>(i)] - Vec2(100, 130), 5);
  release();
  EXPECT_EQ(state().bigWetFlag, 2);
  EXPECT_EQ(state().smallWetFlag, 2);
  EXPECT_EQ(state().showerAfterShampoo, 1);
  EXPECT_EQ(state().showerAfterCream, 1);
  EXPECT_EQ(state().activeTool, 0);
  for (int i = 0; i < kWaterPointCount; ++i) EXPECT_TRUE(salon().drop(i)->isVisible()) << i;
  for (int i = 0; i < kBlobCount; ++i) EXPECT_EQ(salon().blob(i)->getOpacity(), 0) << i;
  EXPECT_EQ(hairPicture(), kWetHairFile);
  expectToolBurstAt(kToolBurst);
  EXPECT_FALSE(salon().showerSpray()->isActive());
  h().runFor(0.4f);
  EXPECT_TRUE(salon().icon(kShower)->isVisible());
  EXPECT_EQ(state().levelDone, 0);

  // The second page: spray, scissors, blower.
  turnPage(true);
  EXPECT_EQ(state().panelPage, 2);
  EXPECT_FALSE(salon().icon(kConditioner)->isVisible());
  EXPECT_TRUE(salon().icon(kBlower)->isVisible());

  h().clearRecords();
  sprayHair();
  EXPECT_EQ(state().sprayDone, 1);
  EXPECT_EQ(state().activeTool, 0);
  for (int i = 0; i < kStarCount; ++i) EXPECT_EQ(salon().star(i)->getOpacity(), 255) << i;
  expectToolBurstAt(kToolBurst);
  EXPECT_TRUE(salon().icon(kHairSpray)->isVisible());

  cutHair();
  EXPECT_EQ(state().cutDone, 1);
  EXPECT_EQ(state().hairIsCut, 1);
  EXPECT_EQ(salon().icon(kScissors)->getOpacity(), kIconDone);
  EXPECT_EQ(hairPicture(), kCutHairFile);
  EXPECT_FALSE(salon().heroinePart(kFirstCutPiece)->isVisible());
  EXPECT_FALSE(salon().heroinePart(kSecondCutPiece)->isVisible());

  // Blower over the left side until the hair is dry: 41 moves from full.
  h().clearRecords();
  h().press(iconPoint(kBlower));
  rubAround({115, 818}, 40);
  EXPECT_EQ(state().blowLeftDone, 1);
  EXPECT_EQ(state().bigDryFlag, 0);
  rubAround({115, 818}, 1);
  EXPECT_EQ(state().bigDryFlag, 3);
  EXPECT_EQ(state().smallDryFlag, 3);
  rubAround({115, 818}, 3);
  release();
  for (int i = 0; i < kWaterPointCount; ++i) EXPECT_FALSE(salon().drop(i)->isVisible()) << i;

  // The last check: praise over silence, the phase burst 0.1 s later.
  h().clearRecords();
  ASSERT_TRUE(h().runUntil([&] { return state().levelDone == 1; }, 0.6f));
  const std::vector<AudioCall>& calls = h().audio().calls();
  const auto stopAll = std::find_if(calls.begin(), calls.end(), [](const AudioCall& c) {
    return c.kind == AudioCall::Kind::StopAllEffects;
  });
  ASSERT_NE(stopAll, calls.end());
  ASSERT_NE(stopAll + 1, calls.end());
  EXPECT_EQ((stopAll + 1)->file, kFinishVoice);
  EXPECT_FALSE(h().played(ParticleSetup::kPhaseSound));
  h().runFor(0.15f);
  EXPECT_TRUE(h().played(ParticleSetup::kPhaseSound));

  // Two seconds after the praise: the popup over the salon, which it locks.
  h().runFor(1.8f);
  EXPECT_EQ(WD_Obj3, nullptr);
  h().runFor(0.1f);
  ASSERT_NE(WD_Obj3, nullptr);
  EXPECT_EQ(WD_Obj3->getParent(), &salon());
  EXPECT_EQ(WD_Obj3->getLocalZOrder(), kZPopup);
  EXPECT_TRUE(popup_open);
  EXPECT_EQ(h().screenViews().back(), "Brindlemoor : WellDonePopup");
  EXPECT_TRUE(h().played("Wow! This styling really suits her.mp3"));
  h().runFor(1);
  h().tap(iconPoint(kConditioner));
  EXPECT_EQ(state().activeTool, 0);

  // Its level button: an advert, then level selection.
  h().tapNode(WD_Obj3->levelButton());
  EXPECT_FALSE(popup_open);
  EXPECT_TRUE(h().runUntil([&] { return h().sceneHolds<Level_screen>(); }, 2));
  EXPECT_TRUE(h().hostCalled("showInterstitialAd"));
}

}  // namespace
}  // namespace salon_test
