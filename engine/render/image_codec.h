#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/png_codec.h"

namespace engine {

// The still-image formats an asset may come in, told from their first bytes.
enum class ImageFormat { Png, Tiff, Jpeg, Gif, Bmp, Webp, Unknown };

ImageFormat sniffImageFormat(const std::vector<uint8_t>& bytes);
// "PNG", "TIFF", ...: for log lines.
const char* imageFormatName(ImageFormat format);

// Decodes a PNG or a TIFF to straight-alpha RGBA8, first row at the top. Any
// other format fails with `error` naming what it is.
bool decodeImage(const std::vector<uint8_t>& bytes, Image& image, std::string& error);

// TIFF from memory (any layout libtiff reads: strips or tiles, 8 or 16 bits,
// palette, grey, RGB, with or without alpha); the same size caps as PNG.
bool decodeTiff(const std::vector<uint8_t>& bytes, Image& image, std::string& error);

}  // namespace engine
