/*
 * Converts between UTF-8 and UTF-16 by way of code points, splitting those above U+FFFF into
 * surrogate pairs and joining them again.
 */
#include "engine/jni/utf.h"

#include "engine/base/utf8.h"

namespace engine::jni {
namespace {

bool isHighSurrogate(char16_t unit) {
  return unit >= 0xD800 && unit <= 0xDBFF;
}
bool isLowSurrogate(char16_t unit) {
  return unit >= 0xDC00 && unit <= 0xDFFF;
}

}  // namespace

std::u16string utf8ToUtf16(std::string_view utf8) {
  std::u16string out;
  out.reserve(utf8.size());
  for (const char32_t cp : decodeUtf8(utf8)) {
    if (cp < 0x10000) {
      out += static_cast<char16_t>(cp);
    } else {
      // U+1F600 leaves the offset 0xF600; its upper bits give 0xD83D and its low ten bits 0xDE00.
      const char32_t offset = cp - 0x10000;
      out += static_cast<char16_t>(0xD800 + (offset >> 10));
      out += static_cast<char16_t>(0xDC00 + (offset & 0x3FF));
    }
  }
  return out;
}

std::string utf16ToUtf8(std::u16string_view utf16) {
  std::string out;
  out.reserve(utf16.size());
  for (size_t i = 0; i < utf16.size(); ++i) {
    const char16_t unit = utf16[i];
    // The bounds test comes before the read of the next unit, so a high surrogate at the end
    // counts as unpaired. The pair 0xD83D, 0xDE00 gives 0x1F600, and the extra increment skips its
    // second half.
    if (isHighSurrogate(unit) && i + 1 < utf16.size() && isLowSurrogate(utf16[i + 1])) {
      appendUtf8(out, 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (utf16[i + 1] - 0xDC00));
      ++i;
    } else {
      // An unpaired surrogate is appended as U+FFFD.
      appendUtf8(out, unit);
    }
  }
  return out;
}

}  // namespace engine::jni
