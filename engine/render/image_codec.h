#pragma once

#include <cstdint>
#include <memory>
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
// The same pixels a band of rows at a time, after the same checks; null with
// `error` set when they fail. Layouts that cannot be read in bands are
// decoded whole here. `bytes` must outlast the rows.
std::unique_ptr<ImageRows> openImageRows(const std::vector<uint8_t>& bytes, std::string& error,
                                         size_t maxPixels = 0);

// TIFF from memory (any layout libtiff reads: strips or tiles, 8 or 16 bits,
// palette, grey, RGB, with or without alpha); the same size caps as PNG. A
// read error anywhere (a strip cut short) fails the decode.
bool decodeTiff(const std::vector<uint8_t>& bytes, Image& image, std::string& error,
                size_t maxPixels = 0);
// The same in bands of whole strips or tiles when they are small and the file
// is stored top-down; else decoded whole.
std::unique_ptr<ImageRows> openTiffRows(const std::vector<uint8_t>& bytes, std::string& error,
                                        size_t maxPixels = 0);

}  // namespace engine
