// The Java bridge without a Java VM: text conversion, class-path checks, and
// calls that are skipped (but still seen by an observer).

#include <gtest/gtest.h>

#include "engine/jni/java_vm.h"
#include "engine/jni/static_call.h"
#include "engine/jni/utf.h"

namespace engine::jni {
namespace {

// One table serves both directions. The texts are string objects, which keep their length, so a
// NUL may sit inside.
struct UtfCase {
  const char* name;
  std::string utf8;
  std::u16string utf16;
};

// The rows cover each UTF-8 length from one byte to four. The four-byte ones become two UTF-16
// units, a surrogate pair.
const UtfCase kRoundTrips[] = {
    {"ASCII", "promo.png", u"promo.png"},
    {"two-byte", "d\xC3\xA9p\xC3\xB4t", u"d\u00e9p\u00f4t"},
    {"three-byte", "\xE2\x82\xAC", u"\u20ac"},
    {"outside the BMP", "\xF0\x9F\x98\x80", u"\U0001F600"},
    {"embedded NUL", std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
    {"largest code point", "\xF4\x8F\xBF\xBF", u"\U0010FFFF"},
};

TEST(Utf, ConvertsBothWaysExactly) {
  for (const UtfCase& c : kRoundTrips) {
    EXPECT_EQ(utf8ToUtf16(c.utf8), c.utf16) << c.name;
    EXPECT_EQ(utf16ToUtf8(c.utf16), c.utf8) << c.name;
  }
}

TEST(Utf, MalformedUtf8BecomesReplacementCharacters) {
  // A sequence that begins well and is cut short counts once, so E2 82 gives one replacement.
  // Bytes that can form no character are replaced one by one, so ED A0 80 gives three. Some
  // literals are split because a hex escape would otherwise swallow the letter after it.
  const std::pair<std::string, std::u16string> cases[] = {
      {"a\xFF"
       "b",
       u"a\ufffdb"},        // a byte that never starts a sequence
      {"\xC3", u"\ufffd"},  // cut short at the end
      {"\xE2\x82"
       "x",
       u"\ufffdx"},                                       // cut short before a plain byte
      {"\xC0\xAF", u"\ufffd\ufffd"},                      // overlong '/': no path tricks
      {"\xED\xA0\x80", u"\ufffd\ufffd\ufffd"},            // an encoded surrogate
      {"\xF4\x90\x80\x80", u"\ufffd\ufffd\ufffd\ufffd"},  // beyond U+10FFFF
      {"\xC0\x80", u"\ufffd\ufffd"},                      // the modified-UTF-8 NUL is not UTF-8
  };
  for (const auto& [utf8, utf16] : cases) EXPECT_EQ(utf8ToUtf16(utf8), utf16);
}

TEST(Utf, UnpairedSurrogatesBecomeReplacementCharacters) {
  EXPECT_EQ(utf16ToUtf8(std::u16string(1, char16_t(0xD800))), "\xEF\xBF\xBD");
  EXPECT_EQ(utf16ToUtf8(std::u16string{char16_t(0xDC00), u'x'}), "\xEF\xBF\xBDx");
  EXPECT_EQ(utf16ToUtf8(std::u16string{u'x', char16_t(0xDBFF)}), "x\xEF\xBF\xBD");
}

TEST(ClassPath, OnlySlashSeparatedIdentifiersPass) {
  // Digits are fine except at the start of a part, and "$", as in nested class names, is fine too.
  for (const char* good : {"com/Veltrano/corvella/AndroidJNI", "a/B_c$1", "Top"}) {
    EXPECT_TRUE(isValidClassPath(good)) << good;
  }
  // Each of these breaks a rule: empty, dots, a slash first, last or doubled, a digit first, a
  // space, a letter outside ASCII, or a semicolon.
  for (const char* bad : {"", "com.Veltrano.Host", "/a", "a/", "a//b", "a/1b", "a/b c", "a/../b",
                          "a/\xC3\xA9", "a;b"}) {
    EXPECT_FALSE(isValidClassPath(bad)) << bad;
  }
}

TEST(StaticCall, WithoutAVMEveryCallIsSkippedButObserved) {
  // The expected results hold only without a VM, so the test stops here if there is one.
  ASSERT_FALSE(hasVM());
  std::vector<StaticCall> seen;
  setCallObserver([&](const StaticCall& call) { seen.push_back(call); });
  EXPECT_EQ(callStaticVoidMethod("com/x/Host", "showMore", "()V"), CallResult::NoVM);
  EXPECT_EQ(
      callStaticVoidMethod("com/x/Host", "sendScreen", "(Ljava/lang/String;)V", "Brindlemoor"),
      CallResult::NoVM);
  // The observer refers to the local list, so it must be taken off before the test ends.
  setCallObserver(nullptr);
  EXPECT_EQ(currentEnv(), nullptr);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].method, "showMore");
  EXPECT_EQ(seen[1].signature, "(Ljava/lang/String;)V");
  EXPECT_EQ(std::get<std::string>(seen[1].arguments.at(0).value), "Brindlemoor");
}

TEST(StaticCall, ArgumentsMustFitTheSignatureEvenWithoutAVM) {
  // In order: too few arguments, too many, an int for a boolean, a boolean for a string, an array
  // type, a return type other than void, an unclosed signature and an empty one.
  const std::vector<std::pair<std::string, std::vector<Argument>>> misfits = {
      {"(I)V", {}},
      {"()V", {Argument(1)}},
      {"(Z)V", {Argument(1)}},
      {"(Ljava/lang/String;)V", {Argument(true)}},
      {"([I)V", {Argument(1)}},
      {"(I)I", {Argument(1)}},
      {"(I", {Argument(1)}},
      {"", {}},
  };
  for (const auto& [signature, arguments] : misfits) {
    EXPECT_EQ(callStaticVoidMethodWith("com/x/Host", "m", signature, arguments),
              CallResult::BadArguments)
        << signature;
  }
  // One argument of each accepted type. NoVM in place of BadArguments shows that the arguments
  // passed the check.
  EXPECT_EQ(callStaticVoidMethod("com/x/Host", "m", "(ZIJFDLjava/lang/String;)V", true, 1,
                                 int64_t{2}, 3.0f, 4.0, "five"),
            CallResult::NoVM);
}

}  // namespace
}  // namespace engine::jni
