#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ref.h"
#include "engine/render/texture.h"

namespace engine {

// One image of a packed atlas. Its texture is loaded on first use.
struct AtlasPage {
  std::string name;  // the image file, as the atlas names it
  std::string path;  // where it is found (beside the atlas, else by name)
  int width = 0;
  int height = 0;
  RefPtr<Texture2D> texture;
};

// A picture packed into a page. Sizes are in page pixels; the page's y runs
// down from its top edge, as image rows do.
struct AtlasRegion {
  std::string name;
  int page = 0;
  int x = 0, y = 0;
  // The packed picture, unrotated, with its surrounding whitespace stripped.
  int width = 0, height = 0;
  // The picture before stripping, and where the packed part sits in it
  // (from the bottom-left corner).
  int originalWidth = 0, originalHeight = 0;
  float offsetX = 0, offsetY = 0;
  // Stored turned 90 degrees clockwise in the page.
  bool rotated = false;
  int index = -1;
  // Texture coordinates of the packed rect's page corners (v down).
  float u = 0, v = 0, u2 = 0, v2 = 0;
};

// The text atlas skeleton tools export next to their JSON: for each page its
// image line and size/format/filter/repeat lines, then its regions with their
// rotate, xy, size, orig, offset and index lines (or the newer bounds and
// offsets lines).
class TextureAtlas : public Ref {
 public:
  // Null, with one log line, when the file is missing or is not an atlas.
  static TextureAtlas* createWithFile(const std::string& atlasFile);
  // `sourceName` names the file in log lines and anchors the page lookup.
  static TextureAtlas* createWithText(std::string_view text, const std::string& sourceName);

  const std::vector<AtlasPage>& getPages() const { return pages_; }
  const std::vector<AtlasRegion>& getRegions() const { return regions_; }
  const AtlasRegion* findRegion(const std::string& name) const;
  // The page's texture, loaded through the texture cache on first ask.
  Texture2D* getTexture(int page);

 private:
  TextureAtlas() = default;
  friend class AtlasReader;

  std::vector<AtlasPage> pages_;
  std::vector<AtlasRegion> regions_;
};

}  // namespace engine
