// A particle file costs a frame a bounded amount however much it asks for,
// and a number it gives that no particle can use is named in the log.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/base/log.h"
#include "engine/scene/particle_system.h"
#include "particle_test_support.h"
#include "tests/engine/platform_test_support.h"

namespace engine {
namespace {

using testing::burstDictionary;
using testing::ParticleTest;

class ParticleBoundsTest : public ParticleTest {};

TEST_F(ParticleBoundsTest, AskingForMoreParticlesThanTheCapIsCappedAndLogged) {
  constexpr int kCap = ParticleConfig::kMaxParticles;
  const int asked[] = {kCap, kCap + 1, 100000};
  for (const int count : asked) {
    SCOPED_TRACE(count);
    testing::LogCapture log;
    ParticleSystem* system = addSystem(burstDictionary({{"maxParticles", count}}));
    EXPECT_EQ(system->getTotalParticles(), kCap);
    EXPECT_EQ(log.has(log::Level::Warning, "Particles", "capped at 2000"), count > kCap);
    system->setTotalParticles(count);
    EXPECT_EQ(system->getTotalParticles(), kCap) << "nor can code raise it past the cap";
    system->removeFromParent();
  }
}

TEST_F(ParticleBoundsTest, ParticlesRebornEveryFrameStayWithinTheCap) {
  // A zero life with a variance: about half of each frame's births die at
  // once, and the system refills to its maximum on every update.
  ParticleSystem* system = addSystem(burstDictionary({{"maxParticles", 100000},
                                                      {"duration", -1.0},
                                                      {"particleLifespan", 0.0},
                                                      {"particleLifespanVariance", 0.02}}));
  size_t most = 0;
  for (int frame = 0; frame < 30; ++frame) {
    runFor(1.0f / 60);
    most = std::max(most, system->getParticleCount());
  }
  EXPECT_GT(most, 0u);
  EXPECT_LE(most, size_t(ParticleConfig::kMaxParticles));
}

TEST_F(ParticleBoundsTest, ANonFiniteNumberIsLoggedWithItsKey) {
  const float inf = std::numeric_limits<float>::infinity();
  const std::pair<const char*, Value> cases[] = {
      {"maxParticles", Value("nan")},
      {"particleLifespan", Value(inf)},
      {"speed", Value("-inf")},
      {"startColorRed", Value(std::numeric_limits<float>::quiet_NaN())},
  };
  for (const auto& [key, value] : cases) {
    SCOPED_TRACE(key);
    testing::LogCapture log;
    ParticleSystem* system = addSystem(burstDictionary({{key, value}}));
    size_t named = 0;
    for (const testing::LogLine& line : log.lines())
      named += line.message.find(std::string(key) + " is ") != std::string::npos &&
               line.message.find("not a finite number") != std::string::npos;
    EXPECT_EQ(named, 1u);
    system->removeFromParent();
  }
}

}  // namespace
}  // namespace engine
