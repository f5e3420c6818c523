/*
 * Builds menu items from image files and changes them afterwards. The makers pass their arguments
 * to the engine's factory and give the item no parent, so the caller has to add it to a menu. The
 * later calls take the item as an argument, since the class keeps no state, and do nothing when it
 * is null.
 */
#include "toolkit/vok/vok_button_image.h"

#include "engine/scene/sprite.h"

engine::MenuItemImage* VOKButtonImage::imageAdd(const std::string& normal,
                                                const std::string& selected) {
  return engine::MenuItemImage::create(normal, selected);
}

engine::MenuItemImage* VOKButtonImage::imageAdd(const std::string& normal,
                                                const std::string& selected,
                                                const std::string& disabled) {
  return engine::MenuItemImage::create(normal, selected, disabled);
}

// The callback is taken by value and moved on, so one built by bind reaches the engine without a
// copy being made here.
engine::MenuItemImage* VOKButtonImage::imageAdd(const std::string& normal,
                                                const std::string& selected, Callback callback) {
  return engine::MenuItemImage::create(normal, selected, std::move(callback));
}

engine::MenuItemImage* VOKButtonImage::imageAdd(const std::string& normal,
                                                const std::string& selected,
                                                const std::string& disabled, Callback callback) {
  return engine::MenuItemImage::create(normal, selected, disabled, std::move(callback));
}

void VOKButtonImage::changeNormalImage(engine::MenuItemSprite* item, const std::string& file) {
  if (item) item->setNormalImage(engine::Sprite::create(file));
}

void VOKButtonImage::changeSelectedImage(engine::MenuItemSprite* item, const std::string& file) {
  if (item) item->setSelectedImage(engine::Sprite::create(file));
}

void VOKButtonImage::applyEnabled(engine::MenuItemSprite* item, bool enabled) {
  if (item) item->setEnabled(enabled);
}

// False also stands for a null item, so the result alone does not tell a missing item from a
// disabled one.
bool VOKButtonImage::fetchEnable(engine::MenuItemSprite* item) {
  return item && item->isEnabled();
}

// For example (127.9, 300, -5) gives the colour (127, 255, 0).
void VOKButtonImage::applyColor(engine::MenuItemSprite* item, float red, float green, float blue) {
  if (item)
    item->setColor({vokByteFromFloat(red), vokByteFromFloat(green), vokByteFromFloat(blue)});
}
