#pragma once

#include <png.h>
#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

namespace engine::testing {

// A PNG of any colour type, depth and interlacing, written with libpng from
// the raw samples it should decode to: the game's own encoder only makes
// 8-bit RGB and RGBA.
struct PngSpec {
  const char* name;
  int colorType;
  int bitDepth;
  bool interlaced = false;
  int width = 9;  // odd sizes leave Adam7's passes partly filled
  int height = 7;
  // Palette images: this many entries, the first `transparentEntries` of
  // them partly or wholly transparent (a tRNS chunk).
  int paletteSize = 0;
  int transparentEntries = 0;
  // Grey and RGB images: one sample value marked transparent (tRNS), or -1.
  int transparentValue = -1;
  // gAMA 1.0 and the cHRM of sRGB: a decoder applying them changes every sample.
  bool colourChunks = true;
};

inline int channelsOf(const PngSpec& spec) {
  switch (spec.colorType) {
    case PNG_COLOR_TYPE_GRAY:
    case PNG_COLOR_TYPE_PALETTE:
      return 1;
    case PNG_COLOR_TYPE_GRAY_ALPHA:
      return 2;
    case PNG_COLOR_TYPE_RGB:
      return 3;
    default:
      return 4;
  }
}

// The stored samples: spread over the whole range, every channel different.
inline std::vector<uint32_t> samplesOf(const PngSpec& spec) {
  const uint32_t range =
      spec.colorType == PNG_COLOR_TYPE_PALETTE ? uint32_t(spec.paletteSize) : 1u << spec.bitDepth;
  const int channels = channelsOf(spec);
  std::vector<uint32_t> samples;
  for (int y = 0; y < spec.height; ++y)
    for (int x = 0; x < spec.width; ++x)
      for (int c = 0; c < channels; ++c)
        samples.push_back(uint32_t(x * 2654435761u + y * 40503u + c * 977u) % range);
  if (spec.transparentValue >= 0)  // the transparent value appears in the image
    for (int c = 0; c < channels; ++c) samples[size_t(c)] = uint32_t(spec.transparentValue);
  return samples;
}

inline png_color paletteEntry(int i) {
  return {png_byte(i * 37), png_byte(255 - i * 11), png_byte(i * 5 + 3)};
}

inline png_byte paletteAlpha(int i) {
  return png_byte(i * 60);
}

// A sample of `depth` bits as 8: exact below 8, rounded from 16.
inline uint8_t toEightBits(uint32_t value, int depth) {
  if (depth == 16) return uint8_t((value * 255 + 32767) / 65535);
  return uint8_t(value * 255 / ((1u << depth) - 1));
}

// What the decoder should give for the spec: RGBA8, first row at the top.
inline std::vector<uint8_t> expectedRgba(const PngSpec& spec) {
  const std::vector<uint32_t> samples = samplesOf(spec);
  const int channels = channelsOf(spec);
  std::vector<uint8_t> rgba;
  for (size_t at = 0; at < samples.size(); at += size_t(channels)) {
    const uint32_t* s = &samples[at];
    const bool transparent = spec.transparentValue >= 0 &&
                             s[0] == uint32_t(spec.transparentValue) &&
                             (channels == 1 || (s[1] == s[0] && s[2] == s[0]));
    const auto eight = [&](int c) { return toEightBits(s[c], spec.bitDepth); };
    switch (spec.colorType) {
      case PNG_COLOR_TYPE_PALETTE: {
        const png_color colour = paletteEntry(int(s[0]));
        const int i = int(s[0]);
        rgba.insert(rgba.end(), {colour.red, colour.green, colour.blue,
                                 i < spec.transparentEntries ? paletteAlpha(i) : png_byte(255)});
        break;
      }
      case PNG_COLOR_TYPE_GRAY:
        rgba.insert(rgba.end(), {eight(0), eight(0), eight(0), uint8_t(transparent ? 0 : 255)});
        break;
      case PNG_COLOR_TYPE_GRAY_ALPHA:
        rgba.insert(rgba.end(), {eight(0), eight(0), eight(0), eight(1)});
        break;
      case PNG_COLOR_TYPE_RGB:
        rgba.insert(rgba.end(), {eight(0), eight(1), eight(2), uint8_t(transparent ? 0 : 255)});
        break;
      default:
        rgba.insert(rgba.end(), {eight(0), eight(1), eight(2), eight(3)});
    }
  }
  return rgba;
}

inline void appendToVector(png_structp png, png_bytep data, size_t length) {
  auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

// Rows packed as the spec's depth: big-endian 16-bit samples, sub-byte
// samples filling each byte from its high bits.
inline std::vector<std::vector<png_byte>> packedRows(const PngSpec& spec) {
  const std::vector<uint32_t> samples = samplesOf(spec);
  const size_t perRow = size_t(spec.width * channelsOf(spec));
  std::vector<std::vector<png_byte>> rows;
  for (int y = 0; y < spec.height; ++y) {
    std::vector<png_byte> row((perRow * size_t(spec.bitDepth) + 7) / 8, 0);
    for (size_t i = 0; i < perRow; ++i) {
      const uint32_t value = samples[size_t(y) * perRow + i];
      if (spec.bitDepth == 16) {
        row[i * 2] = png_byte(value >> 8);
        row[i * 2 + 1] = png_byte(value);
      } else {
        const size_t bit = i * size_t(spec.bitDepth);
        row[bit / 8] |= png_byte(value << (8 - spec.bitDepth - int(bit % 8)));
      }
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

// Empty when libpng refuses the spec.
inline std::vector<uint8_t> writeSpecPng(const PngSpec& spec) {
  std::vector<uint8_t> out;
  std::vector<std::vector<png_byte>> rows = packedRows(spec);
  std::vector<png_bytep> rowPointers;
  for (auto& row : rows) rowPointers.push_back(row.data());
  std::vector<png_color> palette;
  std::vector<png_byte> alpha;
  for (int i = 0; i < spec.paletteSize; ++i) palette.push_back(paletteEntry(i));
  for (int i = 0; i < spec.transparentEntries; ++i) alpha.push_back(paletteAlpha(i));
  png_color_16 transparent{};
  transparent.gray = transparent.red = transparent.green = transparent.blue =
      png_uint_16(spec.transparentValue);

  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return {};
  }
  png_set_write_fn(png, &out, appendToVector, nullptr);
  png_set_IHDR(png, info, png_uint_32(spec.width), png_uint_32(spec.height), spec.bitDepth,
               spec.colorType, spec.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (!palette.empty()) png_set_PLTE(png, info, palette.data(), int(palette.size()));
  if (!alpha.empty()) png_set_tRNS(png, info, alpha.data(), int(alpha.size()), nullptr);
  if (spec.transparentValue >= 0) png_set_tRNS(png, info, nullptr, 0, &transparent);
  if (spec.colourChunks) {
    png_set_gAMA(png, info, 1.0);
    png_set_cHRM(png, info, 0.3127, 0.329, 0.64, 0.33, 0.3, 0.6, 0.15, 0.06);
  }
  png_write_info(png, info);
  png_write_image(png, rowPointers.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

// A PNG's chunks, to take apart and put together again in another order.
struct PngChunk {
  std::string type;
  std::vector<uint8_t> data;
};

inline std::vector<PngChunk> chunksOf(const std::vector<uint8_t>& png) {
  std::vector<PngChunk> chunks;
  for (size_t at = 8; at + 12 <= png.size();) {
    const size_t length =
        size_t(png[at]) << 24 | size_t(png[at + 1]) << 16 | size_t(png[at + 2]) << 8 | png[at + 3];
    chunks.push_back(
        {std::string(png.begin() + long(at + 4), png.begin() + long(at + 8)),
         std::vector<uint8_t>(png.begin() + long(at + 8), png.begin() + long(at + 8 + length))});
    at += 12 + length;
  }
  return chunks;
}

// The signature, then each chunk with its correct checksum.
inline std::vector<uint8_t> joinChunks(const std::vector<PngChunk>& chunks) {
  std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  const auto put32 = [&](uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) png.push_back(uint8_t(value >> shift));
  };
  for (const PngChunk& chunk : chunks) {
    put32(uint32_t(chunk.data.size()));
    const size_t typeAt = png.size();
    png.insert(png.end(), chunk.type.begin(), chunk.type.end());
    png.insert(png.end(), chunk.data.begin(), chunk.data.end());
    put32(uint32_t(crc32(0, png.data() + typeAt, uInt(png.size() - typeAt))));
  }
  return png;
}

}  // namespace engine::testing
