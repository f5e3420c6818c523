#pragma once

#include <functional>
#include <string>

namespace engine::log {

enum class Level { Debug, Info, Warning, Error, Off };

// printf-style logging with a compile-time format: outside text (file names,
// host strings) always goes in as an argument, never as the format itself.
void write(Level level, const char* tag, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

// Plain printf-style wrappers keep the format checks at the call sites.
void debug(const char* tag, const char* format, ...) __attribute__((format(printf, 2, 3)));
void info(const char* tag, const char* format, ...) __attribute__((format(printf, 2, 3)));
void warning(const char* tag, const char* format, ...) __attribute__((format(printf, 2, 3)));
void error(const char* tag, const char* format, ...) __attribute__((format(printf, 2, 3)));

// Lines below this level are dropped (Info by default; ENGINE_LOG=debug lowers it).
void setMinimumLevel(Level level);
Level minimumLevel();

// Every line also goes to the sink, if one is set (tests record lines with it).
using Sink = std::function<void(Level, const std::string& tag, const std::string& message)>;
void setSink(Sink sink);

}  // namespace engine::log
