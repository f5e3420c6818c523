/*
 * Follows one touch from press to release. A touch that begins on an item is claimed and the item
 * held in selectedItem_; moves pick the item again, and the end activates it if the finger is
 * still there. An end, a cancel, a disable and leaving the scene all let go through
 * releaseSelection(). The listener is made in initWithArray(), registered on enter and removed on
 * exit.
 */
#include "engine/scene/menu.h"

#include "engine/input/event_dispatcher.h"
#include "engine/scene/hit_test.h"
#include "engine/scene/world.h"

namespace engine {

Menu* Menu::create() {
  return createWithArray({});
}

Menu* Menu::createWithArray(const std::vector<MenuItem*>& items) {
  auto* menu = new Menu();
  if (!menu->initWithArray(items)) {
    menu->release();
    return nullptr;
  }
  menu->autorelease();
  return menu;
}

bool Menu::init() {
  return initWithArray({});
}

bool Menu::initWithArray(const std::vector<MenuItem*>& items) {
  if (!Layer::init()) return false;
  const Size screen = getWorld().winSize();
  setPosition(screen.width / 2, screen.height / 2);
  enabled_ = true;
  setCascadeOpacityEnabled(true);
  setCascadeColorEnabled(true);
  for (MenuItem* item : items)
    if (item) addChild(item);

  listener_ = EventListenerTouchOneByOne::create();
  listener_->setSwallowTouches(true);
  // The handlers capture a bare pointer because the menu owns the listener; a counted reference
  // here would form a cycle.
  listener_->onTouchBegan = [this](Touch* touch, Event*) { return touchBegan(touch); };
  listener_->onTouchMoved = [this](Touch* touch, Event*) { touchMoved(touch); };
  listener_->onTouchEnded = [this](Touch* touch, Event*) { touchEnded(touch); };
  listener_->onTouchCancelled = [this](Touch*, Event*) { touchCancelled(); };
  return true;
}

void Menu::onEnter() {
  Layer::onEnter();
  if (!listener_->isRegistered())
    eventDispatcher().addEventListenerWithSceneGraphPriority(listener_.get(), this);
}

void Menu::onExit() {
  releaseSelection();
  eventDispatcher().removeEventListener(listener_.get());
  Layer::onExit();
}

void Menu::setEnabled(bool enabled) {
  enabled_ = enabled;
  if (!enabled) releaseSelection();
}

void Menu::alignItemsHorizontallyWithPadding(float padding) {
  sortAllChildren();
  // Starting at minus one padding cancels the extra one added by the loop. Widths 40 and 60 with
  // padding 5 give 105, so x starts at -52.5 and the centres land at -32.5 and 22.5.
  float width = -padding;
  for (Node* child : children_)
    width += child->getContentSize().width * child->getScaleX() + padding;
  float x = -width / 2;
  for (Node* child : children_) {
    const float w = child->getContentSize().width * child->getScaleX();
    child->setPosition(x + w / 2, 0);
    x += w + padding;
  }
}

MenuItem* Menu::itemAt(Vec2 worldPoint) {
  sortAllChildren();
  // Walks back from the last sorted child, so where items overlap the upper one wins.
  for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
    auto* item = dynamic_cast<MenuItem*>(*it);
    if (item && item->isEnabled() && hitsNode(*item, worldPoint)) return item;
  }
  return nullptr;
}

RefPtr<MenuItem> Menu::releaseSelection() {
  // The field is emptied first, so the menu holds nothing even if the item has left it. For such
  // an item null is returned, which keeps touchEnded() from activating it.
  RefPtr<MenuItem> item = std::move(selectedItem_);
  if (!item || item->getParent() != this) return nullptr;
  item->unselected();
  return item;
}

bool Menu::touchBegan(Touch* touch) {
  // A finger that lifted while input was off gave up its claim unheard: the
  // item it held is let go, or the menu would refuse every touch after it.
  if (selectedItem_ && !listener_->hasClaimed(selectingTouch_)) releaseSelection();
  if (!enabled_ || selectedItem_ || !isVisibleInTree(*this)) return false;
  MenuItem* item = itemAt(touch->getLocation());
  if (!item) return false;
  selectedItem_ = item;
  selectingTouch_ = touch->getId();
  item->selected();
  return true;
}

void Menu::touchMoved(Touch* touch) {
  // A disabled menu finds no item, so a move only clears the selection.
  MenuItem* item = enabled_ ? itemAt(touch->getLocation()) : nullptr;
  if (item == selectedItem_.get()) return;
  releaseSelection();
  selectedItem_ = item;
  if (item) item->selected();
}

void Menu::touchEnded(Touch* touch) {
  // The item may have been switched off, hidden or moved while it was held.
  RefPtr<Menu> self = this;  // the callback may take the menu away
  // Letting go before activating means the callback runs with the item unpressed and the menu free
  // for a new touch.
  RefPtr<MenuItem> item = releaseSelection();
  if (item && enabled_ && itemAt(touch->getLocation()) == item.get()) item->activate();
}

void Menu::touchCancelled() {
  releaseSelection();
}

}  // namespace engine
