/*
 * Checks how text is split into lines and measured, using the fallback font at one pixel size.
 * Widths for the limits are measured with the same face rather than written as numbers, so the
 * cases hold whatever the glyphs' advances are. One test compares the resulting lines, the other
 * the widths and total height.
 */
#include "engine/render/text_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/font_library.h"

namespace engine {
namespace {

constexpr int kPixels = 20;

class TextLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    face_ = FontLibrary::fallbackFace(false);
    ASSERT_TRUE(face_);
  }
  float width(const std::u32string& text) { return measureLine(text, *face_, kPixels); }
  std::vector<std::u32string> lines(const std::u32string& text, float maxWidth) {
    std::vector<std::u32string> out;
    for (const auto& line : layoutText(text, *face_, kPixels, maxWidth).lines)
      out.push_back(line.text);
    return out;
  }
  RefPtr<FontFace> face_;
};

TEST_F(TextLayoutTest, BreaksAtBlanksNewlinesAndInsideOverlongWords) {
  const float twoWords = width(U"aaa aaa");
  struct Case {
    std::u32string text;
    float maxWidth;
    std::vector<std::u32string> want;
  };
  // A limit of 0 means no wrapping. Text exactly as wide as the limit still fits, and one unit
  // less moves the second word down. Blanks at a break are dropped, "\r\n" is one break, and an
  // empty line between newlines is kept.
  const std::vector<Case> cases = {
      {U"aaa bbb ccc", 0, {U"aaa bbb ccc"}},
      {U"aaa aaa aaa", twoWords, {U"aaa aaa", U"aaa"}},
      {U"aaa aaa aaa", twoWords - 1, {U"aaa", U"aaa", U"aaa"}},
      {U"aaa   bbb", width(U"aaa  b") - 1, {U"aaa", U"bbb"}},
      {U"one\ntwo\r\n\nthree", 0, {U"one", U"two", U"", U"three"}},
      {U"aaaaaaaa", width(U"aaa"), {U"aaa", U"aaa", U"aa"}},
      {U"x aaaaaaaa", width(U"aaa"), {U"x", U"aaa", U"aaa", U"aa"}},
      {U"trailing   ", 0, {U"trailing"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "case " << (&c - cases.data()));
    EXPECT_EQ(lines(c.text, c.maxWidth), c.want);
  }
}

TEST_F(TextLayoutTest, NoWrappedLineIsWiderThanTheBoxAndWidthsIgnoreTrailingBlanks) {
  const std::u32string text = U"Do you like this Princess' preparations before meeting his Prince?";
  const TextLayout layout = layoutText(text, *face_, kPixels, 150);
  // More than two lines proves that wrapping took place, so the width checks below have something
  // to test.
  ASSERT_GT(layout.lines.size(), 2u);
  for (const auto& line : layout.lines) {
    EXPECT_LE(line.width, 150);
    EXPECT_FLOAT_EQ(line.width, width(line.text));
  }
  EXPECT_FLOAT_EQ(layoutText(U"ab  ", *face_, kPixels, 0).lines[0].width, width(U"ab"));
  EXPECT_FLOAT_EQ(layout.extent().height, layout.lineHeight * float(layout.lines.size()));
}

}  // namespace
}  // namespace engine
