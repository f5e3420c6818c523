/*
 * Keeps integer counters in the settings store; both changes go through one read, add and write
 * back.
 */
#include "toolkit/settings_helpers.h"

#include "engine/platform/settings_store.h"

namespace {

void addToItem(const std::string& key, int delta) {
  engine::SettingsStore* store = engine::SettingsStore::getInstance();
  // There is no floor at zero: decrementing a missing key stores -1.
  store->setIntegerForKey(key, store->getIntegerForKey(key, 0) + delta);
}

}  // namespace

void IncrementItem(const std::string& key) {
  addToItem(key, 1);
}

void DecrementItem(const std::string& key) {
  addToItem(key, -1);
}

int GetValueForKey(const std::string& key) {
  return engine::SettingsStore::getInstance()->getIntegerForKey(key, 0);
}
