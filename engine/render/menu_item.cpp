/*
 * Gives a menu its tappable entries: a callback with selected and enabled flags, and a variant
 * that shows a picture for each state. The picture variant adds its sprites as children once and
 * afterwards switches their visibility as the state setters are called. Each setter runs the base
 * version first, then picks the picture.
 */
#include "engine/render/menu_item.h"

namespace engine {

MenuItem* MenuItem::create(Callback callback) {
  auto* item = new MenuItem();
  if (!item->initWithCallback(std::move(callback))) {
    item->release();
    return nullptr;
  }
  item->autorelease();
  return item;
}

bool MenuItem::initWithCallback(Callback callback) {
  if (!Node::init()) return false;
  setAnchorPoint({0.5f, 0.5f});
  callback_ = std::move(callback);
  return true;
}

void MenuItem::activate() {
  if (!enabled_ || !callback_) return;
  // The callback may remove this item (or its whole menu); keep it until done.
  RefPtr<MenuItem> keep(this);
  // The copy lets the callback call setCallback() on this item without destroying the function
  // that is running.
  Callback callback = callback_;
  callback(this);
}

Rect MenuItem::worldBox() const {
  const Size& size = getContentSize();
  return getNodeToWorldTransform().applyToRect(Rect(0, 0, size.width, size.height));
}

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile,
                                     Callback callback) {
  // An empty file name stands for no disabled picture.
  return create(normalFile, selectedFile, "", std::move(callback));
}

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile,
                                     const std::string& disabledFile, Callback callback) {
  auto* item = new MenuItemImage();
  if (!item->initWithFiles(normalFile, selectedFile, disabledFile, std::move(callback))) {
    item->release();
    return nullptr;
  }
  item->autorelease();
  return item;
}

bool MenuItemImage::initWithFiles(const std::string& normalFile, const std::string& selectedFile,
                                  const std::string& disabledFile, Callback callback) {
  if (!initWithCallback(std::move(callback))) return false;
  // The pictures follow the item's colour and opacity, as one button.
  setCascadeOpacityEnabled(true);
  setCascadeColorEnabled(true);
  normal_ = addPicture(normalFile);
  selected_ = selectedFile.empty() ? nullptr : addPicture(selectedFile);
  disabled_ = disabledFile.empty() ? nullptr : addPicture(disabledFile);
  // The normal picture sets the size, and with it the area that takes touches, whatever the sizes
  // of the other two.
  setContentSize(normal_->getContentSize());
  showPicture(normal_);
  return true;
}

Sprite* MenuItemImage::addPicture(const std::string& file) {
  Sprite* picture = Sprite::create(file);
  // With the anchor at its corner, the picture's origin falls on the item's own, so the pictures
  // share that corner even when their sizes differ.
  picture->setAnchorPoint({0, 0});
  addChild(picture);
  return picture;
}

void MenuItemImage::showPicture(Sprite* shown) {
  // Pictures that were not given are null and skipped; of the rest, the one that matches stays
  // visible.
  for (Sprite* picture : {normal_, selected_, disabled_})
    if (picture) picture->setVisible(picture == shown);
}

void MenuItemImage::selected() {
  MenuItem::selected();
  showPicture(selected_ ? selected_ : normal_);
}

void MenuItemImage::unselected() {
  MenuItem::unselected();
  showPicture(normal_);
}

void MenuItemImage::setEnabled(bool enabled) {
  MenuItem::setEnabled(enabled);
  // Enabling shows the normal picture, and so does disabling an item that has no disabled one.
  showPicture(!enabled && disabled_ ? disabled_ : normal_);
}

}  // namespace engine
