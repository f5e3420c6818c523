/*
 * Pins down how Value converts, copies, moves and compares, and how Base64 text is written and
 * read. The conversion test runs one table through four accessors, so each row shows how a single
 * value looks as a bool, an int, a double and a string. The other tests cover what a table of
 * scalars cannot: text that reads back to the same number, containers that share nothing after a
 * copy, and malformed input that must give no result at all.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>

#include "engine/base/base64.h"
#include "engine/base/value.h"
#include "platform_test_support.h"

namespace engine {
namespace {

struct Conversion {
  const char* label;
  Value value;
  bool asBool;
  int asInt;
  double asDouble;
  std::string asString;
};

TEST(ValueTest, ScalarsConvertBetweenKinds) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // A few rows are easy to misread. 0.1f widened to double is not 0.1, so the double column
  // repeats the cast while the text stays "0.1". 1 << 40 is 1099511627776, well past INT_MAX.
  // "yes" is true as a bool yet 0 as a number, and "12abc" gives 0 rather than its leading 12.
  const Conversion cases[] = {
      {"null", Value(), false, 0, 0, ""},
      {"true", Value(true), true, 1, 1, "true"},
      {"false", Value(false), false, 0, 0, "false"},
      {"int", Value(-42), true, -42, -42, "-42"},
      {"zero", Value(0), false, 0, 0, "0"},
      {"float truncates", Value(2.75f), true, 2, 2.75, "2.75"},
      {"negative float truncates toward 0", Value(-2.75f), true, -2, -2.75, "-2.75"},
      {"float text is the float's own", Value(0.1f), true, 0, static_cast<double>(0.1f), "0.1"},
      {"double", Value(0.1), true, 0, 0.1, "0.1"},
      {"huge double saturates", Value(1e20), true, INT_MAX, 1e20, "1e+20"},
      {"huge negative saturates", Value(-1e20), true, INT_MIN, -1e20, "-1e+20"},
      {"nan reads as 0", Value(nan), true, 0, nan, "nan"},
      {"big int64 saturates", Value(int64_t{1} << 40), true, INT_MAX, 1099511627776.0,
       "1099511627776"},
      {"numeric text", Value(" 12 "), true, 12, 12, " 12 "},
      {"plus sign", Value("+7"), true, 7, 7, "+7"},
      {"real text as int", Value("3.9"), true, 3, 3.9, "3.9"},
      {"text true", Value("TRUE"), true, 0, 0, "TRUE"},
      {"text yes", Value("yes"), true, 0, 0, "yes"},
      {"text zero", Value("0"), false, 0, 0, "0"},
      {"junk after digits", Value("12abc"), false, 0, 0, "12abc"},
      {"empty text", Value(""), false, 0, 0, ""},
      {"array", Value(ValueVector{Value(1)}), false, 0, 0, ""},
      {"map", Value(ValueMap{{"a", Value(1)}}), false, 0, 0, ""},
      {"data", Value(ValueData{1, 2}), false, 0, 0, ""},
  };
  for (const Conversion& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(c.value.asBool(), c.asBool);
    EXPECT_EQ(c.value.asInt(), c.asInt);
    // NaN is unequal even to itself, so EXPECT_EQ would fail on the right answer.
    if (std::isnan(c.asDouble)) {
      EXPECT_TRUE(std::isnan(c.value.asDouble()));
    } else {
      EXPECT_EQ(c.value.asDouble(), c.asDouble);
    }
    EXPECT_EQ(c.value.asString(), c.asString);
  }
}

TEST(ValueTest, FloatTextReadsBackToTheSameFloat) {
  // These sit at the edges of float: the largest finite value, the smallest denormal, and
  // 16777217, which a float cannot hold and rounds to 16777216.
  for (float f : {0.1f, 1.0f / 3, 3.4028235e38f, 1e-45f, -0.0f, 16777217.0f}) {
    EXPECT_EQ(Value(Value(f).asString()).asFloat(), f) << Value(f).asString();
  }
  for (double d : {0.1, 1.0 / 3, 1.7976931348623157e308, 5e-324}) {
    EXPECT_EQ(Value(Value(d).asString()).asDouble(), d) << Value(d).asString();
  }
}

TEST(ValueTest, ContainersCopyDeeplyAndMovedFromIsNull) {
  Value original(ValueMap{{"list", Value(ValueVector{Value(1), Value("two")})},
                          {"bytes", Value(ValueData{0, 255})}});
  Value copy = original;
  EXPECT_EQ(copy, original);
  // Replaces the list in the copy; the original must still hold its two elements.
  copy = Value(ValueMap{{"list", Value(ValueVector{})}});
  EXPECT_EQ(original.asValueMap().at("list").asValueVector().size(), 2u);

  Value moved = std::move(original);
  EXPECT_EQ(moved.asValueMap().at("bytes").asData(), (ValueData{0, 255}));
  EXPECT_TRUE(original.isNull());  // NOLINT(bugprone-use-after-move): the moved-from state
  EXPECT_TRUE(original.asValueMap().empty());

  Value self = moved;
  Value& alias = self;
  // Self-assignment must keep the contents. An assignment that freed the old map before copying
  // would read what it had just freed.
  self = alias;
  EXPECT_EQ(self, moved);
}

TEST(ValueTest, EqualityKeepsKindsApart) {
  EXPECT_NE(Value(1), Value(1.0));
  EXPECT_NE(Value(1.0f), Value(1.0));
  EXPECT_NE(Value(true), Value(1));
  EXPECT_NE(Value("1"), Value(1));
  EXPECT_EQ(Value(), Value());
  EXPECT_NE(Value(ValueVector{}), Value(ValueMap{}));
}

TEST(Base64Test, RoundTripsEveryTailLength) {
  ValueData bytes;
  // The check comes before the push, so n is the length under test. Lengths 0 to 7 meet each
  // remainder modulo 3 at least twice, and the bytes wrap from 255 to 0 at n = 6.
  for (int n = 0; n < 8; ++n) {
    EXPECT_EQ(decodeBase64(encodeBase64(bytes)), bytes) << n << " bytes";
    bytes.push_back(static_cast<uint8_t>(250 + n));
  }
  EXPECT_EQ(encodeBase64({'M', 'a', 'n'}), "TWFu");
  EXPECT_EQ(encodeBase64({'M'}), "TQ==");
}

TEST(Base64Test, DecodesWrappedTextAndRejectsBrokenText) {
  EXPECT_EQ(decodeBase64("TW\n Fu\r\n\tTQ=="), (ValueData{'M', 'a', 'n', 'M'}));
  EXPECT_EQ(decodeBase64("TQ"), (ValueData{'M'})) << "unpadded tail";
  EXPECT_EQ(decodeBase64(""), ValueData{});
  // Six bits alone make no byte ("T"), padding must be complete and come last, and "-" is not in
  // the standard alphabet.
  for (const char* bad : {"T", "TQ=", "TQ===", "=TQ=", "TQ==TQ==", "TW*u", "TWFu=", "TWF-"}) {
    EXPECT_EQ(decodeBase64(bad), std::nullopt) << bad;
  }
}

}  // namespace
}  // namespace engine
