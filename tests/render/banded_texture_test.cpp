// A texture filled a band of rows at a time holds what one uploaded whole
// holds, and tells drawing the same about where it is transparent, whatever
// its height against the band's.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/render/image_rows.h"
#include "engine/render/texture.h"
#include "render_test_support.h"
#include "texture_compare.h"

namespace engine::testing {
namespace {

// Wide enough for a band of a few tens of rows, and of rows that are no
// whole number of the visibility summary's 16-texel cells.
constexpr int kWidth = 600;

using Alpha = std::function<uint8_t(int x, int y)>;

// Straight-alpha pixels whose colour differs at every texel.
Image picture(int height, const Alpha& alpha) {
  Image image{kWidth, height, std::vector<uint8_t>(size_t(kWidth) * height * 4)};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < kWidth; ++x) {
      uint8_t* p = &image.rgba[(size_t(y) * kWidth + x) * 4];
      p[0] = uint8_t(x * 7 + y), p[1] = uint8_t(y * 13 + x / 3), p[2] = uint8_t((x ^ y) * 5);
      p[3] = alpha(x, y);
    }
  return image;
}

// Rows from a picture that stop with an error at `breakAt`.
class BreakingRows final : public ImageRows {
 public:
  BreakingRows(Image image, int breakAt)
      : ImageRows(image.width, image.height, false), whole_(std::move(image)), breakAt_(breakAt) {}

 private:
  bool produce(uint8_t* out, int first, int count, std::string& error) override {
    if (first + count > breakAt_) {
      error = "row " + std::to_string(breakAt_) + " is missing";
      return false;
    }
    return whole_.read(out, count);
  }

  DecodedImageRows whole_;
  int breakAt_;
};

class BandedTextureTest : public RenderTest {
 protected:
  void TearDown() override {
    AutoreleasePool::instance().drain();
    RenderTest::TearDown();
  }
};

TEST_F(BandedTextureTest, ABandedTextureIsTheWholeUploadWhateverItsHeight) {
  const int band = bandRows(kWidth);
  ASSERT_GT(band, 2);
  ASSERT_NE(band % 16, 0) << "bands should cut across the summary's cells";
  const Alpha margins = [](int x, int y) -> uint8_t {
    if (x < 5 || x >= kWidth - 9 || y == 0) return 0;
    return (x + 3 * y) % 5 == 0 ? 128 : 255;
  };
  struct Case {
    const char* what;
    int height;
    Alpha alpha;
  };
  const int longer = 2 * band + 5;
  const Case cases[] = {
      {"not a whole number of bands", longer, margins},
      {"one row short of a band, opaque", band - 1, [](int, int) -> uint8_t { return 255; }},
      {"exactly a band", band, margins},
      {"one row high", 1, [](int x, int) -> uint8_t { return x > 300 ? 255 : 0; }},
      {"seen only in its last band", longer,
       [&](int x, int y) -> uint8_t { return y >= longer - 3 && x == 40 ? 60 : 0; }},
      {"wholly transparent", band + 3, [](int, int) -> uint8_t { return 0; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Image image = picture(c.height, c.alpha);
    RefPtr<Texture2D> whole =
        Texture2D::createWithRGBA(image.rgba.data(), image.width, image.height, false);
    DecodedImageRows rows(std::move(image));
    RefPtr<Texture2D> banded = Texture2D::createFromRows(rows);
    ASSERT_TRUE(whole && banded);
    expectSameTexture(*banded, *whole);
  }
}

TEST_F(BandedTextureTest, RowsBreakingOffHalfWayLeaveNoTextureBehind) {
  const int band = bandRows(kWidth);
  const size_t texturesBefore = Texture2D::liveCount();
  const size_t bytesBefore = Texture2D::liveBytes();
  for (const int breakAt : {0, band + 1, 3 * band}) {
    SCOPED_TRACE(breakAt);
    BreakingRows rows(picture(3 * band + 2, [](int, int) -> uint8_t { return 255; }), breakAt);
    EXPECT_EQ(Texture2D::createFromRows(rows), nullptr);
    EXPECT_EQ(rows.error(), "row " + std::to_string(breakAt) + " is missing");
    EXPECT_EQ(Texture2D::liveCount(), texturesBefore) << "freed at once, not at the pool's drain";
    EXPECT_EQ(Texture2D::liveBytes(), bytesBefore);
  }
}

TEST(ImageRows, ReadsStopAtThePicturesEndAndAfterAnError) {
  DecodedImageRows rows(Image{2, 3, std::vector<uint8_t>(2 * 3 * 4, 7)});
  std::vector<uint8_t> out(2 * 3 * 4);
  EXPECT_TRUE(rows.read(out.data(), 2));
  EXPECT_FALSE(rows.read(out.data(), 2)) << "one row is left";
  EXPECT_NE(rows.error().find("beyond"), std::string::npos) << rows.error();
  EXPECT_FALSE(rows.read(out.data(), 1)) << "nothing is read after an error";
}

TEST(ImageRows, ABandIsAWholeNumberOfReadsWithinItsBudget) {
  struct Case {
    int width, rowsPerRead, band;
  };
  const Case cases[] = {
      {600, 1, int(kBandBytes / 2400)},
      {600, 8, int(kBandBytes / 2400) / 8 * 8},
      {600, 64, 64},                // one read is more than the budget: one read a band
      {int(kBandBytes), 1, 1},      // a row is more than the budget: a row a band
      {1, 1, int(kBandBytes / 4)},  // a column: the budget in rows
  };
  for (const Case& c : cases)
    EXPECT_EQ(bandRows(c.width, c.rowsPerRead), c.band) << c.width << " wide, " << c.rowsPerRead;
}

}  // namespace
}  // namespace engine::testing
