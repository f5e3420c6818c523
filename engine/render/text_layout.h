#pragma once

#include <string>
#include <vector>

#include "engine/base/geometry.h"

namespace engine {

class FontFace;

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

// Text broken into lines: at each '\n', and, when a width is given, at the
// last blank that keeps a line inside it (a word wider than the width is cut
// between letters). Blanks at the end of a line take no room.
struct TextLayout {
  struct Line {
    std::u32string text;
    float width = 0;
  };
  std::vector<Line> lines;
  float lineHeight = 0;
  float ascender = 0;

  // The widest line by the number of lines.
  Size extent() const;
};

// `maxWidth` 0 means no wrapping.
TextLayout layoutText(const std::u32string& text, FontFace& face, int pixelSize, float maxWidth);

// Pen advance of the text on one line, kerning included.
float measureLine(const std::u32string& text, FontFace& face, int pixelSize);

}  // namespace engine
