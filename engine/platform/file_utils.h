#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Finds asset files by name and owns the folder the app may write to.
//
// Asset names are looked up under each search path in order; relative search
// paths sit under the asset root (the "assets" setting, else ./assets).
// Absolute paths are used as they are.
class FileUtils {
 public:
  static FileUtils* getInstance();
  // Drops the instance: settings are read afresh on next use (tests).
  static void resetInstance();

  void setAssetRoot(const std::string& directory);
  const std::string& getAssetRoot() const { return assetRoot_; }
  // Empty entries and "." mean the asset root itself.
  void setSearchPaths(const std::vector<std::string>& paths);
  void addSearchPath(const std::string& path, bool front = false);
  const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }

  // The first existing regular file for the name, or "" when there is none.
  std::string fullPathForFilename(const std::string& filename) const;
  bool isFileExist(const std::string& filename) const;
  bool isDirectoryExist(const std::string& path) const;
  static bool isAbsolutePath(const std::string& path);

  // Whole-file reads by asset name or path; a missing file logs and gives
  // nullopt (bytes) or "" (text).
  std::optional<std::vector<uint8_t>> getDataFromFile(const std::string& filename) const;
  std::string getStringFromFile(const std::string& filename) const;
  // Reads exactly this path, without lookup or logging; `error` gets the reason.
  static std::optional<std::vector<uint8_t>> readFile(const std::string& path,
                                                      std::string* error = nullptr);

  // The per-user data folder, created on first use; always ends with '/'.
  // From the "writable_path" setting, else $XDG_DATA_HOME/<folder>/, else
  // ~/.local/share/<folder>/ (the folder named in EngineConfig).
  std::string getWritablePath();
  void setWritablePath(const std::string& directory);

  // Replaces the file in one step: a temporary file in the same folder is
  // written, synced and renamed over the target, then the folder is synced.
  // A crash leaves either the old or the new content, never a mix.
  static bool writeFileAtomically(const std::string& path, std::string_view bytes);
  static bool writeFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes);
  // Removes the temporary files of atomic writes killed half-way (a photo
  // save, the settings) from `directory`: nothing else ever would. Run at
  // start-up, before anything writes there.
  static void removeInterruptedWrites(const std::string& directory);

 private:
  FileUtils();

  std::string assetRoot_;
  std::vector<std::string> searchPaths_;
  std::string writablePath_;
  bool writablePathReady_ = false;
};

}  // namespace engine
