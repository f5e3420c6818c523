#pragma once

#include "engine/render/matrix.h"

// The rotation by `radians` about the grey axis (1, 1, 1)/sqrt(3), times
// `opacityFactor`, column by column. A positive angle turns red towards green:
// 2 pi/3 maps pure red to pure green; grey stays grey. Single precision.
engine::Mat3 hueRotationMatrix(float radians, float opacityFactor);
