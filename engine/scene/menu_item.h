#pragma once

#include <functional>
#include <string>

#include "engine/base/ref.h"
#include "engine/scene/node.h"

namespace engine {

// Something a menu can press: it looks selected while a finger holds it and
// calls its callback when the finger lifts on it. A disabled item never fires.
// Its opacity and colour pass on to what it shows.
class MenuItem : public Node {
 public:
  using Callback = std::function<void(Ref* sender)>;

  MenuItem() = default;
  static MenuItem* create(Callback callback = nullptr);
  bool init() override;
  bool initWithCallback(Callback callback);

  void setCallback(Callback callback) { callback_ = std::move(callback); }
  // Calls the callback with this item as the sender, when enabled.
  virtual void activate();
  virtual void selected();
  virtual void unselected();
  bool isSelected() const { return selected_; }
  virtual void setEnabled(bool enabled);
  bool isEnabled() const { return enabled_; }
  // The item's area in its own space.
  Rect rect() const;

 private:
  Callback callback_;
  bool selected_ = false;
  bool enabled_ = true;
};

// An item drawn by image nodes: the normal one, the one shown while pressed,
// and the one shown while disabled. A missing pressed or disabled image
// leaves the normal one showing. The images are children placed at the
// item's corner; the content size is the normal image's.
class MenuItemSprite : public MenuItem {
 public:
  MenuItemSprite() = default;
  static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled = nullptr,
                                Callback callback = nullptr);
  static MenuItemSprite* create(Node* normal, Node* selected, Callback callback);
  bool initWithImages(Node* normal, Node* selected, Node* disabled, Callback callback);

  void setNormalImage(Node* image);
  void setSelectedImage(Node* image);
  void setDisabledImage(Node* image);
  Node* getNormalImage() const { return normal_; }
  Node* getSelectedImage() const { return selected_; }
  Node* getDisabledImage() const { return disabled_; }

  void selected() override;
  void unselected() override;
  void setEnabled(bool enabled) override;

 private:
  void replaceImage(Node*& slot, Node* image);
  void showCurrentImage();

  Node* normal_ = nullptr;
  Node* selected_ = nullptr;
  Node* disabled_ = nullptr;
};

// An image item whose pictures come from image files (a missing file shows a
// placeholder, as sprites do).
class MenuItemImage : public MenuItemSprite {
 public:
  MenuItemImage() = default;
  static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile,
                               Callback callback = nullptr);
  static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile,
                               const std::string& disabledFile, Callback callback = nullptr);
  // An empty file name means no image for that state.
  bool initWithFiles(const std::string& normalFile, const std::string& selectedFile,
                     const std::string& disabledFile, Callback callback);
};

}  // namespace engine
