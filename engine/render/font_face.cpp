/*
 * Opens font files with FreeType and turns code points into metrics and coverage bitmaps. open()
 * keeps one FontFace per path and boldness in a process-wide table, and callers share it.
 * Measuring and drawing first go through useSize, because an FT_Face holds one current size and
 * one glyph slot that the next load overwrites. Results are therefore copied out before returning,
 * converted from FreeType's 1/64 pixel units.
 */
#include "engine/render/font_face.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H

#include <algorithm>
#include <map>
#include <utility>

namespace engine {
namespace {

constexpr float k26Dot6 = 64.0f;

// One FreeType library for the process, made on first use.
FT_Library library() {
  static FT_Library shared = [] {
    FT_Library lib = nullptr;
    // A failed start is kept as null and not retried; open() then returns null for any face not in
    // the table.
    if (FT_Init_FreeType(&lib) != 0) lib = nullptr;
    return lib;
  }();
  return shared;
}

// The table holds a reference to each face, so a face stays alive after its last label is gone.
std::map<std::pair<std::string, bool>, RefPtr<FontFace>>& sharedFaces() {
  static std::map<std::pair<std::string, bool>, RefPtr<FontFace>> faces;
  return faces;
}

}  // namespace

struct FontFace::Handle {
  FT_Face face = nullptr;
};

FontFace* FontFace::open(const std::string& path, bool bold) {
  auto& faces = sharedFaces();
  const auto key = std::make_pair(path, bold);
  if (auto found = faces.find(key); found != faces.end()) return found->second.get();
  if (path.empty() || !library()) return nullptr;

  FT_Face face = nullptr;
  if (FT_New_Face(library(), path.c_str(), 0, &face) != 0) return nullptr;
  // Glyphs are loaded with FT_LOAD_NO_BITMAP and at any size, so a font with only fixed bitmaps is
  // of no use here.
  if (!FT_IS_SCALABLE(face)) {
    FT_Done_Face(face);
    return nullptr;
  }
  FT_Select_Charmap(face, FT_ENCODING_UNICODE);
  auto* font = new FontFace();
  font->handle_ = new Handle{face};
  font->path_ = path;
  // A file whose own style is already bold is not thickened a second time.
  font->syntheticBold_ = bold && !(face->style_flags & FT_STYLE_FLAG_BOLD);
  faces.emplace(key, font);
  font->release();  // the table holds it now
  return font;
}

FontFace::~FontFace() {
  if (handle_) FT_Done_Face(handle_->face);
  delete handle_;
}

std::string FontFace::getFamilyName() const {
  return handle_->face->family_name ? handle_->face->family_name : "";
}

bool FontFace::useSize(int pixelSize) {
  // Sizes below 1 are raised to 1, so currentSize_'s initial 0 matches no request and the first
  // call does set the size.
  pixelSize = std::max(1, pixelSize);
  if (pixelSize == currentSize_) return true;
  if (FT_Set_Pixel_Sizes(handle_->face, 0, static_cast<FT_UInt>(pixelSize)) != 0) return false;
  currentSize_ = pixelSize;
  return true;
}

bool FontFace::loadGlyph(char32_t code, int pixelSize) {
  if (!useSize(pixelSize)) return false;
  FT_Face face = handle_->face;
  // A code point the font lacks gives index 0, the font's missing-glyph shape, so it still loads
  // and has an advance.
  const FT_UInt index = FT_Get_Char_Index(face, code);
  if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP) != 0) return false;
  if (syntheticBold_) FT_GlyphSlot_Embolden(face->glyph);
  return true;
}

FontFace::LineMetrics FontFace::lineMetrics(int pixelSize) {
  if (!useSize(pixelSize)) return {};
  const FT_Size_Metrics& metrics = handle_->face->size->metrics;
  // In 26.6 fixed point 64 units are one pixel: an ascender of 960 gives 15.
  return {static_cast<float>(metrics.ascender) / k26Dot6,
          static_cast<float>(metrics.height) / k26Dot6};
}

float FontFace::advance(char32_t code, int pixelSize) {
  const auto key = std::make_pair(pixelSize, code);
  if (auto found = advances_.find(key); found != advances_.end()) return found->second;
  const float width = loadGlyph(code, pixelSize)
                          ? static_cast<float>(handle_->face->glyph->advance.x) / k26Dot6
                          : 0;
  // A failed load is stored as 0 as well and is not tried again.
  advances_.emplace(key, width);
  return width;
}

float FontFace::kerning(char32_t left, char32_t right, int pixelSize) {
  FT_Face face = handle_->face;
  if (!FT_HAS_KERNING(face) || !useSize(pixelSize)) return 0;
  FT_Vector delta{};
  if (FT_Get_Kerning(face, FT_Get_Char_Index(face, left), FT_Get_Char_Index(face, right),
                     FT_KERNING_DEFAULT, &delta) != 0)
    return 0;
  return static_cast<float>(delta.x) / k26Dot6;
}

GlyphBitmap FontFace::render(char32_t code, int pixelSize) {
  GlyphBitmap out;
  if (!loadGlyph(code, pixelSize)) return out;
  FT_GlyphSlot slot = handle_->face->glyph;
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return out;
  const FT_Bitmap& bitmap = slot->bitmap;
  // Rendered outlines come top-down in 8-bit grey; anything else is skipped.
  if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY || bitmap.pitch < 0) return out;
  out.width = static_cast<int>(bitmap.width);
  out.rows = static_cast<int>(bitmap.rows);
  out.left = slot->bitmap_left;
  out.top = slot->bitmap_top;
  out.coverage.resize(static_cast<size_t>(out.width) * out.rows);
  for (int y = 0; y < out.rows; ++y) {
    // Rows in FreeType's buffer are `pitch` bytes apart, which may exceed the width, so each is
    // copied on its own into the tightly packed output.
    const uint8_t* row = bitmap.buffer + static_cast<ptrdiff_t>(y) * bitmap.pitch;
    std::copy(row, row + out.width, out.coverage.begin() + static_cast<ptrdiff_t>(y) * out.width);
  }
  return out;
}

}  // namespace engine
