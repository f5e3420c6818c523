// Images as assets and particle files carry them: PNG and TIFF decode to the
// same straight-alpha pixels; any other format is named in the error.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/image_codec.h"
#include "engine/render/image_rows.h"
#include "tests/engine/platform_test_support.h"
#include "tiff_writer.h"

namespace engine {
namespace {

// Two rows: opaque red and half-transparent green; then clear and opaque white.
const std::vector<uint8_t> kPixels = {255, 0, 0, 255, 0,   255, 0,   128,
                                      0,   0, 0, 0,   255, 255, 255, 255};

// kPixels as a PNG and as a TIFF.
std::vector<std::vector<uint8_t>> bothFormats(const testing::TempDir& dir) {
  // The two encodings go through separate writers, so an orientation or alpha mistake in one
  // decoder shows up against the same kPixels. The checks here are EXPECT, not ASSERT, because an
  // ASSERT can't be used in a function that returns a value.
  std::vector<uint8_t> png;
  std::string error;
  EXPECT_TRUE(encodePng(kPixels.data(), 2, 2, true, png, error)) << error;
  std::vector<uint8_t> tiff = testing::tiffBytes(dir.file("two.tiff"), kPixels, 2, 2);
  EXPECT_FALSE(tiff.empty());
  return {std::move(png), std::move(tiff)};
}

TEST(ImageCodec, PngAndTiffDecodeToTheSameStraightPixelsTheRightWayUp) {
  testing::TempDir dir;
  std::string error;
  for (const std::vector<uint8_t>& bytes : bothFormats(dir)) {
    Image image;
    ASSERT_TRUE(decodeImage(bytes, image, error)) << error;
    // kPixels holds four bytes a pixel, so index 4 starts the second pixel of the top row, {0,
    // 255, 0, 128}. Premultiplied output would give about 128 for its green instead of 255.
    EXPECT_EQ(image.width, 2);
    EXPECT_EQ(image.height, 2);
    EXPECT_EQ(image.rgba[4 + 1], 255) << "half-transparent green stays full green";
    EXPECT_EQ(image.rgba[4 + 3], 128);
    // The bottom row starts with a clear pixel, so an upside-down decode would give {0, 0, 0, 0}
    // here.
    EXPECT_EQ(std::vector<uint8_t>(image.rgba.begin(), image.rgba.begin() + 4),
              (std::vector<uint8_t>{255, 0, 0, 255}))
        << "first row on top";
  }
}

struct ForeignCase {
  const char* name;
  std::vector<uint8_t> bytes;
  const char* errorMentions;
};

TEST(ImageCodec, OtherFormatsAreNamedNotGuessed) {
  // Each row holds just enough bytes to be recognised. The noise row has five bytes, but the
  // message is expected to quote four. The broken TIFF has a valid little-endian signature, then a
  // directory offset of 0x7fffffff, far past its eight bytes, so it must fail as a TIFF and not as
  // an unknown format.
  const ForeignCase cases[] = {
      {"jpeg", {0xff, 0xd8, 0xff, 0xe0, 0, 16, 'J', 'F', 'I', 'F'}, "JPEG"},
      {"gif", {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0}, "GIF"},
      {"webp", {'R', 'I', 'F', 'F', 4, 0, 0, 0, 'W', 'E', 'B', 'P'}, "WebP"},
      {"noise", {0x12, 0x34, 0x56, 0x78, 0x9a}, "first bytes 12 34 56 78"},
      {"broken tiff", {'I', 'I', 42, 0, 0xff, 0xff, 0xff, 0x7f}, "TIFF"},
      {"empty", {}, "unknown format"},
  };
  for (const ForeignCase& c : cases) {
    SCOPED_TRACE(c.name);
    Image image;
    std::string error;
    EXPECT_FALSE(decodeImage(c.bytes, image, error));
    EXPECT_NE(error.find(c.errorMentions), std::string::npos) << error;
  }
}

TEST(ImageCodec, ATiffBeyondTheTextureLimitIsRefused) {
  testing::TempDir dir;
  const std::vector<uint8_t> tiff =
      testing::tiffBytes(dir.file("wide.tiff"), std::vector<uint8_t>(64 * 2 * 4, 9), 64, 2);
  // The limit is global and outlasts this test, so it has to be reset below. The checks in between
  // are EXPECT so that a failure still reaches the reset.
  setMaxDecodedImageSide(32);
  Image image;
  std::string error;
  EXPECT_FALSE(decodeTiff(tiff, image, error));
  EXPECT_NE(error.find("32"), std::string::npos) << error;
  // Zero lifts the limit: the same 64-pixel-wide file must now decode.
  setMaxDecodedImageSide(0);
  EXPECT_TRUE(decodeTiff(tiff, image, error)) << error;
}

TEST(ImageCodec, APixelCapRefusesALargerImageOfEitherFormat) {
  testing::TempDir dir;
  std::string error;
  for (const std::vector<uint8_t>& bytes : bothFormats(dir)) {
    Image image;
    // The cap is inclusive: 2 x 2 is 4 pixels, which passes at 4 and is refused at 3.
    EXPECT_TRUE(decodeImage(bytes, image, error, 4)) << error;
    EXPECT_FALSE(decodeImage(bytes, image, error, 3));
    EXPECT_NE(error.find("more than the 3 allowed"), std::string::npos) << error;
  }
}

TEST(ImageCodec, ATiffHeaderPromisingMoreThanItsFileHoldsIsRefusedBeforeItsPixels) {
  // The 9 x 7 grey file's directory then claims 8000 x 8000: 64 MB of
  // samples from under two hundred bytes.
  std::vector<uint8_t> tiff = testing::greyTiffDirectoryFirst(9, 7);
  // A TIFF directory at byte 8 starts with a two-byte entry count, so its 12-byte entries begin at
  // 10, each with its value 8 bytes in. Width is therefore at 18 and height at 30, provided the
  // helper writes those two entries first.
  const size_t widthAt = 10 + 8, heightAt = 10 + 12 + 8;  // first two entries' values
  for (const size_t at : {widthAt, heightAt}) {
    // The value is stored low byte first: 8000 is 0x1f40, written as 0x40 then 0x1f.
    tiff[at] = 8000 & 0xff;
    tiff[at + 1] = 8000 >> 8;
  }
  Image image;
  std::string error;
  EXPECT_FALSE(decodeTiff(tiff, image, error));
  EXPECT_NE(error.find("bytes could hold"), std::string::npos) << error;
}

TEST(ImageCodec, ATiffCutShortFailsAtItsFirstMissingRow) {
  const std::vector<uint8_t> tiff = testing::greyTiffDirectoryFirst(9, 7);
  Image image;
  std::string error;
  ASSERT_TRUE(decodeTiff(tiff, image, error)) << error;
  // With nine pixels to a row, index 10 is the second pixel of the second row, so a wrong row
  // stride would show here.
  EXPECT_EQ(image.rgba[4 * 10], 70) << "the eleventh pixel's grey";
  // The directory comes before the samples, so dropping the last tenth of the bytes leaves the
  // header readable and loses only pixel rows.
  const std::vector<uint8_t> cut(tiff.begin(), tiff.begin() + long(tiff.size() * 9 / 10));
  EXPECT_FALSE(decodeTiff(cut, image, error));
  EXPECT_NE(error.find("Read error"), std::string::npos) << error;
}

// A strip the table gives no bytes is refused however the rows are read,
// whole or a band at a time, not filled from the file's first bytes.
TEST(ImageCodec, ATiffWhoseTableLosesAStripIsRefused) {
  // The intact file runs first as a control, so a refusal in the second round can only come from
  // the lost strip.
  for (const bool lost : {false, true}) {
    SCOPED_TRACE(lost ? "second strip lost" : "whole table");
    const std::vector<uint8_t> tiff = testing::greyTiffOfTwoStrips(9, 7, lost);
    Image image;
    std::string error;
    EXPECT_EQ(decodeTiff(tiff, image, error), !lost) << error;
    // Opening succeeds even with the strip lost; the failure has to surface when the rows are
    // read.
    std::unique_ptr<ImageRows> rows = openImageRows(tiff, error);
    ASSERT_TRUE(rows) << error;
    std::vector<uint8_t> banded(9 * 7 * 4);
    // Four rows and then three make up the seven. The second band starts at byte 9 * 4 * 4 = 144,
    // and && skips it if the first band fails.
    const bool read = rows->read(banded.data(), 4) && rows->read(banded.data() + 9 * 4 * 4, 3);
    EXPECT_EQ(read, !lost) << rows->error();
    if (lost) {
      EXPECT_NE(error.find("strip byte count"), std::string::npos) << error;
    } else {
      EXPECT_EQ(banded, image.rgba);
      EXPECT_EQ(image.rgba[4 * 10], 70) << "the eleventh pixel's grey";
    }
  }
}

}  // namespace
}  // namespace engine
