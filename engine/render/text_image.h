#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/text_layout.h"

namespace engine {

class FontFace;

// Laid-out text drawn in white on a transparent canvas, premultiplied RGBA,
// rows top-down. Lines are placed by the alignments inside the canvas; ink
// that falls outside it is cut off.
struct TextImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
};

TextImage drawText(const TextLayout& layout, FontFace& face, int pixelSize, int width, int height,
                   TextHAlignment hAlign, TextVAlignment vAlign);

}  // namespace engine
