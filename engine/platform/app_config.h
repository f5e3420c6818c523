#pragma once

#include <string>
#include <vector>

namespace engine {

// String settings the build must not fix: folders, host package paths and the
// like. A value set here (from the command line or by code) wins over the
// environment variable <PREFIX><KEY> (key upper-cased), which wins over the
// caller's fallback. The prefix is the application's (EngineConfig).
class AppConfig {
 public:
  static std::string get(const std::string& key, const std::string& fallback = "");
  static bool has(const std::string& key);
  static void set(const std::string& key, const std::string& value);

  // Takes every "--key=value" argument as a setting (dashes in the key become
  // underscores) and returns the other arguments in their order.
  static std::vector<std::string> applyArguments(const std::vector<std::string>& arguments);

  // Forgets every value set so far (tests).
  static void reset();
};

}  // namespace engine
