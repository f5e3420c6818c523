#pragma once

#include <array>

namespace engine {

// Column-major 4x4 matrix, as GL takes it.
struct Mat4 {
  std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  static Mat4 identity() { return {}; }
  // Maps x in [left, right] and y in [bottom, top] to clip space.
  static Mat4 ortho(float left, float right, float bottom, float top) {
    Mat4 r;
    r.m[0] = 2 / (right - left);
    r.m[5] = 2 / (top - bottom);
    r.m[10] = -1;
    r.m[12] = -(right + left) / (right - left);
    r.m[13] = -(top + bottom) / (top - bottom);
    return r;
  }
  bool operator==(const Mat4&) const = default;
};

// Column-major 3x3 matrix.
struct Mat3 {
  std::array<float, 9> m{1, 0, 0, 0, 1, 0, 0, 0, 1};
  bool operator==(const Mat3&) const = default;
};

}  // namespace engine
