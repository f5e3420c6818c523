#include "engine/render/png_codec.h"

#include <png.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

namespace engine {

bool readWholeFile(const std::string& path, std::vector<uint8_t>& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

bool decodePng(const std::vector<uint8_t>& bytes, Image& image, std::string& error) {
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) {
    error = png.message;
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

bool readPngFile(const std::string& path, Image& image, std::string& error) {
  std::vector<uint8_t> bytes;
  if (!readWholeFile(path, bytes)) {
    error = "cannot read the file";
    return false;
  }
  return decodePng(bytes, image, error);
}

bool writePngFile(const std::string& path, const uint8_t* rgba, int width, int height,
                  bool withAlpha, std::string& error) {
  if (!rgba || width <= 0 || height <= 0) {
    error = "no pixels";
    return false;
  }
  std::vector<uint8_t> pixels;
  if (withAlpha) {
    pixels.assign(rgba, rgba + static_cast<size_t>(width) * height * 4);
  } else {
    pixels.reserve(static_cast<size_t>(width) * height * 3);
    for (size_t i = 0; i < static_cast<size_t>(width) * height; ++i)
      pixels.insert(pixels.end(), rgba + i * 4, rgba + i * 4 + 3);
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
  std::vector<uint8_t> encoded(size);
  if (!png_image_write_to_memory(&png, encoded.data(), &size, 0, pixels.data(), 0, nullptr)) {
    error = png.message;
    return false;
  }
  const std::string temp = path + ".tmp" + std::to_string(::getpid());
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(encoded.data()), static_cast<std::streamsize>(size));
    out.close();
    if (!out) {
      std::remove(temp.c_str());
      error = "cannot write " + temp;
      return false;
    }
  }
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    std::remove(temp.c_str());
    error = "cannot move the file into place";
    return false;
  }
  return true;
}

}  // namespace engine
