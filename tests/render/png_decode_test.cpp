// Every valid PNG decodes to the samples it stores, whatever its colour type,
// depth and interlacing; colour chunks (gAMA, cHRM) change nothing.
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/image_rows.h"
#include "engine/render/png_codec.h"
#include "png_writer.h"

namespace engine::testing {
namespace {

using Spec = PngSpec;

// Lists each layout twice, plain and then interlaced: 17 layouts give 34 specs.
std::vector<Spec> everyLayout() {
  // The values are positional: after the bit depth come interlaced, width, height, palette size,
  // transparent entries and transparent value. So "palette2_trns" has 4 entries, the first 3 with
  // their own alpha, and "grey8_trns" marks sample 77 as transparent. Reordering the fields of
  // PngSpec would change the meaning of these rows.
  const Spec layouts[] = {
      {"grey1", PNG_COLOR_TYPE_GRAY, 1},
      {"grey2", PNG_COLOR_TYPE_GRAY, 2},
      {"grey4", PNG_COLOR_TYPE_GRAY, 4},
      {"grey8", PNG_COLOR_TYPE_GRAY, 8},
      {"grey16", PNG_COLOR_TYPE_GRAY, 16},
      {"grey8_trns", PNG_COLOR_TYPE_GRAY, 8, false, 9, 7, 0, 0, 77},
      {"grey_alpha8", PNG_COLOR_TYPE_GRAY_ALPHA, 8},
      {"grey_alpha16", PNG_COLOR_TYPE_GRAY_ALPHA, 16},
      {"rgb8", PNG_COLOR_TYPE_RGB, 8},
      {"rgb16", PNG_COLOR_TYPE_RGB, 16},
      {"rgb16_trns", PNG_COLOR_TYPE_RGB, 16, false, 9, 7, 0, 0, 40000},
      {"rgba8", PNG_COLOR_TYPE_RGB_ALPHA, 8},
      {"rgba16", PNG_COLOR_TYPE_RGB_ALPHA, 16},
      {"palette1", PNG_COLOR_TYPE_PALETTE, 1, false, 9, 7, 2},
      {"palette2_trns", PNG_COLOR_TYPE_PALETTE, 2, false, 9, 7, 4, 3},
      {"palette4", PNG_COLOR_TYPE_PALETTE, 4, false, 9, 7, 16},
      {"palette8_trns", PNG_COLOR_TYPE_PALETTE, 8, false, 9, 7, 200, 5},
  };
  std::vector<Spec> specs;
  // Taken by copy, so that setting the interlaced flag for the second entry leaves the table
  // alone.
  for (Spec spec : layouts) {
    specs.push_back(spec);
    spec.interlaced = true;
    specs.push_back(spec);
  }
  return specs;
}

class PngDecodeTest : public ::testing::TestWithParam<Spec> {};

TEST_P(PngDecodeTest, DecodesToTheStoredSamples) {
  const Spec& spec = GetParam();
  const std::vector<uint8_t> png = writeSpecPng(spec);
  // An empty result means libpng refused the spec, which is a mistake in the table and not in the
  // decoder.
  ASSERT_FALSE(png.empty());
  Image image;
  std::string error;
  ASSERT_TRUE(decodePng(png, image, error)) << error;
  EXPECT_EQ(image.width, spec.width);
  EXPECT_EQ(image.height, spec.height);
  const std::vector<uint8_t> expected = expectedRgba(spec);
  ASSERT_EQ(image.rgba.size(), expected.size());
  int wrong = 0;
  for (size_t i = 0; i < expected.size(); ++i) {
    // Counts every mismatch but reports only the first 3, so that a badly decoded image does not
    // flood the log.
    if (image.rgba[i] == expected[i] || ++wrong > 3) continue;
    // With a width of 9, byte 50 is pixel 12, in row 1, channel 2. The pixel number runs through
    // the whole image.
    ADD_FAILURE() << "pixel " << i / 4 << " (row " << i / 4 / size_t(spec.width) << ") channel "
                  << i % 4 << ": " << int(image.rgba[i]) << ", stored " << int(expected[i]);
  }
  EXPECT_EQ(wrong, 0);
}

// Read a few rows at a time, as textures load, the file gives the same pixels.
TEST_P(PngDecodeTest, RowsReadInBandsAreTheWholeDecode) {
  const std::vector<uint8_t> png = writeSpecPng(GetParam());
  Image image;
  std::string error;
  ASSERT_TRUE(decodePng(png, image, error)) << error;
  std::unique_ptr<ImageRows> rows = openPngRows(png, error);
  ASSERT_TRUE(rows) << error;
  ASSERT_EQ(rows->width(), image.width);
  ASSERT_EQ(rows->height(), image.height);
  const size_t stride = size_t(image.width) * 4;
  std::vector<uint8_t> banded(image.rgba.size());
  // A height of 7 is read as bands of 3, 3 and 1 rows; the last count is cut so that neither the
  // file nor the buffer is overrun.
  for (int y = 0; y < image.height; y += 3) {
    const int count = std::min(3, image.height - y);
    ASSERT_TRUE(rows->read(banded.data() + size_t(y) * stride, count)) << rows->error();
  }
  EXPECT_EQ(banded, image.rgba);
}

// The suffix keeps the names of the two versions of a layout apart, as gtest needs unique names
// within a suite.
INSTANTIATE_TEST_SUITE_P(Layouts, PngDecodeTest, ::testing::ValuesIn(everyLayout()),
                         [](const auto& info) {
                           return std::string(info.param.name) +
                                  (info.param.interlaced ? "_interlaced" : "");
                         });

}  // namespace
}  // namespace engine::testing
