#include "engine/render/visible_texels.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Cells of this many texels a side summarise where a picture is transparent.
constexpr int kCell = 16;

}  // namespace

bool VisibleCells::mayShowTexelsIn(const TexCoordRect& part) const {
  if (summed_.empty()) return true;
  // The cells the part touches, with a texel more on each side for filtering.
  auto cell = [](float coordinate, int texels, int cells) {
    const int texel = static_cast<int>(std::floor(coordinate * static_cast<float>(texels)));
    return std::clamp(texel / kCell, 0, cells);
  };
  const int x0 = cell(part.u0 - 1.0f / static_cast<float>(width_), width_, cellsWide_ - 1);
  const int y0 = cell(part.v0 - 1.0f / static_cast<float>(height_), height_, cellsHigh_ - 1);
  const int x1 = cell(part.u1 + 1.0f / static_cast<float>(width_), width_, cellsWide_ - 1) + 1;
  const int y1 = cell(part.v1 + 1.0f / static_cast<float>(height_), height_, cellsHigh_ - 1) + 1;
  const size_t stride = static_cast<size_t>(cellsWide_) + 1;
  const uint32_t count = summed_[y1 * stride + x1] - summed_[y0 * stride + x1] -
                         summed_[y1 * stride + x0] + summed_[y0 * stride + x0];
  return count > 0;
}

VisibleTexelScan::VisibleTexelScan(int width, int height)
    : width_(width),
      height_(height),
      cellsWide_((width + kCell - 1) / kCell),
      cellsHigh_((height + kCell - 1) / kCell),
      visible_(static_cast<size_t>(cellsWide_) * cellsHigh_, 0),
      left_(width),
      top_(height),
      clearLeft_(width),
      clearTop_(height) {}

void VisibleTexelScan::addRows(const uint8_t* rows, int count) {
  // One pass marks the cells holding a visible texel, bounds those texels and
  // bounds the texels less than opaque. The running figures are kept in
  // locals: the cells are bytes, which may alias the members, so members
  // would be reloaded at every texel.
  count = std::min(count, height_ - nextRow_);
  int left = left_, right = right_, top = top_, bottom = bottom_;
  int clearLeft = clearLeft_, clearRight = clearRight_, clearTop = clearTop_,
      clearBottom = clearBottom_;
  for (int i = 0; i < count; ++i) {
    const int y = nextRow_ + i;
    const uint8_t* row = rows + static_cast<size_t>(i) * static_cast<size_t>(width_) * 4;
    uint8_t* cells = &visible_[static_cast<size_t>(y / kCell) * cellsWide_];
    for (int x = 0; x < width_; ++x) {
      const uint8_t alpha = row[x * 4 + 3];
      if (alpha != 255) {
        clearLeft = std::min(clearLeft, x), clearRight = std::max(clearRight, x);
        clearTop = std::min(clearTop, y), clearBottom = y;
      }
      if (alpha == 0) continue;
      cells[x / kCell] = 1;
      left = std::min(left, x), right = std::max(right, x);
      top = std::min(top, y), bottom = y;
    }
  }
  left_ = left, right_ = right, top_ = top, bottom_ = bottom;
  clearLeft_ = clearLeft, clearRight_ = clearRight, clearTop_ = clearTop,
  clearBottom_ = clearBottom;
  nextRow_ += count;
}

VisibleTexels VisibleTexelScan::finish() const {
  VisibleTexels texels;
  texels.opaque = clearRight_ < 0;
  // Grown by a texel on each side for linear filtering.
  const auto w = static_cast<float>(width_), h = static_cast<float>(height_);
  const auto grown = [&](int left, int top, int right, int bottom) {
    return TexCoordRect{static_cast<float>(std::max(left - 1, 0)) / w,
                        static_cast<float>(std::max(top - 1, 0)) / h,
                        static_cast<float>(std::min(right + 2, width_)) / w,
                        static_cast<float>(std::min(bottom + 2, height_)) / h};
  };
  if (!texels.opaque) texels.seeThrough = grown(clearLeft_, clearTop_, clearRight_, clearBottom_);
  VisibleCells& cells = texels.cells;
  cells.width_ = width_;
  cells.height_ = height_;
  cells.cellsWide_ = cellsWide_;
  cells.cellsHigh_ = cellsHigh_;
  const size_t stride = static_cast<size_t>(cellsWide_) + 1;
  std::vector<uint32_t>& summed = cells.summed_;
  summed.assign(stride * (static_cast<size_t>(cellsHigh_) + 1), 0);
  for (int cy = 0; cy < cellsHigh_; ++cy)
    for (int cx = 0; cx < cellsWide_; ++cx)
      summed[(cy + 1) * stride + cx + 1] =
          visible_[static_cast<size_t>(cy) * cellsWide_ + cx] + summed[cy * stride + cx + 1] +
          summed[(cy + 1) * stride + cx] - summed[cy * stride + cx];
  if (right_ >= 0) texels.bounds = grown(left_, top_, right_, bottom_);
  texels.clearBox = largestClearBox();
  return texels;
}

TexCoordRect VisibleTexelScan::largestClearBox() const {
  // Row by row, each column's run of clear cells ending at the row is a bar;
  // the largest box under those bars, found with a stack of rising bars,
  // over every row is the largest box of clear cells.
  std::vector<int> run(static_cast<size_t>(cellsWide_) + 1, 0);
  std::vector<int> rising;
  int best = 0, left = 0, right = 0, top = 0, bottom = 0;
  for (int cy = 0; cy < cellsHigh_; ++cy) {
    for (int cx = 0; cx < cellsWide_; ++cx)
      run[cx] = visible_[static_cast<size_t>(cy) * cellsWide_ + cx] ? 0 : run[cx] + 1;
    rising.clear();
    // The last bar, of height 0, closes every box still open.
    for (int cx = 0; cx <= cellsWide_; ++cx) {
      while (!rising.empty() && run[rising.back()] >= run[cx]) {
        const int height = run[rising.back()];
        rising.pop_back();
        const int from = rising.empty() ? 0 : rising.back() + 1;
        if (height * (cx - from) > best) {
          best = height * (cx - from);
          left = from, right = cx, top = cy + 1 - height, bottom = cy + 1;
        }
      }
      rising.push_back(cx);
    }
  }
  const int x0 = left * kCell + 1, x1 = std::min(right * kCell, width_) - 1;
  const int y0 = top * kCell + 1, y1 = std::min(bottom * kCell, height_) - 1;
  if (best == 0 || x1 <= x0 || y1 <= y0) return {0, 0, 0, 0};
  const auto w = static_cast<float>(width_), h = static_cast<float>(height_);
  return {static_cast<float>(x0) / w, static_cast<float>(y0) / h, static_cast<float>(x1) / w,
          static_cast<float>(y1) / h};
}

}  // namespace engine
