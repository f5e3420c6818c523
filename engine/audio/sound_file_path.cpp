#include "engine/audio/sound_file_path.h"

#include "engine/platform/file_utils.h"

namespace engine {

std::string soundFilePath(const std::string& file) {
  if (file.empty()) return file;
  // Not found: hand the name on as it is, so the back end logs it as missing.
  std::string path = FileUtils::getInstance()->fullPathForFilename(file);
  return path.empty() ? file : path;
}

}  // namespace engine
