/*
 * Tries the image in the referrer's folder first, then as a plain asset name, and returns the name
 * that findAsset resolved rather than the full path.
 */
#include "engine/render/asset_beside.h"

#include <filesystem>

#include "engine/render/asset_lookup.h"

namespace engine {

std::string findAssetBeside(const std::string& image, const std::string& referrer) {
  if (image.empty()) return {};
  const std::filesystem::path folder = std::filesystem::path(referrer).parent_path();
  if (!folder.empty()) {
    const std::string beside = (folder / image).string();
    if (!findAsset(beside).empty()) return beside;
  }
  return findAsset(image).empty() ? std::string() : image;
}

}  // namespace engine
