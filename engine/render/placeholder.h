#pragma once

#include <string>

#include "engine/base/color.h"
#include "engine/base/geometry.h"

namespace engine {

class Texture2D;

// Stand-ins for images that are missing or broken, so every scene runs and
// can be looked at without the art. Sizes come from placeholder_sizes.tsv
// (name, width, height; a "*" row for everything else). A fourth column,
// "X,Y,W,H" in pixels from the top-left, makes the stand-in see-through
// outside that box, for parts the art layers over one another. A stand-in
// with room for it carries its image's name in small text.
class Placeholders {
 public:
  static constexpr Size kDefaultSize{64, 64};
  static constexpr const char* kTableName = "placeholder_sizes.tsv";

  // The size listed for `name` (or its file name without folders), else the
  // "*" row, else 64 x 64.
  static Size sizeFor(const std::string& name);
  // The opaque box of the stand-in, top-left origin: the whole image unless
  // the table gives a shape.
  static Rect shapeFor(const std::string& name);
  // A flat colour derived from the name; the border is a darker shade.
  static Color4B colorFor(const std::string& name);
  static Color4B borderColorFor(const std::string& name);
  // The placeholder texture for `name`, with its why logged once per name.
  static Texture2D* createTexture(const std::string& name, const std::string& why);
  // Reads the table again (after the asset folder changed).
  static void reloadTable();
  // Forgets which names were logged already.
  static void resetLogged();
};

}  // namespace engine
