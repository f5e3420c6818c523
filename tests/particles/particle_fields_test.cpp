/*
 * Checks how the keys of a designer's dictionary or plist file, and the setters that change them
 * later, shape particles and the system's own settings. Most tests emit one particle or a short
 * stream, run a known number of frames and compare position, size, colour or remaining life with
 * values worked out by hand. At 60 frames per second, 30 frames are half of the usual 1 s life, so
 * a value that moves from start to finish should be halfway. Births draw on the shared random
 * generator, so a test that compares two runs must seed it again before each.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/scene/particle_system.h"
#include "particle_test_support.h"
#include "tests/engine/platform_test_support.h"

namespace engine {
namespace {

using testing::burstDictionary;
using testing::ParticleTest;

using Particle = ParticleSystem::Particle;

class ParticleFieldsTest : public ParticleTest {};

// One particle, born on the first update at the emitter (100, 100), checked
// after `frames` frames of its life.
struct FieldCase {
  const char* name;
  // Laid over burstDictionary, so a case lists only the keys it is about.
  ValueMap overrides;
  // Counted at 60 per second and including the frame of the birth.
  int frames;
  std::function<void(const ParticleSystem&, const Particle&)> check;
};

TEST_F(ParticleFieldsTest, DesignerFieldsShapeTheParticle) {
  const FieldCase cases[] = {
      {"gravity pulls it down",
       {{"gravityx", 0.0}, {"gravityy", -120.0}},
       30,
       [](const ParticleSystem& s, const Particle&) {
         const Vec2 at = s.getParticleWorldPosition(0);
         EXPECT_FLOAT_EQ(at.x, 100);
         EXPECT_LT(at.y, 100 - 10);  // about 120 * 0.5^2 / 2 = 15 below
         EXPECT_GT(at.y, 100 - 20);
       }},
      {"speed along the angle",
       {{"speed", 60.0}, {"angle", 0.0}},
       30,
       [](const ParticleSystem& s, const Particle&) {
         const Vec2 at = s.getParticleWorldPosition(0);
         // 60 units per second for 0.5 s is 30 units to the right of 100. The tolerance is half of
         // one frame's travel.
         EXPECT_NEAR(at.x, 130, 0.5);
         EXPECT_NEAR(at.y, 100, 0.01);
       }},
      {"radial acceleration pushes it out along its travel",
       {{"speed", 10.0}, {"angle", 90.0}, {"radialAcceleration", 200.0}},
       30,
       [](const ParticleSystem& s, const Particle&) {
         // Speed alone covers 10 * 0.5 = 5. The acceleration adds about 200 * 0.5^2 / 2 = 25, so
         // the further 10 asked for here cannot be met without it.
         EXPECT_GT(s.getParticleWorldPosition(0).y, 100 + 5 + 10);
       }},
      {"size moves from start to finish over its life",
       {{"startParticleSize", 10.0}, {"finishParticleSize", 30.0}},
       30,
       [](const ParticleSystem&, const Particle& p) { EXPECT_NEAR(p.size, 20, 0.5); }},
      {"finish size -1 keeps the start size",
       {{"startParticleSize", 10.0}, {"finishParticleSize", -1.0}},
       30,
       [](const ParticleSystem&, const Particle& p) { EXPECT_FLOAT_EQ(p.size, 10); }},
      {"colour fades from start to finish",
       {{"finishColorAlpha", 0.0}, {"finishColorRed", 0.0}},
       30,
       [](const ParticleSystem&, const Particle& p) {
         // Alpha and red run from 1 to 0 and are halfway, while green has equal ends and must not
         // move.
         EXPECT_NEAR(p.color.a, 0.5, 0.02);
         EXPECT_NEAR(p.color.r, 0.5, 0.02);
         EXPECT_NEAR(p.color.g, 1, 0.001);
       }},
      {"spin from rotationStart to rotationEnd",
       {{"rotationStart", 0.0}, {"rotationEnd", 90.0}},
       30,
       [](const ParticleSystem&, const Particle& p) { EXPECT_NEAR(p.rotation, 45, 1); }},
      {"lifespan variance stays within its band",
       {{"particleLifespan", 2.0}, {"particleLifespanVariance", 0.5}},
       1,
       [](const ParticleSystem&, const Particle& p) {
         // The band is 2 - 0.5 to 2 + 0.5. The lower end gives one frame more, since the update
         // that bears the particle may already take its time off.
         EXPECT_GE(p.timeToLive, 1.5f - 1.0f / 60);
         EXPECT_LE(p.timeToLive, 2.5f);
       }},
      {"radius mode starts at maxRadius and closes on minRadius",
       {{"emitterType", 1},
        {"maxRadius", 100.0},
        {"minRadius", 0.0},
        {"rotatePerSecond", 90.0},
        {"angle", 0.0}},
       30,
       [](const ParticleSystem& s, const Particle& p) {
         // The radius shrinks from 100 to 0 over 1 s, so half a life leaves 50. The angle turns 90
         // * 0.5 = 45 degrees in that time and is stored in radians.
         EXPECT_NEAR(p.radius, 50, 1);
         EXPECT_NEAR(s.getParticleWorldPosition(0).distance({100, 100}), 50, 1);
         EXPECT_NEAR(p.angle, 45 * 3.14159265f / 180, 0.02);
       }},
      {"radius mode minRadius -1 keeps the radius",
       {{"emitterType", 1}, {"maxRadius", 40.0}, {"minRadius", -1.0}},
       30,
       [](const ParticleSystem& s, const Particle&) {
         EXPECT_NEAR(s.getParticleWorldPosition(0).distance({100, 100}), 40, 0.01);
       }},
      {"numbers written as text still count",
       {{"speed", "60"}, {"angle", "0"}},
       30,
       [](const ParticleSystem& s, const Particle&) {
         EXPECT_NEAR(s.getParticleWorldPosition(0).x, 130, 0.5);
       }},
  };
  for (const FieldCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh dictionary for each case keeps one case's overrides out of the next.
    ValueMap dictionary = burstDictionary();
    // Assignment replaces keys that burstDictionary already holds, such as speed and angle; an
    // insert would leave the old value in place.
    for (const auto& [key, value] : c.overrides) dictionary[key] = value;
    ParticleSystem* system = addSingle(dictionary);
    step(c.frames);
    // The checks read particle 0, so a case without a particle has to stop here.
    ASSERT_EQ(system->getParticleCount(), 1u);
    c.check(*system, system->getParticle(0));
    system->removeFromParent();
  }
}

TEST_F(ParticleFieldsTest, PositionVarianceSpreadsBirthsWithinItsBox) {
  ParticleSystem* system = addSystem(burstDictionary(
      {{"sourcePositionVariancex", 30.0}, {"sourcePositionVariancey", 0.0}, {"duration", -1.0}}));
  runFor(0.5f);
  ASSERT_GT(system->getParticleCount(), 10u);
  // Both start beyond any real position, so the first particle sets them both.
  float low = 1e9f, high = -1e9f;
  for (size_t i = 0; i < system->getParticleCount(); ++i) {
    const Vec2 at = system->getParticleWorldPosition(i);
    EXPECT_FLOAT_EQ(at.y, 100);
    low = std::min(low, at.x), high = std::max(high, at.x);
  }
  // The variance reaches 30 to either side of the emitter at 100.
  EXPECT_GE(low, 70);
  EXPECT_LE(high, 130);
  EXPECT_GT(high - low, 20) << "the variance is used";
}

TEST_F(ParticleFieldsTest, VarianceIsRepeatableUnderTheSameSeed) {
  auto firstBirth = [&] {
    // Seeding comes before the birth, because that is when the variances are drawn. The number
    // itself does not matter, only that both runs use the same one.
    Random::shared().seed(11);
    ParticleSystem* system = addSingle(
        burstDictionary({{"speed", 50.0}, {"speedVariance", 40.0}, {"angleVariance", 180.0}}));
    step(10);
    const Vec2 at = system->getParticleWorldPosition(0);
    system->removeFromParent();
    return at;
  };
  const Vec2 first = firstBirth();
  // Both runs do the same arithmetic on the same draws, so the positions are compared exactly,
  // without a tolerance.
  EXPECT_EQ(firstBirth(), first);
}

// Where a particle born at the emitter ends up when its parent or the
// emitter itself moves afterwards.
struct PositionTypeCase {
  ParticlePositionType type;
  const char* name;
  Vec2 afterParentMove;   // parent moved by (50, 0)
  Vec2 afterEmitterMove;  // then the emitter moved by (0, 30)
};

TEST_F(ParticleFieldsTest, PositionTypeDecidesWhatCarriesLiveParticles) {
  // A free particle stays where it was born in the world, a relative one moves with the emitter's
  // parent, and a grouped one moves with the emitter as well. The moves add up: the grouped
  // particle goes from (100, 100) to (150, 100) and then to (150, 130).
  const PositionTypeCase cases[] = {
      {ParticlePositionType::Free, "free", {100, 100}, {100, 100}},
      {ParticlePositionType::Relative, "relative", {150, 100}, {150, 100}},
      {ParticlePositionType::Grouped, "grouped", {150, 100}, {150, 130}},
  };
  for (const PositionTypeCase& c : cases) {
    SCOPED_TRACE(c.name);
    Node* parent = Node::create();
    scene()->addChild(parent);
    // Built by hand rather than with addSingle, which would put the system directly under the
    // scene and leave no parent to move.
    ParticleSystem* system = ParticleSystem::createWithDictionary(burstDictionary());
    system->setPositionType(c.type);
    system->setTotalParticles(1);
    // At 1000 births per second one frame asks for about 16, and the total of 1 lets a single one
    // through.
    system->setEmissionRate(1000);
    system->setPosition(100, 100);
    parent->addChild(system);
    step();
    ASSERT_EQ(system->getParticleCount(), 1u);
    EXPECT_EQ(system->getParticleWorldPosition(0), Vec2(100, 100));

    parent->setPosition(50, 0);
    // No frame runs between a move and the read after it, so the world position must follow the
    // nodes as they stand now, not as they stood at the last update.
    EXPECT_EQ(system->getParticleWorldPosition(0), c.afterParentMove);
    system->setPosition(100, 130);
    EXPECT_EQ(system->getParticleWorldPosition(0), c.afterEmitterMove);
    parent->removeFromParent();
  }
}

TEST_F(ParticleFieldsTest, PositionTypeKeyInTheFileIsRead) {
  ParticleSystem* system = addSystem(burstDictionary({{"positionType", 2}}));
  EXPECT_EQ(system->getPositionType(), ParticlePositionType::Grouped);
}

TEST_F(ParticleFieldsTest, AMovedBurstEmitsFromItsNewPlace) {
  // A tool burst is parked, moved to the tool and restarted.
  ParticleSystem* system = addSystem(burstDictionary(), {100000, 100000});
  // Stopping before any frame has run means that nothing is born at the parking place. With no
  // speed and no position variance, every later particle must sit exactly on the new position.
  system->stopSystem();
  system->setPosition(300, 200);
  system->resetSystem();
  runFor(0.1f);
  ASSERT_GT(system->getParticleCount(), 0u);
  for (size_t i = 0; i < system->getParticleCount(); ++i)
    EXPECT_EQ(system->getParticleWorldPosition(i), Vec2(300, 200));
}

TEST_F(ParticleFieldsTest, ReadsADesignerPlistFile) {
  testing::TempDir dir;
  // Whole numbers appear both as integer and as real elements, as with emitterType, and both must
  // be understood.
  const std::string path = dir.write("Burst.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
  <key>maxParticles</key><integer>120</integer>
  <key>duration</key><real>0.25</real>
  <key>emitterType</key><real>1</real>
  <key>particleLifespan</key><real>2</real>
  <key>gravityx</key><real>3</real>
  <key>gravityy</key><real>-40</real>
  <key>speed</key><real>75</real>
  <key>speedVariance</key><real>5</real>
  <key>angle</key><real>270</real>
  <key>angleVariance</key><real>15</real>
  <key>tangentialAcceleration</key><real>-4</real>
  <key>tangentialAccelVariance</key><real>2</real>
  <key>sourcePositionx</key><real>160</real>
  <key>sourcePositiony</key><real>240</real>
  <key>sourcePositionVariancex</key><real>7</real>
  <key>maxRadius</key><real>90</real>
  <key>minRadius</key><real>10</real>
  <key>rotatePerSecondVariance</key><real>12</real>
  <key>blendFuncSource</key><integer>770</integer>
  <key>blendFuncDestination</key><integer>1</integer>
  <key>textureFileName</key><string>spark.png</string>
</dict>
</plist>)");
  // The system is never added to a scene; only the values it loaded are read.
  ParticleSystem* system = ParticleSystem::create(path);
  ASSERT_FALSE(system->hasLoadFailed());
  EXPECT_EQ(system->getTotalParticles(), 120);
  EXPECT_FLOAT_EQ(system->getDuration(), 0.25f);
  EXPECT_EQ(system->getEmitterMode(), ParticleEmitterMode::Radius);
  // 120 particles over a 2 s life make 60 births per second.
  EXPECT_FLOAT_EQ(system->getEmissionRate(), 60);
  EXPECT_EQ(system->getGravity(), Vec2(3, -40));
  EXPECT_FLOAT_EQ(system->getSpeed(), 75);
  EXPECT_FLOAT_EQ(system->getSpeedVar(), 5);
  EXPECT_FLOAT_EQ(system->getAngle(), 270);
  EXPECT_FLOAT_EQ(system->getAngleVar(), 15);
  EXPECT_FLOAT_EQ(system->getTangentialAccel(), -4);
  EXPECT_FLOAT_EQ(system->getTangentialAccelVar(), 2);
  EXPECT_EQ(system->getPosition(), Vec2(160, 240)) << "the designer's emitter place";
  // The file's source position has become the node's position. Keeping it here too would shift
  // births by the same amount a second time.
  EXPECT_EQ(system->getSourcePosition(), Vec2(0, 0));
  // The file gives no y variance, so that part stays 0.
  EXPECT_EQ(system->getPosVar(), Vec2(7, 0));
  EXPECT_FLOAT_EQ(system->getStartRadius(), 90);
  EXPECT_FLOAT_EQ(system->getEndRadius(), 10);
  EXPECT_FLOAT_EQ(system->getRotatePerSecondVar(), 12);
  EXPECT_EQ(system->getBlendFunc(), (BlendFunc{0x0302, 1}));
  EXPECT_EQ(system->getConfig().textureFileName, "spark.png");
}

TEST_F(ParticleFieldsTest, UnusableNumbersFallBackToDefaults) {
  ParticleSystem* system = addSystem(burstDictionary(
      {{"blendFuncSource", -3}, {"blendFuncDestination", 99999}, {"particleLifespan", 0.0}}));
  // Neither factor is usable, and the pair falls back as a whole.
  EXPECT_EQ(system->getBlendFunc(), BlendFunc::straightAlpha());
  // The rate is 50 divided by 0, which is infinity in floating point.
  EXPECT_TRUE(std::isinf(system->getEmissionRate())) << "a zero life is an unbounded rate, not NaN";
  runFor(0.5f);
  EXPECT_EQ(system->getParticleCount(), 0u) << "particles born without a life die at once";
}

TEST_F(ParticleFieldsTest, RunTimeSettersTakeEffectOnTheNextBirths) {
  ParticleSystem* system = addSingle(burstDictionary());
  // No frame has run yet, so the one particle is born after all these setters and takes its values
  // from them.
  system->setSpeed(60);
  system->setAngle(0);
  system->setGravity({0, 0});
  system->setLife(3);
  system->setStartSize(4);
  step(30);
  ASSERT_EQ(system->getParticleCount(), 1u);
  // 60 units per second for 0.5 s carry it from 100 to 130.
  EXPECT_NEAR(system->getParticleWorldPosition(0).x, 130, 0.5);
  EXPECT_FLOAT_EQ(system->getParticle(0).size, 4);
  // Half a second of the new 3 s life has been used. The dictionary's 1 s would leave only 0.5.
  EXPECT_NEAR(system->getParticle(0).timeToLive, 2.5, 0.01);
}

}  // namespace
}  // namespace engine
