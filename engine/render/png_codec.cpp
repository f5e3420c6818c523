#include "engine/render/png_codec.h"

#include <png.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

#include "engine/platform/file_utils.h"

namespace engine {
namespace {

// Larger than any texture the game uses: a header claiming more is a broken
// file, refused before gigabytes are allocated for it.
constexpr png_uint_32 kMaxSide = 8192;
// Deflate never shrinks data by more than about 1032 to 1, so a file whose
// header promises more than that many times its size in pixel rows is lying.
constexpr uint64_t kMaxDeflateRatio = 1032;

png_uint_32 largestSide() {
  const int texture = maxDecodedImageSide();
  return texture > 0 ? std::min(kMaxSide, static_cast<png_uint_32>(texture)) : kMaxSide;
}

// The bytes of the filtered rows the header promises (one filter byte a row).
uint64_t promisedRowBytes(const png_image& png) {
  const uint64_t bitsPerPixel = uint64_t(PNG_IMAGE_PIXEL_CHANNELS(png.format)) *
                                (png.format & PNG_FORMAT_FLAG_LINEAR ? 16 : 8);
  const uint64_t row = (uint64_t(png.width) * bitsPerPixel + 7) / 8 + 1;
  return row * png.height;
}

int& maxSideSlot() {
  static int side = 0;
  return side;
}

void unpremultiply(std::vector<uint8_t>& rgba) {
  for (size_t i = 0; i + 3 < rgba.size(); i += 4) {
    const unsigned a = rgba[i + 3];
    if (a == 0 || a == 255) continue;
    for (size_t c = 0; c < 3; ++c)
      rgba[i + c] = static_cast<uint8_t>(std::min(255u, (rgba[i + c] * 255u + a / 2) / a));
  }
}

}  // namespace

void setMaxDecodedImageSide(int side) {
  maxSideSlot() = side;
}

int maxDecodedImageSide() {
  return maxSideSlot();
}

bool decodePng(const std::vector<uint8_t>& bytes, Image& image, std::string& error) {
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) {
    error = png.message;
    return false;
  }
  const png_uint_32 side = largestSide();
  if (png.width > side || png.height > side) {
    error = "image of " + std::to_string(png.width) + " x " + std::to_string(png.height) +
            " pixels is larger than " + std::to_string(side) + " on a side";
    png_image_free(&png);
    return false;
  }
  if (promisedRowBytes(png) > uint64_t(bytes.size()) * kMaxDeflateRatio) {
    error = "header promises " + std::to_string(png.width) + " x " + std::to_string(png.height) +
            " pixels, more than " + std::to_string(bytes.size()) + " bytes of data could hold";
    png_image_free(&png);
    return false;
  }
  png.format = PNG_FORMAT_RGBA;
  std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(png));
  if (!png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr)) {
    error = png.message;
    png_image_free(&png);
    return false;
  }
  image.width = static_cast<int>(png.width);
  image.height = static_cast<int>(png.height);
  image.rgba = std::move(pixels);
  return true;
}

bool readWholeFile(const std::string& path, std::vector<uint8_t>& bytes) {
  std::optional<std::vector<uint8_t>> read = FileUtils::readFile(path);
  if (!read) return false;
  bytes = std::move(*read);
  return true;
}

bool readPngFile(const std::string& path, Image& image, std::string& error) {
  std::optional<std::vector<uint8_t>> bytes = FileUtils::readFile(path, &error);
  if (!bytes) return false;
  return decodePng(*bytes, image, error);
}

bool encodePng(const uint8_t* rgba, int width, int height, bool withAlpha,
               std::vector<uint8_t>& encoded, std::string& error) {
  if (!rgba || width <= 0 || height <= 0) {
    error = "no pixels";
    return false;
  }
  const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
  std::vector<uint8_t> pixels;
  if (withAlpha) {
    pixels.assign(rgba, rgba + count * 4);
  } else {
    pixels.reserve(count * 3);
    for (size_t i = 0; i < count; ++i) pixels.insert(pixels.end(), rgba + i * 4, rgba + i * 4 + 3);
  }
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(width);
  png.height = static_cast<png_uint_32>(height);
  png.format = withAlpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
  png_alloc_size_t size = 0;
  if (!png_image_write_get_memory_size(png, size, 0, pixels.data(), 0, nullptr)) {
    error = png.message;
    return false;
  }
  encoded.resize(size);
  if (!png_image_write_to_memory(&png, encoded.data(), &size, 0, pixels.data(), 0, nullptr)) {
    error = png.message;
    return false;
  }
  encoded.resize(size);
  return true;
}

bool writePngFile(const std::string& path, const uint8_t* rgba, int width, int height,
                  bool withAlpha, std::string& error) {
  std::vector<uint8_t> encoded;
  if (!encodePng(rgba, width, height, withAlpha, encoded, error)) return false;
  if (!FileUtils::writeFileAtomically(path, encoded)) {
    error = "cannot write the file";
    return false;
  }
  return true;
}

bool writeFramebufferPng(const std::string& path, std::vector<uint8_t> premultipliedRgba, int width,
                         int height, bool withAlpha, std::string& error) {
  if (withAlpha) unpremultiply(premultipliedRgba);
  return writePngFile(path, premultipliedRgba.data(), width, height, withAlpha, error);
}

}  // namespace engine
