#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/render/png_codec.h"

namespace engine {

// Rows travel from a picture's source to its texture in bands of about this
// many bytes: all of the picture a load holds beside the texture's storage.
constexpr size_t kBandBytes = 64 * 1024;

// A picture handed over a band of rows at a time, first row at the top, so
// it never needs to be whole in memory.
class ImageRows {
 public:
  virtual ~ImageRows() = default;
  ImageRows(const ImageRows&) = delete;
  ImageRows& operator=(const ImageRows&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  // Whether the colour comes multiplied by alpha already.
  bool premultiplied() const { return premultiplied_; }
  // Rows the source reads best together; a band holds a whole number of them.
  int rowsPerRead() const { return rowsPerRead_; }
  // Writes the next `count` rows, packed RGBA8, into `out`. False once the
  // picture breaks off (or `count` runs past its end), with error() saying
  // why; nothing more is read after that.
  bool read(uint8_t* out, int count);
  const std::string& error() const { return error_; }

 protected:
  ImageRows(int width, int height, bool premultiplied, int rowsPerRead = 1);
  // Rows [first, first + count), inside the picture; false with `error` set
  // when they cannot be had.
  virtual bool produce(uint8_t* out, int first, int count, std::string& error) = 0;

 private:
  int width_;
  int height_;
  bool premultiplied_;
  int rowsPerRead_;
  int nextRow_ = 0;
  std::string error_;
};

// Rows of `width` pixels in one band: a whole number of `rowsPerRead`, at
// least one of them, within kBandBytes when that many fit.
int bandRows(int width, int rowsPerRead = 1);

// A picture decoded whole already (straight alpha), handed over in rows: for
// the layouts that cannot be read a band at a time.
class DecodedImageRows final : public ImageRows {
 public:
  explicit DecodedImageRows(Image image);

 private:
  bool produce(uint8_t* out, int first, int count, std::string& error) override;

  Image image_;
};

}  // namespace engine
