/*
 * Draws labels into a small view, reads the pixels back and checks where the ink lies, which font
 * face was chosen and when the texture is made anew. Most drawing tests go through inkOf, which
 * empties the scene, places one label, renders a frame and returns the bounding box of the bright
 * pixels, so the frame must be rendered before the box is measured. Pixel rows count upwards from
 * the bottom, so a larger y is higher on screen. Font fallback is checked through the log messages
 * the fixture collects. The last test decodes UTF-8 on its own, without a view.
 */
#include "engine/scene/label.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/utf8.h"
#include "engine/render/font_library.h"
#include "render_test_support.h"

namespace engine::testing {
namespace {

constexpr const char* kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kLongText = "the quick brown fox jumps over the lazy dog again and again";

// The bounding box of every pixel brighter than the black background.
struct Ink {
  // The minimums start above any coordinate in the view and the maximums below zero, so the first
  // bright pixel replaces all four. A maxX still at -1 means nothing was drawn.
  int minX = 1 << 20, minY = 1 << 20, maxX = -1, maxY = -1;
  bool empty() const { return maxX < 0; }
  // Both ends are inclusive: ink on rows 3 to 5 is 3 high.
  int height() const { return empty() ? 0 : maxY - minY + 1; }
};

class LabelTest : public RenderTest {
 protected:
  void TearDown() override {
    // The sink set by recordLog captures this fixture, so it must be removed before the fixture is
    // destroyed.
    log::setSink(nullptr);
    RenderTest::TearDown();
  }

  Ink ink() const {
    Ink box;
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) {
        const Color4B c = pixel(x, y);
        // Pixels whose brightest channel is under 40 count as background, which leaves the
        // faintest antialiased edges out of the box.
        if (std::max({c.r, c.g, c.b}) < 40) continue;
        box.minX = std::min(box.minX, x), box.maxX = std::max(box.maxX, x);
        box.minY = std::min(box.minY, y), box.maxY = std::max(box.maxY, y);
      }
    return box;
  }

  // A white label with its bottom-left corner at (x, y).
  Label* place(Label* label, float x, float y) {
    label->setAnchorPoint({0, 0});
    label->setPosition(x, y);
    scene()->addChild(label);
    return label;
  }

  // Draws the label alone in a fresh scene (a table row's label outlives the old one).
  Ink inkOf(Label* label, float x, float y) {
    // The caller creates the label before freshScene runs, and it has no parent yet; this
    // reference holds it until the scene takes it.
    RefPtr<Label> keep = label;
    freshScene();
    place(label, x, y);
    renderFrame();
    return ink();
  }

  // Collects warnings and errors logged while the test runs.
  std::vector<std::string>& recordLog() {
    // The returned reference is to the live list, so messages logged later appear in it too. A
    // second call replaces the sink but doesn't empty the list; a test that loops has to clear it.
    log::setSink([this](log::Level level, const std::string&, const std::string& message) {
      if (level >= log::Level::Warning) logged_.push_back(message);
    });
    return logged_;
  }

 private:
  std::vector<std::string> logged_;
};

TEST_F(LabelTest, InkStaysInsideItsBoxEvenWhenTheTextOverflows) {
  Label* label = Label::createWithTTF(kLongText, kFontFile, 10, {40, 24});
  EXPECT_EQ(label->getContentSize(), Size(40, 24)) << "a box gives the content size";
  // At (12, 20) a 40 x 24 box covers columns 12 to 51 and rows 20 to 43, both ends included.
  const Ink box = inkOf(label, 12, 20);
  ASSERT_FALSE(box.empty());
  EXPECT_GE(box.minX, 12);
  EXPECT_LE(box.maxX, 12 + 40 - 1);
  EXPECT_GE(box.minY, 20);
  EXPECT_LE(box.maxY, 20 + 24 - 1);
  // This holds from three lines up (3 * 12 = 36), so the count must include lines that don't fit
  // in the box.
  EXPECT_GT(label->getStringNumLines() * 12, 24u) << "the text is longer than the box holds";
}

TEST_F(LabelTest, NarrowBoxWrapsAtBlanksIntoTallerInk) {
  struct Case {
    float width;
    size_t minLines;
  };
  // A width of 0 means no wrapping, and the height of 0 passed below leaves the box as tall as its
  // lines need. The rows go from widest to narrowest because each one's ink must be taller than
  // the last.
  const Case cases[] = {{0, 1}, {60, 2}, {30, 4}};
  int previousHeight = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    Label* label = Label::createWithTTF("one two three four", kFontFile, 9, {c.width, 0});
    const Ink box = inkOf(label, 2, 2);
    EXPECT_GE(label->getStringNumLines(), c.minLines);
    EXPECT_GT(box.height(), previousHeight);
    // The unwrapped label has no right edge to check.
    if (c.width > 0) {
      EXPECT_LE(box.maxX, 2 + c.width);
    }
    previousHeight = box.height();
  }
}

TEST_F(LabelTest, AlignmentMovesTheInkInsideTheBox) {
  struct Case {
    TextHAlignment h;
    TextVAlignment v;
  };
  // The rows run diagonally from top left to bottom right, so along the list the ink's left edge
  // must grow while its bottom edge falls. One pass thus checks both axes.
  const Case cases[] = {{TextHAlignment::Left, TextVAlignment::Top},
                        {TextHAlignment::Center, TextVAlignment::Center},
                        {TextHAlignment::Right, TextVAlignment::Bottom}};
  std::vector<Ink> inks;
  for (const Case& c : cases)
    inks.push_back(inkOf(Label::createWithTTF("ab", kFontFile, 12, {60, 60}, c.h, c.v), 2, 2));
  // Stops here if a label drew nothing, since the starting values of an empty Ink would make the
  // comparisons below meaningless.
  for (const Ink& box : inks) ASSERT_FALSE(box.empty());
  // The box at (2, 2) covers pixels 2 to 61 each way. The few pixels of slack allow for the blank
  // margins around the glyphs.
  EXPECT_LE(inks[0].minX, 3) << "left starts at the box edge";
  EXPECT_GE(inks[2].maxX, 2 + 60 - 3) << "right ends at the box edge";
  EXPECT_LT(inks[0].minX, inks[1].minX);
  EXPECT_LT(inks[1].minX, inks[2].minX);
  EXPECT_GE(inks[0].maxY, 2 + 60 - 5) << "top hugs the top edge";
  EXPECT_LE(inks[2].minY, 2 + 4) << "bottom sits near the bottom edge";
  EXPECT_GT(inks[0].minY, inks[1].minY);
  EXPECT_GT(inks[1].minY, inks[2].minY);
}

TEST_F(LabelTest, MissingFamilyOrFileFallsBackWithOneLogLine) {
  struct Case {
    const char* missing;
    bool systemFont;
    bool bold;
  };
  // The same family is missing twice on purpose: the regular request must log its own line even
  // though the bold one has already complained.
  const Case cases[] = {{"No Such Family Rounded", true, true},
                        {"No Such Family Rounded", true, false},
                        {"fonts/NOSUCHFONT.TTF", false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.missing);
    auto& logged = recordLog();
    logged.clear();
    Label* label = c.systemFont ? Label::createWithSystemFont("Hi", c.missing, 16, c.bold)
                                : Label::createWithTTF("Hi", c.missing, 16);
    ASSERT_TRUE(label->getFontFace());
    EXPECT_EQ(label->getFontFace()->getFamilyName(), FontLibrary::kFallbackFamily);
    // The fallback must keep the requested weight: the face's path names Bold exactly when bold
    // was asked for.
    EXPECT_EQ(label->getFontFace()->getPath().find("Bold") != std::string::npos, c.bold);
    // Drawing comes before the log is counted, so the single line allowed covers both creating and
    // rendering the label.
    EXPECT_FALSE(inkOf(label, 4, 4).empty()) << "the fallback face draws";
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find(c.missing), std::string::npos) << logged[0];
  }
}

TEST_F(LabelTest, UnreadableFontFileFallsBack) {
  auto& logged = recordLog();
  // A file that exists but holds no font.
  Label* label = Label::createWithTTF("Hi", "placeholder_sizes.tsv", 16);
  ASSERT_TRUE(label->getFontFace());
  EXPECT_FALSE(inkOf(label, 4, 4).empty());
  ASSERT_EQ(logged.size(), 1u);
  // A file that is found but can't be parsed gets its own message, distinct from a missing file.
  EXPECT_NE(logged[0].find("not a readable font"), std::string::npos) << logged[0];
}

TEST_F(LabelTest, InstalledSystemFamilyIsUsedWithoutComplaint) {
  auto& logged = recordLog();
  Label* label = Label::createWithSystemFont("Hi", "DejaVu Sans", 16, true);
  ASSERT_TRUE(label->getFontFace());
  EXPECT_NE(label->getFontFace()->getPath().find("DejaVuSans-Bold"), std::string::npos);
  EXPECT_FALSE(inkOf(label, 4, 4).empty());
  EXPECT_TRUE(logged.empty());
}

TEST_F(LabelTest, Utf8LettersDrawTheirOwnGlyphs) {
  // A code point no face has draws the face's "missing" box: real letters must not.
  EXPECT_FALSE(inkOf(Label::createWithTTF("\xf4\x8f\xbf\xbd", kFontFile, 24), 8, 8).empty());
  // The picture has to be kept now, because the next inkOf draws over the view. Both glyphs use
  // the same size and position, so equal pixels would mean the check mark also fell back to the
  // box.
  const std::vector<uint8_t> missingBox = view()->readPixels();
  EXPECT_FALSE(inkOf(Label::createWithTTF("\xe2\x9c\x93", kFontFile, 24), 8, 8).empty());  // ✓
  EXPECT_NE(view()->readPixels(), missingBox) << "the check mark is not the missing-glyph box";

  const Ink plain = inkOf(Label::createWithTTF("e", kFontFile, 24), 8, 8);
  const Ink accented = inkOf(Label::createWithTTF("\xc3\xa9", kFontFile, 24), 8, 8);  // é
  EXPECT_GT(accented.maxY, plain.maxY) << "the accent rises above the e";

  // A hex escape takes in every hex digit that follows it. Here the l ends \xa9, but a letter from
  // a to f in its place would be swallowed and would need a split literal.
  Label* mixed = Label::createWithTTF("h\xc3\xa9llo \xe2\x9c\x93", kFontFile, 12);
  EXPECT_EQ(mixed->getStringNumLines(), 1u);
  EXPECT_FALSE(inkOf(mixed, 2, 20).empty());
}

TEST_F(LabelTest, TextIsDrawnAgainOnlyWhenItsShapeChanges) {
  Label* label = Label::createWithTTF("abc", kFontFile, 12);
  scene()->addChild(label);
  Texture2D* first = label->getTexture();
  ASSERT_TRUE(first);
  // None of these calls changes the glyph shapes: the colours and opacity can be applied when
  // drawing, and the string and size are set to the values they already have.
  label->setTextColor({255, 0, 0, 255});
  label->setColor({10, 20, 30});
  label->setOpacity(100);
  label->setString("abc");
  label->setFontSize(12);
  renderFrame();
  EXPECT_EQ(label->getTexture(), first) << "colour and unchanged settings keep the picture";

  struct Change {
    const char* what;
    void (*apply)(Label*);
  };
  // The changes add up on one label: by the last row it holds "abcd" at size 14 in a 50 x 30 box.
  const Change changes[] = {
      {"text", [](Label* l) { l->setString("abcd"); }},
      {"size", [](Label* l) { l->setFontSize(14); }},
      {"box", [](Label* l) { l->setDimensions(50, 30); }},
      {"alignment", [](Label* l) { l->setHorizontalAlignment(TextHAlignment::Right); }},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    // Holding the old texture keeps its address in use. If it were freed, the new one could land
    // at the same address and look unchanged.
    RefPtr<Texture2D> before = label->getTexture();
    change.apply(label);
    EXPECT_NE(label->getTexture(), before.get());
  }
}

TEST_F(LabelTest, ContentSizeIsTheBoxOrTheTextExtent) {
  Label* line = Label::createWithTTF("abc", kFontFile, 12);
  Label* twoLines = Label::createWithTTF("abc\nabc", kFontFile, 12);
  EXPECT_GT(line->getContentSize().width, 12);
  // Both lines are the same text, so the widest line, and with it the width, must match exactly.
  // The height only has to come close to double.
  EXPECT_EQ(twoLines->getContentSize().width, line->getContentSize().width);
  EXPECT_GT(twoLines->getContentSize().height, 1.8f * line->getContentSize().height);
  EXPECT_EQ(Label::createWithTTF("abc", kFontFile, 12, {550, 500})->getContentSize(),
            Size(550, 500));
  Label* empty = Label::createWithTTF("", kFontFile, 12);
  // An empty string has no size and no texture, and giving the label text afterwards must still
  // bring it to life.
  EXPECT_EQ(empty->getContentSize(), Size(0, 0));
  EXPECT_EQ(empty->getTexture(), nullptr);
  empty->setString("x");
  EXPECT_GT(empty->getContentSize().width, 0);
}

TEST_F(LabelTest, DenserScreenDrawsMoreTexelsForTheSamePoints) {
  // Both labels are made at one pixel per point and kept as the reference for those made after the
  // resolution changes.
  RefPtr<Label> normal = Label::createWithTTF("abc", kFontFile, 10);
  RefPtr<Label> boxed = Label::createWithTTF("abc", kFontFile, 10, {20, 12});
  // Two frame pixels per design point.
  view()->setDesignResolutionSize(Size(kSize / 2, kSize / 2), ResolutionPolicy::ExactFit);
  Label* dense = place(Label::createWithTTF("abc", kFontFile, 10), 1, 1);
  Label* denseBoxed = Label::createWithTTF("abc", kFontFile, 10, {20, 12});
  EXPECT_NEAR(dense->getContentSize().width, normal->getContentSize().width, 1.5f);
  EXPECT_NEAR(dense->getContentSize().height, normal->getContentSize().height, 1.5f);
  EXPECT_EQ(denseBoxed->getContentSize(), boxed->getContentSize());
  // 20 points at two pixels each give 40 texels, while the content size stays in points.
  EXPECT_EQ(denseBoxed->getTexture()->getPixelsWide(), 40);
  EXPECT_NEAR(dense->getTexture()->getPixelsWide(), 2 * dense->getContentSize().width, 1);
  renderFrame();
  const Ink box = ink();
  ASSERT_FALSE(box.empty());
  // Ink is measured in frame pixels, two to a point. A label that took its size from its texels
  // would come out about four times its point width instead of twice.
  EXPECT_NEAR(box.maxX - box.minX + 1, 2 * dense->getContentSize().width, 3)
      << "the picture spans the label's points, not its texels";
}

TEST_F(LabelTest, TextColourAndNodeTintColourTheInk) {
  struct Case {
    Color4B text;
    Color3B tint;
    Color4B want;
  };
  // The wanted colour is text times tint, channel by channel: white text under a green tint gives
  // {0, 255, 0}. The dark third row would show a colour that is scaled or rounded wrongly, which
  // full channels can hide.
  const Case cases[] = {{{255, 0, 0, 255}, {255, 255, 255}, {255, 0, 0, 255}},
                        {{255, 255, 255, 255}, {0, 255, 0}, {0, 255, 0, 255}},
                        {{6, 15, 97, 255}, {255, 255, 255}, {6, 15, 97, 255}}};
  for (const Case& c : cases) {
    freshScene();
    view()->setClearColor({0, 0, 0, 1});
    Label* label = place(Label::createWithTTF("\xe2\x96\x88", kFontFile, 40), 4, 4);  // full block
    label->setTextColor(c.text);
    label->setColor(c.tint);
    renderFrame();
    // The block glyph fills its cell, so the pixel at the label's centre is fully covered and
    // shows the pure colour without any antialiasing.
    const Size size = label->getContentSize();
    EXPECT_TRUE(near(pixel(4 + int(size.width / 2), 4 + int(size.height / 2)), c.want));
  }
}

TEST(Utf8Test, DecodesAndReplacesMalformedBytes) {
  struct Case {
    std::string bytes;
    std::u32string want;
  };
  const char32_t r = kReplacementCharacter;
  // Each malformed byte yields its own replacement character, not one per sequence: the three
  // surrogate bytes give three. Decoding then resumes at the next byte, so the z after a stray
  // continuation survives. The last row passes its length because a plain literal would end at the
  // embedded null.
  const Case cases[] = {
      {"h\xc3\xa9llo \xe2\x9c\x93", U"h\u00e9llo \u2713"},
      {"\xf0\x9f\x98\x80", U"\U0001F600"},
      {"a\x80z", {U'a', r, U'z'}},         // stray continuation
      {"\xc3", {r}},                       // cut short
      {"\xc0\xaf", {r, r}},                // overlong '/'
      {"\xed\xa0\x80", {r, r, r}},         // surrogate
      {"\xf4\x90\x80\x80", {r, r, r, r}},  // beyond U+10FFFF
      {std::string("a\0b", 3), {U'a', U'\0', U'b'}},
  };
  for (const Case& c : cases) EXPECT_EQ(decodeUtf8(c.bytes), c.want);
}

}  // namespace
}  // namespace engine::testing
