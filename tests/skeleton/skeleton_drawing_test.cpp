/*
 * Checks what a skeleton sends to the renderer: a recorder stands in for the real one, the scene
 * is visited once per check, and the recorded calls are read back. Slots are drawn in the order
 * the JSON lists them, and neighbours are merged into one call while they can share it. The tests
 * find a slot by its vertex offset: a quad has four vertices, so in the first call the body starts
 * at 0, the arm at 4 and the face at 8.
 */
#include <gtest/gtest.h>

#include "engine/skeleton/skeleton_animation.h"
#include "skeleton_test_support.h"
#include "tests/particles/recording_renderer.h"

namespace engine {
namespace {

using testing::RecordingRenderer;
using testing::SkeletonTest;

class SkeletonDrawingTest : public SkeletonTest {};

TEST_F(SkeletonDrawingTest, SlotsDrawInOrderBatchedUntilTheBlendOrAMeshBreaksTheRun) {
  SkeletonAnimation* figure = addFigure({100, 200});
  RecordingRenderer renderer;
  scene()->visit(renderer, AffineTransform::identity());
  // body + arm + face (normal), glow (additive), tail (mesh).
  ASSERT_EQ(renderer.calls.size(), 3u);
  EXPECT_TRUE(renderer.calls[0].quads);
  EXPECT_EQ(renderer.calls[0].vertices.size(), 12u);
  EXPECT_EQ(renderer.calls[0].blend, BlendFunc::premultiplied());
  // The glow uses the same page as the quads before it, so its additive blend alone forces a new
  // call.
  EXPECT_EQ(renderer.calls[1].blend, (BlendFunc{1, 1}));
  EXPECT_FALSE(renderer.calls[2].quads);
  EXPECT_EQ(renderer.calls[2].indices, (std::vector<uint16_t>{0, 1, 2}));
  Texture2D* page = figure->getSkeletonData()->atlas->getTexture(0);
  for (const auto& call : renderer.calls) EXPECT_EQ(call.texture, page);

  // The body quad sits on the root, in world space.
  const Vertex& bl = renderer.calls[0].vertices[0];
  const Vertex& tr = renderer.calls[0].vertices[3];
  // The body is 40 x 60 centred on (0, 30), so it spans -20..20 and 0..60 around the root. The
  // node at (100, 200) moves that to 80..120 and 200..260.
  EXPECT_EQ(bl.position, Vec2(80, 200));
  EXPECT_EQ(tr.position, Vec2(120, 260));
  EXPECT_FLOAT_EQ(bl.u, 0);
  EXPECT_FLOAT_EQ(bl.v, 60 / 64.0f) << "the picture's bottom is further down the page";
  EXPECT_FLOAT_EQ(tr.u, 40 / 64.0f);
  EXPECT_FLOAT_EQ(tr.v, 0);
}

TEST_F(SkeletonDrawingTest, ARotatedRegionTakesItsPictureTurnedBack) {
  addFigure();
  RecordingRenderer renderer;
  scene()->visit(renderer, AffineTransform::identity());
  // The arm quad: corners bl, br, tl, tr; its picture lies clockwise in the page.
  const Vertex* arm = &renderer.calls[0].vertices[4];
  // The 20 x 10 picture is stored turned at (40, 0), so it takes 10 across and 20 down: u runs
  // 40..50 and v 0..20. Going from bl to br therefore changes v, not u.
  const float u = 40 / 64.0f, u2 = 50 / 64.0f, v = 0, v2 = 20 / 64.0f;
  const float expected[4][2] = {{u, v}, {u, v2}, {u2, v}, {u2, v2}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_FLOAT_EQ(arm[i].u, expected[i][0]) << "corner " << i;
    EXPECT_FLOAT_EQ(arm[i].v, expected[i][1]) << "corner " << i;
  }
}

TEST_F(SkeletonDrawingTest, ColourIsPremultipliedWithSlotAndNodeOpacity) {
  SkeletonAnimation* figure = addFigure();
  figure->setOpacity(128);
  RecordingRenderer renderer;
  scene()->visit(renderer, AffineTransform::identity());
  const Color4B body = renderer.calls[0].vertices[0].color;
  const Color4B face = renderer.calls[0].vertices[8].color;
  // White at opacity 128 gives alpha 128, and premultiplying brings red down from 255 to 128 as
  // well.
  EXPECT_NEAR(body.a, 128, 1);
  EXPECT_NEAR(body.r, 128, 1);
  // The face slot is at half alpha itself: a quarter in all.
  EXPECT_NEAR(face.a, 64, 1);
  EXPECT_NEAR(face.g, 64, 1);
}

TEST_F(SkeletonDrawingTest, HiddenNodesAndEmptySlotsDrawNothing) {
  SkeletonAnimation* figure = addFigure();
  for (const char* slot : {"body", "arm", "face", "glow", "tail"}) figure->hideSlot(slot);
  RecordingRenderer renderer;
  scene()->visit(renderer, AffineTransform::identity());
  EXPECT_TRUE(renderer.calls.empty());
  // With the body shown again, only the node's own visibility can keep the list empty.
  figure->showSlot("body");
  figure->setVisible(false);
  scene()->visit(renderer, AffineTransform::identity());
  EXPECT_TRUE(renderer.calls.empty());
}

}  // namespace
}  // namespace engine
