#include "engine/render/texture_cache.h"

#include <memory>
#include <optional>
#include <vector>

#include "engine/base/autorelease_pool.h"
#include "engine/platform/file_utils.h"
#include "engine/render/asset_lookup.h"
#include "engine/render/gl_context.h"
#include "engine/render/image_codec.h"
#include "engine/render/image_rows.h"
#include "engine/render/placeholder.h"

namespace engine {
namespace {

size_t gLoads = 0;

}  // namespace

TextureCache& TextureCache::getInstance() {
  static TextureCache cache;
  return cache;
}

Texture2D* TextureCache::addImage(const std::string& name) {
  // One cached before any GL context was current has no storage to draw
  // from; once there is a context it is loaded again.
  Texture2D* cached = getTextureForKey(name);
  if (cached && (cached->getName() || !GLContext::hasCurrent())) return cached;
  ++gLoads;
  const std::string path = findAsset(name);
  Texture2D* texture = nullptr;
  if (path.empty()) {
    texture = Placeholders::createTexture(name, "is not in the asset folder");
  } else {
    std::string error;
    std::optional<std::vector<uint8_t>> bytes = FileUtils::readFile(path, &error);
    // Decoded a band at a time into the texture: the picture is never whole
    // in memory beside the driver's copy.
    std::unique_ptr<ImageRows> rows = bytes ? openImageRows(*bytes, error) : nullptr;
    if (rows) {
      texture = Texture2D::createFromRows(*rows);
      if (!texture) error = rows->error();
    }
    if (texture) {
      texture->path_ = name;
    } else {
      texture = Placeholders::createTexture(name, "cannot be decoded (" + error + ")");
    }
  }
  textures_[name] = texture;
  return texture;
}

Texture2D* TextureCache::addImage(const Image& image, const std::string& key) {
  Texture2D* texture =
      Texture2D::createWithRGBA(image.rgba.data(), image.width, image.height, false);
  if (!texture) return nullptr;
  texture->path_ = key;
  textures_[key] = texture;
  return texture;
}

size_t TextureCache::getLoadCount() {
  return gLoads;
}

Texture2D* TextureCache::getTextureForKey(const std::string& key) const {
  auto it = textures_.find(key);
  return it == textures_.end() ? nullptr : it->second.get();
}

std::string TextureCache::getKeyForTexture(const Texture2D* texture) const {
  for (const auto& [key, cached] : textures_)
    if (cached.get() == texture) return key;
  return {};
}

void TextureCache::removeAllTextures() {
  textures_.clear();
}

void TextureCache::removeUnusedTextures() {
  for (auto it = textures_.begin(); it != textures_.end();) {
    Texture2D* texture = it->second.get();
    // One reference is the cache's; one more may be a pending autorelease of a
    // texture made this frame that nobody took.
    const uint32_t pending = AutoreleasePool::instance().contains(texture) ? 1 : 0;
    if (texture->referenceCount() <= 1 + pending) {
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

void TextureCache::removeTexture(Texture2D* texture) {
  for (auto it = textures_.begin(); it != textures_.end(); ++it) {
    if (it->second.get() == texture) {
      textures_.erase(it);
      return;
    }
  }
}

void TextureCache::removeTextureForKey(const std::string& key) {
  textures_.erase(key);
}

}  // namespace engine
