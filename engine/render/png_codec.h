#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Straight-alpha RGBA8 pixels, first row at the top.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
};

// Decodes any PNG (palette, grey, 16-bit) to RGBA8; false with `error` set on
// a broken or truncated file, before any pixel buffer is allocated when the
// header promises more pixels than the file's data could hold or a side
// beyond the texture limit.
bool decodePng(const std::vector<uint8_t>& bytes, Image& image, std::string& error);
bool readPngFile(const std::string& path, Image& image, std::string& error);
// The largest side a decoded image may have, beside the fixed cap of 8192: the
// GL context sets its maximum texture size here (0: no limit known).
void setMaxDecodedImageSide(int side);
int maxDecodedImageSide();
// Encodes RGBA8 pixels (first row at the top) as a PNG, RGB only when
// `withAlpha` is false.
bool encodePng(const uint8_t* rgba, int width, int height, bool withAlpha,
               std::vector<uint8_t>& png, std::string& error);
// The same into a file, which appears whole or not at all.
bool writePngFile(const std::string& path, const uint8_t* rgba, int width, int height,
                  bool withAlpha, std::string& error);

// Pixels read back from a framebuffer hold premultiplied colour; a PNG holds
// straight colour. This writes them as `writePngFile` does, dividing the colour
// by alpha first when the alpha is kept.
bool writeFramebufferPng(const std::string& path, std::vector<uint8_t> premultipliedRgba, int width,
                         int height, bool withAlpha, std::string& error);

// The whole file as bytes; false when it cannot be read.
bool readWholeFile(const std::string& path, std::vector<uint8_t>& bytes);

}  // namespace engine
