/*
 * Implements pressable items in three layers: the base keeps the enabled and selected flags and
 * fires the callback, the sprite item turns those flags into one visible child image, and the
 * image item builds its children from files. The sprite overrides update the base flags first and
 * then call showCurrentImage(), which reads them.
 */
#include "engine/scene/menu_item.h"

#include <utility>

#include "engine/scene/sprite.h"

namespace engine {
namespace {

// The new item starts with one reference. A failed init releases it and returns null; success
// hands it to autorelease, so a caller that wants to keep the item must retain it or add it to a
// parent.
template <typename Item, typename Init>
Item* makeItem(Init init) {
  auto* item = new Item();
  if (!init(*item)) {
    item->release();
    return nullptr;
  }
  item->autorelease();
  return item;
}

// An empty name must give null here, since a sprite created for it would count as an image for
// that state.
Node* spriteOrNothing(const std::string& file) {
  return file.empty() ? nullptr : Sprite::create(file);
}

}  // namespace

// --- MenuItem ---------------------------------------------------------------

MenuItem* MenuItem::create(Callback callback) {
  return makeItem<MenuItem>([&](MenuItem& i) { return i.initWithCallback(std::move(callback)); });
}

bool MenuItem::init() {
  return initWithCallback(nullptr);
}

bool MenuItem::initWithCallback(Callback callback) {
  if (!Node::init()) return false;
  setAnchorPoint({0.5f, 0.5f});
  // Fading or tinting an item (or its menu) fades or tints what it shows.
  setCascadeOpacityEnabled(true);
  setCascadeColorEnabled(true);
  callback_ = std::move(callback);
  selected_ = false;
  enabled_ = true;
  return true;
}

void MenuItem::activate() {
  if (!enabled_ || !callback_) return;
  // The callback may remove the item (or its whole scene); keep both alive until it returns.
  RefPtr<MenuItem> self = this;
  // A copy is called because the callback may replace itself through setCallback(), which would
  // destroy the function while it runs.
  Callback callback = callback_;
  callback(this);
}

void MenuItem::selected() {
  selected_ = true;
}

void MenuItem::unselected() {
  selected_ = false;
}

void MenuItem::setEnabled(bool enabled) {
  enabled_ = enabled;
}

Rect MenuItem::rect() const {
  return {0, 0, getContentSize().width, getContentSize().height};
}

// --- MenuItemSprite ---------------------------------------------------------

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled,
                                       Callback callback) {
  return makeItem<MenuItemSprite>([&](MenuItemSprite& i) {
    return i.initWithImages(normal, selected, disabled, std::move(callback));
  });
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Callback callback) {
  return create(normal, selected, nullptr, std::move(callback));
}

bool MenuItemSprite::initWithImages(Node* normal, Node* selected, Node* disabled,
                                    Callback callback) {
  // The flags must be reset before the images go in, because each setter chooses the visible image
  // from them.
  if (!initWithCallback(std::move(callback))) return false;
  setNormalImage(normal);
  setSelectedImage(selected);
  setDisabledImage(disabled);
  return true;
}

void MenuItemSprite::replaceImage(Node*& slot, Node* image) {
  if (slot == image) return;
  // The slot refers to one of the three fields, so the checks below already see the new value. If
  // one node is both normal and selected, replacing the selected one leaves it in normal_ and it
  // stays a child.
  Node* old = std::exchange(slot, image);
  // One node may serve two states; it goes only when no state shows it any more.
  if (old && old != normal_ && old != selected_ && old != disabled_) removeChild(old, true);
  // An image already under this item serves another state and must not be added twice; one under
  // another parent is detached first.
  if (image && image->getParent() != this) {
    if (image->getParent()) image->removeFromParent(false);
    image->setAnchorPoint({0, 0});
    image->setPosition(0, 0);
    addChild(image);
  }
  showCurrentImage();
}

void MenuItemSprite::setNormalImage(Node* image) {
  replaceImage(normal_, image);
  // Only the normal image sets the size: without one the item is 0 x 0, whatever the others
  // measure.
  setContentSize(normal_ ? normal_->getContentSize() : Size());
}

void MenuItemSprite::setSelectedImage(Node* image) {
  replaceImage(selected_, image);
}

void MenuItemSprite::setDisabledImage(Node* image) {
  replaceImage(disabled_, image);
}

// Disabled wins over pressed. An item disabled while held shows its disabled image, but the
// selected flag stays, so enabling it again brings the pressed image back.
void MenuItemSprite::showCurrentImage() {
  Node* shown = normal_;
  if (!isEnabled() && disabled_) {
    shown = disabled_;
  } else if (isEnabled() && isSelected() && selected_) {
    shown = selected_;
  }
  // Comparing nodes rather than states gives a node shared by two states the same answer on each
  // visit.
  for (Node* image : {normal_, selected_, disabled_})
    if (image) image->setVisible(image == shown);
}

void MenuItemSprite::selected() {
  MenuItem::selected();
  showCurrentImage();
}

void MenuItemSprite::unselected() {
  MenuItem::unselected();
  showCurrentImage();
}

void MenuItemSprite::setEnabled(bool enabled) {
  MenuItem::setEnabled(enabled);
  showCurrentImage();
}

// --- MenuItemImage ----------------------------------------------------------

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile,
                                     Callback callback) {
  // The empty disabled name ends as a null image, so a disabled item goes on showing the normal
  // picture.
  return create(normalFile, selectedFile, std::string(), std::move(callback));
}

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile,
                                     const std::string& disabledFile, Callback callback) {
  return makeItem<MenuItemImage>([&](MenuItemImage& i) {
    return i.initWithFiles(normalFile, selectedFile, disabledFile, std::move(callback));
  });
}

bool MenuItemImage::initWithFiles(const std::string& normalFile, const std::string& selectedFile,
                                  const std::string& disabledFile, Callback callback) {
  return initWithImages(spriteOrNothing(normalFile), spriteOrNothing(selectedFile),
                        spriteOrNothing(disabledFile), std::move(callback));
}

}  // namespace engine
