/*
 * Keeps settings as a map in memory, loaded from a property list in the writable folder on first
 * use and written back only by flush. Getters go through lookup and setters through store; both
 * take the mutex and then call ensureLoaded, which nothing may skip before touching the map. An
 * unreadable file is moved aside so that its content is not lost; if that fails, the store turns
 * read-only and works from memory.
 */
#include "engine/platform/settings_store.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/base/log.h"
#include "engine/platform/file_utils.h"
#include "engine/platform/plist.h"

namespace engine {
namespace {

constexpr const char* kTag = "Settings";

std::unique_ptr<SettingsStore>& instanceSlot() {
  static std::unique_ptr<SettingsStore> instance;
  return instance;
}

// lstat does not follow links, so a dangling symbolic link counts as present; a rename would
// replace it.
bool pathExists(const std::string& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0;
}

// Renames without ever replacing an existing file at the target.
bool renameNoReplace(const std::string& from, const std::string& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  // Any other error, a taken target included, is left in errno for moveAside to judge.
  if (errno != EINVAL && errno != ENOSYS) return false;
  // The file system cannot do it in one step: check, then rename.
  if (pathExists(to)) {
    // Reports a taken name just as renameat2 does, so the caller needs no second case.
    errno = EEXIST;
    return false;
  }
  return ::rename(from.c_str(), to.c_str()) == 0;
}

}  // namespace

SettingsStore* SettingsStore::getInstance() {
  std::unique_ptr<SettingsStore>& slot = instanceSlot();
  if (!slot) slot.reset(new SettingsStore());
  return slot.get();
}

void SettingsStore::resetInstance() {
  instanceSlot().reset();
}

SettingsStore::SettingsStore() = default;

// Call with mutex_ held. The flag is set before the load, so a failed one is not repeated at each
// access. The path is fixed here too: a writable folder set later does not move the settings of
// this instance.
void SettingsStore::ensureLoaded() {
  if (loaded_) return;
  loaded_ = true;
  path_ = FileUtils::getInstance()->getWritablePath() + kFileName;
  load();
}

void SettingsStore::load() {
  // The settings load first at start-up, before anything is written.
  FileUtils::removeInterruptedWrites(std::filesystem::path(path_).parent_path().string());
  struct stat info {};
  // No file yet is the normal first run: the store starts empty and may write. After any other
  // error a file may well be there, so writing is barred.
  if (::stat(path_.c_str(), &info) != 0) {
    if (errno != ENOENT) {
      log::error(kTag, "cannot look at %s: %s; keeping settings in memory only", path_.c_str(),
                 std::strerror(errno));
      readOnly_ = true;
    }
    return;
  }
  std::optional<ValueMap> values;
  // The size is checked before reading, so an oversized file is never loaded into memory. It
  // leaves values empty, as does anything that is not a regular file or does not parse, and all of
  // these end in moveAside.
  if (S_ISREG(info.st_mode) && info.st_size > kMaxFileBytes) {
    log::error(kTag, "%s holds %lld bytes, more than a settings file ever does", path_.c_str(),
               static_cast<long long>(info.st_size));
  } else if (S_ISREG(info.st_mode)) {
    values = readPlistDictionary(path_);
  }
  if (values) {
    values_ = std::move(*values);
    return;
  }
  readOnly_ = !moveAside();
}

// Takes the first free number: with ".corrupt-1" and ".corrupt-2" present the file becomes
// ".corrupt-3". Earlier rescues are not overwritten.
bool SettingsStore::moveAside() {
  for (int n = 1; n <= kMaxRescues; ++n) {
    std::string aside = path_ + ".corrupt-" + std::to_string(n);
    if (renameNoReplace(path_, aside)) {
      log::error(kTag, "the settings file %s could not be read; moved it to %s and starting empty",
                 path_.c_str(), aside.c_str());
      return true;
    }
    // Only a taken name is worth another number; other errors would come back each time. errno is
    // kept for the message below.
    if (errno != EEXIST && errno != ENOTEMPTY) break;
  }
  log::error(kTag,
             "the settings file %s could not be read nor moved aside (%s); "
             "starting empty and leaving it untouched",
             path_.c_str(), std::strerror(errno));
  return false;
}

// Returns a copy, so the caller can use it after the lock is released. A missing key gives a null
// value.
Value SettingsStore::lookup(const std::string& key) {
  std::lock_guard lock(mutex_);
  ensureLoaded();
  auto it = values_.find(key);
  return it == values_.end() ? Value() : it->second;
}

void SettingsStore::store(const std::string& key, Value value) {
  std::lock_guard lock(mutex_);
  ensureLoaded();
  auto it = values_.find(key);
  // Storing an equal value leaves the store clean, which spares the next flush a write.
  if (it != values_.end() && it->second == value) return;
  values_.insert_or_assign(key, std::move(value));
  dirty_ = true;
}

// The default stands in only for a missing key; a value stored as another type is converted by
// asBool. The other getters follow the same pattern.
bool SettingsStore::getBoolForKey(const std::string& key, bool defaultValue) {
  Value value = lookup(key);
  return value.isNull() ? defaultValue : value.asBool();
}

int SettingsStore::getIntegerForKey(const std::string& key, int defaultValue) {
  Value value = lookup(key);
  return value.isNull() ? defaultValue : value.asInt();
}

float SettingsStore::getFloatForKey(const std::string& key, float defaultValue) {
  Value value = lookup(key);
  return value.isNull() ? defaultValue : value.asFloat();
}

double SettingsStore::getDoubleForKey(const std::string& key, double defaultValue) {
  Value value = lookup(key);
  return value.isNull() ? defaultValue : value.asDouble();
}

std::string SettingsStore::getStringForKey(const std::string& key,
                                           const std::string& defaultValue) {
  Value value = lookup(key);
  return value.isNull() ? defaultValue : value.asString();
}

void SettingsStore::setBoolForKey(const std::string& key, bool value) {
  store(key, Value(value));
}
void SettingsStore::setIntegerForKey(const std::string& key, int value) {
  store(key, Value(value));
}
void SettingsStore::setFloatForKey(const std::string& key, float value) {
  store(key, Value(value));
}
void SettingsStore::setDoubleForKey(const std::string& key, double value) {
  store(key, Value(value));
}
void SettingsStore::setStringForKey(const std::string& key, const std::string& value) {
  store(key, Value(value));
}

bool SettingsStore::hasKey(const std::string& key) {
  return !lookup(key).isNull();
}

void SettingsStore::deleteValueForKey(const std::string& key) {
  std::lock_guard lock(mutex_);
  ensureLoaded();
  if (values_.erase(key) > 0) dirty_ = true;
}

// With nothing changed it succeeds even when read-only. A failed write leaves dirty_ set, so the
// next flush tries again. The lock is held throughout, so no setter can slip in a change between
// the write and the clearing of the flag.
bool SettingsStore::flush() {
  std::lock_guard lock(mutex_);
  ensureLoaded();
  if (!dirty_) return true;
  if (readOnly_) {
    log::error(kTag, "not writing %s: the unreadable file there is kept as it is", path_.c_str());
    return false;
  }
  if (!writePlistFile(values_, path_)) return false;
  dirty_ = false;
  return true;
}

}  // namespace engine
