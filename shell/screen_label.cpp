/*
 * Keeps a label's text and font data and derives a content size from them, so that hit tests have
 * an area to work with. Both factories end in createWithTTF, and each text change measures again
 * through fitContent.
 */
#include "shell/screen_label.h"

namespace shell {
namespace {

// A rounded sans face runs at about half its size per character.
constexpr float kAverageAdvance = 0.55f;

ScreenLabel* makeLabel() {
  return engine::createInitialized<ScreenLabel>();
}

}  // namespace

ScreenLabel* ScreenLabel::createWithTTF(const std::string& text, const std::string& fontFile,
                                        float fontSize, engine::Size box, TextAlignment alignment) {
  ScreenLabel* label = makeLabel();
  label->font_ = fontFile;
  label->fontSize_ = fontSize;
  label->box_ = box;
  label->alignment_ = alignment;
  label->setAnchorPoint({0.5f, 0.5f});
  // Comes last because fitContent reads the font size and box set above.
  label->setString(text);
  return label;
}

ScreenLabel* ScreenLabel::createWithSystemFont(const std::string& text, const std::string& fontName,
                                               float fontSize) {
  return createWithTTF(text, fontName, fontSize, {}, TextAlignment::Center);
}

void ScreenLabel::setString(const std::string& text) {
  text_ = text;
  fitContent();
}

// A box counts only when both sides are positive. Otherwise the width is estimated per byte: four
// ASCII characters at size 28 give 28 * 0.55 * 4 = 61.6 by 28.
void ScreenLabel::fitContent() {
  if (box_.width > 0 && box_.height > 0) {
    setContentSize(box_);
    return;
  }
  setContentSize({fontSize_ * kAverageAdvance * static_cast<float>(text_.size()), fontSize_});
}

}  // namespace shell
