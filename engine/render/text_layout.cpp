/*
 * Breaks text into measured lines in one pass, growing a line letter by letter and emitting it at
 * a newline or when it gets too wide. Each emitted line is trimmed before it is measured, so its
 * stored width matches its stored text.
 */
#include "engine/render/text_layout.h"

#include <algorithm>

#include "engine/render/font_face.h"

namespace engine {
namespace {

bool isBlank(char32_t c) {
  return c == U' ' || c == U'\t';
}

std::u32string withoutTrailingBlanks(std::u32string text) {
  while (!text.empty() && isBlank(text.back())) text.pop_back();
  return text;
}

}  // namespace

Size TextLayout::extent() const {
  float width = 0;
  for (const Line& line : lines) width = std::max(width, line.width);
  return {width, lineHeight * static_cast<float>(lines.size())};
}

float measureLine(const std::u32string& text, FontFace& face, int pixelSize) {
  float width = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    // Kerning belongs to a pair, so the first letter has none.
    if (i > 0) width += face.kerning(text[i - 1], text[i], pixelSize);
    width += face.advance(text[i], pixelSize);
  }
  return width;
}

TextLayout layoutText(const std::u32string& text, FontFace& face, int pixelSize, float maxWidth) {
  TextLayout layout;
  const auto metrics = face.lineMetrics(pixelSize);
  layout.lineHeight = metrics.height;
  layout.ascender = metrics.ascender;
  auto emit = [&](const std::u32string& line) {
    std::u32string trimmed = withoutTrailingBlanks(line);
    const float width = measureLine(trimmed, face, pixelSize);
    layout.lines.push_back({std::move(trimmed), width});
  };

  std::u32string line;
  size_t lastBlank = std::u32string::npos;
  for (char32_t c : text) {
    if (c == U'\r') continue;
    if (c == U'\n') {
      emit(line);
      line.clear();
      lastBlank = std::u32string::npos;
      continue;
    }
    line.push_back(c);
    if (isBlank(c)) {
      lastBlank = line.size() - 1;
      // A blank never triggers a break itself, since trailing blanks are trimmed from the width
      // anyway.
      continue;
    }
    // Too wide: break at the last blank, or before this letter when the line
    // is one long word (or only blanks precede it). What is carried over may
    // still be too wide, hence the loop.
    while (maxWidth > 0 && line.size() > 1 && measureLine(line, face, pixelSize) > maxWidth) {
      std::u32string rest;
      // With letters 10 wide and a limit of 50, "ab cde" measures 60 and splits at index 2 into
      // "ab" and "cde". Leading blanks alone do not count, as breaking there would emit an empty
      // line.
      if (lastBlank != std::u32string::npos &&
          !withoutTrailingBlanks(line.substr(0, lastBlank)).empty()) {
        rest = line.substr(lastBlank + 1);
        line.resize(lastBlank);
      } else {
        rest = line.substr(line.size() - 1);
        line.pop_back();
      }
      emit(line);
      line = std::move(rest);
      // The carried text holds no blank, and the old index would point into the line just emitted.
      lastBlank = std::u32string::npos;
    }
  }
  // Runs even when the line is empty, so empty text gives one line and a final newline adds an
  // empty one.
  emit(line);
  return layout;
}

}  // namespace engine
