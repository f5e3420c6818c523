#pragma once

#include <map>
#include <string>

#include "engine/base/ref.h"
#include "engine/render/texture.h"

namespace engine {

struct Image;

// Textures shared by name. The cache holds one reference to each; sprites
// hold their own, so purging the cache never frees a texture still in use.
class TextureCache {
 public:
  static TextureCache& getInstance();

  // The texture for an image file, loaded on first ask. Never null: a file
  // that cannot be found or decoded gives a placeholder (logged once).
  Texture2D* addImage(const std::string& name);
  // Caches decoded pixels under `key` (replacing what was there).
  Texture2D* addImage(const Image& image, const std::string& key);
  Texture2D* getTextureForKey(const std::string& key) const;
  // The key a cached texture is stored under ("" when not cached).
  std::string getKeyForTexture(const Texture2D* texture) const;

  void removeAllTextures();
  // Drops the textures nobody but the cache holds.
  void removeUnusedTextures();
  void removeTexture(Texture2D* texture);
  void removeTextureForKey(const std::string& key);
  size_t getTextureCount() const { return textures_.size(); }
  // How many pictures it has loaded (or stood in for) since the process
  // started: a step that loads none found all it asked for here.
  static size_t getLoadCount();

 private:
  TextureCache() = default;

  std::map<std::string, RefPtr<Texture2D>> textures_;
};

}  // namespace engine
