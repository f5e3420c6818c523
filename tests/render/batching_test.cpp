/*
 * Checks when the renderer may merge neighbouring quads into one draw call and when it must start
 * another. Some tests build a scene and read the counts after renderFrame; others queue geometry
 * straight into the one GLRenderer, between beginFrame and flush. Draw calls are counted as queued
 * geometry goes out, so those tests flush before they read that count. Pixels are read back only
 * where the values of a uniform matter.
 */
#include <gtest/gtest.h>

#include "engine/render/program_state.h"
#include "render_test_support.h"

namespace engine::testing {
namespace {

class BatchingTest : public RenderTest {};

TEST_F(BatchingTest, DrawCallsBreakOnTextureBlendAndProgramState) {
  enum class Change { None, Texture, Blend, ProgramState, SharedProgramState };
  struct Case {
    const char* name;
    Change change;  // applied to the middle of three sprites
    uint32_t drawCalls;
  };
  // A change in the middle gives 3 calls, not 2: the third sprite matches the first but is not
  // moved ahead of the second to join it, since draws keep their order.
  const Case cases[] = {
      {"same texture", Change::None, 1},
      {"texture in the middle", Change::Texture, 3},
      {"blend in the middle", Change::Blend, 3},
      {"own program state in the middle", Change::ProgramState, 3},
      {"one state on all three", Change::SharedProgramState, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts from an empty scene, so that sprites of the case before don't add to the count.
    freshScene();
    Texture2D* shared = solidTexture({255, 255, 255, 255});
    Sprite* sprites[3];
    for (int i = 0; i < 3; ++i) {
      sprites[i] = Sprite::createWithTexture(shared);
      sprites[i]->setPosition(10.0f + 20 * i, 10);
      scene()->addChild(sprites[i]);
    }
    // Made in all cases but used in two; the RefPtr keeps it alive where no sprite takes it.
    RefPtr<ProgramState> state =
        ProgramState::createWithProgramKey(ProgramCache::kPositionTextureColor);
    ASSERT_TRUE(state);
    switch (c.change) {
      case Change::None:
        break;
      case Change::Texture:
        sprites[1]->setTexture(solidTexture({255, 0, 0, 255}));
        break;
      case Change::Blend:
        sprites[1]->setBlendFunc(BlendFunc::additive());
        break;
      case Change::ProgramState:
        sprites[1]->setProgramState(state.get());
        break;
      case Change::SharedProgramState:
        // A program state of its own does not stop merging; only a difference between neighbours
        // does.
        for (Sprite* sprite : sprites) sprite->setProgramState(state.get());
        break;
    }
    renderFrame();
    EXPECT_EQ(drawCalls(), c.drawCalls);
  }
}

// Two states over one program with different values must not share a draw:
// each sprite shows its own tint.
TEST_F(BatchingTest, ProgramStatesWithDifferentUniformsDrawApart) {
  GLProgram* program = tintProgram();
  ASSERT_TRUE(program);
  // Registered under a key because the states below look their program up by it.
  ProgramCache::getInstance().addGLProgram(program, "tint_test");
  Texture2D* white = solidTexture({255, 255, 255, 255}, 16, 16);
  const Color4B tints[] = {{255, 0, 0, 255}, {0, 255, 0, 255}};
  int calls = 0;
  for (int i = 0; i < 2; ++i) {
    Sprite* sprite = Sprite::createWithTexture(white);
    sprite->setAnchorPoint({0, 0});
    // With the anchor at the corner the 16-wide sprites cover x 0 to 16 and 32 to 48, so the
    // pixels read at 8 and 40 lie inside them.
    sprite->setPosition(32.0f * i, 0);
    ProgramState* state = ProgramState::createWithProgramKey("tint_test");
    state->setUniformVec4("u_tint", tints[i].r / 255.0f, tints[i].g / 255.0f, 0, 1);
    state->setUniformCallback("u_tint", [&calls](GLProgram*, int location) {
      // OpenGL gives location -1 for a uniform the program doesn't have.
      EXPECT_GE(location, 0);
      ++calls;
    });
    sprite->setProgramState(state);
    scene()->addChild(sprite);
  }
  renderFrame();
  EXPECT_EQ(drawCalls(), 2u);
  EXPECT_EQ(calls, 2) << "each state's callback runs at its draw";
  EXPECT_TRUE(near(pixel(8, 8), tints[0]));
  EXPECT_TRUE(near(pixel(40, 8), tints[1]));
}

TEST_F(BatchingTest, ChangedUniformBetweenDrawsOfOneStateBreaksTheBatch) {
  GLRenderer& renderer = GLRenderer::getInstance();
  ProgramState* state = ProgramState::createWithProgramKey(ProgramCache::kPositionTextureColor);
  Quad quad;
  renderer.beginFrame();
  renderer.drawQuads(nullptr, BlendFunc::premultiplied(), state, &quad, 1);
  renderer.drawQuads(nullptr, BlendFunc::premultiplied(), state, &quad, 1);
  // Texture, blend and state pointer stay the same, so only the new value can split the batch: the
  // first two quads share a call and the third gets its own, 2 in all.
  state->setUniformFloat("u_unused", 1);
  renderer.drawQuads(nullptr, BlendFunc::premultiplied(), state, &quad, 1);
  renderer.flush();
  EXPECT_EQ(renderer.drawCallsThisFrame(), 2u);
}

TEST_F(BatchingTest, CustomCommandRunsAfterTheQueuedGeometry) {
  GLRenderer& renderer = GLRenderer::getInstance();
  Quad quad;
  renderer.beginFrame();
  renderer.drawQuads(nullptr, BlendFunc::premultiplied(), nullptr, &quad, 1);
  // A count this frame can't reach, so a command that never ran would fail the check.
  uint32_t callsSeen = 99;
  // No flush follows, so the check holds only if adding the command sends out the waiting quad and
  // runs the callback at once.
  renderer.addCustomCommand([&] { callsSeen = renderer.drawCallsThisFrame(); });
  EXPECT_EQ(callsSeen, 1u);
}

// The quad count is what the frame drew, not how it was batched: three
// sprites in three draws and a two-triangle mesh make four quads, and the
// next frame starts from nothing.
TEST_F(BatchingTest, QuadsCountEveryDrawOfTheFrameAndRestartEachFrame) {
  addSolid({255, 0, 0, 255}, 0, 0);
  addSolid({0, 255, 0, 255}, 20, 0);
  addSolid({0, 0, 255, 255}, 40, 0);
  renderFrame();
  EXPECT_EQ(drawCalls(), 3u);
  EXPECT_EQ(view()->quadsLastFrame(), 3u);

  GLRenderer& renderer = GLRenderer::getInstance();
  const Vertex vertices[4];
  const uint16_t indices[] = {0, 1, 2, 2, 1, 3};
  // Without a beginFrame this adds to the frame just rendered: six indices are two triangles,
  // counted as one quad, and 3 + 1 = 4.
  renderer.drawTriangles(nullptr, BlendFunc::premultiplied(), nullptr, vertices, 4, indices, 6);
  EXPECT_EQ(renderer.quadsThisFrame(), 4u);

  scene()->removeAllChildren();
  renderFrame();
  EXPECT_EQ(view()->quadsLastFrame(), 0u);
}

TEST_F(BatchingTest, TrianglesWithIndicesOutsideTheirVerticesAreDropped) {
  GLRenderer& renderer = GLRenderer::getInstance();
  const Vertex vertices[3];
  // Three vertices allow indices 0 to 2, so the 3 is one past the end and the whole triangle is
  // refused.
  const uint16_t bad[] = {0, 1, 3};
  renderer.beginFrame();
  renderer.drawTriangles(nullptr, BlendFunc::premultiplied(), nullptr, vertices, 3, bad, 3);
  renderer.flush();
  EXPECT_EQ(renderer.drawCallsThisFrame(), 0u);
}

}  // namespace
}  // namespace engine::testing
