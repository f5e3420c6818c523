#pragma once

#include <string>

#include "engine/base/ref.h"
#include "engine/render/font_face.h"

namespace engine {

// Finds the face a label draws with. A TrueType file is looked up as an asset
// name (or taken as a path); a system font is found by family name through
// fontconfig. When either is missing or unreadable, the label still draws:
// with the fallback face (DejaVu Sans, or DejaVu Sans Bold where bold was
// asked), after one log line naming what was missing.
class FontLibrary {
 public:
  static constexpr const char* kFallbackFamily = "DejaVu Sans";

  static RefPtr<FontFace> faceFromFile(const std::string& fontFile);
  static RefPtr<FontFace> faceFromSystem(const std::string& family, bool bold);
  // Null only when the machine has no usable font at all.
  static RefPtr<FontFace> fallbackFace(bool bold);
  // The file fontconfig holds for exactly this family ("" when it has none).
  static std::string systemFontPath(const std::string& family, bool bold);
};

}  // namespace engine
