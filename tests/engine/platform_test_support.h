/*
 * Scoped helpers for tests that touch real files, the log or the environment, plus readable
 * printing of values. TempDir, LogCapture and ScopedEnv each act in the constructor and undo it in
 * the destructor, so the order of declaration in a test decides what is still in force. LogCapture
 * and ScopedEnv change process-wide state. PrintTo sits in namespace engine, next to Value,
 * because GoogleTest finds it by argument-dependent lookup.
 */
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/value.h"

namespace engine {

// Readable failure output for values and the containers of them.
inline void PrintTo(const Value& value, std::ostream* out) {
  switch (value.getType()) {
    case Value::Type::Null:
      *out << "null";
      return;
    case Value::Type::String:
      *out << '"' << value.asString() << '"';
      return;
    case Value::Type::Vector:
      ::testing::internal::UniversalPrint(value.asValueVector(), out);
      // The GoogleTest printer comes back to this function for each element, so nested values
      // print in full.
      return;
    case Value::Type::Map:
      ::testing::internal::UniversalPrint(value.asValueMap(), out);
      return;
    case Value::Type::Data:
      *out << "data[" << value.asData().size() << "]";
      // Only the size is shown, so two different blobs of equal length look the same in a failure
      // message.
      return;
    case Value::Type::Float:
      *out << value.asString() << "f";
      // The suffix tells a Float from a Double of the same value.
      return;
    default:
      *out << value.asString();
      return;
  }
}

}  // namespace engine

namespace engine::testing {

// A fresh folder under the system temp folder, removed with the fixture.
class TempDir {
 public:
  TempDir() {
    // mkdtemp replaces the six X in place, so it needs a writable string. If it fails, path_ stays
    // empty.
    std::string pattern = (std::filesystem::temp_directory_path() / "brindlemoor-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data()) ? pattern : std::string();
  }
  ~TempDir() {
    // The error_code overloads keep the destructor from throwing. Owner rights are added first,
    // since a folder without write permission could not be emptied.
    std::error_code ignored;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }

  std::string write(const std::string& name, const std::string& bytes) const {
    std::string full = file(name);
    std::filesystem::create_directories(std::filesystem::path(full).parent_path());
    // The temporary stream closes at the end of the statement, so the bytes can be read once this
    // returns.
    std::ofstream(full, std::ios::binary) << bytes;
    return full;
  }

  std::vector<std::string> entries() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_)) {
      names.push_back(entry.path().filename().string());
    }
    // Directory iteration has no fixed order; sorting lets tests compare whole lists.
    std::sort(names.begin(), names.end());
    return names;
  }

 private:
  std::string path_;
};

// A file that cannot be opened gives nullopt, while an empty one gives an empty string.
inline std::optional<std::string> readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct LogLine {
  log::Level level;
  std::string tag;
  std::string message;
};

// Records every log line while alive.
class LogCapture {
 public:
  LogCapture() {
    // The sink holds this, so the destructor must clear it. Captures do not nest: ending one
    // clears the sink for all.
    log::setSink([this](log::Level level, const std::string& tag, const std::string& message) {
      lines_.push_back({level, tag, message});
    });
  }
  ~LogCapture() { log::setSink(nullptr); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogLine>& lines() const { return lines_; }
  size_t count(log::Level level, const std::string& tag) const {
    size_t n = 0;
    for (const LogLine& line : lines_) n += line.level == level && line.tag == tag;
    return n;
  }
  bool has(log::Level level, const std::string& tag, const std::string& fragment) const {
    for (const LogLine& line : lines_) {
      if (line.level == level && line.tag == tag &&
          line.message.find(fragment) != std::string::npos) {
        return true;
      }
    }
    return false;
  }

 private:
  std::vector<LogLine> lines_;
};

// Sets an environment variable for the scope, restoring the old value after.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // Copied because setenv may invalidate the pointer. An unset variable leaves old_ empty, so
    // the destructor unsets it again.
    if (const char* old = ::getenv(name)) old_ = old;
    if (value) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (old_) {
      ::setenv(name_.c_str(), old_->c_str(), 1);
    } else {
      ::unsetenv(name_.c_str());
    }
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  std::string name_;
  std::optional<std::string> old_;
};

}  // namespace engine::testing
