// PNG headers are outside data: one that promises more than its file could
// hold, or more than a texture can be, fails before its pixels are allocated.
#include <gtest/gtest.h>
#include <zlib.h>

#include <string>
#include <vector>

#include "engine/render/png_codec.h"
#include "png_writer.h"

namespace engine {
namespace {

// A real 4 x 4 PNG whose header then claims `width` x `height` (the header's
// checksum fixed up, so only the size is a lie).
std::vector<uint8_t> pngClaiming(uint32_t width, uint32_t height) {
  const std::vector<uint8_t> pixels(4 * 4 * 4, 0x80);
  std::vector<uint8_t> png;
  std::string error;
  EXPECT_TRUE(encodePng(pixels.data(), 4, 4, true, png, error)) << error;
  // Signature (8), chunk length (4), "IHDR" (4), then width and height.
  const auto putBigEndian = [&](size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) png[at + size_t(i)] = uint8_t(value >> (24 - 8 * i));
  };
  putBigEndian(16, width);
  putBigEndian(20, height);
  putBigEndian(29, uint32_t(crc32(0, png.data() + 12, 17)));  // over "IHDR" and its 13 bytes
  return png;
}

struct HeaderCase {
  const char* name;
  uint32_t width;
  uint32_t height;
  int textureLimit;  // 0: none known
  const char* errorMentions;
};

class PngHeaderTest : public ::testing::TestWithParam<HeaderCase> {
 protected:
  void TearDown() override { setMaxDecodedImageSide(0); }
};

TEST_P(PngHeaderTest, ALyingOrOversizedHeaderFailsWithItsReason) {
  setMaxDecodedImageSide(GetParam().textureLimit);
  Image image;
  std::string error;
  EXPECT_FALSE(decodePng(pngClaiming(GetParam().width, GetParam().height), image, error));
  EXPECT_NE(error.find(GetParam().errorMentions), std::string::npos) << error;
  EXPECT_TRUE(image.rgba.empty());
}

INSTANTIATE_TEST_SUITE_P(Headers, PngHeaderTest,
                         ::testing::Values(
                             // 256 MB of pixels promised by a file of about a hundred bytes.
                             HeaderCase{"FarMoreThanTheDataHolds", 8000, 8000, 0, "could hold"},
                             HeaderCase{"ModestSizeStillTooMuch", 512, 512, 0, "could hold"},
                             HeaderCase{"BeyondTheFixedCap", 9000, 16, 0, "on a side"},
                             HeaderCase{"BeyondTheTextureLimit", 4096, 4, 2048,
                                        "larger than 2048"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PngHeader, PaddingTheFileWithAnotherChunkDoesNotMakeTheHeaderBelievable) {
  // A megabyte of private ancillary chunk: the file is large enough for the
  // pixels it claims, its image data is still a few dozen bytes.
  std::vector<testing::PngChunk> chunks = testing::chunksOf(pngClaiming(8000, 8000));
  chunks.insert(chunks.begin() + 1, {"zpAd", std::vector<uint8_t>(1 << 20, 0)});
  Image image;
  std::string error;
  EXPECT_FALSE(decodePng(testing::joinChunks(chunks), image, error));
  EXPECT_NE(error.find("bytes of image data could hold"), std::string::npos) << error;
}

TEST(PngHeader, AnHonestHeaderWithinTheLimitsDecodes) {
  setMaxDecodedImageSide(4);
  Image image;
  std::string error;
  EXPECT_TRUE(decodePng(pngClaiming(4, 4), image, error)) << error;
  EXPECT_EQ(image.width, 4);
  EXPECT_EQ(image.rgba.size(), 64u);
  setMaxDecodedImageSide(0);
}

}  // namespace
}  // namespace engine
