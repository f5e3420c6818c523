#pragma once

#include <mutex>
#include <string>

#include "engine/base/value.h"

namespace engine {

// The app's persistent key-value settings, kept as a plist ("settings.plist")
// in the writable folder. Read lazily on first use; written only by flush(),
// atomically. A file that cannot be read is moved aside (never overwritten) and
// the store starts empty; so is a file larger than any settings file could be.
// A value too large for its kind drops just its key. Temporary files a killed
// write left behind are removed at load. A get of another kind than was set
// converts the way Value does; a missing key gives the default.
class SettingsStore {
 public:
  static constexpr const char* kFileName = "settings.plist";
  // Larger than this, the file is not a settings file (it would take minutes to read).
  static constexpr long long kMaxFileBytes = 4 << 20;
  // Rescued files are named "settings.plist.corrupt-1" up to this number.
  static constexpr int kMaxRescues = 9999;

  static SettingsStore* getInstance();
  // Drops unflushed changes; the next use reads the file from the writable
  // folder current then (tests).
  static void resetInstance();

  bool getBoolForKey(const std::string& key, bool defaultValue = false);
  int getIntegerForKey(const std::string& key, int defaultValue = 0);
  float getFloatForKey(const std::string& key, float defaultValue = 0);
  double getDoubleForKey(const std::string& key, double defaultValue = 0);
  std::string getStringForKey(const std::string& key, const std::string& defaultValue = "");

  void setBoolForKey(const std::string& key, bool value);
  void setIntegerForKey(const std::string& key, int value);
  void setFloatForKey(const std::string& key, float value);
  void setDoubleForKey(const std::string& key, double value);
  void setStringForKey(const std::string& key, const std::string& value);

  bool hasKey(const std::string& key);
  void deleteValueForKey(const std::string& key);
  // Writes the settings if anything changed; false when the write failed.
  bool flush();

  std::string getFilePath() const { return path_; }

 private:
  SettingsStore();
  void ensureLoaded();
  void load();
  bool moveAside();
  // Null when the key is absent.
  Value lookup(const std::string& key);
  void store(const std::string& key, Value value);

  std::mutex mutex_;
  std::string path_;
  ValueMap values_;
  bool loaded_ = false;
  bool dirty_ = false;
  // Set when an unreadable file could not be moved aside: writing would destroy it.
  bool readOnly_ = false;
};

}  // namespace engine
