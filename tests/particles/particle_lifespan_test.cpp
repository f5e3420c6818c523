// Lifespans as designer tools export them: a mean of 0 with a variance is
// common, and must still fill the system at once and empty it in time.
#include <gtest/gtest.h>

#include <string>

#include "particle_test_support.h"

namespace engine {
namespace {

using testing::burstDictionary;
using testing::ParticleTest;

constexpr int kMax = 50;

struct LifespanCase {
  const char* name;
  double life;
  double lifeVariance;
  double duration;  // -1: endless
  size_t fewestAfterFirstFrame;
  size_t mostAfterFirstFrame;
};

class ParticleLifespanTest : public ParticleTest,
                             public ::testing::WithParamInterface<LifespanCase> {};

TEST_P(ParticleLifespanTest, FirstFrameFillsAsTheRateSaysAndTheSystemEmptiesInTime) {
  const LifespanCase& row = GetParam();
  ParticleSystem* system =
      addSystem(burstDictionary({{"maxParticles", kMax},
                                 {"particleLifespan", row.life},
                                 {"particleLifespanVariance", row.lifeVariance},
                                 {"duration", row.duration}}));
  step();
  EXPECT_GE(system->getParticleCount(), row.fewestAfterFirstFrame);
  EXPECT_LE(system->getParticleCount(), row.mostAfterFirstFrame);

  const float longestLife = float(row.life + row.lifeVariance);
  if (row.duration < 0) {
    // Endless: it keeps refilling whatever dies.
    runFor(longestLife + 1);
    EXPECT_GE(system->getParticleCount(), row.fewestAfterFirstFrame) << "refilled";
    EXPECT_TRUE(system->isActive());
  } else {
    runFor(float(row.duration) + longestLife + 2.0f / 60);
    EXPECT_EQ(system->getParticleCount(), 0u) << "empty within life + variance";
    EXPECT_FALSE(system->isActive());
  }
}

// Zero mean life: half the particles draw a life at or below zero and die at
// once, the others live up to the variance.
INSTANTIATE_TEST_SUITE_P(
    Lifespans, ParticleLifespanTest,
    ::testing::Values(LifespanCase{"ZeroWithVarianceBurst", 0, 1, 0.1, 10, 40},
                      LifespanCase{"ZeroWithVarianceEndless", 0, 1, -1, 10, 40},
                      LifespanCase{"ZeroWithVarianceShortBurst", 0, 0.25, 0.05, 5, 30},
                      LifespanCase{"ZeroWithoutVariance", 0, 0, 0.1, 0, 0},
                      LifespanCase{"OneSecondSpreadOverItsLife", 1, 0, 0.1, 0, 2},
                      LifespanCase{"HalfSecondWithVariance", 0.5, 0.5, 0.2, 0, 3}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
