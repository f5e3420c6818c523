#pragma once

#include <tiffio.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/png_codec.h"

namespace engine::testing {

// Writes straight-alpha RGBA8 pixels (first row at the top) as an LZW TIFF
// with unassociated alpha, the way image editors export them, and returns its
// bytes (empty on failure).
inline std::vector<uint8_t> tiffBytes(const std::string& path, const std::vector<uint8_t>& rgba,
                                      uint32_t width, uint32_t height) {
  TIFF* tiff = TIFFOpen(path.c_str(), "w");
  if (!tiff) return {};
  const uint16_t extra[] = {EXTRASAMPLE_UNASSALPHA};
  TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, width);
  TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, height);
  TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, 4);
  TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 8);
  TIFFSetField(tiff, TIFFTAG_EXTRASAMPLES, 1, extra);
  TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
  TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
  TIFFSetField(tiff, TIFFTAG_COMPRESSION, COMPRESSION_LZW);
  TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, height);
  std::vector<uint8_t> row(width * 4);
  for (uint32_t y = 0; y < height; ++y) {
    row.assign(rgba.begin() + long(y * width * 4), rgba.begin() + long((y + 1) * width * 4));
    TIFFWriteScanline(tiff, row.data(), y, 0);
  }
  TIFFClose(tiff);
  std::vector<uint8_t> bytes;
  readWholeFile(path, bytes);
  return bytes;
}

// An uncompressed 8-bit grey TIFF laid out directory first, pixels last, as
// some tools write them: a copy cut short keeps its header and loses rows.
inline std::vector<uint8_t> greyTiffDirectoryFirst(uint16_t width, uint16_t height) {
  constexpr uint16_t kEntries = 8;
  constexpr uint32_t kPixelsAt = 8 + 2 + kEntries * 12 + 4;
  std::vector<uint8_t> tiff = {'I', 'I', 42, 0, 8, 0, 0, 0, kEntries, 0};
  const auto put = [&](uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) tiff.push_back(uint8_t(value >> (8 * i)));
  };
  const uint32_t pixels = uint32_t(width) * height;
  const uint32_t entries[kEntries][2] = {{256, width},  {257, height}, {258, 8},
                                         {259, 1},      {262, 1},      {273, kPixelsAt},
                                         {278, height}, {279, pixels}};
  for (const auto& [tag, value] : entries) {
    put(tag, 2);
    put(4, 2);  // LONG
    put(1, 4);
    put(value, 4);
  }
  put(0, 4);  // no next directory
  for (uint32_t i = 0; i < pixels; ++i) tiff.push_back(uint8_t(i * 7));
  return tiff;
}

}  // namespace engine::testing
