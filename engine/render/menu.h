#pragma once

#include <initializer_list>
#include <vector>

#include "engine/input/event_listener.h"
#include "engine/render/menu_item.h"
#include "engine/scene/layer.h"

namespace engine {

// A row or column of items with one swallowing touch listener. Like a layer it
// is placed by its corner, so the items' positions are offsets from the menu's
// position (it starts at the middle of the screen). A touch that starts on an
// enabled, visible item is the menu's; the item under the finger is selected,
// and lifting the finger on it activates it. Touches elsewhere pass on.
class Menu : public Layer {
 public:
  static Menu* create();
  static Menu* createWithItems(std::initializer_list<MenuItem*> items);
  static Menu* createWithArray(const std::vector<MenuItem*>& items);
  bool init() override;
  bool initWithArray(const std::vector<MenuItem*>& items);

  void addChild(Node* child) override;
  void addChild(Node* child, int localZOrder) override;
  void addChild(Node* child, int localZOrder, int tag) override;

  // The menu's touch switch: while off, no touch is taken.
  void setEnabled(bool enabled);
  bool isEnabled() const { return enabled_; }

  // Items side by side, centred on the menu's origin, `padding` between the
  // edges of neighbours (widths as scaled).
  void alignItemsHorizontally() { alignItemsHorizontallyWithPadding(kDefaultPadding); }
  void alignItemsHorizontallyWithPadding(float padding);
  void alignItemsVertically() { alignItemsVerticallyWithPadding(kDefaultPadding); }
  void alignItemsVerticallyWithPadding(float padding);

  void onExit() override;

  // The item that holds the finger now (null when none).
  MenuItem* getSelectedItem() const { return selectedItem_.get(); }

 private:
  static constexpr float kDefaultPadding = 5;

  bool onTouchBegan(Touch* touch);
  void onTouchMoved(Touch* touch);
  void onTouchEnded(Touch* touch);
  void onTouchCancelled();
  MenuItem* itemAt(Vec2 worldPoint);
  std::vector<MenuItem*> items();
  bool isShownInTree() const;

  RefPtr<EventListenerTouchOneByOne> listener_;
  RefPtr<MenuItem> selectedItem_;
  bool enabled_ = true;
  bool tracking_ = false;
};

}  // namespace engine
