#include <tiffio.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "engine/render/image_codec.h"
#include "engine/render/image_rows.h"
#include "engine/render/straight_alpha.h"

namespace engine {
namespace {

// The same caps as for PNG: no texture is larger, and no single buffer
// libtiff makes for a hostile header may pass this.
constexpr uint32_t kMaxSide = 8192;
constexpr tmsize_t kMaxSingleAllocation = tmsize_t(kMaxSide) * kMaxSide * 4;
// No compression an image is saved with (LZW, Deflate, PackBits, JPEG) packs
// more than a few thousand bytes of samples into one, so a header promising
// more than that many times the file's size is lying.
constexpr uint64_t kMaxCompressionRatio = 4096;
// A file stored in strips or tiles of up to this many bytes of RGBA rows is
// read a few of them at a time; one in larger pieces (a single strip, as some
// tools write) is read whole, as libtiff decodes such a piece whole anyway.
constexpr uint64_t kLargestBandBytes = 4 * kBandBytes;

// The TIFF's bytes as a read-only file for libtiff.
struct MemoryFile {
  const std::vector<uint8_t>& bytes;
  toff_t at = 0;
  std::string error;
};

MemoryFile& fileOf(thandle_t handle) {
  return *static_cast<MemoryFile*>(handle);
}

tmsize_t readFile(thandle_t handle, void* buffer, tmsize_t size) {
  MemoryFile& file = fileOf(handle);
  if (size <= 0 || file.at >= file.bytes.size()) return 0;
  const size_t count = std::min<size_t>(size_t(size), file.bytes.size() - size_t(file.at));
  std::memcpy(buffer, file.bytes.data() + file.at, count);
  file.at += count;
  return tmsize_t(count);
}

tmsize_t writeFile(thandle_t, void*, tmsize_t) {
  return 0;
}

toff_t seekFile(thandle_t handle, toff_t offset, int whence) {
  MemoryFile& file = fileOf(handle);
  const toff_t base = whence == SEEK_CUR ? file.at : whence == SEEK_END ? file.bytes.size() : 0;
  file.at = base + offset;
  return file.at;
}

int closeFile(thandle_t) {
  return 0;
}

toff_t sizeOfFile(thandle_t handle) {
  return fileOf(handle).bytes.size();
}

int mapNothing(thandle_t, void**, toff_t*) {
  return 0;
}

void unmapNothing(thandle_t, void*, toff_t) {}

// libtiff's complaints become the decoder's error, not lines on stderr.
__attribute__((format(printf, 4, 0))) int keepFirstError(TIFF*, void* user, const char* module,
                                                         const char* format, va_list args) {
  MemoryFile& file = *static_cast<MemoryFile*>(user);
  if (!file.error.empty()) return 1;
  char message[256];
  std::vsnprintf(message, sizeof message, format, args);
  file.error = std::string(module ? module : "TIFF") + ": " + message;
  return 1;
}

int ignoreWarning(TIFF*, void*, const char*, const char*, va_list) {
  return 1;
}

struct CloseTiff {
  void operator()(TIFF* tiff) const { TIFFClose(tiff); }
};

// A TIFF being read: libtiff's state and the bytes it reads from, which stay
// where they are while libtiff points at them.
struct TiffReader {
  explicit TiffReader(const std::vector<uint8_t>& bytes) : file{bytes, 0, {}} {}
  ~TiffReader() {
    if (begun) TIFFRGBAImageEnd(&picture);
  }
  TiffReader(const TiffReader&) = delete;
  TiffReader& operator=(const TiffReader&) = delete;

  MemoryFile file;
  std::unique_ptr<TIFFOpenOptions, void (*)(TIFFOpenOptions*)> options{TIFFOpenOptionsAlloc(),
                                                                       TIFFOpenOptionsFree};
  std::unique_ptr<TIFF, CloseTiff> tiff;
  TIFFRGBAImage picture{};
  bool begun = false;
  uint32_t width = 0;
  uint32_t height = 0;
  // The rows of the strips or tiles read one row of them at a time; 0 when
  // the picture is read in one go.
  uint32_t rowsPerPiece = 0;
};

// The rows of the strips or tiles libtiff decodes together, when they fit a
// band of a few of them; 0 when the file is stored in larger pieces or in
// another orientation than top-down.
uint32_t smallPieceRows(const TiffReader& reader) {
  if (reader.picture.orientation != ORIENTATION_TOPLEFT) return 0;
  uint32_t rows = 0;
  if (TIFFIsTiled(reader.tiff.get())) {
    TIFFGetField(reader.tiff.get(), TIFFTAG_TILELENGTH, &rows);
  } else {
    TIFFGetFieldDefaulted(reader.tiff.get(), TIFFTAG_ROWSPERSTRIP, &rows);
  }
  rows = std::min(rows, reader.height);
  const uint64_t bytes = uint64_t(rows) * reader.width * 4;
  return rows > 0 && bytes <= kLargestBandBytes ? rows : 0;
}

// Checks the file up to its pixels and readies libtiff's RGBA reading.
bool openTiff(TiffReader& reader, size_t maxPixels, std::string& error) {
  MemoryFile& file = reader.file;
  TIFFOpenOptionsSetMaxSingleMemAlloc(reader.options.get(), kMaxSingleAllocation);
  TIFFOpenOptionsSetErrorHandlerExtR(reader.options.get(), keepFirstError, &file);
  TIFFOpenOptionsSetWarningHandlerExtR(reader.options.get(), ignoreWarning, &file);
  reader.tiff.reset(TIFFClientOpenExt("embedded.tiff", "rm", &file, readFile, writeFile, seekFile,
                                      closeFile, sizeOfFile, mapNothing, unmapNothing,
                                      reader.options.get()));
  TIFF* tiff = reader.tiff.get();
  if (!tiff) {
    error = file.error.empty() ? "not a TIFF libtiff can open" : file.error;
    return false;
  }
  TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &reader.width);
  TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &reader.height);
  if (!isDecodableSize(reader.width, reader.height, maxPixels, error)) return false;
  char reason[1024] = "";
  if (!TIFFRGBAImageOK(tiff, reason)) {
    error = std::string("TIFF layout not readable: ") + reason;
    return false;
  }
  uint16_t samples = 1;
  uint16_t bits = 1;
  TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLESPERPIXEL, &samples);
  TIFFGetFieldDefaulted(tiff, TIFFTAG_BITSPERSAMPLE, &bits);
  const uint64_t promised = (uint64_t(reader.width) * samples * bits + 7) / 8 * reader.height;
  if (promised > uint64_t(file.bytes.size()) * kMaxCompressionRatio) {
    error = "TIFF header promises " + std::to_string(reader.width) + " x " +
            std::to_string(reader.height) + " pixels, more than its " +
            std::to_string(file.bytes.size()) + " bytes could hold";
    return false;
  }
  // Stop at the first bad strip or tile: a file cut short is refused, not
  // shown with its missing rows blank.
  if (!TIFFRGBAImageBegin(&reader.picture, tiff, 1, reason)) {
    error = file.error.empty() ? std::string("TIFF layout not readable: ") + reason : file.error;
    return false;
  }
  reader.begun = true;
  reader.picture.req_orientation = ORIENTATION_TOPLEFT;
  reader.rowsPerPiece = smallPieceRows(reader);
  return true;
}

// Rows [first, first + count) as straight-alpha RGBA8, packed from `out`
// (which is four-byte aligned, as any row of pixels is).
bool readTiffRows(TiffReader& reader, uint8_t* out, uint32_t first, uint32_t count,
                  std::string& error) {
  // A row of pieces at a time, whether the rows go to a band or to the whole
  // picture: libtiff checks the first piece of each read against the file's
  // table of them, so a piece the table gives no bytes is refused either way,
  // not filled from the file's first bytes.
  const uint32_t step = reader.rowsPerPiece > 0 ? reader.rowsPerPiece : count;
  for (uint32_t row = first; row < first + count; row += step) {
    reader.picture.row_offset = int(row);
    reader.picture.col_offset = 0;
    uint8_t* at = out + size_t(row - first) * reader.width * 4;
    if (!TIFFRGBAImageGet(&reader.picture, reinterpret_cast<uint32_t*>(at), reader.width,
                          std::min(step, first + count - row)) ||
        !reader.file.error.empty()) {
      error = reader.file.error.empty() ? "TIFF pixels cannot be read" : reader.file.error;
      return false;
    }
  }
  // Each pixel comes as one native ABGR word; it is spread into bytes where it lies.
  const size_t pixels = size_t(reader.width) * count;
  for (size_t i = 0; i < pixels; ++i) {
    uint32_t abgr;
    std::memcpy(&abgr, out + i * 4, 4);
    out[i * 4 + 0] = uint8_t(TIFFGetR(abgr));
    out[i * 4 + 1] = uint8_t(TIFFGetG(abgr));
    out[i * 4 + 2] = uint8_t(TIFFGetB(abgr));
    out[i * 4 + 3] = uint8_t(TIFFGetA(abgr));
  }
  // libtiff hands back associated (premultiplied) alpha; the rows are straight.
  unpremultiply(out, pixels * 4);
  return true;
}

// A TIFF stored in small pieces, read a few strips or tiles at a time.
class TiffRows final : public ImageRows {
 public:
  explicit TiffRows(std::unique_ptr<TiffReader> reader)
      : ImageRows(int(reader->width), int(reader->height), false, int(reader->rowsPerPiece)),
        reader_(std::move(reader)) {}

 private:
  bool produce(uint8_t* out, int first, int count, std::string& error) override {
    return readTiffRows(*reader_, out, uint32_t(first), uint32_t(count), error);
  }

  std::unique_ptr<TiffReader> reader_;
};

bool readWholeTiff(TiffReader& reader, Image& image, std::string& error) {
  std::vector<uint8_t> pixels(size_t(reader.width) * reader.height * 4);
  if (!readTiffRows(reader, pixels.data(), 0, reader.height, error)) return false;
  image.width = int(reader.width);
  image.height = int(reader.height);
  image.rgba = std::move(pixels);
  return true;
}

}  // namespace

bool decodeTiff(const std::vector<uint8_t>& bytes, Image& image, std::string& error,
                size_t maxPixels) {
  TiffReader reader(bytes);
  return openTiff(reader, maxPixels, error) && readWholeTiff(reader, image, error);
}

std::unique_ptr<ImageRows> openTiffRows(const std::vector<uint8_t>& bytes, std::string& error,
                                        size_t maxPixels) {
  auto reader = std::make_unique<TiffReader>(bytes);
  if (!openTiff(*reader, maxPixels, error)) return nullptr;
  if (reader->rowsPerPiece > 0) return std::make_unique<TiffRows>(std::move(reader));
  Image image;
  if (!readWholeTiff(*reader, image, error)) return nullptr;
  return std::make_unique<DecodedImageRows>(std::move(image));
}

}  // namespace engine
