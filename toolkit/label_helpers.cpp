/*
 * Makes text labels from a font file or an installed font. Both entry points check the parent
 * before creating anything, then send the new label through one shared step, so they differ just
 * in how the font is found.
 */
#include "toolkit/label_helpers.h"

#include "engine/base/log.h"
#include "toolkit/design_space.h"

namespace {

// Dereferences both pointers unchecked, so the parent test has to come first. Returns the label it
// was given, ready to pass on to the caller.
engine::Label* place(engine::Node* parent, engine::Label* label, const engine::Vec2& position,
                     const engine::Color3B& color, int tag) {
  label->setPosition(position);
  label->setScale(designScaleX(), designScaleY());
  // The colour comes without an alpha, so 255 makes the text fully opaque.
  label->setTextColor({color.r, color.g, color.b, 255});
  label->setTag(tag);
  parent->addChild(label, 0);
  return label;
}

bool hasParent(const engine::Node* parent, const std::string& text) {
  if (parent) return true;
  engine::log::error("Toolkit", "label '%s' has no parent; not created", text.c_str());
  return false;
}

}  // namespace

engine::Label* createLabel(engine::Node* parent, const std::string& text,
                           const std::string& fontFile, float fontSize,
                           const engine::Vec2& position, const engine::Color3B& color, int tag) {
  if (!hasParent(parent, text)) return nullptr;
  return place(parent, engine::Label::createWithTTF(text, fontFile, fontSize), position, color,
               tag);
}

engine::Label* createLabelSystem(engine::Node* parent, const std::string& text,
                                 const std::string& fontFamily, float fontSize,
                                 const engine::Vec2& position, const engine::Color3B& color,
                                 int tag) {
  if (!hasParent(parent, text)) return nullptr;
  return place(parent, engine::Label::createWithSystemFont(text, fontFamily, fontSize), position,
               color, tag);
}
