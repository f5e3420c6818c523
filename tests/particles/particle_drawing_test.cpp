/*
 * Checks what a particle system hands to the renderer: quad corners, texture coordinates, blend
 * factors and vertex colours. A test builds a system from a dictionary, runs frames so that
 * particles are born, then visits the scene or the system with a recording renderer and reads the
 * calls it kept. The frames must come before the visit, because a system with no live particle
 * records no call at all. Start and finish values are kept equal where a test needs a result that
 * does not depend on the particle's age.
 */
#include <gtest/gtest.h>

#include "engine/scene/particle_system.h"
#include "particle_test_support.h"
#include "recording_renderer.h"

namespace engine {
namespace {

using testing::burstDictionary;
using testing::ParticleTest;
using testing::RecordingRenderer;

class ParticleDrawingTest : public ParticleTest {};

TEST_F(ParticleDrawingTest, AllParticlesGoOutInOneBatchOfQuadsCentredOnThem) {
  ParticleSystem* system = addSystem(burstDictionary({{"duration", -1.0},
                                                      {"speed", 40.0},
                                                      {"angleVariance", 180.0},
                                                      {"startParticleSize", 10.0}}));
  runFor(0.5f);
  // Half a second at 50 births per second gives about 25 particles, enough to show that a single
  // call covers many of them.
  ASSERT_GT(system->getParticleCount(), 10u);

  RecordingRenderer renderer;
  scene()->visit(renderer, AffineTransform::identity());
  ASSERT_EQ(renderer.calls.size(), 1u);
  const auto& call = renderer.calls[0];
  EXPECT_TRUE(call.quads);
  // Particle i owns vertices i * 4 to i * 4 + 3, with the bottom-left corner first and the
  // top-right corner last, so 25 particles make 100 vertices.
  ASSERT_EQ(call.vertices.size(), system->getParticleCount() * 4);
  for (size_t i = 0; i < system->getParticleCount(); ++i) {
    const Vertex& bl = call.vertices[i * 4];
    const Vertex& tr = call.vertices[i * 4 + 3];
    const Vec2 centre = system->getParticleWorldPosition(i);
    EXPECT_NEAR((bl.position.x + tr.position.x) / 2, centre.x, 1e-3);
    EXPECT_NEAR((bl.position.y + tr.position.y) / 2, centre.y, 1e-3);
    // The finish size of -1 from burstDictionary keeps the start size, so a particle of any age is
    // 10 wide.
    EXPECT_NEAR(tr.position.x - bl.position.x, 10, 1e-3);
    EXPECT_EQ(bl.u, 0);
    EXPECT_EQ(bl.v, 1) << "image rows are stored top first";
    EXPECT_EQ(tr.u, 1);
    EXPECT_EQ(tr.v, 0);
  }
}

TEST_F(ParticleDrawingTest, NodeScaleAndSpinShapeTheQuad) {
  ParticleSystem* system = addSingle(burstDictionary(
      {{"startParticleSize", 10.0}, {"rotationStart", 90.0}, {"rotationEnd", 90.0}}));
  system->setScale(2, 3);
  step();
  RecordingRenderer renderer;
  scene()->visit(renderer, AffineTransform::identity());
  ASSERT_EQ(renderer.calls.size(), 1u);
  const auto& v = renderer.calls[0].vertices;
  // 90 degrees clockwise: the quad's bottom-left corner goes to the top-left.
  EXPECT_NEAR(v[0].position.x, 100 - 10, 1e-3);
  // The spin is applied before the node scale. The corner (-5, -5) turns clockwise to (-5, 5), and
  // the scale (2, 3) makes that (-10, 15). Scaling first would give (-15, 10) instead.
  EXPECT_NEAR(v[0].position.y, 100 + 15, 1e-3);
  EXPECT_NEAR(v[3].position.x, 100 + 10, 1e-3);
  EXPECT_NEAR(v[3].position.y, 100 - 15, 1e-3);
}

struct BlendCase {
  BlendFunc file;
  BlendFunc drawn;
};

TEST_F(ParticleDrawingTest, StraightAlphaBlendsAreDrawnPremultiplied) {
  // Only the source factor 0x0302 is replaced, by 1, and every destination passes through. The
  // vertex colour already carries its alpha, so keeping that factor would apply alpha twice.
  const BlendCase cases[] = {
      {{0x0302, 0x0303}, {1, 0x0303}},  // normal
      {{0x0302, 1}, {1, 1}},            // additive
      {{1, 0x0303}, {1, 0x0303}},       // already premultiplied
      {{0x0306, 0}, {0x0306, 0}},       // multiply by destination stays as given
  };
  for (const BlendCase& c : cases) {
    ParticleSystem* system = addSingle(burstDictionary(
        {{"blendFuncSource", int(c.file.src)}, {"blendFuncDestination", int(c.file.dst)}}));
    step();
    RecordingRenderer renderer;
    system->visit(renderer, AffineTransform::identity());
    ASSERT_EQ(renderer.calls.size(), 1u);
    EXPECT_EQ(renderer.calls[0].blend, c.drawn) << c.file.src << "," << c.file.dst;
    system->removeFromParent();
  }
}

TEST_F(ParticleDrawingTest, VertexColourIsPremultipliedAndTakesTheNodeOpacity) {
  ParticleSystem* system = addSingle(burstDictionary({{"startColorRed", 1.0},
                                                      {"startColorGreen", 0.5},
                                                      {"startColorBlue", 0.0},
                                                      {"startColorAlpha", 0.5},
                                                      {"finishColorRed", 1.0},
                                                      {"finishColorGreen", 0.5},
                                                      {"finishColorBlue", 0.0},
                                                      {"finishColorAlpha", 0.5}}));
  system->setOpacity(128);
  step();
  RecordingRenderer renderer;
  system->visit(renderer, AffineTransform::identity());
  ASSERT_EQ(renderer.calls.size(), 1u);
  const Color4B colour = renderer.calls[0].vertices[0].color;
  // alpha 0.5 * 128/255 ≈ 0.25
  EXPECT_NEAR(colour.a, 64, 1);
  // Each channel is multiplied by the final alpha: red 1.0 * 64 = 64 and green 0.5 * 64 = 32.
  EXPECT_NEAR(colour.r, 64, 1);
  EXPECT_NEAR(colour.g, 32, 1);
  EXPECT_EQ(colour.b, 0);
}

TEST_F(ParticleDrawingTest, AnEmptySystemDrawsNothing) {
  // No frame runs before the visit, so nothing has been born yet.
  ParticleSystem* system = addSystem(burstDictionary());
  RecordingRenderer renderer;
  system->visit(renderer, AffineTransform::identity());
  EXPECT_TRUE(renderer.calls.empty());
}

}  // namespace
}  // namespace engine
