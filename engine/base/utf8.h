#pragma once

#include <string>
#include <string_view>

namespace engine {

// The code points of UTF-8 text. A malformed sequence never stops decoding:
// its longest start that could still have become a valid sequence (a byte
// that cannot start one, a sequence cut short, an overlong form, a surrogate,
// a value beyond U+10FFFF) becomes one U+FFFD, and decoding goes on with the
// byte after it. Labels and the Java bridge both read outside text this way.
std::u32string decodeUtf8(std::string_view text);

// Appends the UTF-8 form of `code` (a surrogate or a value beyond U+10FFFF
// appends U+FFFD).
void appendUtf8(std::string& out, char32_t code);

constexpr char32_t kReplacementCharacter = 0xFFFD;

}  // namespace engine
