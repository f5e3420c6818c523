#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <functional>

#include "engine/render/gl_state_cache.h"
#include "engine/render/program_state.h"
#include "engine/scene/render_texture.h"
#include "render_test_support.h"

// The renderer sends only the GL state that changed since its last draw.
// These cases change state behind its back, or reuse what it remembers, and
// check that the next draw still shows what it should.
namespace engine::testing {
namespace {

constexpr Color4B kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255};

// A node that runs `work` at its place in the frame, as clipping nodes and
// render textures do.
class WorkNode : public Node {
 public:
  static WorkNode* create(std::function<void(Renderer&)> work) {
    auto* node = createInitialized<WorkNode>();
    node->work_ = std::move(work);
    return node;
  }
  void draw(Renderer& renderer, const AffineTransform&) override { work_(renderer); }

 private:
  std::function<void(Renderer&)> work_;
};

// Everything the renderer caches, set to something else.
void scrambleGLState() {
  GLuint stray = 0;
  glGenTextures(1, &stray);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, stray);
  glUseProgram(0);
  glBlendFunc(GL_ZERO, GL_ONE);
  glDisable(GL_BLEND);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
  glDisableVertexAttribArray(GLProgram::kColorSlot);
  glDeleteTextures(1, &stray);
}

class StateCacheTest : public RenderTest {
 protected:
  // Two 16-point sprites on one white texture, left at x 0 and right at x 32,
  // with the scene's node between them drawing in the middle.
  void addPairAround(Node* middle) {
    Texture2D* white = solidTexture({255, 255, 255, 255}, 16, 16);
    for (float x : {0.0f, 32.0f}) {
      Sprite* sprite = Sprite::createWithTexture(white);
      sprite->setAnchorPoint({0, 0});
      sprite->setPosition(x, 0);
      sprite->setColor({255, 0, 0});
      scene()->addChild(sprite);
      if (x == 0 && middle) scene()->addChild(middle);
      pair_.push_back(sprite);
    }
  }

  static ProgramState* tintState(Color4B tint) {
    ProgramState* state = ProgramState::create(sharedTint());
    state->setUniformVec4("u_tint", tint.r / 255.0f, tint.g / 255.0f, tint.b / 255.0f, 1);
    return state;
  }

  static GLProgram* sharedTint() {
    static RefPtr<GLProgram> program = tintProgram();
    return program.get();
  }

  std::vector<Sprite*> pair_;
};

// Custom work between two batches of one texture and state leaves the
// second batch drawing as the first did, at the screen's projection.
TEST_F(StateCacheTest, WorkBetweenBatchesDoesNotLeaveStaleState) {
  RefPtr<RenderTexture> canvas = RenderTexture::create(32, 32);
  ASSERT_TRUE(canvas);
  struct Case {
    const char* name;
    std::function<void(Renderer&)> work;
    bool stampsTheCanvas;
  };
  const Case cases[] = {
      {"custom GL work", [](Renderer& r) { r.addCustomCommand(scrambleGLState); }, false},
      // Another target, projection, texture and blend in the middle of the frame.
      {"drawing into a render texture",
       [&](Renderer&) {
         Sprite* stamp = Sprite::createWithTexture(solidTexture(kGreen, 8, 8));
         stamp->setBlendFunc(BlendFunc::additive());
         stamp->setAnchorPoint({0, 0});
         stamp->setPosition(16, 16);
         canvas->beginWithClear(0, 0, 0, 0);
         canvas->drawNode(stamp);
         canvas->end();
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    freshScene();
    pair_.clear();
    addPairAround(WorkNode::create(c.work));
    renderFrame();
    // Under the render texture's projection the right sprite would fall off the screen.
    EXPECT_TRUE(near(pixel(40, 8), kRed));
    EXPECT_TRUE(near(pixel(8, 8), kRed));
    if (c.stampsTheCanvas) {
      // Under the screen's projection the stamp would land at half its place and size.
      const std::vector<uint8_t> drawn = canvas->readPixels();
      const size_t at = (size_t(31 - 20) * 32 + 20) * 4;  // (20, 20) from the bottom left
      EXPECT_TRUE(near({drawn[at], drawn[at + 1], drawn[at + 2], drawn[at + 3]}, kGreen));
    }
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  }
}

// Other code drawing between frames (a benchmark's own batch, a host's
// overlay) does not tell the cache; the next frame still draws right.
TEST_F(StateCacheTest, GLWorkBetweenFramesIsNotTrusted) {
  addPairAround(nullptr);
  renderFrame();
  scrambleGLState();
  renderFrame();
  EXPECT_TRUE(near(pixel(8, 8), kRed));
  EXPECT_TRUE(near(pixel(40, 8), kRed));
}

// A deleted texture's name may come back for a new texture, whose upload
// binds it: GL unbound the name at the deletion, so that bind must be sent.
TEST_F(StateCacheTest, ADeletedTexturesNameIsBoundAgainWhenReused) {
  Sprite* sprite = addSolid(kRed, 0, 0);
  renderFrame();
  const uint32_t name = sprite->getTexture()->getName();
  sprite->removeFromParent();
  AutoreleasePool::instance().drain();
  ASSERT_FALSE(glIsTexture(name)) << "the texture should be gone";
  // Binding a free name makes a texture of it, as an upload into a reused name does.
  GLStateCache::getInstance().bindTexture2D(name);
  EXPECT_TRUE(glIsTexture(name));
  GLuint stray = name;
  glDeleteTextures(1, &stray);
  GLStateCache::getInstance().forgetTexture(name);
}

// Uniform values are sent once per state and version: a value changed
// between frames, two states of one program taking turns, and a new state
// where a freed one lived each show their own tint.
TEST_F(StateCacheTest, ProgramStatesChangedBetweenFramesShowTheirNewValues) {
  ASSERT_TRUE(sharedTint());
  addPairAround(nullptr);
  RefPtr<ProgramState> left = tintState(kRed);
  pair_[0]->setProgramState(left.get());
  pair_[1]->setProgramState(tintState(kGreen));
  renderFrame();
  EXPECT_TRUE(near(pixel(8, 8), kRed));
  EXPECT_TRUE(near(pixel(40, 8), kGreen));

  left->setUniformVec4("u_tint", 0, 1, 0, 1);
  pair_[1]->setProgramState(tintState(kRed));
  renderFrame();
  EXPECT_TRUE(near(pixel(8, 8), kGreen));
  EXPECT_TRUE(near(pixel(40, 8), kRed));

  // Same program, new state: the cache must not take it for the one before.
  pair_[0]->setProgramState(nullptr);
  left.reset();
  AutoreleasePool::instance().drain();
  pair_[0]->setProgramState(tintState(kRed));
  pair_[1]->setProgramState(tintState(kRed));
  renderFrame();
  EXPECT_TRUE(near(pixel(8, 8), kRed));
  EXPECT_TRUE(near(pixel(40, 8), kRed));
}

// What the cache saves: three draws on one texture and program that differ
// only in blend bind the texture and program once each.
TEST_F(StateCacheTest, OnlyChangedStateIsSent) {
  Texture2D* white = solidTexture({255, 255, 255, 255});
  const BlendFunc blends[] = {BlendFunc::premultiplied(), BlendFunc::additive(),
                              BlendFunc::premultiplied()};
  for (int i = 0; i < 3; ++i) {
    Sprite* sprite = Sprite::createWithTexture(white);
    sprite->setPosition(10.0f + 20 * i, 10);
    sprite->setBlendFunc(blends[i]);
    scene()->addChild(sprite);
  }
  renderFrame();
  const uint64_t before = GLStateCache::getInstance().callsSent();
  renderFrame();
  EXPECT_EQ(drawCalls(), 3u);
  // Program, texture, two buffers, three blend functions.
  EXPECT_EQ(GLStateCache::getInstance().callsSent() - before, 7u);
}

}  // namespace
}  // namespace engine::testing
