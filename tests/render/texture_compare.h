#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/texture.h"
#include "render_test_support.h"

namespace engine::testing {

// Whether two textures of a size hold the same texels and tell drawing the
// same about them: the visible part, opacity, and for every row, every column
// and every block of 8 x 8 texels whether any of it may show.
inline void expectSameTexture(const Texture2D& got, const Texture2D& want) {
  ASSERT_EQ(got.getPixelsWide(), want.getPixelsWide());
  ASSERT_EQ(got.getPixelsHigh(), want.getPixelsHigh());
  const int width = want.getPixelsWide(), height = want.getPixelsHigh();
  const std::vector<uint8_t> gotTexels = storedTexels(got), wantTexels = storedTexels(want);
  size_t differing = 0;
  for (size_t i = 0; i < wantTexels.size(); ++i) differing += gotTexels[i] != wantTexels[i];
  EXPECT_EQ(differing, 0u) << "of " << wantTexels.size() << " channels";
  const TexCoordRect a = got.getVisibleTexCoords(), b = want.getVisibleTexCoords();
  EXPECT_TRUE(a.u0 == b.u0 && a.v0 == b.v0 && a.u1 == b.u1 && a.v1 == b.v1)
      << "visible (" << a.u0 << "," << a.v0 << ")-(" << a.u1 << "," << a.v1 << "), want (" << b.u0
      << "," << b.v0 << ")-(" << b.u1 << "," << b.v1 << ")";
  EXPECT_EQ(got.isOpaque(), want.isOpaque());
  const auto w = static_cast<float>(width), h = static_cast<float>(height);
  std::vector<TexCoordRect> parts;
  for (int y = 0; y < height; ++y) parts.push_back({0, y / h, 1, (y + 1) / h});
  for (int x = 0; x < width; ++x) parts.push_back({x / w, 0, (x + 1) / w, 1});
  for (int y = 0; y < height; y += 8)
    for (int x = 0; x < width; x += 8) parts.push_back({x / w, y / h, (x + 8) / w, (y + 8) / h});
  size_t answeredOtherwise = 0;
  for (const TexCoordRect& part : parts)
    answeredOtherwise += got.mayShowTexelsIn(part) != want.mayShowTexelsIn(part);
  EXPECT_EQ(answeredOtherwise, 0u) << "of " << parts.size() << " parts";
}

}  // namespace engine::testing
