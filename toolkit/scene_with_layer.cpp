/*
 * Turns a layer's type into readable text and logs its failed set-up.
 */
#include "toolkit/scene_with_layer.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/base/log.h"

std::string layerTypeName(const std::type_info& type) {
  int status = 0;
  // __cxa_demangle returns a malloc'ed buffer, so it must be released with free, not delete.
  const std::unique_ptr<char, void (*)(void*)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  // If demangling fails, the raw mangled name is still usable in a log line.
  return status == 0 && readable ? std::string(readable.get()) : std::string(type.name());
}

void logFailedSetUp(const std::string& layer) {
  engine::log::error(layer.c_str(), "set-up failed; the scene stays empty");
}
