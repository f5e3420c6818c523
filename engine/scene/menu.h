#pragma once

#include <vector>

#include "engine/base/ref.h"
#include "engine/input/event_listener.h"
#include "engine/scene/layer.h"
#include "engine/scene/menu_item.h"

namespace engine {

// A layer of menu items with its own one-by-one touch listener, ordered by the
// menu's place in the scene graph like any node's listener: a menu drawn above
// its layer hears a touch before the layer's own listener. It claims (and
// swallows) a touch only when it lands on an enabled item that is shown and
// not scaled to nothing; any other touch goes on to the listeners below. While
// the finger moves, the item under it looks selected; lifting the finger on
// that item activates it. One finger at a time works the menu.
//
// Like a layer, its position places its corner and items are placed relative
// to it; a new menu stands at the centre of the screen. Its opacity and colour
// pass on to its items.
class Menu : public Layer {
 public:
  static constexpr float kDefaultPadding = 5;

  Menu() = default;
  static Menu* create();
  // Any number of items; null entries are skipped.
  template <typename... More>
  static Menu* create(MenuItem* item, More... more) {
    return createWithArray({item, more...});
  }
  static Menu* createWithArray(const std::vector<MenuItem*>& items);
  static Menu* createWithItem(MenuItem* item) { return createWithArray({item}); }

  bool init() override;
  bool initWithArray(const std::vector<MenuItem*>& items);

  // A disabled menu takes no touches (its items keep their own state).
  void setEnabled(bool enabled);
  bool isEnabled() const { return enabled_; }
  // The item held down now, if any.
  MenuItem* getSelectedItem() const { return selectedItem_.get(); }

  // Lines the children up left to right, centred on the menu's origin,
  // `padding` apart (scaled widths count).
  void alignItemsHorizontally() { alignItemsHorizontallyWithPadding(kDefaultPadding); }
  void alignItemsHorizontallyWithPadding(float padding);

  void onEnter() override;
  void onExit() override;

 private:
  // The topmost enabled, hittable item under the world point.
  MenuItem* itemAt(Vec2 worldPoint);
  bool touchBegan(Touch* touch);
  void touchMoved(Touch* touch);
  void touchEnded(Touch* touch);
  void touchCancelled();
  // Lets go of the held item (if it is still in this menu, it looks normal again).
  RefPtr<MenuItem> releaseSelection();

  RefPtr<EventListenerTouchOneByOne> listener_;
  RefPtr<MenuItem> selectedItem_;
  int selectingTouch_ = 0;  // the finger holding `selectedItem_`
  bool enabled_ = true;
};

}  // namespace engine
