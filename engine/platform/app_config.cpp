/*
 * Answers configuration lookups from an in-memory map first, then from environment variables, then
 * from the caller's fallback. set and applyArguments fill the map, so their values override the
 * environment. The map is shared and each access to it holds configMutex; the environment is read
 * after the lock is released.
 */
#include "engine/platform/app_config.h"

#include "engine/platform/engine_config.h"

#include <cstdlib>
#include <map>
#include <mutex>
#include <optional>

namespace engine {
namespace {

std::mutex& configMutex() {
  // Built on first use, so static initialisers in other files can already use the configuration.
  static std::mutex m;
  return m;
}

std::map<std::string, std::string>& values() {
  static std::map<std::string, std::string> map;
  return map;
}

// Only plain keys map to a variable name; anything else is never looked up.
std::optional<std::string> environmentName(const std::string& key) {
  if (key.empty()) return std::nullopt;
  std::string name = engineConfig().environmentPrefix;
  for (char c : key) {
    if (c >= 'a' && c <= 'z') {
      // Letters are upper-cased, so "lang" and "Lang" share one variable although they are
      // separate keys in the map.
      name += static_cast<char>(c - 'a' + 'A');
    } else if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_') {
      name += c;
    } else {
      return std::nullopt;
    }
  }
  return name;
}

const char* environmentValue(const std::string& key) {
  std::optional<std::string> name = environmentName(key);
  return name ? std::getenv(name->c_str()) : nullptr;
}

}  // namespace

std::string AppConfig::get(const std::string& key, const std::string& fallback) {
  {
    std::lock_guard lock(configMutex());
    auto it = values().find(key);
    if (it != values().end()) return it->second;
  }
  const char* env = environmentValue(key);
  // An empty variable counts as unset, whereas an empty value stored with set is returned as it
  // is.
  return env && *env ? std::string(env) : fallback;
}

bool AppConfig::has(const std::string& key) {
  {
    std::lock_guard lock(configMutex());
    if (values().count(key)) return true;
  }
  const char* env = environmentValue(key);
  return env && *env;
}

void AppConfig::set(const std::string& key, const std::string& value) {
  std::lock_guard lock(configMutex());
  values()[key] = value;
}

std::vector<std::string> AppConfig::applyArguments(const std::vector<std::string>& arguments) {
  std::vector<std::string> rest;
  for (const std::string& argument : arguments) {
    size_t equals = argument.find('=');
    // "--log-level=debug" has its first equals sign at 11, so the key is the 9 characters from 2,
    // stored as "log_level" with the value "debug". Arguments without the dashes or the sign, and
    // those with an empty key such as "--=x", are handed back in order.
    if (argument.rfind("--", 0) != 0 || equals == std::string::npos || equals == 2) {
      rest.push_back(argument);
      continue;
    }
    std::string key = argument.substr(2, equals - 2);
    for (char& c : key) {
      if (c == '-') c = '_';
    }
    set(key, argument.substr(equals + 1));
  }
  return rest;
}

// Keys set in the environment remain visible afterwards.
void AppConfig::reset() {
  std::lock_guard lock(configMutex());
  values().clear();
}

}  // namespace engine
