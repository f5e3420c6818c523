#include "engine/render/png_codec.h"

#include <png.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/file_utils.h"
#include "engine/render/image_rows.h"
#include "engine/render/straight_alpha.h"

namespace engine {
namespace {

// Larger than any texture the game uses: a header claiming more is a broken
// file, refused before gigabytes are allocated for it.
constexpr png_uint_32 kMaxSide = 8192;
// Deflate never shrinks data by more than about 1032 to 1, so a file whose
// header promises more than that many times its image data in pixel rows is lying.
constexpr uint64_t kMaxDeflateRatio = 1032;
constexpr size_t kSignatureBytes = 8;

png_uint_32 largestSide() {
  const int texture = maxDecodedImageSide();
  return texture > 0 ? std::min(kMaxSide, static_cast<png_uint_32>(texture)) : kMaxSide;
}

int& maxSideSlot() {
  static int side = 0;
  return side;
}

uint32_t bigEndian(const uint8_t* at) {
  return uint32_t(at[0]) << 24 | uint32_t(at[1]) << 16 | uint32_t(at[2]) << 8 | at[3];
}

// The bytes of compressed pixel rows the file carries: the sum of its IDAT
// chunks' lengths, however large its other chunks are.
uint64_t imageDataBytes(const std::vector<uint8_t>& bytes) {
  uint64_t total = 0;
  for (size_t at = kSignatureBytes; at + 8 <= bytes.size();) {
    const uint64_t length = bigEndian(&bytes[at]);
    if (std::memcmp(&bytes[at + 4], "IDAT", 4) == 0)
      total += std::min<uint64_t>(length, bytes.size() - at - 8);
    at += 12 + length;  // length, type, data, checksum
  }
  return total;
}

// The decoder's view of the file: bytes handed to libpng on request, and the
// first error libpng reports.
struct PngSource {
  const std::vector<uint8_t>& bytes;
  size_t at = 0;
  std::string error;
};

PngSource& sourceOf(png_structp png) {
  return *static_cast<PngSource*>(png_get_io_ptr(png));
}

void readFromSource(png_structp png, png_bytep out, size_t count) {
  PngSource& source = sourceOf(png);
  if (count > source.bytes.size() - source.at) png_error(png, "the file ends early");
  std::memcpy(out, source.bytes.data() + source.at, count);
  source.at += count;
}

void keepError(png_structp png, png_const_charp message) {
  PngSource& source = *static_cast<PngSource*>(png_get_error_ptr(png));
  if (source.error.empty()) source.error = message;
  png_longjmp(png, 1);
}

// Warnings are about chunks the decoder drops anyway (a damaged text chunk).
void ignoreWarning(png_structp, png_const_charp) {}

// A PNG being read: libpng's state and the bytes it reads from, which stay
// where they are while libpng points at them.
struct PngReader {
  explicit PngReader(const std::vector<uint8_t>& bytes) : source{bytes, kSignatureBytes, {}} {}
  ~PngReader() { png_destroy_read_struct(&png, &info, nullptr); }
  PngReader(const PngReader&) = delete;
  PngReader& operator=(const PngReader&) = delete;

  PngSource source;
  png_structp png = nullptr;
  png_infop info = nullptr;
};

// libpng reports errors by longjmp: each step that may fail keeps to plain C
// calls between its setjmp and its return, so no destructor is skipped.
bool readHeader(PngReader& reader) {
  if (setjmp(png_jmpbuf(reader.png))) return false;
  png_read_info(reader.png, reader.info);
  return true;
}

// Every colour type and depth becomes 8-bit RGBA. gAMA, sRGB, iCCP and cHRM
// are not applied: art is drawn with the samples it stores. Sixteen-bit
// samples are rounded to eight.
bool expandToRgba8(PngReader& reader) {
  if (setjmp(png_jmpbuf(reader.png))) return false;
  png_structp png = reader.png;
  png_infop info = reader.info;
  const png_byte type = png_get_color_type(png, info);
  if (type == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
  if (type == PNG_COLOR_TYPE_GRAY && png_get_bit_depth(png, info) < 8)
    png_set_expand_gray_1_2_4_to_8(png);
  if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
  png_set_scale_16(png);
  if (type == PNG_COLOR_TYPE_GRAY || type == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
  png_set_filler(png, 0xff, PNG_FILLER_AFTER);
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  return true;
}

bool readRows(PngReader& reader, png_bytepp rows) {
  if (setjmp(png_jmpbuf(reader.png))) return false;
  png_read_image(reader.png, rows);
  png_read_end(reader.png, nullptr);
  return true;
}

// The next `count` rows of a file stored without interlacing, packed from
// `out`; the file's end is checked with its last row.
bool readRowsInto(PngReader& reader, png_bytep out, size_t stride, int count, bool last) {
  if (setjmp(png_jmpbuf(reader.png))) return false;
  for (int y = 0; y < count; ++y) png_read_row(reader.png, out + size_t(y) * stride, nullptr);
  if (last) png_read_end(reader.png, nullptr);
  return true;
}

}  // namespace

void setMaxDecodedImageSide(int side) {
  maxSideSlot() = side;
}

int maxDecodedImageSide() {
  return maxSideSlot();
}

bool isDecodableSize(uint64_t width, uint64_t height, size_t maxPixels, std::string& error) {
  const std::string size =
      "image of " + std::to_string(width) + " x " + std::to_string(height) + " pixels";
  const png_uint_32 side = largestSide();
  if (width == 0 || height == 0) {
    error = size + " is empty";
  } else if (width > side || height > side) {
    error = size + " is larger than " + std::to_string(side) + " on a side";
  } else if (maxPixels > 0 && width * height > maxPixels) {
    error = size + " is more than the " + std::to_string(maxPixels) + " allowed here";
  } else {
    return true;
  }
  return false;
}

namespace {

// Checks the file up to its pixel rows and sets the reader to give RGBA8.
bool openPng(PngReader& reader, size_t maxPixels, std::string& error) {
  const std::vector<uint8_t>& bytes = reader.source.bytes;
  if (bytes.size() < kSignatureBytes || png_sig_cmp(bytes.data(), 0, kSignatureBytes) != 0) {
    error = "not a PNG file";
    return false;
  }
  reader.png =
      png_create_read_struct(PNG_LIBPNG_VER_STRING, &reader.source, keepError, ignoreWarning);
  if (reader.png) reader.info = png_create_info_struct(reader.png);
  if (!reader.info) {
    error = "out of memory";
    return false;
  }
  png_set_read_fn(reader.png, &reader.source, readFromSource);
  png_set_sig_bytes(reader.png, int(kSignatureBytes));
  if (!readHeader(reader)) {
    error = reader.source.error;
    return false;
  }
  const png_uint_32 width = png_get_image_width(reader.png, reader.info);
  const png_uint_32 height = png_get_image_height(reader.png, reader.info);
  if (!isDecodableSize(width, height, maxPixels, error)) return false;
  // One filter byte a row.
  const uint64_t promised = (uint64_t(png_get_rowbytes(reader.png, reader.info)) + 1) * height;
  const uint64_t data = imageDataBytes(bytes);
  if (promised > data * kMaxDeflateRatio) {
    error = "header promises " + std::to_string(width) + " x " + std::to_string(height) +
            " pixels, more than " + std::to_string(data) + " bytes of image data could hold";
    return false;
  }
  if (!expandToRgba8(reader)) {
    error = reader.source.error;
    return false;
  }
  if (png_get_rowbytes(reader.png, reader.info) != size_t(width) * 4) {
    error = "unexpected row layout after expansion";
    return false;
  }
  return true;
}

// Every row of an opened file, every pass of an interlaced one.
bool readWholePng(PngReader& reader, Image& image, std::string& error) {
  const png_uint_32 width = png_get_image_width(reader.png, reader.info);
  const png_uint_32 height = png_get_image_height(reader.png, reader.info);
  const size_t stride = size_t(width) * 4;
  std::vector<uint8_t> pixels(stride * height);
  std::vector<png_bytep> rows(height);
  for (size_t y = 0; y < height; ++y) rows[y] = pixels.data() + y * stride;
  if (!readRows(reader, rows.data())) {
    error = reader.source.error;
    return false;
  }
  image.width = int(width);
  image.height = int(height);
  image.rgba = std::move(pixels);
  return true;
}

// A file stored without interlacing, decoded a few rows at a time.
class PngRows final : public ImageRows {
 public:
  explicit PngRows(std::unique_ptr<PngReader> reader)
      : ImageRows(int(png_get_image_width(reader->png, reader->info)),
                  int(png_get_image_height(reader->png, reader->info)), false),
        reader_(std::move(reader)) {}

 private:
  bool produce(uint8_t* out, int first, int count, std::string& error) override {
    if (readRowsInto(*reader_, out, size_t(width()) * 4, count, first + count == height()))
      return true;
    error = reader_->source.error;
    return false;
  }

  std::unique_ptr<PngReader> reader_;
};

}  // namespace

bool decodePng(const std::vector<uint8_t>& bytes, Image& image, std::string& error,
               size_t maxPixels) {
  PngReader reader(bytes);
  return openPng(reader, maxPixels, error) && readWholePng(reader, image, error);
}

std::unique_ptr<ImageRows> openPngRows(const std::vector<uint8_t>& bytes, std::string& error,
                                       size_t maxPixels) {
  auto reader = std::make_unique<PngReader>(bytes);
  if (!openPng(*reader, maxPixels, error)) return nullptr;
  if (png_get_interlace_type(reader->png, reader->info) == PNG_INTERLACE_NONE)
    return std::make_unique<PngRows>(std::move(reader));
  // Each of Adam7's passes spans the whole picture: it is decoded whole.
  Image image;
  if (!readWholePng(*reader, image, error)) return nullptr;
  return std::make_unique<DecodedImageRows>(std::move(image));
}

bool readWholeFile(const std::string& path, std::vector<uint8_t>& bytes) {
  std::optional<std::vector<uint8_t>> read = FileUtils::readFile(path);
  if (!read) return false;
  bytes = std::move(*read);
  return true;
}

bool readPngFile(const std::string& path, Image& image, std::string& error) {
  std::optional<std::vector<uint8_t>> bytes = FileUtils::readFile(path, &error);
  if (!bytes) return false;
  return decodePng(*bytes, image, error);
}

bool encodePng(const uint8_t* rgba, int width, int height, bool withAlpha,
               std::vector<uint8_t>& encoded, std::string& error) {
  if (!rgba || width <= 0 || height <= 0) {
    error = "no pixels";
    return false;
  }
  const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
  std::vector<uint8_t> pixels;
  if (withAlpha) {
    pixels.assign(rgba, rgba + count * 4);
  } else {
    pixels.reserve(count * 3);
    for (size_t i = 0; i < count; ++i) pixels.insert(pixels.end(), rgba + i * 4, rgba + i * 4 + 3);
  }
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(width);
  png.height = static_cast<png_uint_32>(height);
  png.format = withAlpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
  png_alloc_size_t size = 0;
  if (!png_image_write_get_memory_size(png, size, 0, pixels.data(), 0, nullptr)) {
    error = png.message;
    return false;
  }
  encoded.resize(size);
  if (!png_image_write_to_memory(&png, encoded.data(), &size, 0, pixels.data(), 0, nullptr)) {
    error = png.message;
    return false;
  }
  encoded.resize(size);
  return true;
}

bool writePngFile(const std::string& path, const uint8_t* rgba, int width, int height,
                  bool withAlpha, std::string& error) {
  std::vector<uint8_t> encoded;
  if (!encodePng(rgba, width, height, withAlpha, encoded, error)) return false;
  if (!FileUtils::writeFileAtomically(path, encoded)) {
    error = "cannot write the file";
    return false;
  }
  return true;
}

bool writeFramebufferPng(const std::string& path, std::vector<uint8_t> premultipliedRgba, int width,
                         int height, bool withAlpha, std::string& error) {
  if (withAlpha) unpremultiply(premultipliedRgba);
  return writePngFile(path, premultipliedRgba.data(), width, height, withAlpha, error);
}

}  // namespace engine
