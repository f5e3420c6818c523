/*
 * Follows a system through its life: emitting, running out, being stopped, reset, removed, added
 * again or failing to load. Most tests add a burst to the running scene, advance time and compare
 * the particle count, the active flag and the parent at chosen moments. Those moments follow from
 * burstDictionary: births stop after 0.1 s and a particle lives 1 s, so a burst is complete but
 * wholly alive at 0.5 s and gone soon after 1.1 s. Inactive means only that emission has ended,
 * not that no particle is left.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/base/log.h"
#include "engine/scene/particle_system.h"
#include "particle_test_support.h"
#include "recording_renderer.h"
#include "tests/engine/platform_test_support.h"

namespace engine {
namespace {

using testing::burstDictionary;
using testing::ParticleTest;

class ParticleEmissionTest : public ParticleTest {};

TEST_F(ParticleEmissionTest, BurstRisesWhileEmittingThenDiesOutAndGoesInactive) {
  ParticleSystem* system = addSystem(burstDictionary());
  EXPECT_TRUE(system->isActive());
  EXPECT_FLOAT_EQ(system->getEmissionRate(), 50);  // maxParticles / lifespan

  size_t previous = 0;
  // Six frames of 1/60 s span the whole 0.1 s duration. That makes 5 births, and the bounds below
  // allow one either way for how births fall on frame edges.
  for (int frame = 0; frame < 6; ++frame) {
    step();
    EXPECT_GE(system->getParticleCount(), previous) << "frame " << frame;
    previous = system->getParticleCount();
  }
  // 0.1 s at 50 per second.
  EXPECT_GE(previous, 4u);
  EXPECT_LE(previous, 6u);

  runFor(0.2f);
  EXPECT_FALSE(system->isActive());
  EXPECT_EQ(system->getParticleCount(), previous) << "no particle dies before its second is up";

  // This reaches 1.3 s, past the 1.1 s at which the last particle of the burst runs out.
  runFor(1.0f);
  EXPECT_EQ(system->getParticleCount(), 0u);
  EXPECT_FALSE(system->isActive());
  EXPECT_EQ(system->getParent(), scene()) << "without auto-remove the system stays";
}

TEST_F(ParticleEmissionTest, ResetShowsTheBurstAgainFromItsStart) {
  ParticleSystem* system = addSystem(burstDictionary());
  // Late enough for emission to be over and too early for any death, so the count is the size of
  // the whole burst and can be compared after the reset.
  runFor(0.5f);
  const size_t burst = system->getParticleCount();
  ASSERT_GT(burst, 0u);

  system->resetSystem();
  EXPECT_TRUE(system->isActive());
  EXPECT_EQ(system->getParticleCount(), 0u) << "live particles are cleared";
  EXPECT_FLOAT_EQ(system->getElapsed(), 0);

  runFor(0.5f);
  EXPECT_EQ(system->getParticleCount(), burst) << "the same burst again";
  EXPECT_FALSE(system->isActive());
}

TEST_F(ParticleEmissionTest, StopEndsEmissionButLiveParticlesPlayOut) {
  // A duration of -1 never runs out, so only stopSystem can end the emission here.
  ParticleSystem* system = addSystem(burstDictionary({{"duration", -1.0}}));
  runFor(0.5f);
  const size_t live = system->getParticleCount();
  ASSERT_GT(live, 10u);

  system->stopSystem();
  EXPECT_FALSE(system->isActive());
  step();
  // The oldest particle is just over 0.5 s into its 1 s life, so a changed count would mean a late
  // birth or an early death.
  EXPECT_EQ(system->getParticleCount(), live) << "none born, none dead yet";
  runFor(1.0f);
  EXPECT_EQ(system->getParticleCount(), 0u);
  EXPECT_EQ(system->getParent(), scene());
}

TEST_F(ParticleEmissionTest, EndlessSystemKeepsItsPoolFullAndNeverGoesInactive) {
  ParticleSystem* system = addSystem(burstDictionary({{"duration", -1.0}, {"maxParticles", 20}}));
  // Twenty particles over a 1 s life make 20 births per second, one every three frames. After five
  // lifetimes births and deaths balance, and the lower bound of 18 leaves room for places waiting
  // to be refilled.
  runFor(5.0f);
  EXPECT_TRUE(system->isActive());
  EXPECT_GE(system->getParticleCount(), 18u);
  EXPECT_LE(system->getParticleCount(), 20u);
}

TEST_F(ParticleEmissionTest, NothingIsEmittedBeforeTheSystemRuns) {
  ParticleSystem* system = ParticleSystem::createWithDictionary(burstDictionary());
  // The system has no parent while the next frames run, so the test holds its own reference and
  // gives it up only after the scene has taken the system.
  system->retain();
  runFor(0.5f);
  EXPECT_EQ(system->getParticleCount(), 0u);
  scene()->addChild(system);
  system->release();
  runFor(0.05f);
  EXPECT_GT(system->getParticleCount(), 0u) << "emits from its first update in the scene";
}

TEST_F(ParticleEmissionTest, AutoRemoveTakesTheSystemOutOnceItsBurstIsOver) {
  ParticleSystem* system = addSystem(burstDictionary());
  system->setAutoRemoveOnFinish(true);
  // The system leaves the scene during the second run, and its parent is read after that, so this
  // reference has to keep it alive.
  RefPtr<ParticleSystem> keep(system);
  runFor(0.5f);
  EXPECT_EQ(system->getParent(), scene()) << "still has live particles";
  runFor(1.0f);
  EXPECT_EQ(system->getParent(), nullptr);
  EXPECT_EQ(scene()->getChildrenCount(), 0u);
}

TEST_F(ParticleEmissionTest, AutoRemoveSparesASystemStoppedBeforeItEverEmitted) {
  // Whoever stopped it at once holds it to restart later.
  ParticleSystem* system = addSystem(burstDictionary());
  system->setAutoRemoveOnFinish(true);
  // Stopped before its first update, the system is inactive with no particles, which looks the
  // same as a finished burst. Auto-remove must tell the two apart by whether anything was ever
  // emitted.
  system->stopSystem();
  runFor(2.0f);
  ASSERT_EQ(system->getParent(), scene());

  system->resetSystem();
  runFor(2.0f);
  // Nothing here holds the system, so it may be destroyed once removed. The scene's child count is
  // read instead of the pointer.
  EXPECT_EQ(scene()->getChildrenCount(), 0u) << "once it has burst, it goes";
}

TEST_F(ParticleEmissionTest, ASystemAddedAgainAfterRemovalKeepsUpdating) {
  ParticleSystem* system = addSystem(burstDictionary({{"duration", -1.0}}));
  // Keeps the system alive between its removal and the second addChild.
  RefPtr<ParticleSystem> keep(system);
  system->removeFromParent(true);
  scene()->addChild(system);
  runFor(0.5f);
  EXPECT_GT(system->getParticleCount(), 0u);
}

TEST_F(ParticleEmissionTest, LoweringTotalParticlesDropsTheSurplus) {
  ParticleSystem* system = addSystem(burstDictionary({{"duration", -1.0}}));
  runFor(0.5f);
  ASSERT_GT(system->getParticleCount(), 10u);
  system->setTotalParticles(3);
  // The surplus goes within the setter call, before another update. The endless emission that
  // follows must then respect the new limit too.
  EXPECT_EQ(system->getParticleCount(), 3u);
  runFor(0.5f);
  EXPECT_LE(system->getParticleCount(), 3u);
}

struct BadSource {
  const char* name;
  const char* file;  // written to the temp folder unless null
  // Null means that no file is written, so the path leads to nothing.
  const char* contents;
  const char* logged;  // a fragment of the system's log line
};

class ParticleLoadFailureTest : public ParticleTest,
                                public ::testing::WithParamInterface<BadSource> {};

TEST_P(ParticleLoadFailureTest, GivesAnEmptyInactiveSystemAndOneLogLine) {
  const BadSource& source = GetParam();
  testing::TempDir dir;
  const std::string path =
      source.contents ? dir.write(source.file, source.contents) : dir.file(source.file);
  // Capturing has to start before create, which is where the load error is logged.
  testing::LogCapture log;

  ParticleSystem* system = ParticleSystem::create(path);
  ASSERT_NE(system, nullptr);
  EXPECT_TRUE(system->hasLoadFailed());
  EXPECT_FALSE(system->isActive());
  EXPECT_TRUE(log.has(log::Level::Error, "Particles", source.logged)) << source.name;

  // Every call stays safe and the system stays silent.
  scene()->addChild(system);
  system->resetSystem();
  system->setAutoRemoveOnFinish(true);
  system->setSpeed(100);
  runFor(1.0f);
  EXPECT_EQ(system->getParticleCount(), 0u);
  // Auto-remove is on, yet the system stays in the scene, because it has never emitted anything.
  EXPECT_EQ(system->getParent(), scene());
  testing::RecordingRenderer renderer;
  system->visit(renderer, AffineTransform::identity());
  EXPECT_TRUE(renderer.calls.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Sources, ParticleLoadFailureTest,
    ::testing::Values(BadSource{"missing", "missing.plist", nullptr, "cannot be read"},
                      BadSource{"not xml", "broken.plist", "<plist><dict><key>max",
                                "cannot be read"},
                      BadSource{"not an emitter", "other.plist",
                                "<plist><dict><key>title</key><string>x</string></dict></plist>",
                                "not an emitter"},
                      BadSource{"negative count", "negative.plist",
                                "<plist><dict><key>maxParticles</key><integer>-5</integer>"
                                "</dict></plist>",
                                "negative"}),
    [](const auto& info) {
      // Test names cannot contain spaces, so "not xml" becomes "not_xml".
      std::string name = info.param.name;
      for (char& c : name) c = c == ' ' ? '_' : c;
      return name;
    });

}  // namespace
}  // namespace engine
