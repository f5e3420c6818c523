#pragma once

#include "engine/base/geometry.h"

namespace engine {

// The screen cut into tiles of about 64 points, counted row by row from the
// bottom-left.
struct TileGrid {
  int columns = 1;
  int rows = 1;
  Size tileSize;

  static TileGrid forScreen(Size winSize);
  int count() const { return columns * rows; }
  Rect tile(int index) const;
};

}  // namespace engine
