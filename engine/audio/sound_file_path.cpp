#include "engine/audio/sound_file_path.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace engine {

std::string soundFilePath(const std::string& file) {
  namespace fs = std::filesystem;
  if (file.empty() || fs::path(file).is_absolute()) return file;
  const char* root = std::getenv("BRINDLEMOOR_ASSETS");
  if (!root || !*root) return file;
  fs::path candidate = fs::path(root) / file;
  std::error_code error;
  return fs::exists(candidate, error) ? candidate.string() : file;
}

}  // namespace engine
