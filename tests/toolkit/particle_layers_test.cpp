/*
 * Runs the shipped particle files through AddParticle and ParticleSetup, then checks the scene
 * graph, the particle counts and the sounds played. The tests place a system, advance time with
 * step (frames) or runFor (seconds), and read the result. ParticleSetup holds two stopped systems,
 * and its ResetParticle only schedules a burst, so at least one frame must pass before a request
 * shows or sounds. Where a system may take itself off its parent, the test retains it first and
 * releases it at the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/file_utils.h"
#include "engine/scene/particle_system.h"
#include "tests/engine/platform_test_support.h"
#include "toolkit/particle_helpers.h"
#include "toolkit/particle_setup.h"
#include "toolkit_test_support.h"

namespace toolkit_testing {
namespace {

using engine::ParticleSystem;
using engine::Vec2;

class ParticleLayersTest : public ToolkitTest {
 protected:
  // Each call adds another setup to the fixture's layer, so a test that loops over cases has to
  // remove the old one itself. The returned pointer is borrowed and is meant for use while the
  // setup stays a child.
  ParticleSetup* addSetup() {
    ParticleSetup* setup = ParticleSetup::create();
    EXPECT_NE(setup, nullptr);
    layer()->addChild(setup, 101);
    return setup;
  }
};

TEST_F(ParticleLayersTest, ShippedBurstsLoadAndDieOut) {
  for (const char* file : {ParticleSetup::kToolParticleFile, ParticleSetup::kPhaseParticleFile,
                           "Room_Decoration_Particle.plist"}) {
    SCOPED_TRACE(file);
    // The two flags are "stopped" and then "auto-remove": this burst starts at once and leaves the
    // layer when it is over.
    ParticleSystem* system = AddParticle(layer(), file, {300, 400}, false, true, 0);
    ASSERT_NE(system, nullptr);
    EXPECT_FALSE(system->hasLoadFailed());
    ASSERT_NE(system->getTexture(), nullptr);
    EXPECT_FALSE(system->getTexture()->isPlaceholder()) << "the file carries its own sparkle";
    EXPECT_GT(system->getDuration(), 0) << "a burst, not an endless emitter";
    // Auto-remove drops the parent's reference, so this extra one keeps the pointer readable for
    // the checks after the burst. The release at the end of the pass balances it.
    system->retain();
    runFor(0.3f);
    EXPECT_GT(system->getParticleCount(), 10u);
    // Together with the 0.3 s above this makes 4.3 s, which has to cover both the emission time
    // and the life of the last particles emitted.
    runFor(4);
    EXPECT_EQ(system->getParticleCount(), 0u);
    EXPECT_EQ(system->getParent(), nullptr) << "removed itself after its burst";
    system->release();
  }
}

TEST_F(ParticleLayersTest, AddParticlePlacesUnscaledAndHonoursTheFlags) {
  // The window is twice the 768 x 1024 design size on both axes, so any scaling would show up as
  // position (20, 40) or scale 2 instead of the plain values expected below.
  setWindowSize(1536, 2048);
  ParticleSystem* running =
      AddParticle(layer(), ParticleSetup::kToolParticleFile, {10, 20}, false, false, 42);
  ASSERT_NE(running, nullptr);
  EXPECT_EQ(running->getParent(), layer());
  EXPECT_EQ(running->getPosition(), Vec2(10, 20));
  EXPECT_FLOAT_EQ(running->getScaleX(), 1);
  EXPECT_EQ(running->getLocalZOrder(), 42);
  EXPECT_FALSE(running->isAutoRemoveOnFinish());
  runFor(4);
  EXPECT_EQ(running->getParent(), layer()) << "stays after its burst without auto-remove";

  // With no parent to add to, the result is null, so a caller that may pass null has to check it.
  EXPECT_EQ(AddParticle(nullptr, ParticleSetup::kToolParticleFile, {0, 0}, false, false, 0),
            nullptr);
}

// Stopped at once and set to remove itself: it must stay, silent, for the
// caller who restarts it later; only a burst of its own ends it.
TEST_F(ParticleLayersTest, StoppedAutoRemovingSystemWaitsForItsOwnBurst) {
  ParticleSystem* system =
      AddParticle(layer(), ParticleSetup::kToolParticleFile, {100, 100}, true, true, 0);
  ASSERT_NE(system, nullptr);
  // A stopped system has no particles, much like a finished one. Three seconds on the layer show
  // that auto-remove does not take the idle state for the end of a burst.
  runFor(3);
  ASSERT_EQ(system->getParent(), layer());
  EXPECT_EQ(system->getParticleCount(), 0u);
  EXPECT_FALSE(system->isActive());

  // After the restart auto-remove does apply, so the test needs its own reference until the last
  // parent check.
  system->retain();
  system->resetSystem();
  runFor(0.3f);
  EXPECT_GT(system->getParticleCount(), 0u);
  runFor(4);
  EXPECT_EQ(system->getParent(), nullptr);
  system->release();
}

TEST_F(ParticleLayersTest, MissingPlistGivesASilentSystemThatIsSafeToRestart) {
  // A file that cannot be loaded still gives a non-null system, marked by hasLoadFailed. Callers
  // can therefore keep and restart it without a special case, and a null check alone does not
  // detect the failure.
  ParticleSystem* system = AddParticle(layer(), "No Such Particle.plist", {0, 0}, true, true, 0);
  ASSERT_NE(system, nullptr);
  EXPECT_TRUE(system->hasLoadFailed());
  system->resetSystem();
  runFor(1);
  EXPECT_EQ(system->getParticleCount(), 0u);
}

TEST_F(ParticleLayersTest, SetupHoldsTwoStoppedSystems) {
  ParticleSetup* setup = addSetup();
  ASSERT_NE(setup->toolParticle, nullptr);
  ASSERT_NE(setup->phaseParticle, nullptr);
  EXPECT_EQ(setup->toolParticle->getParent(), setup);
  EXPECT_EQ(setup->toolParticle->getLocalZOrder(), 10000);
  // This is far outside the 768 x 1024 design area, which keeps the tool system out of sight until
  // a request gives it a point. The phase system waits at the centre instead: 768 / 2 = 384 and
  // 1024 / 2 = 512.
  EXPECT_EQ(setup->toolParticle->getPosition(), Vec2(100000, 100000));
  EXPECT_EQ(setup->phaseParticle->getLocalZOrder(), 10000);
  EXPECT_EQ(setup->phaseParticle->getPosition(), Vec2(384, 512));
  EXPECT_EQ(setup->isPhaseComplete, 0);
  EXPECT_EQ(setup->burstPosition, Vec2(0, 0));
  runFor(1);
  EXPECT_EQ(setup->toolParticle->getParticleCount(), 0u);
  EXPECT_EQ(setup->phaseParticle->getParticleCount(), 0u);
  EXPECT_TRUE(playedFiles().empty());
}

// One pending burst per layer, and the last request decides what fires and
// where; the sound goes with the burst that fires.
TEST_F(ParticleLayersTest, ResetParticleFiresTheLastRequestOnlyWithItsSound) {
  struct Request {
    bool phase;
    Vec2 point;
    float delay;
  };
  struct Case {
    const char* name;
    std::vector<Request> requests;
    int framesBeforeBurst;  // none of the bursts has fired one frame before
    bool phaseFires;
    // Where the tool system stands afterwards: at the point of the request that fired, or still at
    // its far-off start if the phase burst won, because a replaced tool request must not move it.
    Vec2 toolAt;
  };
  // Frames are 1/60 s long, so 0.5 s is 30 frames and 0.25 s is 15, while 0.02 s falls between one
  // frame (0.0167) and two (0.0333) and fires on the second. In the last case the phase request
  // alone would fire around frame 6, so silence through frame 14 shows that it was replaced.
  const Case cases[] = {
      {"tool, no delay: the next frame", {{false, {200, 300}, 0}}, 1, false, {200, 300}},
      {"phase after 0.02 s", {{true, {5, 5}, 0.02f}}, 2, true, {100000, 100000}},
      {"tool then phase within the delay",
       {{false, {200, 300}, 0.5f}, {true, {1, 1}, 0.5f}},
       30,
       true,
       {100000, 100000}},
      {"phase then tool: the tool's point and time",
       {{true, {1, 1}, 0.1f}, {false, {50, 60}, 0.25f}},
       15,
       false,
       {50, 60}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ParticleSetup* setup = addSetup();
    // Sounds of the previous case would otherwise count against this one.
    audio().clear();
    for (const Request& r : c.requests) setup->ResetParticle(r.phase, r.point, r.delay);
    // For the first case this is step(0), so the check below then shows that ResetParticle plays
    // nothing during the call itself.
    step(c.framesBeforeBurst - 1);
    EXPECT_TRUE(playedFiles().empty()) << "fired early";
    step();
    const std::string sound = c.phaseFires ? ParticleSetup::kPhaseSound : ParticleSetup::kToolSound;
    EXPECT_EQ(playedFiles(), std::vector<std::string>{sound});
    // The extra frames would expose a second burst, and they give the fired system time to emit,
    // so the particle counts below tell which of the two ran.
    step(10);
    EXPECT_EQ(playedFiles().size(), 1u) << "one burst only";
    EXPECT_EQ(setup->toolParticle->getPosition(), c.toolAt);
    EXPECT_EQ(setup->phaseParticle->getPosition(), Vec2(384, 512));
    EXPECT_EQ(setup->phaseParticle->getParticleCount() > 0, c.phaseFires);
    EXPECT_EQ(setup->toolParticle->getParticleCount() > 0, !c.phaseFires);
    setup->removeFromParent();
  }
}

TEST_F(ParticleLayersTest, RestartShowsAFreshBurstWhileTheOldOneIsOnScreen) {
  ParticleSetup* setup = addSetup();
  setup->ResetParticle(false, {200, 300}, 0);
  runFor(0.4f);
  // Particles of the first burst are still alive here, so their count could not tell a restart
  // from a burst that simply ran on. Elapsed time falling below its old value can.
  const float oldAge = setup->toolParticle->getElapsed();
  ASSERT_GT(setup->toolParticle->getParticleCount(), 0u);
  setup->ResetParticle(false, {600, 700}, 0);
  step();
  EXPECT_LT(setup->toolParticle->getElapsed(), oldAge);
  EXPECT_EQ(setup->toolParticle->getPosition(), Vec2(600, 700));
  EXPECT_EQ(playedFiles().size(), 2u);
}

// Without its plists the layer still sets up, plays its sounds and bursts nothing.
TEST_F(ParticleLayersTest, SetupWithoutItsPlistsStaysSilentButSafe) {
  engine::testing::TempDir emptyAssets;
  // The root has to change before addSetup, because the plists are read while the setup is
  // created. The file utilities are reset straight afterwards.
  engine::FileUtils::getInstance()->setAssetRoot(emptyAssets.path());
  ParticleSetup* setup = addSetup();
  engine::FileUtils::resetInstance();
  ASSERT_NE(setup, nullptr);
  ASSERT_NE(setup->toolParticle, nullptr);
  EXPECT_TRUE(setup->toolParticle->hasLoadFailed());
  EXPECT_TRUE(setup->phaseParticle->hasLoadFailed());
  setup->ResetParticle(false, {10, 10}, 0);
  // This frame lets the tool request fire. Without it the phase request would replace the pending
  // one and only one sound would be played.
  step();
  setup->ResetParticle(true, {10, 10}, 0);
  runFor(1);
  EXPECT_EQ(playedFiles(),
            (std::vector<std::string>{ParticleSetup::kToolSound, ParticleSetup::kPhaseSound}));
  EXPECT_EQ(setup->toolParticle->getParticleCount(), 0u);
  EXPECT_EQ(setup->phaseParticle->getParticleCount(), 0u);
}

TEST_F(ParticleLayersTest, CreateSceneWrapsOneLayer) {
  engine::Scene* scene = ParticleSetup::createScene();
  ASSERT_NE(scene, nullptr);
  ASSERT_EQ(scene->getChildrenCount(), 1u);
  EXPECT_NE(dynamic_cast<ParticleSetup*>(scene->getChildren()[0]), nullptr);
}

}  // namespace
}  // namespace toolkit_testing
