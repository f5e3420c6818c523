/*
 * Builds one-item menus and forwards switches and alignment to the engine's menu, treating a null
 * menu as nothing to do.
 */
#include "toolkit/vok/vok_button.h"

engine::Menu* VOKButton::oneItemMenu(engine::Node* parent, engine::MenuItem* item) {
  // Without an item no menu is made or added, and btnAdd returns null.
  if (!item) return nullptr;
  return addToParent(parent, engine::Menu::createWithItem(item), "button");
}

void VOKButton::applyPosition(engine::Menu* menu, engine::Node* other) {
  // The raw position is copied without conversion, so the two line up only when their parents
  // share a coordinate space.
  if (menu && other) menu->setPosition(other->getPosition());
}

void VOKButton::applyEnabled(engine::Menu* menu, bool enabled) {
  if (menu) menu->setEnabled(enabled);
}

bool VOKButton::fetchEnable(engine::Menu* menu) {
  // A null menu reads as disabled.
  return menu && menu->isEnabled();
}

void VOKButton::applyTouchEnabled(engine::Menu* menu, bool enabled) {
  applyEnabled(menu, enabled);
}

bool VOKButton::fetchTouchEnable(engine::Menu* menu) {
  return fetchEnable(menu);
}

void VOKButton::alignItemsHorizontally(engine::Menu* menu) {
  if (menu) menu->alignItemsHorizontally();
}

void VOKButton::alignItemsHorizontallyWithPadding(engine::Menu* menu, float padding) {
  if (menu) menu->alignItemsHorizontallyWithPadding(padding);
}
