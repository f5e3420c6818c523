// Labels and the Java bridge read the same outside text the same way: one
// table of malformed UTF-8, read by both, and the repaired text sent back.

#include <gtest/gtest.h>

#include <string>

#include "engine/base/utf8.h"
#include "engine/jni/utf.h"

namespace engine {
namespace {

// One row of the table: the bytes both readers are given and the code points they must agree on.
struct Malformed {
  const char* name;
  std::string bytes;
  std::u32string read;  // what both readers see
};

constexpr char32_t r = kReplacementCharacter;

// A sequence that starts well but is cut short gives one replacement, while bytes that cannot go
// together give one each: E0 does not allow 80 after it, so E0 80 80 reads as three. Literals such
// as "a\xFF" "b" are split because a hex escape swallows every hex digit that follows, and b is
// one.
const Malformed kMalformed[] = {
    {"stray continuation", "a\x80z", {U'a', r, U'z'}},
    {"byte that never starts a sequence",
     "a\xFF"
     "b",
     {U'a', r, U'b'}},
    {"two-byte cut short at the end", "\xC3", {r}},
    {"three-byte cut short before a letter",
     "\xE2\x82"
     "A",
     {r, U'A'}},
    {"four-byte cut short before a letter",
     "\xF0\x9F\x98"
     "B",
     {r, U'B'}},
    {"lead followed by a lead", "\xE2\xC3\xA9", {r, U'\u00e9'}},
    {"overlong slash", "\xC0\xAF", {r, r}},
    {"overlong three-byte NUL", "\xE0\x80\x80", {r, r, r}},
    {"encoded surrogate", "\xED\xA0\x80", {r, r, r}},
    {"beyond U+10FFFF", "\xF4\x90\x80\x80", {r, r, r, r}},
    {"modified-UTF-8 NUL", "\xC0\x80", {r, r}},
    {"good text around a bad byte", "h\xC3\xA9\xFEllo", {U'h', U'\u00e9', r, U'l', U'l', U'o'}},
};

std::u16string toUtf16(const std::u32string& codes) {
  std::u16string out;
  for (const char32_t c : codes) {
    if (c < 0x10000) {
      out += static_cast<char16_t>(c);
    } else {
      // Codes past 0xFFFF take a surrogate pair. For 0x1F600 the remainder is 0xF600: its top
      // bits, 0x3D, give 0xD83D and its low ten bits, 0x200, give 0xDE00.
      out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
      out += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
    }
  }
  return out;
}

std::string toUtf8(const std::u32string& codes) {
  std::string out;
  for (const char32_t c : codes) appendUtf8(out, c);
  return out;
}

TEST(Utf8, LabelsAndJavaReadMalformedTextAlikeAndJavaSendsTheRepairBack) {
  for (const Malformed& c : kMalformed) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(decodeUtf8(c.bytes), c.read) << "as a label reads it";
    const std::u16string toJava = jni::utf8ToUtf16(c.bytes);
    EXPECT_EQ(toJava, toUtf16(c.read)) << "as Java receives it";
    EXPECT_EQ(jni::utf16ToUtf8(toJava), toUtf8(c.read)) << "as it comes back from Java";
    // The replacement is itself a valid code point, so another pass must change nothing.
    EXPECT_EQ(decodeUtf8(jni::utf16ToUtf8(toJava)), c.read) << "read again, it stays repaired";
  }
}

TEST(Utf8, UnpairedSurrogatesAndOutOfRangeCodesEncodeAsTheReplacement) {
  const std::string replacement = "\xEF\xBF\xBD";
  // The first and last surrogates, then the first value past U+10FFFF.
  for (const char32_t code : {char32_t(0xD800), char32_t(0xDFFF), char32_t(0x110000)}) {
    std::string out;
    appendUtf8(out, code);
    EXPECT_EQ(out, replacement) << std::hex << uint32_t(code);
  }
  // The low surrogate stands before the high one, so the two do not form a pair and each is
  // replaced by itself.
  EXPECT_EQ(jni::utf16ToUtf8(std::u16string{u'x', char16_t(0xDC00), char16_t(0xD800)}),
            "x" + replacement + replacement);
}

}  // namespace
}  // namespace engine
