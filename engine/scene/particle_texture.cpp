#include "engine/scene/particle_texture.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/base/base64.h"
#include "engine/base/inflate.h"
#include "engine/base/log.h"
#include "engine/render/asset_beside.h"
#include "engine/render/image_codec.h"
#include "engine/render/texture_cache.h"

namespace engine {
namespace {

constexpr const char* kTag = "Particles";
// Far above any particle image (a 2048² RGBA PNG unpacks to well under this).
constexpr size_t kMaxEmbeddedImageBytes = 32u << 20;
// A particle image is a small sprite (the game's are at most 32 on a side):
// anything larger than 2048² is refused before its pixels are allocated, so
// a few kilobytes of compressed zeros cannot unpack into hundreds of megabytes.
constexpr size_t kMaxEmbeddedPixels = 2048 * 2048;

std::optional<Image> decodeEmbeddedImage(const std::string& data, const std::string& sourceName) {
  std::optional<std::vector<uint8_t>> bytes = decodeBase64(data);
  if (!bytes) {
    log::error(kTag, "%s: textureImageData is not base64", sourceName.c_str());
    return std::nullopt;
  }
  // Some tools store the image itself rather than a compressed copy.
  if (sniffImageFormat(*bytes) == ImageFormat::Unknown) {
    std::string error;
    bytes = inflateBytes(*bytes, kMaxEmbeddedImageBytes, error);
    if (!bytes) {
      log::error(kTag, "%s: textureImageData cannot be unpacked: %s", sourceName.c_str(),
                 error.c_str());
      return std::nullopt;
    }
  }
  Image image;
  std::string error;
  if (!decodeImage(*bytes, image, error, kMaxEmbeddedPixels)) {
    log::error(kTag, "%s: textureImageData cannot be read: %s", sourceName.c_str(), error.c_str());
    return std::nullopt;
  }
  return image;
}

}  // namespace

Texture2D* loadParticleTexture(const ParticleConfig& config, const std::string& sourceName) {
  TextureCache& cache = TextureCache::getInstance();
  const std::string& name = config.textureFileName;
  if (const std::string file = findAssetBeside(name, sourceName); !file.empty())
    return cache.addImage(file);

  if (!config.textureImageData.empty()) {
    // Keyed by the image's name, so every system from the same file shares it.
    const std::string key = name.empty() ? sourceName + "#textureImageData" : name;
    if (Texture2D* cached = cache.getTextureForKey(key); cached && !cached->isPlaceholder())
      return cached;
    if (std::optional<Image> image = decodeEmbeddedImage(config.textureImageData, sourceName)) {
      if (Texture2D* texture = cache.addImage(*image, key)) return texture;
    }
  }

  if (name.empty()) {
    log::warning(kTag, "%s names no texture; particles draw as plain squares", sourceName.c_str());
    return nullptr;
  }
  return cache.addImage(name);
}

}  // namespace engine
