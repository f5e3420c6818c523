#pragma once

#include <tiffio.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/png_codec.h"

namespace engine::testing {

// Writes straight-alpha RGBA8 pixels (first row at the top) as an LZW TIFF
// with unassociated alpha, the way image editors export them, and returns its
// bytes (empty on failure). One strip unless `rowsPerStrip` says otherwise.
inline std::vector<uint8_t> tiffBytes(const std::string& path, const std::vector<uint8_t>& rgba,
                                      uint32_t width, uint32_t height, uint32_t rowsPerStrip = 0) {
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
  TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, rowsPerStrip > 0 ? rowsPerStrip : height);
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

// The TIFF at `path` (as tiffBytes wrote it, `bytes` its contents) with one
// strip's data overwritten by codes no LZW table holds yet: a file that reads
// well up to that strip and fails there. Empty on failure.
inline std::vector<uint8_t> withStripGarbled(const std::string& path, std::vector<uint8_t> bytes,
                                             uint32_t strip) {
  TIFF* tiff = TIFFOpen(path.c_str(), "r");
  if (!tiff) return {};
  const uint64_t offset = TIFFGetStrileOffset(tiff, strip);
  const uint64_t count = TIFFGetStrileByteCount(tiff, strip);
  TIFFClose(tiff);
  if (count == 0 || offset + count > bytes.size()) return {};
  std::fill(bytes.begin() + long(offset), bytes.begin() + long(offset + count), 0xff);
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

// An uncompressed 8-bit grey TIFF of two strips, directory first. With
// `secondStripLost`, the table of strips gives the second one no place and no
// bytes, as a table cut short reads.
inline std::vector<uint8_t> greyTiffOfTwoStrips(uint16_t width, uint16_t height,
                                                bool secondStripLost) {
  constexpr uint16_t kEntries = 8;
  constexpr uint16_t kPixelsAt = 8 + 2 + kEntries * 12 + 4;
  const uint16_t rowsPerStrip = uint16_t((height + 1) / 2);
  const uint16_t firstBytes = uint16_t(width * rowsPerStrip);
  const uint16_t secondBytes = uint16_t(width * (height - rowsPerStrip));
  std::vector<uint8_t> tiff = {'I', 'I', 42, 0, 8, 0, 0, 0, kEntries, 0};
  const auto put = [&](uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) tiff.push_back(uint8_t(value >> (8 * i)));
  };
  // Two SHORTs fit in an entry's value, so the strip table needs no room of its own.
  const auto pair = [](uint16_t a, uint16_t b) { return uint32_t(a) | uint32_t(b) << 16; };
  const uint32_t entries[kEntries][3] = {
      {256, 1, width},
      {257, 1, height},
      {258, 1, 8},
      {259, 1, 1},
      {262, 1, 1},
      {273, 2, pair(kPixelsAt, secondStripLost ? 0 : uint16_t(kPixelsAt + firstBytes))},
      {278, 1, rowsPerStrip},
      {279, 2, pair(firstBytes, secondStripLost ? 0 : secondBytes)}};
  for (const auto& [tag, count, value] : entries) {
    put(tag, 2);
    put(3, 2);  // SHORT
    put(count, 4);
    put(value, 4);
  }
  put(0, 4);  // no next directory
  for (uint32_t i = 0; i < uint32_t(width) * height; ++i) tiff.push_back(uint8_t(i * 7));
  return tiff;
}

}  // namespace engine::testing
