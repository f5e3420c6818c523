#pragma once

#include <cstdint>

namespace engine {

struct Color3B {
  uint8_t r = 255, g = 255, b = 255;
  constexpr bool operator==(const Color3B&) const = default;
  static constexpr Color3B white() { return {255, 255, 255}; }
  static constexpr Color3B black() { return {0, 0, 0}; }
};

struct Color4B {
  uint8_t r = 255, g = 255, b = 255, a = 255;
  constexpr bool operator==(const Color4B&) const = default;
};

struct Color4F {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr bool operator==(const Color4F&) const = default;
};

// Blend factors as the GL constants they stand for, so scenes can pass them on.
struct BlendFunc {
  uint32_t src = 1;       // GL_ONE
  uint32_t dst = 0x0303;  // GL_ONE_MINUS_SRC_ALPHA
  constexpr bool operator==(const BlendFunc&) const = default;

  // Whether transparent black drawn with it leaves the target as it was, so
  // fully transparent texels need not be drawn at all.
  constexpr bool transparentDrawsNothing() const {
    const bool srcZeroForClear = src == 1 || src == 0x0302 || src == 0 || src == 0x0305 ||
                                 src == 0x0304;      // ONE, SRC_ALPHA, ZERO, 1-DST_ALPHA, DST_ALPHA
    const bool dstKept = dst == 1 || dst == 0x0303;  // ONE, ONE_MINUS_SRC_ALPHA
    return srcZeroForClear && dstKept;
  }

  // Whether a fully opaque source drawn with it replaces the target's pixel
  // (so it may be drawn with blending off); with disabled() any source does.
  constexpr bool opaqueSourceReplaces() const {
    const bool srcWhole = src == 1 || src == 0x0302;  // ONE, SRC_ALPHA
    const bool dstGone = dst == 0 || dst == 0x0303;   // ZERO, ONE_MINUS_SRC_ALPHA
    return srcWhole && dstGone;
  }

  static constexpr BlendFunc premultiplied() { return {1, 0x0303}; }
  static constexpr BlendFunc straightAlpha() { return {0x0302, 0x0303}; }  // SRC_ALPHA
  static constexpr BlendFunc additive() { return {0x0302, 1}; }
  static constexpr BlendFunc disabled() { return {1, 0}; }
};

}  // namespace engine
