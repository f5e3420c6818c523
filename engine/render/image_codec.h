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

// Decodes a PNG or a TIFF, told apart by their first bytes whatever the file
// is called, to straight-alpha RGBA8, first row at the top. Any other format
// fails with `error` naming what it is. `maxPixels` (0: none) caps the image
// before its pixels are allocated.
bool decodeImage(const std::vector<uint8_t>& bytes, Image& image, std::string& error,
                 size_t maxPixels = 0);
bool readImageFile(const std::string& path, Image& image, std::string& error);

// TIFF from memory (any layout libtiff reads: strips or tiles, 8 or 16 bits,
// palette, grey, RGB, with or without alpha); the same size caps as PNG. A
// read error anywhere (a strip cut short) fails the decode.
bool decodeTiff(const std::vector<uint8_t>& bytes, Image& image, std::string& error,
                size_t maxPixels = 0);

}  // namespace engine
