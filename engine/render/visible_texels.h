#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/quad_trim.h"

namespace engine {

// Which cells of a picture hold a visible texel, summed so that whether a
// part shows anything costs four look-ups, however large the part.
class VisibleCells {
 public:
  VisibleCells() = default;
  // Whether any texel in `part` may be visible, to a cell and a texel more on
  // each side for filtering. With no cells learnt, every part may be.
  bool mayShowTexelsIn(const TexCoordRect& part) const;

 private:
  friend class VisibleTexelScan;

  int width_ = 0;
  int height_ = 0;
  int cellsWide_ = 0;
  int cellsHigh_ = 0;
  // Counts of cells holding a visible texel, summed from the top-left corner,
  // (cellsWide + 1) x (cellsHigh + 1).
  std::vector<uint32_t> summed_;
};

// What a picture's alpha says about drawing it.
struct VisibleTexels {
  // The part outside which every texel is transparent, grown by a texel so
  // linear filtering at its edge reads nothing beyond it; empty when the
  // whole picture is transparent.
  TexCoordRect bounds{0, 0, 0, 0};
  // The part outside which every texel is opaque, grown by a texel the same
  // way; empty when the whole picture is opaque.
  TexCoordRect seeThrough{0, 0, 0, 0};
  // The largest box of whole cells holding no visible texel, shrunk by a
  // texel so that filtering inside it reads only transparent texels; empty
  // when there is none.
  TexCoordRect clearBox{0, 0, 0, 0};
  bool opaque = false;
  VisibleCells cells;
};

// Learns a picture's VisibleTexels from its RGBA8 rows, fed first row first
// in bands of any height: the same summary whether the rows come all at once
// or a few at a time.
class VisibleTexelScan {
 public:
  VisibleTexelScan(int width, int height);

  // The next `count` rows, packed.
  void addRows(const uint8_t* rows, int count);
  // The summary of every row fed so far.
  VisibleTexels finish() const;

 private:
  TexCoordRect largestClearBox() const;

  int width_;
  int height_;
  int cellsWide_;
  int cellsHigh_;
  int nextRow_ = 0;
  // One flag a cell: whether it holds a visible texel.
  std::vector<uint8_t> visible_;
  // Bounds of the visible texels, then of those less than opaque.
  int left_, right_ = -1, top_, bottom_ = -1;
  int clearLeft_, clearRight_ = -1, clearTop_, clearBottom_ = -1;
};

}  // namespace engine
