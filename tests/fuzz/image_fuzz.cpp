// Any bytes as an image file (PNG, TIFF or anything else): an image or an
// error message, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/image_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<uint8_t> bytes(data, data + size);
  engine::Image image;
  std::string error;
  if (engine::decodeImage(bytes, image, error) &&
      image.rgba.size() != size_t(image.width) * size_t(image.height) * 4)
    __builtin_trap();
  return 0;
}
