/*
 * Hands a picture out from the top in consecutive bands. read() checks each request and keeps the
 * position, while the subclass's produce() fills in the bytes; DecodedImageRows copies them from
 * pixels already in memory. The first failure is kept and ends the sequence.
 */
#include "engine/render/image_rows.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace engine {

ImageRows::ImageRows(int width, int height, bool premultiplied, int rowsPerRead)
    : width_(width),
      height_(height),
      premultiplied_(premultiplied),
      rowsPerRead_(std::max(rowsPerRead, 1)) {}

bool ImageRows::read(uint8_t* out, int count) {
  if (!error_.empty()) return false;
  // Subtracting the rows already read, rather than adding count to them, keeps a huge count from
  // overflowing.
  if (count <= 0 || count > height_ - nextRow_) {
    error_ = "rows asked for beyond the picture's " + std::to_string(height_);
    return false;
  }
  std::string error;
  if (!produce(out, nextRow_, count, error)) {
    error_ = error.empty() ? "the picture's rows cannot be read" : error;
    return false;
  }
  nextRow_ += count;
  return true;
}

int bandRows(int width, int rowsPerRead) {
  const size_t rowBytes = static_cast<size_t>(std::max(width, 1)) * 4;
  // At width 1000 and 8 rows per read, one read takes 32000 bytes, so two fit and the band is 16
  // rows.
  const size_t reads = std::max<size_t>(kBandBytes / (rowBytes * std::max(rowsPerRead, 1)), 1);
  return static_cast<int>(reads) * std::max(rowsPerRead, 1);
}

DecodedImageRows::DecodedImageRows(Image image)
    : ImageRows(image.width, image.height, false), image_(std::move(image)) {}

bool DecodedImageRows::produce(uint8_t* out, int first, int count, std::string& error) {
  const size_t stride = static_cast<size_t>(width()) * 4;
  if (static_cast<size_t>(first + count) * stride > image_.rgba.size()) {
    error = "the decoded picture is shorter than its size";
    return false;
  }
  std::memcpy(out, image_.rgba.data() + static_cast<size_t>(first) * stride,
              static_cast<size_t>(count) * stride);
  return true;
}

}  // namespace engine
