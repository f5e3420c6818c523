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

}  // namespace engine::testing
