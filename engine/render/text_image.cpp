/*
 * Paints laid-out lines glyph by glyph into a cleared RGBA canvas. The layout supplies line widths
 * and vertical metrics, the face supplies bitmaps and pen steps, and blit merges each bitmap while
 * clipping it to the canvas. The face and pixel size should be those the layout was made with, or
 * the stored widths no longer match the ink.
 */
#include "engine/render/text_image.h"

#include <algorithm>
#include <cmath>

#include "engine/render/font_face.h"

namespace engine {
namespace {

// How far into the spare room a line or the block sits: 0 at the start edge,
// 1 at the end edge.
float share(TextHAlignment a) {
  return a == TextHAlignment::Left ? 0 : a == TextHAlignment::Center ? 0.5f : 1;
}

float share(TextVAlignment a) {
  return a == TextVAlignment::Top ? 0 : a == TextVAlignment::Center ? 0.5f : 1;
}

// Lays the glyph's coverage onto the canvas at (x, y) (its top-left corner).
// Overlapping glyphs keep the stronger coverage.
void blit(TextImage& image, const GlyphBitmap& glyph, int x, int y) {
  for (int row = 0; row < glyph.rows; ++row) {
    const int cy = y + row;
    if (cy < 0 || cy >= image.height) continue;
    for (int col = 0; col < glyph.width; ++col) {
      const int cx = x + col;
      if (cx < 0 || cx >= image.width) continue;
      const uint8_t a = glyph.coverage[static_cast<size_t>(row) * glyph.width + col];
      uint8_t* px = &image.rgba[(static_cast<size_t>(cy) * image.width + cx) * 4];
      const uint8_t v = std::max(px[3], a);
      // White premultiplied by coverage v is v in all four channels.
      px[0] = px[1] = px[2] = px[3] = v;
    }
  }
}

}  // namespace

TextImage drawText(const TextLayout& layout, FontFace& face, int pixelSize, int width, int height,
                   TextHAlignment hAlign, TextVAlignment vAlign) {
  TextImage image;
  // A canvas without area comes back with size 0 and no pixels.
  if (width <= 0 || height <= 0) return image;
  image.width = width;
  image.height = height;
  image.rgba.assign(static_cast<size_t>(width) * height * 4, 0);

  const float blockHeight = layout.extent().height;
  // Negative when the block is taller than the canvas: height 20, block 30, centred gives -5, so
  // both ends are cut equally.
  const float top = (static_cast<float>(height) - blockHeight) * share(vAlign);
  for (size_t i = 0; i < layout.lines.size(); ++i) {
    const TextLayout::Line& line = layout.lines[i];
    const float baseline =
        std::round(top + layout.ascender + layout.lineHeight * static_cast<float>(i));
    float pen = (static_cast<float>(width) - line.width) * share(hAlign);
    for (size_t k = 0; k < line.text.size(); ++k) {
      // Kerning goes in before the glyph is placed and the advance after, the same sum as
      // measureLine, so aligned lines end where they were measured to.
      if (k > 0) pen += face.kerning(line.text[k - 1], line.text[k], pixelSize);
      const GlyphBitmap glyph = face.render(line.text[k], pixelSize);
      // Only the drawn position is rounded; pen keeps its fraction, so rounding errors do not add
      // up along the line.
      const int x = static_cast<int>(std::round(pen)) + glyph.left;
      blit(image, glyph, x, static_cast<int>(baseline) - glyph.top);
      pen += face.advance(line.text[k], pixelSize);
    }
  }
  return image;
}

}  // namespace engine
