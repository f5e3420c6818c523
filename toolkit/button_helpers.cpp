/*
 * Wraps an image button in a menu of its own and hangs that menu under a parent. The position is
 * set on the menu and the scale on the item.
 */
#include "toolkit/button_helpers.h"

#include <utility>

#include "engine/base/log.h"
#include "toolkit/design_space.h"

engine::MenuItemImage* createButton(engine::Node* parent, const std::string& normalFile,
                                    const std::string& selectedFile, const engine::Vec2& position,
                                    engine::MenuItem::Callback callback, int zOrder) {
  // Checked first, so no item or menu is made that nothing would hold.
  if (!parent) {
    engine::log::error("Toolkit", "button '%s' has no parent; not created", normalFile.c_str());
    return nullptr;
  }
  engine::MenuItemImage* item =
      engine::MenuItemImage::create(normalFile, selectedFile, std::move(callback));
  item->setScale(designScaleX(), designScaleY());
  engine::Menu* menu = engine::Menu::createWithItem(item);
  menu->setPosition(position);
  parent->addChild(menu, zOrder);
  return item;
}
