/*
 * Divides the screen into whole, equal tiles that fill it exactly, and finds a tile's rectangle
 * from its index.
 */
#include "engine/transitions/tile_grid.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kTilePoints = 64;

// Rounds to the nearest count, at least 1: a length of 480 gives 7.5, so 8 tiles of 60.
int tilesAlong(float length) {
  return std::max(1, static_cast<int>(std::lround(length / kTilePoints)));
}

}  // namespace

TileGrid TileGrid::forScreen(Size winSize) {
  TileGrid grid;
  grid.columns = tilesAlong(winSize.width);
  grid.rows = tilesAlong(winSize.height);
  grid.tileSize = {winSize.width / grid.columns, winSize.height / grid.rows};
  return grid;
}

Rect TileGrid::tile(int index) const {
  const int column = index % columns;
  const int row = index / columns;
  return {column * tileSize.width, row * tileSize.height, tileSize.width, tileSize.height};
}

}  // namespace engine
