#pragma once

#include <string>
#include <string_view>

namespace engine {

// The code points of UTF-8 text. A malformed sequence (stray continuation
// byte, truncated or overlong form, surrogate, beyond U+10FFFF) becomes one
// U+FFFD and decoding goes on with the next byte, so outside text never stops
// a label from drawing.
std::u32string decodeUtf8(std::string_view text);

constexpr char32_t kReplacementCharacter = 0xFFFD;

}  // namespace engine
