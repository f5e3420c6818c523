#pragma once

#include <string>
#include <string_view>

namespace engine::jni {

// Standard UTF-8 to and from UTF-16 (what Java strings hold). Malformed input
// never fails: UTF-8 is read as labels read it (engine/base/utf8.h), and an
// unpaired surrogate becomes U+FFFD.
std::u16string utf8ToUtf16(std::string_view utf8);
std::string utf16ToUtf8(std::u16string_view utf16);

}  // namespace engine::jni
