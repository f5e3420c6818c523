/*
 * Feeds atlas descriptions, from a file or from text in memory, to the TextureAtlas factories and
 * checks the pages and regions that come back. Expected regions are written as table rows, and one
 * helper looks each up by name and compares it field by field. Texture coordinates are pixel edges
 * divided by the page size, so a wrong page size or rotation shows up there. Input that cannot be
 * used must yield a null atlas and an error in the log.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/base/log.h"
#include "engine/skeleton/texture_atlas.h"
#include "skeleton_test_support.h"

namespace engine {
namespace {

using testing::SkeletonTest;

class TextureAtlasTest : public SkeletonTest {};

// Width and height are those before rotation; u, v, u2 and v2 follow the area really covered in
// the page, so a rotated region swaps its sides there.
struct RegionCase {
  const char* name;
  int x, y, width, height, originalWidth, originalHeight;
  float offsetX, offsetY;
  bool rotated;
  float u, v, u2, v2;
};

// A missing region ends only this helper, since a fatal assertion returns from the function it
// stands in; the calling test goes on.
void expectRegion(const TextureAtlas& atlas, const RegionCase& c) {
  SCOPED_TRACE(c.name);
  const AtlasRegion* r = atlas.findRegion(c.name);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->x, c.x);
  EXPECT_EQ(r->y, c.y);
  EXPECT_EQ(r->width, c.width);
  EXPECT_EQ(r->height, c.height);
  EXPECT_EQ(r->originalWidth, c.originalWidth);
  EXPECT_EQ(r->originalHeight, c.originalHeight);
  EXPECT_FLOAT_EQ(r->offsetX, c.offsetX);
  EXPECT_FLOAT_EQ(r->offsetY, c.offsetY);
  EXPECT_EQ(r->rotated, c.rotated);
  EXPECT_FLOAT_EQ(r->u, c.u);
  EXPECT_FLOAT_EQ(r->v, c.v);
  EXPECT_FLOAT_EQ(r->u2, c.u2);
  EXPECT_FLOAT_EQ(r->v2, c.v2);
}

TEST_F(TextureAtlasTest, ReadsTheOlderIndentedLayout) {
  RefPtr<TextureAtlas> atlas = TextureAtlas::createWithFile(atlasPath());
  ASSERT_TRUE(atlas);
  ASSERT_EQ(atlas->getPages().size(), 1u);
  EXPECT_EQ(atlas->getPages()[0].name, "figure.png");
  EXPECT_EQ(atlas->getPages()[0].width, 64);
  EXPECT_EQ(atlas->getRegions().size(), 4u);
  const RegionCase cases[] = {
      {"body", 0, 0, 40, 60, 40, 60, 0, 0, false, 0, 0, 40 / 64.0f, 60 / 64.0f},
      // Lies on its side: 10 wide and 20 tall in the page.
      {"arm", 40, 0, 20, 10, 20, 10, 0, 0, true, 40 / 64.0f, 0, 50 / 64.0f, 20 / 64.0f},
      {"face_closed", 50, 20, 10, 4, 10, 4, 0, 0, false, 50 / 64.0f, 20 / 64.0f, 60 / 64.0f,
       24 / 64.0f},
  };
  for (const RegionCase& c : cases) expectRegion(*atlas, c);
  EXPECT_EQ(atlas->findRegion("nothing"), nullptr);
  Texture2D* page = atlas->getTexture(0);
  ASSERT_NE(page, nullptr);
  EXPECT_FALSE(page->isPlaceholder()) << "the page image beside the atlas";
  // One page means index 0 alone is valid; the index just past it gives null.
  EXPECT_EQ(atlas->getTexture(1), nullptr);
}

TEST_F(TextureAtlasTest, ReadsTheNewerLayoutWithSeveralPages) {
  const char* text = R"(
one.png
size:128,32
filter:Linear,Linear
pma:true
star
bounds:2,4,16,8
offsets:1,2,20,12
rotate:90
dot
bounds:20,0,4,4

two.png
size: 16, 16
ring
bounds: 0, 0, 16, 16
index: 3
)";
  RefPtr<TextureAtlas> atlas = TextureAtlas::createWithText(text, "memory.atlas");
  ASSERT_TRUE(atlas);
  ASSERT_EQ(atlas->getPages().size(), 2u);
  EXPECT_EQ(atlas->getPages()[1].width, 16);
  // Rotated, 16 by 8 covers 8 across and 16 down: u2 is (2 + 8) / 128 and v2 is (4 + 16) / 32.
  expectRegion(*atlas, {"star", 2, 4, 16, 8, 20, 12, 1, 2, true, 2 / 128.0f, 4 / 32.0f, 10 / 128.0f,
                        20 / 32.0f});
  // With no offsets line the original size falls back to the bounds, and nothing carries over from
  // the star before it.
  expectRegion(*atlas,
               {"dot", 20, 0, 4, 4, 4, 4, 0, 0, false, 20 / 128.0f, 0, 24 / 128.0f, 4 / 32.0f});
  expectRegion(*atlas, {"ring", 0, 0, 16, 16, 16, 16, 0, 0, false, 0, 0, 1, 1});
  EXPECT_EQ(atlas->findRegion("ring")->page, 1);
  EXPECT_EQ(atlas->findRegion("ring")->index, 3);
}

TEST_F(TextureAtlasTest, APageWithoutASizeLineTakesItsImageSize) {
  RefPtr<TextureAtlas> atlas = TextureAtlas::createWithText(R"(figure.png
format: RGBA8888
spot
  xy: 32, 16
  size: 32, 16
)",
                                                            dir().file("sizeless.atlas"));
  ASSERT_TRUE(atlas);
  EXPECT_EQ(atlas->getPages()[0].width, 64);
  // The 64-pixel image supplies the divisor: 32 / 64 for u, and (16 + 16) / 64 for v2.
  EXPECT_FLOAT_EQ(atlas->findRegion("spot")->u, 0.5f);
  EXPECT_FLOAT_EQ(atlas->findRegion("spot")->v2, 0.5f);
}

TEST_F(TextureAtlasTest, BrokenTextIsRefusedWithOneLogLine) {
  struct Case {
    const char* name;
    const char* text;
    const char* logged;
  };
  const Case cases[] = {
      {"empty", "", "no pages"},
      {"letters for numbers", "p.png\nsize: 8,8\nr\n  xy: a, 0\n  size: 1, 1\n", "whole number"},
      {"too few numbers", "p.png\nsize: 8,8\nr\n  xy: 1\n", "too few"},
      {"negative rect", "p.png\nsize: 8,8\nr\n  xy: -4, 0\n  size: 1, 1\n", "negative"},
      {"zero page size", "p.png\nsize: 0,8\n", "not positive"},
      {"property first", "size: 8,8\n", "before any page"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Constructed anew on each pass, so every case is matched against its own capture.
    testing::LogCapture log;
    EXPECT_EQ(TextureAtlas::createWithText(c.text, "bad.atlas"), nullptr);
    EXPECT_TRUE(log.has(log::Level::Error, "Skeleton", c.logged));
  }
  testing::LogCapture log;
  EXPECT_EQ(TextureAtlas::createWithFile(dir().file("missing.atlas")), nullptr);
  EXPECT_TRUE(log.has(log::Level::Error, "Skeleton", "cannot be read"));
}

}  // namespace
}  // namespace engine
