// Pictures often carry wide transparent margins (a layer exported at the
// canvas's size); drawing leaves those texels out. These tests hold that the
// part left out is exactly the transparent one: the frame looks the same.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "engine/render/program_state.h"
#include "engine/render/quad_trim.h"
#include "engine/render/visible_texels.h"
#include "engine/scene/clipping_node.h"
#include "engine/scene/layer_color.h"
#include "render_test_support.h"

namespace engine::testing {
namespace {

// A transparent `width` x `height` picture with an opaque block of `color`
// at columns [x0, x1) and rows [y0, y1), rows from the top.
std::vector<uint8_t> picture(int width, int height, int x0, int y0, int x1, int y1,
                             Color4B color = {255, 128, 0, 255}) {
  // The buffer starts out zeroed, so what lies outside the block has alpha 0 and black colour. An
  // empty block such as (0, 0, 0, 0) skips the loops and gives a fully clear picture. The block is
  // not clamped: x1 and y1 must stay within `width` and `height`, or the writes run into other
  // rows or past the buffer.
  std::vector<uint8_t> rgba(size_t(width) * height * 4, 0);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      uint8_t* p = &rgba[(size_t(y) * width + x) * 4];
      p[0] = color.r, p[1] = color.g, p[2] = color.b, p[3] = color.a;
    }
  return rgba;
}

// An opaque 64 x 64 frame 4 texels wide around a clear middle.
std::vector<uint8_t> ringPicture() {
  std::vector<uint8_t> rgba = picture(64, 64, 0, 0, 64, 64);
  // Clearing alpha alone leaves the orange in the middle texels, so they are transparent but not
  // black.
  for (int y = 4; y < 60; ++y)
    for (int x = 4; x < 60; ++x) rgba[(size_t(y) * 64 + x) * 4 + 3] = 0;
  return rgba;
}

// Texture coordinates must agree to within float rounding, which suits expected values written as
// texel / size fractions.
void expectRect(const TexCoordRect& got, const TexCoordRect& want) {
  EXPECT_FLOAT_EQ(got.u0, want.u0);
  EXPECT_FLOAT_EQ(got.v0, want.v0);
  EXPECT_FLOAT_EQ(got.u1, want.u1);
  EXPECT_FLOAT_EQ(got.v1, want.v1);
}

// Compares edges, not origin and size: a `Rect` written {3, 3, 58, 58} is checked as running from
// 3 to 61 on both axes. The tolerance is an absolute 1e-3 points.
void expectRect(const Rect& got, const Rect& want) {
  EXPECT_NEAR(got.minX(), want.minX(), 1e-3);
  EXPECT_NEAR(got.minY(), want.minY(), 1e-3);
  EXPECT_NEAR(got.maxX(), want.maxX(), 1e-3);
  EXPECT_NEAR(got.maxY(), want.maxY(), 1e-3);
}

// Pictures without a frame loop: the pool is drained after each test.
class TexelBoundsTest : public ::testing::Test {
 protected:
  // The test body has ended by now, so its local `RefPtr`s have let go of their textures before
  // the pool gives up its own references.
  void TearDown() override { AutoreleasePool::instance().drain(); }
};

// Expected edges are the block's texel edges moved out by one, cut off at the picture and divided
// by its size. For the single texel at column 3, row 1 of 8 x 4, columns 3 to 4 become 2 to 5 and
// rows 1 to 2 become 0 to 3. For the corner texel, 8 + 1 is held at 8, hence 1.
TEST_F(TexelBoundsTest, VisibleTexCoordsAreTheNonTransparentTexelsGrownByOne) {
  struct Case {
    const char* what;
    int x0, y0, x1, y1;
    TexCoordRect want;
  };
  // An 8 x 4 picture.
  const Case cases[] = {
      {"opaque throughout", 0, 0, 8, 4, {0, 0, 1, 1}},
      {"one texel inside", 3, 1, 4, 2, {2 / 8.f, 0 / 4.f, 5 / 8.f, 3 / 4.f}},
      {"a corner texel: the margin stops at the edge", 7, 3, 8, 4, {6 / 8.f, 2 / 4.f, 1, 1}},
      {"a block", 2, 1, 5, 3, {1 / 8.f, 0, 6 / 8.f, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<uint8_t> rgba = picture(8, 4, c.x0, c.y0, c.x1, c.y1);
    RefPtr<Texture2D> texture(Texture2D::createWithRGBA(rgba.data(), 8, 4, false));
    expectRect(texture->getVisibleTexCoords(), c.want);
  }
  // Alpha 1 on a black texel still counts as visible: texel (4, 2) grows to columns 3 to 6 and
  // rows 1 to 4. A threshold above zero would lose it.
  const std::vector<uint8_t> faint = picture(8, 4, 4, 2, 5, 3, {0, 0, 0, 1});
  RefPtr<Texture2D> almost(Texture2D::createWithRGBA(faint.data(), 8, 4, false));
  expectRect(almost->getVisibleTexCoords(), {3 / 8.f, 1 / 4.f, 6 / 8.f, 1});
  // With no visible texel there is nothing to grow, and the answer must be an empty rectangle, not
  // a one-texel border around nothing.
  const std::vector<uint8_t> clear = picture(8, 4, 0, 0, 0, 0);
  RefPtr<Texture2D> nothing(Texture2D::createWithRGBA(clear.data(), 8, 4, false));
  EXPECT_TRUE(nothing->getVisibleTexCoords().empty());
}

// The two rectangles round in opposite directions. The clear box is built from whole clear cells
// and shrinks by a texel, so it may miss clear texels but must not touch a visible one. The
// see-through part is the bounds of the texels below full alpha grown by a texel, so it may take
// in opaque ones.
TEST_F(TexelBoundsTest, TheClearBoxAndThePartThatIsNotOpaque) {
  struct Case {
    const char* what;
    std::vector<uint8_t> rgba;
    int width, height;
    TexCoordRect clearBox, seeThrough;
  };
  std::vector<uint8_t> faintMiddle = picture(64, 64, 0, 0, 64, 64);
  // Alpha 254 is one step short of opaque and must already count as see-through. Texel 32 spans 32
  // to 33, which grows to 31 to 34 on both axes.
  faintMiddle[(size_t(32) * 64 + 32) * 4 + 3] = 254;
  // The clear box keeps its one-texel inset even at the picture's own edge: a clear 64 x 32
  // picture gives 1 to 63 by 1 to 31. The see-through part grows instead, and stops at the edge:
  // the clear left half, columns 0 to 32, gives 0 to 33.
  const Case cases[] = {
      // Cells of 16 texels: only the middle two by two hold no texel of the
      // frame; the box keeps a texel off their edge for filtering.
      {"a ring",
       ringPicture(),
       64,
       64,
       {17 / 64.f, 17 / 64.f, 47 / 64.f, 47 / 64.f},
       {3 / 64.f, 3 / 64.f, 61 / 64.f, 61 / 64.f}},
      {"opaque", picture(64, 64, 0, 0, 64, 64), 64, 64, {0, 0, 0, 0}, {0, 0, 0, 0}},
      {"one texel short of opaque",
       faintMiddle,
       64,
       64,
       {0, 0, 0, 0},
       {31 / 64.f, 31 / 64.f, 34 / 64.f, 34 / 64.f}},
      {"clear throughout",
       picture(64, 32, 0, 0, 0, 0),
       64,
       32,
       {1 / 64.f, 1 / 32.f, 63 / 64.f, 31 / 32.f},
       {0, 0, 1, 1}},
      {"a clear left half beside an opaque one",
       picture(64, 32, 32, 0, 64, 32),
       64,
       32,
       {1 / 64.f, 1 / 32.f, 31 / 64.f, 31 / 32.f},
       {0, 0, 33 / 64.f, 1}},
      {"smaller than a cell: no clear box",
       picture(8, 4, 3, 1, 4, 2),
       8,
       4,
       {0, 0, 0, 0},
       {0, 0, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RefPtr<Texture2D> texture(Texture2D::createWithRGBA(c.rgba.data(), c.width, c.height, false));
    expectRect(texture->getClearBox(), c.clearBox);
    expectRect(texture->getSeeThroughTexCoords(), c.seeThrough);
    // Fed a few rows at a time, the scan learns the same.
    VisibleTexelScan scan(c.width, c.height);
    // Bands of 7 rows do not line up with cells of 16, so a cell's state has to carry over from
    // one `addRows` call to the next. 64 rows leave a last band of a single row, and `std::min`
    // keeps it from reading past the picture. Rows go in from the top, without gaps.
    for (int row = 0; row < c.height; row += 7)
      scan.addRows(&c.rgba[size_t(row) * c.width * 4], std::min(7, c.height - row));
    const VisibleTexels banded = scan.finish();
    expectRect(banded.clearBox, c.clearBox);
    expectRect(banded.seeThrough, c.seeThrough);
  }
}

// Sets just the position and texture coordinates, the fields `expectCorner` compares; the rest of
// the vertex stays as `Vertex` leaves it.
Vertex corner(float x, float y, float u, float v) {
  Vertex vertex;
  vertex.position = {x, y};
  vertex.u = u, vertex.v = v;
  return vertex;
}

void expectCorner(const Vertex& got, float x, float y, float u, float v) {
  EXPECT_FLOAT_EQ(got.position.x, x);
  EXPECT_FLOAT_EQ(got.position.y, y);
  EXPECT_FLOAT_EQ(got.u, u);
  EXPECT_FLOAT_EQ(got.v, v);
}

// 100 x 50 points showing the whole texture, v running down from the top.
const Quad kUpright{corner(0, 0, 0, 1), corner(100, 0, 1, 1), corner(0, 50, 0, 0),
                    corner(100, 50, 1, 0)};

// On the upright quad x = 100u and y = 50(1 - v). The range u 0.25 to 0.75 therefore lands on x 25
// to 75, and v 0.5 to 1 on y 25 down to 0: the larger v belongs to the bottom corners.
TEST(TrimQuadTest, KeepsThePartOverTheVisibleTexels) {
  const Quad& upright = kUpright;
  const TexCoordRect middle{0.25f, 0.5f, 0.75f, 1};  // the lower half's middle
  Quad out;
  ASSERT_TRUE(trimQuadToTexels(upright, middle, out));
  expectCorner(out.bl, 25, 0, 0.25f, 1);
  expectCorner(out.br, 75, 0, 0.75f, 1);
  expectCorner(out.tl, 25, 25, 0.25f, 0.5f);
  expectCorner(out.tr, 75, 25, 0.75f, 0.5f);

  // Mirrored: the texture's left lies on the quad's right.
  const Quad mirrored{corner(0, 0, 1, 1), corner(100, 0, 0, 1), corner(0, 50, 1, 0),
                      corner(100, 50, 0, 0)};
  // Here x = 100(1 - u), so u 0 to 0.2 covers x 80 to 100 and the kept part's left corner carries
  // the larger u. The trimmed quad has to stay mirrored.
  ASSERT_TRUE(trimQuadToTexels(mirrored, {0, 0, 0.2f, 1}, out));
  expectCorner(out.bl, 80, 0, 0.2f, 1);
  expectCorner(out.tr, 100, 50, 0, 0);

  // A frame stored turned: the quad's bottom side runs along v.
  const Quad turned{corner(0, 0, 0, 0), corner(100, 0, 0, 1), corner(0, 50, 1, 0),
                    corner(100, 50, 1, 1)};
  // With the axes swapped, x = 100v and y = 50u: v 0.5 to 1 gives x 50 to 100, and u 0 to 0.4
  // gives y 0 to 20. Cutting x by u here would keep the wrong piece.
  ASSERT_TRUE(trimQuadToTexels(turned, {0, 0.5f, 0.4f, 1}, out));
  expectCorner(out.bl, 50, 0, 0, 0.5f);
  expectCorner(out.tr, 100, 20, 0.4f, 1);
}

TEST(TrimQuadTest, WholeNothingAndSkewedQuads) {
  const Quad& upright = kUpright;
  Quad out;
  ASSERT_TRUE(trimQuadToTexels(upright, {0, 0, 1, 1}, out));
  expectCorner(out.tr, 100, 50, 1, 0);
  // A quad showing only part of the texture, all of it visible, comes back as it was.
  const Quad part{corner(0, 0, 0.4f, 0.6f), corner(10, 0, 0.6f, 0.6f), corner(0, 10, 0.4f, 0.4f),
                  corner(10, 10, 0.6f, 0.4f)};
  // The visible range 0.3 to 0.7 is wider than the quad's own 0.4 to 0.6. The cut has to stop at
  // the quad's corners, since following the range outwards would make the quad larger and show
  // neighbouring texels.
  ASSERT_TRUE(trimQuadToTexels(part, {0.3f, 0.3f, 0.7f, 0.7f}, out));
  expectCorner(out.bl, 0, 0, 0.4f, 0.6f);
  expectCorner(out.tr, 10, 10, 0.6f, 0.4f);

  // False means there is nothing to draw, so callers must test the result before they use `out`.
  // It covers both an empty visible range and one that misses the quad: in the second case u ends
  // at 0.6 and the visible part starts at 0.8.
  EXPECT_FALSE(trimQuadToTexels(upright, {0, 0, 0, 0}, out)) << "nothing visible";
  EXPECT_FALSE(trimQuadToTexels(part, {0.8f, 0, 1, 1}, out)) << "visible texels elsewhere";

  // Texture coordinates that do not run along the sides: drawn whole.
  const Quad skewed{corner(0, 0, 0, 1), corner(100, 0, 1, 0.5f), corner(0, 50, 0, 0),
                    corner(100, 50, 1, 0)};
  // Along the bottom side u goes from 0 to 1 while v also goes from 1 to 0.5, so no upright cut
  // matches a range of texels. The result is still true, with the quad unchanged: drawing too much
  // is harmless, while dropping it would lose visible texels.
  ASSERT_TRUE(trimQuadToTexels(skewed, {0.25f, 0.25f, 0.75f, 0.75f}, out));
  expectCorner(out.br, 100, 0, 1, 0.5f);
}

// The pieces come in a fixed order: the band below the hole, the band above it, then what is left
// of it and right of it. The bands take the full width and the side pieces fill just the hole's
// height, so the pieces do not overlap; an overlap would blend translucent texels twice.
TEST(TrimQuadTest, CutsAHoleOutOfAQuad) {
  std::array<Quad, 4> parts;
  // v runs down: the hole's rows 0.2 to 0.6 lie 20 to 40 points up.
  ASSERT_EQ(cutHoleOutOfQuad(kUpright, {0.2f, 0.2f, 0.8f, 0.6f}, parts), 4u);
  expectCorner(parts[0].bl, 0, 0, 0, 1);
  expectCorner(parts[0].tr, 100, 20, 1, 0.6f);
  expectCorner(parts[1].bl, 0, 40, 0, 0.2f);
  expectCorner(parts[1].tr, 100, 50, 1, 0);
  expectCorner(parts[2].bl, 0, 20, 0, 0.6f);
  expectCorner(parts[2].tr, 20, 40, 0.2f, 0.2f);
  expectCorner(parts[3].bl, 80, 20, 0.8f, 0.6f);
  expectCorner(parts[3].tr, 100, 40, 1, 0.2f);

  // The hole covers x 0 to 80 and y 0 to 40, so the pieces below and to the left have no area.
  // They are skipped and the rest move up: index 0 is now the band above, index 1 the piece on the
  // right. Only entries below the returned count may be read.
  ASSERT_EQ(cutHoleOutOfQuad(kUpright, {0, 0.2f, 0.8f, 1}, parts), 2u) << "a hole at a corner";
  expectCorner(parts[0].bl, 0, 40, 0, 0.2f);
  expectCorner(parts[1].bl, 80, 0, 0.8f, 1);
  EXPECT_EQ(cutHoleOutOfQuad(kUpright, {0, 0, 1, 1}, parts), 0u) << "all hole";
  ASSERT_EQ(cutHoleOutOfQuad(kUpright, {0, 0, 0, 0}, parts), 1u) << "no hole";
  expectCorner(parts[0].tr, 100, 50, 1, 0);
  const Quad skewed{corner(0, 0, 0, 1), corner(100, 0, 1, 0.5f), corner(0, 50, 0, 0),
                    corner(100, 50, 1, 0)};
  // A quad that cannot be cut along its sides comes back whole as one piece, the same fallback
  // `trimQuadToTexels` uses.
  ASSERT_EQ(cutHoleOutOfQuad(skewed, {0.2f, 0.2f, 0.8f, 0.6f}, parts), 1u) << "not along its sides";
  expectCorner(parts[0].br, 100, 0, 1, 0.5f);
}

class TransparentMarginTest : public RenderTest {
 protected:
  // A 40 x 30 picture whose opaque part is a 9 x 7 block off its centre.
  static Texture2D* margined() {
    // The block spans columns 23 to 32 and rows 5 to 12, while the centre is at (20, 15). Because
    // it is off centre on both axes, a trim measured from the wrong side would cut into it.
    const std::vector<uint8_t> rgba = picture(40, 30, 23, 5, 32, 12);
    return Texture2D::createWithRGBA(rgba.data(), 40, 30, false);
  }

  // The frame with the sprite as `place` puts it, drawn as it is and drawn
  // whole (a program state of its own keeps every texel).
  static Texture2D* ring() {
    const std::vector<uint8_t> rgba = ringPicture();
    return Texture2D::createWithRGBA(rgba.data(), 64, 64, false);
  }

  // Returns the trimmed frame first and the whole one second. `make` runs once per pass, so the
  // two sprites do not share a texture, and `place` must do the same thing both times for the
  // frames to be comparable.
  std::pair<std::vector<uint8_t>, std::vector<uint8_t>> bothWays(
      const std::function<void(Sprite*)>& place, Texture2D* (*make)() = margined) {
    std::vector<uint8_t> frames[2];
    for (int whole = 0; whole < 2; ++whole) {
      freshScene();
      Sprite* sprite = Sprite::createWithTexture(make());
      place(sprite);
      // The program state goes on after `place`, so the second pass draws the whole quad whatever
      // `place` has set.
      if (whole)
        sprite->setProgramState(
            ProgramState::createWithProgramKey(ProgramCache::kPositionTextureColor));
      scene()->addChild(sprite);
      renderFrame();
      frames[whole] = view()->readPixels();
    }
    return {frames[0], frames[1]};
  }
};

TEST_F(TransparentMarginTest, LeavingTheMarginOutChangesNoPixel) {
  struct Case {
    const char* what;
    std::function<void(Sprite*)> place;
    bool blockShows = true;
    Texture2D* (*make)() = margined;
  };
  // In the case with the clear part over the view, the picture is 480 points wide around x = 140
  // and starts at -100. Its block starts at -100 + 23 * 12 = 176, off to the right, so
  // `blockShows` is false and both frames must stay empty.
  const Case cases[] = {
      {"as it is", [](Sprite* s) { s->setPosition(30, 30); }},
      {"a ring grown so its clear middle fills much of the view, its frame at the view's edge",
       [](Sprite* s) {
         // At twice its size the ring spans -4 to 124 on both axes with a frame 8 points thick.
         // The view thus shows just the inner 4 points of the frame along its left and bottom
         // sides, then the clear middle.
         s->setPosition(60, 60);
         s->setScale(2);
       },
       true, ring},
      {"shrunk",
       [](Sprite* s) {
         s->setPosition(31.3f, 28.6f);
         s->setScale(0.73f);
       }},
      {"grown and turned",
       [](Sprite* s) {
         s->setPosition(20, 34);
         s->setScale(1.9f, 1.4f);
         s->setRotation(33);
       }},
      {"scaled far past the view, its clear part over it",
       [](Sprite* s) {
         s->setPosition(140, 32);
         s->setScale(12);
       },
       false},
      {"scaled far past the view, the edge of its block over it",
       [](Sprite* s) {
         // The anchor falls 24.8 texels from the left and 18 from the bottom, which is the block's
         // bottom edge (30 - 12). That edge therefore lies at y = 40, and the block's left edge at
         // 10 - 1.8 * 12 = -11.6, so the filtered bottom edge runs through the view.
         s->setAnchorPoint({0.62f, 0.6f});
         s->setPosition(10, 40);
         s->setScale(12);
       }},
      {"mirrored both ways",
       [](Sprite* s) {
         s->setPosition(33, 30.5f);
         s->setScale(1.3f);
         s->setFlippedX(true);
         s->setFlippedY(true);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto [trimmed, whole] = bothWays(c.place, c.make);
    ASSERT_EQ(trimmed.size(), whole.size());
    // `differing` counts channels, not pixels. `coloured` counts pixels of the whole frame with
    // some red, which the orange block has; without that check two empty frames would pass as
    // equal.
    size_t differing = 0, coloured = 0;
    for (size_t i = 0; i < whole.size(); i += 4) {
      if (whole[i] != 0) ++coloured;
      for (size_t k = 0; k < 4; ++k)
        if (std::abs(int(trimmed[i + k]) - int(whole[i + k])) > 1) ++differing;
    }
    if (c.blockShows)
      EXPECT_GT(coloured, 20u) << "the block shows";
    else
      EXPECT_EQ(coloured, 0u);
    EXPECT_EQ(differing, 0u);
  }
}

// Keeps the last quad it is handed.
class LastQuad : public Renderer {
 public:
  // The `if` governs both halves of the comma expression, so `drawn` counts calls that hand over
  // at least one quad, not the quads themselves. The quad is copied, so it can be read after the
  // call has returned.
  void drawQuads(Texture2D*, BlendFunc, ProgramState*, const Quad* quads, size_t count) override {
    if (count) quad = quads[count - 1], ++drawn;
  }
  void drawTriangles(Texture2D*, BlendFunc, ProgramState*, const Vertex*, size_t, const uint16_t*,
                     size_t) override {}
  void addCustomCommand(std::function<void()>) override {}
  void flush() override {}
  uint32_t drawCallsThisFrame() const override { return 0; }
  Quad quad;
  int drawn = 0;
};

TEST_F(TransparentMarginTest, OnlyTheVisiblePartIsDrawn) {
  // With the anchor at the corner and an identity transform, points equal texels. Rows count from
  // the top and y from the bottom, so rows 4 to 13 of 30 turn into y 26 down to 17.
  RefPtr<Sprite> sprite(Sprite::createWithTexture(margined()));
  sprite->setAnchorPoint({0, 0});
  LastQuad drawn;
  sprite->visit(drawn, AffineTransform::identity());
  ASSERT_EQ(drawn.drawn, 1);
  // Columns 23 to 31 and rows 5 to 11 from the top, with a texel around them.
  expectCorner(drawn.quad.bl, 22, 30 - 13, 22 / 40.f, 13 / 30.f);
  expectCorner(drawn.quad.tr, 33, 30 - 4, 33 / 40.f, 4 / 30.f);

  const std::vector<uint8_t> clear = picture(8, 8, 0, 0, 0, 0);
  RefPtr<Sprite> empty(
      Sprite::createWithTexture(Texture2D::createWithRGBA(clear.data(), 8, 8, false)));
  empty->visit(drawn, AffineTransform::identity());
  // The same recorder served the first sprite, so a count still at 1 means that the second visit
  // added nothing.
  EXPECT_EQ(drawn.drawn, 1) << "a fully transparent picture draws nothing";
}

TEST_F(TexelBoundsTest, AskingWhetherAPartShowsAnything) {
  // 64 x 64, visible only in columns 40 to 43 of rows 8 to 11.
  const std::vector<uint8_t> rgba = picture(64, 64, 40, 8, 44, 12);
  RefPtr<Texture2D> texture(Texture2D::createWithRGBA(rgba.data(), 64, 64, false));
  struct Case {
    const char* what;
    TexCoordRect part;
    bool shows;
  };
  // Grown by a texel, the block spans columns 39 to 45 and rows 7 to 13. The part starting at (44,
  // 12) overlaps that, while the left half ends at column 32. The last case is a point at about
  // (44.8, 12.8), inside the grown block, yet it has no area and so shows nothing.
  const Case cases[] = {
      {"the whole picture", {0, 0, 1, 1}, true},
      {"the left half", {0, 0, 0.5f, 1}, false},
      {"the bottom half", {0, 0.5f, 1, 1}, false},
      {"the block alone", {41 / 64.f, 9 / 64.f, 42 / 64.f, 10 / 64.f}, true},
      {"a texel off the block: filtering reaches it",
       {44 / 64.f, 12 / 64.f, 46 / 64.f, 14 / 64.f},
       true},
      {"far from the block", {0.8f, 0.8f, 0.9f, 0.9f}, false},
      {"nothing at all", {0.7f, 0.2f, 0.7f, 0.2f}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(texture->mayShowTexelsIn(c.part), c.shows) << c.what;
}

// Says what the view shows of world space, as a target does.
class ViewedQuads : public LastQuad {
 public:
  // The sprites are visited with an identity transform, so their positions can be read directly
  // against this rectangle.
  std::optional<Rect> visibleArea() const override { return Rect(0, 0, 64, 64); }
};

TEST_F(TransparentMarginTest, NothingIsDrawnOfWhatShowsNoTexelInTheView) {
  // A ring: a clear middle inside an opaque frame 4 texels wide.
  std::vector<uint8_t> rgba = picture(64, 64, 0, 0, 64, 64);
  for (int y = 4; y < 60; ++y)
    for (int x = 4; x < 60; ++x) rgba[(size_t(y) * 64 + x) * 4 + 3] = 0;
  struct Case {
    const char* what;
    Vec2 position;
    float scale, rotation;
    bool drawn;
  };
  // At scale 20 the clear middle is 56 * 20 = 1120 points wide and runs from -528 to 592 around x
  // = 32, well past the view. Moved by 560, the ring starts at -48 and its 80-point frame ends at
  // 32, halfway across the view. A turned sprite is drawn even though its clear middle would still
  // fill the view.
  const Case cases[] = {
      {"in the view", {32, 32}, 1, 0, true},
      {"grown so the clear middle fills the view", {32, 32}, 20, 0, false},
      {"grown, its frame crossing the view", {32 + 560, 32}, 20, 0, true},
      {"wholly outside the view", {200, 32}, 1, 0, false},
      {"turned: not judged", {32, 32}, 20, 10, true},
  };
  RefPtr<Texture2D> ring(Texture2D::createWithRGBA(rgba.data(), 64, 64, false));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RefPtr<Sprite> sprite(Sprite::createWithTexture(ring.get()));
    sprite->setPosition(c.position);
    sprite->setScale(c.scale);
    sprite->setRotation(c.rotation);
    ViewedQuads view;
    sprite->visit(view, AffineTransform::identity());
    EXPECT_EQ(view.drawn, c.drawn ? 1 : 0);
  }
}

// Keeps every quad it is handed.
class ViewedQuadList : public ViewedQuads {
 public:
  // Replaces the counting version, so `quad` and `drawn` stay untouched here; tests using this
  // class read `all`.
  void drawQuads(Texture2D*, BlendFunc, ProgramState*, const Quad* quads, size_t count) override {
    all.insert(all.end(), quads, quads + count);
  }
  // Width times height from two opposite corners holds for upright, unmirrored quads. The sum
  // equals the covered area as long as the quads do not overlap.
  float area() const {
    float sum = 0;
    for (const Quad& q : all)
      sum += (q.tr.position.x - q.bl.position.x) * (q.tr.position.y - q.bl.position.y);
    return sum;
  }
  std::vector<Quad> all;
};

TEST_F(TransparentMarginTest, AClearMiddleSeenLargeIsLeftOut) {
  // This local hides the `picture()` helper for the rest of the test.
  RefPtr<Texture2D> picture(ring());
  struct Case {
    const char* what;
    float scale;
    size_t quads;
    float area;  // of what is drawn, in points
  };
  // The ring centred on the 64 x 64 view; its clear box is texels 17 to 47.
  const Case cases[] = {
      {"its own size: the box is under a quarter of it", 1, 1, 64 * 64},
      {"twice its size: its frame crosses the view, the box is left out", 2, 4,
       64 * 64 * 4 - 60 * 60},
      {"grown so far its clear middle fills the view", 20, 0, 0},
  };
  // The clear box takes the same share of the sprite at sizes 1 and 2; what changes is its share
  // of the view. It covers 30 * 30 = 900 of 4096 points at first, then 60 * 60 = 3600, from 2 to
  // 62. The four remaining quads are not cut to the view, so their area is 128 * 128 - 3600 =
  // 12784. At 20 the box spans -268 to 332 and nothing is left.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RefPtr<Sprite> sprite(Sprite::createWithTexture(picture.get()));
    sprite->setPosition(32, 32);
    sprite->setScale(c.scale);
    ViewedQuadList drawn;
    sprite->visit(drawn, AffineTransform::identity());
    EXPECT_EQ(drawn.all.size(), c.quads);
    EXPECT_NEAR(drawn.area(), c.area, 1);
  }
}

TEST_F(TransparentMarginTest, WhereWhatIsUnderASpriteStillShows) {
  RefPtr<Texture2D> ringTexture(ring());
  const std::vector<uint8_t> solid = picture(64, 64, 0, 0, 64, 64);
  RefPtr<Texture2D> opaque(Texture2D::createWithRGBA(solid.data(), 64, 64, false));
  const Rect view(0, 0, 64, 64);
  struct Case {
    const char* what;
    // Borrowed from the `RefPtr`s above, which have to outlive the table.
    Texture2D* texture;
    std::function<void(Sprite*)> change;
    Rect shows;
  };
  const Rect all = view;
  // The whole view is the cautious answer when the sprite cannot be shown to hide anything. Moved
  // to (40, 40), the ring covers 8 to 72 and leaves a strip of the view bare. Grown by 1.5, its
  // see-through part runs from -11.5 to 75.5 and is cut to the view. Opacity 254 already lets what
  // is underneath through, and an empty rectangle means that nothing shows.
  const Case cases[] = {
      // Texels 3 to 61 are not all opaque, one texel grown for filtering.
      {"a ring over the view", ringTexture.get(), [](Sprite*) {}, {3, 3, 58, 58}},
      {"grown: its middle passes the view's edges", ringTexture.get(),
       [](Sprite* s) { s->setScale(1.5f); }, all},
      {"moved off the view's corner: the view's corner shows", ringTexture.get(),
       [](Sprite* s) { s->setPosition(40, 40); }, all},
      {"an opaque picture hides it all", opaque.get(), [](Sprite*) {}, {}},
      {"mirrored", ringTexture.get(), [](Sprite* s) { s->setFlippedX(true); }, {3, 3, 58, 58}},
      {"fading", opaque.get(), [](Sprite* s) { s->setOpacity(254); }, all},
      {"added on", opaque.get(), [](Sprite* s) { s->setBlendFunc(BlendFunc::additive()); }, all},
      {"turned", opaque.get(), [](Sprite* s) { s->setRotation(90); }, all},
      {"through a program of its own", opaque.get(),
       [](Sprite* s) {
         s->setProgramState(
             ProgramState::createWithProgramKey(ProgramCache::kPositionTextureColor));
       },
       all},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RefPtr<Sprite> sprite(Sprite::createWithTexture(c.texture));
    sprite->setPosition(32, 32);
    // Runs after the default position is set, so that a case can move the sprite elsewhere.
    c.change(sprite.get());
    expectRect(sprite->seeThroughIn(view), c.shows);
  }
}

TEST_F(TransparentMarginTest, ABlendThatClearsUnderTransparentTexelsKeepsTheWholeQuad) {
  scene()->addChild(LayerColor::create({255, 255, 255, 255}));
  Sprite* cutter = Sprite::createWithTexture(margined());
  cutter->setAnchorPoint({0, 0});
  // What is underneath gets multiplied by the picture's alpha, so a texel with alpha 0 does change
  // the frame. Trimming the margin would leave the white standing at (5, 5).
  cutter->setBlendFunc({0, 0x0302});  // ZERO, SRC_ALPHA: the picture's alpha cuts the white
  scene()->addChild(cutter);
  renderFrame();
  EXPECT_TRUE(near(pixel(5, 5), {0, 0, 0, 0})) << "a transparent texel cuts the white away";
  EXPECT_TRUE(near(pixel(50, 50), {255, 255, 255, 255})) << "beyond the picture";
}

TEST_F(TransparentMarginTest, AClipMaskKeepsItsWholeQuad) {
  // Without an alpha threshold a mask's shape is its whole quad, margins and all.
  Sprite* mask = Sprite::createWithTexture(margined());
  mask->setAnchorPoint({0, 0});
  ClippingNode* clip = ClippingNode::create(mask);
  clip->addChild(LayerColor::create({0, 0, 255, 255}));
  scene()->addChild(clip);
  renderFrame();
  // The mask's block starts at column 23, so a trimmed mask would shut the blue layer out of (2,
  // 2). The blue there comes from the margin alone.
  EXPECT_TRUE(near(pixel(2, 2), {0, 0, 255, 255})) << "inside the mask's margin";
  EXPECT_TRUE(near(pixel(50, 50), {0, 0, 0, 255})) << "outside the mask";
}

}  // namespace
}  // namespace engine::testing
