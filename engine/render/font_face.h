#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/ref.h"

namespace engine {

// One glyph's coverage, rows top-down, with where it sits against the pen:
// `left` pixels right of the pen, `top` pixels above the baseline.
struct GlyphBitmap {
  int width = 0;
  int rows = 0;
  int left = 0;
  int top = 0;
  std::vector<uint8_t> coverage;
};

// A scalable font face opened with FreeType. One face serves every label that
// uses its file; each call names the pixel size it wants, so labels of
// different sizes share it safely. A face asked to be bold that has no bold
// design is emboldened when its glyphs are drawn.
class FontFace : public Ref {
 public:
  struct LineMetrics {
    float ascender = 0;  // baseline to the top of the line
    float height = 0;    // baseline to baseline
  };

  // The face of the file, shared per path and boldness; null when the file
  // cannot be read as a font.
  static FontFace* open(const std::string& path, bool bold = false);

  const std::string& getPath() const { return path_; }
  // The family name the file gives, e.g. "DejaVu Sans".
  std::string getFamilyName() const;
  bool isSyntheticBold() const { return syntheticBold_; }

  LineMetrics lineMetrics(int pixelSize);
  // Pen advance of the code point in pixels (0 for a code point it cannot load).
  float advance(char32_t code, int pixelSize);
  // Extra space between the pair, usually zero or negative.
  float kerning(char32_t left, char32_t right, int pixelSize);
  GlyphBitmap render(char32_t code, int pixelSize);

 protected:
  ~FontFace() override;

 private:
  FontFace() = default;
  bool useSize(int pixelSize);
  bool loadGlyph(char32_t code, int pixelSize);

  struct Handle;
  Handle* handle_ = nullptr;
  std::string path_;
  bool syntheticBold_ = false;
  int currentSize_ = 0;
  // Layout measures the same letters again and again while it wraps.
  std::map<std::pair<int, char32_t>, float> advances_;
};

}  // namespace engine
