#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class ImageRows;

// Straight-alpha RGBA8 pixels, first row at the top.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
};

// Decodes any valid PNG (every colour type, bit depth and interlacing) to
// RGBA8 with the samples as stored: no gamma or colour profile is applied and
// 16-bit samples are rounded to 8. False with `error` set on a broken or
// truncated file, before any pixel buffer is allocated when the header
// promises more pixels than the file's image data could hold, a side beyond
// the texture limit, or more than `maxPixels` pixels (0: no such cap).
bool decodePng(const std::vector<uint8_t>& bytes, Image& image, std::string& error,
               size_t maxPixels = 0);
bool readPngFile(const std::string& path, Image& image, std::string& error);
// The same pixels a band of rows at a time, with the same checks made before
// the first row; null with `error` set when they fail. An interlaced file is
// decoded whole here. `bytes` must outlast the rows.
std::unique_ptr<ImageRows> openPngRows(const std::vector<uint8_t>& bytes, std::string& error,
                                       size_t maxPixels = 0);
// The largest side a decoded image may have, beside the fixed cap of 8192: the
// GL context sets its maximum texture size here (0: no limit known).
void setMaxDecodedImageSide(int side);
int maxDecodedImageSide();
// False with `error` set when a header's size is beyond what any decoder
// here allocates: no side above the texture limit (nor 8192), no more than
// `maxPixels` pixels (0: no such cap), no empty image.
bool isDecodableSize(uint64_t width, uint64_t height, size_t maxPixels, std::string& error);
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
