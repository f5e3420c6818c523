/*
 * Lays out menu items and turns one finger's touches into selection and activation. The listener's
 * callbacks drive two pieces of shared state: tracking_ says a touch is held, and selectedItem_ is
 * the item under it, which may be null while the touch goes on. Hit testing and alignment both
 * work from items(), so they agree on the draw order.
 */
#include "engine/render/menu.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/director/director.h"
#include "engine/input/event_dispatcher.h"

namespace engine {

Menu* Menu::create() {
  return createWithArray({});
}

Menu* Menu::createWithItems(std::initializer_list<MenuItem*> items) {
  return createWithArray(std::vector<MenuItem*>(items));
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
  const Size win = Director::getInstance()->getWinSize();
  setPosition(win.width / 2, win.height / 2);
  for (MenuItem* item : items)
    if (item) addChild(item);
  listener_ = EventListenerTouchOneByOne::create();
  listener_->setSwallowTouches(true);
  listener_->onTouchBegan = [this](Touch* touch, Event*) { return onTouchBegan(touch); };
  listener_->onTouchMoved = [this](Touch* touch, Event*) { onTouchMoved(touch); };
  listener_->onTouchEnded = [this](Touch* touch, Event*) { onTouchEnded(touch); };
  listener_->onTouchCancelled = [this](Touch*, Event*) { onTouchCancelled(); };
  Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
      listener_.get(), this);
  return true;
}

void Menu::addChild(Node* child) {
  // The shorter overloads fill in the child's own order and tag and end in the three-argument
  // form, which holds the type check. Null gets that far and is turned away there.
  addChild(child, child ? child->getLocalZOrder() : 0);
}

void Menu::addChild(Node* child, int localZOrder) {
  addChild(child, localZOrder, child ? child->getTag() : kInvalidTag);
}

void Menu::addChild(Node* child, int localZOrder, int tag) {
  if (!dynamic_cast<MenuItem*>(child)) {
    log::warning("Menu", "only menu items go in a menu; child ignored");
    return;
  }
  Layer::addChild(child, localZOrder, tag);
}

void Menu::setEnabled(bool enabled) {
  enabled_ = enabled;
  // Switching off in mid-touch drops the touch, so the item does not stay selected and lifting the
  // finger activates nothing.
  if (!enabled) onTouchCancelled();
}

void Menu::alignItemsHorizontallyWithPadding(float padding) {
  const std::vector<MenuItem*> row = items();
  // Starting one padding short cancels the extra one the loop adds. Widths 40 and 60 with padding
  // 5 give 105, so x starts at -52.5 and the centres land at -32.5 and 22.5.
  float width = -padding;
  for (MenuItem* item : row) width += item->getContentSize().width * item->getScaleX() + padding;
  float x = -width / 2;
  for (MenuItem* item : row) {
    const float w = item->getContentSize().width * item->getScaleX();
    item->setPosition(x + w / 2, 0);
    x += w + padding;
  }
}

void Menu::alignItemsVerticallyWithPadding(float padding) {
  const std::vector<MenuItem*> column = items();
  float height = -padding;
  for (MenuItem* item : column)
    height += item->getContentSize().height * item->getScaleY() + padding;
  // y grows upwards, so the first item goes on top. Heights 20 and 30 with padding 5 give 55, and
  // centres at 17.5 and -12.5.
  float y = height / 2;
  for (MenuItem* item : column) {
    const float h = item->getContentSize().height * item->getScaleY();
    item->setPosition(0, y - h / 2);
    y -= h + padding;
  }
}

void Menu::onExit() {
  onTouchCancelled();
  Layer::onExit();
}

bool Menu::onTouchBegan(Touch* touch) {
  // A second finger is refused while the first is tracked, as there is one selectedItem_ to share.
  if (!enabled_ || tracking_ || !isShownInTree()) return false;
  MenuItem* item = itemAt(touch->getLocation());
  if (!item) return false;
  tracking_ = true;
  selectedItem_ = item;
  item->selected();
  return true;
}

void Menu::onTouchMoved(Touch* touch) {
  if (!tracking_) return;
  MenuItem* item = itemAt(touch->getLocation());
  // Null counts as a target too: sliding off an item clears the selection but keeps tracking_, so
  // sliding back onto an item selects it again.
  if (item == selectedItem_.get()) return;
  if (selectedItem_) selectedItem_->unselected();
  selectedItem_ = item;
  if (item) item->selected();
}

void Menu::onTouchEnded(Touch* touch) {
  if (!tracking_) return;
  // The selection is brought up to the lifting point first, so the item activated is the one under
  // the finger then.
  onTouchMoved(touch);
  tracking_ = false;
  // The menu's touch state is cleared before the callback runs, and the local reference keeps the
  // item alive. No member is used after activate(), whose callback may take the menu down.
  RefPtr<MenuItem> item = std::move(selectedItem_);
  if (!item) return;
  item->unselected();
  item->activate();
}

void Menu::onTouchCancelled() {
  tracking_ = false;
  if (RefPtr<MenuItem> item = std::move(selectedItem_)) item->unselected();
}

MenuItem* Menu::itemAt(Vec2 worldPoint) {
  // Topmost first: the last drawn item wins where two overlap.
  std::vector<MenuItem*> candidates = items();
  for (auto it = candidates.rbegin(); it != candidates.rend(); ++it) {
    MenuItem* item = *it;
    if (!item->isVisible() || !item->isEnabled()) continue;
    const Rect box = item->worldBox();
    if (!box.isEmpty() && box.containsPoint(worldPoint)) return item;
  }
  return nullptr;
}

std::vector<MenuItem*> Menu::items() {
  std::vector<MenuItem*> found;
  // Children added or reordered since the last sort would otherwise come back out of draw order.
  sortAllChildren();
  for (Node* child : getChildren())
    if (auto* item = dynamic_cast<MenuItem*>(child)) found.push_back(item);
  return found;
}

bool Menu::isShownInTree() const {
  // A hidden ancestor hides the menu without changing the menu's own flag, so the whole parent
  // chain is checked.
  for (const Node* node = this; node; node = node->getParent())
    if (!node->isVisible()) return false;
  return true;
}

}  // namespace engine
