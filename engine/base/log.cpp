/*
 * Formats each line into a fixed buffer, hands it to the optional sink and then prints it to
 * stderr if its level is high enough. The printf-style functions gather their variable arguments
 * and meet in vwrite. One mutex guards the minimum level and the sink, and keeps lines from
 * different threads apart.
 */
#include "engine/base/log.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace engine::log {
namespace {

// A function-local static is built on first use, so logging from another file's static initialiser
// finds a working mutex.
std::mutex& logMutex() {
  static std::mutex m;
  return m;
}

Level initialLevel() {
  const char* env = std::getenv("ENGINE_LOG");
  if (env && std::strcmp(env, "debug") == 0) return Level::Debug;
  if (env && std::strcmp(env, "warning") == 0) return Level::Warning;
  if (env && std::strcmp(env, "error") == 0) return Level::Error;
  return Level::Info;
}

Level gMinimum = initialLevel();
Sink gSink;

const char* levelName(Level level) {
  switch (level) {
    case Level::Debug:
      return "D";
    case Level::Info:
      return "I";
    case Level::Warning:
      return "W";
    case Level::Error:
      return "E";
    case Level::Off:
      return "-";
  }
  return "?";
}

__attribute__((format(printf, 3, 0))) void vwrite(Level level, const char* tag, const char* format,
                                                  va_list args) {
  char buffer[2048];
  // Longer text is cut to 2047 characters plus the terminator.
  std::vsnprintf(buffer, sizeof buffer, format, args);
  std::lock_guard lock(logMutex());
  // The sink comes before the level test, so it also gets lines that stderr skips. It runs under
  // the non-recursive lock and must not log or set the level itself.
  if (gSink) gSink(level, tag ? tag : "", buffer);
  if (level < gMinimum) return;
  std::fprintf(stderr, "%s/%s: %s\n", levelName(level), tag ? tag : "", buffer);
}

}  // namespace

void write(Level level, const char* tag, const char* format, ...) {
  va_list args;
  va_start(args, format);
  vwrite(level, tag, format, args);
  va_end(args);
}

#define ENGINE_DEFINE_LOG(name, level)                  \
  void name(const char* tag, const char* format, ...) { \
    va_list args;                                       \
    va_start(args, format);                             \
    vwrite(level, tag, format, args);                   \
    va_end(args);                                       \
  }
ENGINE_DEFINE_LOG(debug, Level::Debug)
ENGINE_DEFINE_LOG(info, Level::Info)
ENGINE_DEFINE_LOG(warning, Level::Warning)
ENGINE_DEFINE_LOG(error, Level::Error)
#undef ENGINE_DEFINE_LOG

void setMinimumLevel(Level level) {
  std::lock_guard lock(logMutex());
  gMinimum = level;
}

Level minimumLevel() {
  std::lock_guard lock(logMutex());
  return gMinimum;
}

void setSink(Sink sink) {
  std::lock_guard lock(logMutex());
  gSink = std::move(sink);
}

}  // namespace engine::log
