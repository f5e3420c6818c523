/*
 * Forwards asset queries to the shared FileUtils instance, so a root set here applies to its other
 * users too; an empty root drops that instance, along with whatever else it held.
 */
#include "engine/render/asset_lookup.h"

#include "engine/platform/file_utils.h"

namespace engine {

std::string findAsset(const std::string& name) {
  FileUtils* files = FileUtils::getInstance();
  return files->isFileExist(name) ? files->fullPathForFilename(name) : std::string();
}

void setAssetRoot(const std::string& directory) {
  if (directory.empty()) {
    // A fresh instance reads the configured folder again.
    FileUtils::resetInstance();
  } else {
    FileUtils::getInstance()->setAssetRoot(directory);
  }
}

std::string getAssetRoot() {
  return FileUtils::getInstance()->getAssetRoot();
}

}  // namespace engine
