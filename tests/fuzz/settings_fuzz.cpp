// Any bytes as the settings file: the store opens (moving a bad file aside),
// answers, takes new values and saves them, never a crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/base/log.h"
#include "engine/platform/file_utils.h"
#include "engine/platform/settings_store.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  namespace fs = std::filesystem;
  // Made once per process and shared by all inputs. mkdtemp writes the real name over the X's, so
  // it needs the string's own buffer.
  static const fs::path folder = [] {
    engine::log::setMinimumLevel(engine::log::Level::Off);
    std::string pattern = (fs::temp_directory_path() / "settings-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    return fs::path(pattern);
  }();
  std::error_code ignored;
  // Empties the folder, so files left by the previous input cannot affect this one.
  for (const auto& entry : fs::directory_iterator(folder, ignored)) fs::remove_all(entry, ignored);
  {
    // The inner block closes the stream, which puts the bytes on disk before the store opens the
    // file.
    std::ofstream out(folder / engine::SettingsStore::kFileName, std::ios::binary);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  engine::FileUtils::getInstance()->setWritablePath(folder.string() + "/");
  engine::SettingsStore::resetInstance();
  auto* store = engine::SettingsStore::getInstance();
  store->getIntegerForKey("SpineResetData", 0);
  store->getStringForKey("1000", "");
  store->getBoolForKey("IsAppOpenFirsTime_Spine", true);
  store->setFloatForKey("Scale_Ratio", 1.0f);
  store->flush();
  // Dropping the store makes the next read come from the saved file. The default is 0, so a lost
  // value cannot pass for 1.
  engine::SettingsStore::resetInstance();
  if (engine::SettingsStore::getInstance()->getFloatForKey("Scale_Ratio", 0) != 1.0f)
    __builtin_trap();
  return 0;
}
