// Any bytes as an image file (PNG, TIFF or anything else): an image or an
// error message, never a crash; and read a band of rows at a time, as
// textures load, the very pixels of the whole decode or the same refusal.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/image_codec.h"
#include "engine/render/image_rows.h"

namespace {

// Every row in bands of a few rows; false when the rows break off.
bool readInBands(engine::ImageRows& rows, std::vector<uint8_t>& rgba) {
  const size_t stride = size_t(rows.width()) * 4;
  rgba.assign(stride * size_t(rows.height()), 0);
  const int band = 3 * rows.rowsPerRead();
  for (int y = 0; y < rows.height(); y += band)
    if (!rows.read(rgba.data() + size_t(y) * stride, std::min(band, rows.height() - y)))
      return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<uint8_t> bytes(data, data + size);
  engine::Image image;
  std::string error;
  const bool whole = engine::decodeImage(bytes, image, error);
  if (whole && image.rgba.size() != size_t(image.width) * size_t(image.height) * 4)
    __builtin_trap();
  std::unique_ptr<engine::ImageRows> rows = engine::openImageRows(bytes, error);
  std::vector<uint8_t> banded;
  const bool inBands = rows && readInBands(*rows, banded);
  if (inBands != whole || (whole && banded != image.rgba)) __builtin_trap();
  return 0;
}
