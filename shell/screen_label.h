#pragma once

#include <string>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/scene/node.h"

namespace shell {

enum class TextAlignment { Left, Center, Right };

// The screens' text: a font (a TrueType file or a system font), a size, a
// colour and, for wrapped text, the box it wraps in. Its content size is the
// box, or an estimate of the line when it has none, so its place can be hit.
class ScreenLabel : public engine::Node {
 public:
  static ScreenLabel* createWithTTF(const std::string& text, const std::string& fontFile,
                                    float fontSize, engine::Size box = {},
                                    TextAlignment alignment = TextAlignment::Left);
  static ScreenLabel* createWithSystemFont(const std::string& text, const std::string& fontName,
                                           float fontSize);

  void setString(const std::string& text);
  const std::string& getString() const { return text_; }
  void setTextColor(const engine::Color3B& color) { setColor(color); }
  const std::string& getFontName() const { return font_; }
  float getFontSize() const { return fontSize_; }
  void setBold(bool bold) { bold_ = bold; }
  bool isBold() const { return bold_; }
  TextAlignment getAlignment() const { return alignment_; }

 private:
  void fitContent();

  std::string text_;
  std::string font_;
  float fontSize_ = 0;
  engine::Size box_;
  TextAlignment alignment_ = TextAlignment::Left;
  bool bold_ = false;
};

}  // namespace shell
