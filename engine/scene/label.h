#pragma once

#include <string>

#include "engine/base/color.h"
#include "engine/base/ref.h"
#include "engine/render/font_face.h"
#include "engine/render/renderer.h"
#include "engine/render/text_layout.h"
#include "engine/scene/node.h"
#include "engine/scene/sprite.h"

namespace engine {

// A line or a box of UTF-8 text in one face and size. The text is drawn into a
// texture with FreeType and shown as one quad; the texture is drawn again only
// when the text, the size, the box or the alignment change (colour and
// opacity are the quad's). The content size is the box when there is one,
// else the extent of the text; text that overflows a box is cut off.
//
// Sizes are design points. On a screen with more pixels than points the text
// is drawn with that many more texels (up to 4 per point), so it stays sharp.
class Label : public Node {
 public:
  // Textures wider or taller than this are cut to it.
  static constexpr int kMaxTextureSide = 4096;

  Label() = default;
  // A TrueType file by asset name or path. A zero `dimensions` means no box.
  static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                              const Size& dimensions = {},
                              TextHAlignment hAlignment = TextHAlignment::Left,
                              TextVAlignment vAlignment = TextVAlignment::Top);
  // An installed font by family name, e.g. "Arial Rounded MT Bold".
  static Label* createWithSystemFont(const std::string& text, const std::string& family,
                                     float fontSize, const Size& dimensions = {},
                                     TextHAlignment hAlignment = TextHAlignment::Left,
                                     TextVAlignment vAlignment = TextVAlignment::Top,
                                     bool bold = false);
  static Label* createWithSystemFont(const std::string& text, const std::string& family,
                                     float fontSize, bool bold);

  bool init() override;
  // Every factory ends here; a null face gives a label that draws nothing.
  bool initWithFace(RefPtr<FontFace> face, const std::string& text, float fontSize,
                    const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment);

  void setString(const std::string& text);
  const std::string& getString() const { return text_; }
  // The ink colour; the node colour and opacity tint it further.
  void setTextColor(const Color4B& color);
  void setTextColor(const Color3B& color) { setTextColor(Color4B{color.r, color.g, color.b, 255}); }
  const Color4B& getTextColor() const { return textColor_; }
  void setFontSize(float size);
  float getFontSize() const { return fontSize_; }
  // 0 x 0 drops the box; a box of width 0 and some height does not wrap.
  void setDimensions(float width, float height);
  const Size& getDimensions() const { return dimensions_; }
  void setHorizontalAlignment(TextHAlignment alignment);
  void setVerticalAlignment(TextVAlignment alignment);
  void setAlignment(TextHAlignment hAlignment) { setHorizontalAlignment(hAlignment); }
  void setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment);
  TextHAlignment getHorizontalAlignment() const { return hAlignment_; }
  TextVAlignment getVerticalAlignment() const { return vAlignment_; }

  size_t getStringNumLines() const { return layout_.lines.size(); }
  // The face drawn with (after any fallback); null when no font exists at all.
  FontFace* getFontFace() const { return face_.get(); }
  // The picture of the text as it will be drawn (null for empty text).
  Texture2D* getTexture();

  void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

 protected:
  void updateColor() override;

 private:
  int pixelSize() const;
  // Screen pixels per design point, at least 1.
  static float screenDensity();
  // Breaks the text into lines and sets the content size; the texture follows at the next draw.
  void relayout();
  void redrawIfStale();

  RefPtr<FontFace> face_;
  std::string text_;
  float fontSize_ = 12;
  Size dimensions_;
  TextHAlignment hAlignment_ = TextHAlignment::Left;
  TextVAlignment vAlignment_ = TextVAlignment::Top;
  Color4B textColor_;
  TextLayout layout_;
  float density_ = 1;
  bool stale_ = true;
  RefPtr<Sprite> quad_;
};

}  // namespace engine
