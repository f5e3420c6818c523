// Any bytes as a plist: a dictionary or nothing, never a crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/base/log.h"
#include "engine/platform/plist.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (engine::log::setMinimumLevel(engine::log::Level::Off), true);
  (void)quiet;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (auto map = engine::readPlistDictionaryFromString(text)) {
    // What was read must write back and read again without trouble.
    engine::readPlistDictionaryFromString(engine::writePlistToString(*map));
  }
  engine::readPlistArrayFromString(text);
  return 0;
}
