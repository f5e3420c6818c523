#include <tiffio.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "engine/render/image_codec.h"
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

}  // namespace

bool decodeTiff(const std::vector<uint8_t>& bytes, Image& image, std::string& error,
                size_t maxPixels) {
  MemoryFile file{bytes, 0, {}};
  std::unique_ptr<TIFFOpenOptions, void (*)(TIFFOpenOptions*)> options(TIFFOpenOptionsAlloc(),
                                                                       TIFFOpenOptionsFree);
  TIFFOpenOptionsSetMaxSingleMemAlloc(options.get(), kMaxSingleAllocation);
  TIFFOpenOptionsSetErrorHandlerExtR(options.get(), keepFirstError, &file);
  TIFFOpenOptionsSetWarningHandlerExtR(options.get(), ignoreWarning, &file);
  std::unique_ptr<TIFF, CloseTiff> tiff(
      TIFFClientOpenExt("embedded.tiff", "rm", &file, readFile, writeFile, seekFile, closeFile,
                        sizeOfFile, mapNothing, unmapNothing, options.get()));
  if (!tiff) {
    error = file.error.empty() ? "not a TIFF libtiff can open" : file.error;
    return false;
  }
  uint32_t width = 0;
  uint32_t height = 0;
  TIFFGetField(tiff.get(), TIFFTAG_IMAGEWIDTH, &width);
  TIFFGetField(tiff.get(), TIFFTAG_IMAGELENGTH, &height);
  if (!isDecodableSize(width, height, maxPixels, error)) return false;
  char reason[1024] = "";
  if (!TIFFRGBAImageOK(tiff.get(), reason)) {
    error = std::string("TIFF layout not readable: ") + reason;
    return false;
  }
  uint16_t samples = 1;
  uint16_t bits = 1;
  TIFFGetFieldDefaulted(tiff.get(), TIFFTAG_SAMPLESPERPIXEL, &samples);
  TIFFGetFieldDefaulted(tiff.get(), TIFFTAG_BITSPERSAMPLE, &bits);
  const uint64_t promised = (uint64_t(width) * samples * bits + 7) / 8 * height;
  if (promised > uint64_t(bytes.size()) * kMaxCompressionRatio) {
    error = "TIFF header promises " + std::to_string(width) + " x " + std::to_string(height) +
            " pixels, more than its " + std::to_string(bytes.size()) + " bytes could hold";
    return false;
  }
  std::vector<uint32_t> raster(size_t(width) * height);
  // Stop at the first bad strip or tile: a file cut short is refused, not
  // shown with its missing rows blank.
  if (!TIFFReadRGBAImageOriented(tiff.get(), width, height, raster.data(), ORIENTATION_TOPLEFT,
                                 1) ||
      !file.error.empty()) {
    error = file.error.empty() ? "TIFF pixels cannot be read" : file.error;
    return false;
  }
  image.width = int(width);
  image.height = int(height);
  image.rgba.resize(raster.size() * 4);
  for (size_t i = 0; i < raster.size(); ++i) {
    const uint32_t abgr = raster[i];
    image.rgba[i * 4 + 0] = uint8_t(TIFFGetR(abgr));
    image.rgba[i * 4 + 1] = uint8_t(TIFFGetG(abgr));
    image.rgba[i * 4 + 2] = uint8_t(TIFFGetB(abgr));
    image.rgba[i * 4 + 3] = uint8_t(TIFFGetA(abgr));
  }
  // TIFFReadRGBAImage hands back associated (premultiplied) alpha; an Image is straight.
  unpremultiply(image.rgba);
  return true;
}

}  // namespace engine
