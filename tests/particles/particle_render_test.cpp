/*
 * Draws particle systems for real and reads back pixels and the draw call count. A system has to
 * be in the scene for more than one frame before it shows, since the first frame only starts the
 * scene and particles are born in later updates.
 */
#include <gtest/gtest.h>

#include "engine/scene/layer_color.h"
#include "engine/scene/particle_system.h"
#include "particle_test_support.h"
#include "tests/render/render_test_support.h"

namespace engine::testing {
namespace {

class ParticleRenderTest : public RenderTest {};

TEST_F(ParticleRenderTest, AHalfTransparentParticleBlendsOverTheBackground) {
  struct Case {
    const char* name;
    int src, dst;  // as the file gives them
    Color4B expected;
  };
  // Red at half alpha adds 128. Straight alpha also halves the blue behind it to 127, while
  // additive leaves that at 255.
  const Case cases[] = {
      {"straight alpha", 0x0302, 0x0303, {128, 0, 127, 255}},
      {"additive", 0x0302, 1, {128, 0, 255, 255}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs its own scene, or the previous particle would still be blended into the
    // pixel.
    freshScene();
    scene()->addChild(LayerColor::create({0, 0, 255, 255}));
    ParticleSystem* system =
        ParticleSystem::createWithDictionary(burstDictionary({{"startParticleSize", 16.0},
                                                              {"startColorAlpha", 0.5},
                                                              {"finishColorAlpha", 0.5},
                                                              {"blendFuncSource", c.src},
                                                              {"blendFuncDestination", c.dst}}));
    system->setTexture(solidTexture({255, 0, 0, 255}));
    system->setTotalParticles(1);
    system->setEmissionRate(1000);
    system->setPosition(32, 32);
    scene()->addChild(system);
    renderFrame();  // the scene starts running
    renderFrame();
    ASSERT_EQ(system->getParticleCount(), 1u);
    EXPECT_TRUE(near(pixel(32, 32), c.expected));
    // The 16-unit quad around (32, 32) reaches from 24 to 40, well clear of this pixel.
    EXPECT_TRUE(near(pixel(5, 5), {0, 0, 255, 255})) << "outside the particle";
  }
}

TEST_F(ParticleRenderTest, ManyParticlesCostOneDrawCall) {
  ParticleSystem* system = ParticleSystem::createWithDictionary(burstDictionary(
      {{"duration", -1.0}, {"speed", 30.0}, {"angleVariance", 180.0}, {"startParticleSize", 4.0}}));
  system->setTexture(solidTexture({255, 255, 255, 255}));
  system->setPosition(32, 32);
  scene()->addChild(system);
  for (int i = 0; i < 30; ++i) renderFrame();
  // With more than ten particles alive, drawing them one at a time would show up in the count
  // below.
  ASSERT_GT(system->getParticleCount(), 10u);
  EXPECT_EQ(drawCalls(), 1u);
}

}  // namespace
}  // namespace engine::testing
