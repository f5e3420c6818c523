/*
 * The leading bytes alone decide an image's format; file names play no part. Whole-image decoding
 * and row-by-row opening both sniff first, then hand PNG and TIFF to their own decoders. The other
 * formats are recognised only so that the error can name them.
 */
#include "engine/render/image_codec.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>

#include "engine/platform/file_utils.h"
#include "engine/render/image_rows.h"

namespace engine {
namespace {

// The size is checked before the comparison, so input shorter than offset plus prefix gives false
// and is not read past its end.
bool startsWith(const std::vector<uint8_t>& bytes, std::initializer_list<uint8_t> prefix,
                size_t offset = 0) {
  return bytes.size() >= offset + prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), bytes.begin() + long(offset));
}

// Why `bytes` are not read here: named when their format is known.
std::string notReadHere(ImageFormat format, const std::vector<uint8_t>& bytes) {
  std::string error =
      std::string("the image is ") + imageFormatName(format) + ", which is not read here";
  // Bytes are quoted only for an unknown format, and bytes that are not there print as 00: a lone
  // 0x41 gives "41 00 00 00". The longest text is 26 characters, which fits the buffer with its
  // terminator.
  if (format == ImageFormat::Unknown && !bytes.empty()) {
    char first[32];
    std::snprintf(first, sizeof first, " (first bytes %02x %02x %02x %02x)", bytes[0],
                  bytes.size() > 1 ? bytes[1] : 0, bytes.size() > 2 ? bytes[2] : 0,
                  bytes.size() > 3 ? bytes[3] : 0);
    error += first;
  }
  return error;
}

}  // namespace

ImageFormat sniffImageFormat(const std::vector<uint8_t>& bytes) {
  if (startsWith(bytes, {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'})) return ImageFormat::Png;
  // TIFF stores the number 42 in the file's own byte order: II means low byte first, MM high byte
  // first.
  if (startsWith(bytes, {'I', 'I', 42, 0}) || startsWith(bytes, {'M', 'M', 0, 42}))
    return ImageFormat::Tiff;
  if (startsWith(bytes, {0xff, 0xd8, 0xff})) return ImageFormat::Jpeg;
  if (startsWith(bytes, {'G', 'I', 'F', '8'})) return ImageFormat::Gif;
  if (startsWith(bytes, {'B', 'M'})) return ImageFormat::Bmp;
  // RIFF is a container that other formats such as WAV share, so the tag at byte 8 has to match as
  // well. Bytes 4 to 7 hold a size and are not compared.
  if (startsWith(bytes, {'R', 'I', 'F', 'F'}) && startsWith(bytes, {'W', 'E', 'B', 'P'}, 8))
    return ImageFormat::Webp;
  return ImageFormat::Unknown;
}

const char* imageFormatName(ImageFormat format) {
  switch (format) {
    case ImageFormat::Png:
      return "PNG";
    case ImageFormat::Tiff:
      return "TIFF";
    case ImageFormat::Jpeg:
      return "JPEG";
    case ImageFormat::Gif:
      return "GIF";
    case ImageFormat::Bmp:
      return "BMP";
    case ImageFormat::Webp:
      return "WebP";
    // Leaves the switch for the shared text below, which a value outside the enum reaches too.
    case ImageFormat::Unknown:
      break;
  }
  return "an unknown format";
}

bool decodeImage(const std::vector<uint8_t>& bytes, Image& image, std::string& error,
                 size_t maxPixels) {
  const ImageFormat format = sniffImageFormat(bytes);
  switch (format) {
    case ImageFormat::Png:
      return decodePng(bytes, image, error, maxPixels);
    case ImageFormat::Tiff:
      return decodeTiff(bytes, image, error, maxPixels);
    default:
      error = notReadHere(format, bytes);
      return false;
  }
}

std::unique_ptr<ImageRows> openImageRows(const std::vector<uint8_t>& bytes, std::string& error,
                                         size_t maxPixels) {
  const ImageFormat format = sniffImageFormat(bytes);
  switch (format) {
    case ImageFormat::Png:
      return openPngRows(bytes, error, maxPixels);
    case ImageFormat::Tiff:
      return openTiffRows(bytes, error, maxPixels);
    default:
      error = notReadHere(format, bytes);
      return nullptr;
  }
}

bool readImageFile(const std::string& path, Image& image, std::string& error) {
  std::optional<std::vector<uint8_t>> bytes = FileUtils::readFile(path, &error);
  // When the read fails, decoding is skipped and `image` is left untouched. The pixel limit is the
  // default of decodeImage.
  return bytes && decodeImage(*bytes, image, error);
}

}  // namespace engine
