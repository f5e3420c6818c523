#include "engine/render/asset_lookup.h"

#include <cstdlib>
#include <filesystem>
#include <optional>

namespace engine {
namespace {

std::optional<std::string>& assetRootSetting() {
  static std::optional<std::string> root;
  return root;
}

std::optional<std::string>& writableSetting() {
  static std::optional<std::string> path;
  return path;
}

bool isFile(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

std::string withSlash(std::string directory) {
  if (!directory.empty() && directory.back() != '/') directory += '/';
  return directory;
}

}  // namespace

void setAssetRoot(const std::string& directory) {
  assetRootSetting() = directory;
}

std::string getAssetRoot() {
  if (assetRootSetting()) return *assetRootSetting();
  const char* env = std::getenv("BRINDLEMOOR_ASSETS");
  return env ? env : "";
}

std::string findAsset(const std::string& name) {
  if (name.empty()) return {};
  const std::string root = getAssetRoot();
  if (!root.empty() && !std::filesystem::path(name).is_absolute()) {
    const std::filesystem::path candidate = std::filesystem::path(root) / name;
    if (isFile(candidate)) return candidate.string();
  }
  return isFile(name) ? name : std::string();
}

void setWritablePath(const std::string& directory) {
  writableSetting() = withSlash(directory);
}

std::string getWritablePath() {
  std::string path;
  if (writableSetting()) {
    path = *writableSetting();
  } else if (const char* env = std::getenv("BRINDLEMOOR_WRITABLE_PATH"); env && *env) {
    path = withSlash(env);
  } else {
    const char* home = std::getenv("HOME");
    path = std::string(home && *home ? home : "/tmp") + "/.local/share/brindlemoor/";
  }
  std::error_code error;
  std::filesystem::create_directories(path, error);
  return path;
}

}  // namespace engine
