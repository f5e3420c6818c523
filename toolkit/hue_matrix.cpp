#include "toolkit/hue_matrix.h"

#include <cmath>

engine::Mat3 hueRotationMatrix(float radians, float opacityFactor) {
  // Rodrigues' formula for the unit grey axis, written out.
  const float p = std::cos(radians);
  const float q = std::sin(radians);
  const float a = (1 - p) / 3;
  const float b = q / std::sqrt(3.0f);
  const float diagonal = (p + a) * opacityFactor;
  const float ahead = (a + b) * opacityFactor;   // the next channel's share
  const float behind = (a - b) * opacityFactor;  // the previous channel's share
  // Rows (p+a, a-b, a+b), (a+b, p+a, a-b), (a-b, a+b, p+a), stored by column.
  engine::Mat3 result;
  result.m = {diagonal, ahead, behind, behind, diagonal, ahead, ahead, behind, diagonal};
  return result;
}
