#pragma once

#include <functional>
#include <string>

#include "engine/render/sprite.h"
#include "engine/scene/node.h"

namespace engine {

// A tappable entry of a Menu. The menu selects it while a finger is on it and
// activates it when the finger lifts there; a disabled item is never hit.
class MenuItem : public Node {
 public:
  using Callback = std::function<void(Ref* sender)>;

  static MenuItem* create(Callback callback);
  bool init() override { return initWithCallback(nullptr); }
  bool initWithCallback(Callback callback);

  void setCallback(Callback callback) { callback_ = std::move(callback); }
  virtual void activate();
  virtual void selected() { selected_ = true; }
  virtual void unselected() { selected_ = false; }
  bool isSelected() const { return selected_; }
  virtual void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }

  // The item's box in world space (empty at scale 0, here or above).
  Rect worldBox() const;

 private:
  Callback callback_;
  bool selected_ = false;
  bool enabled_ = true;
};

// An item drawn by a picture per state: normal, selected (the normal one when
// not given) and disabled (the normal one when not given). Its content size is
// the normal picture's. The item's colour and opacity pass to the pictures.
class MenuItemImage : public MenuItem {
 public:
  static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile,
                               Callback callback);
  static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile,
                               const std::string& disabledFile, Callback callback);
  bool initWithFiles(const std::string& normalFile, const std::string& selectedFile,
                     const std::string& disabledFile, Callback callback);

  void selected() override;
  void unselected() override;
  void setEnabled(bool enabled) override;

  Sprite* getNormalImage() const { return normal_; }
  Sprite* getSelectedImage() const { return selected_; }
  Sprite* getDisabledImage() const { return disabled_; }

 private:
  Sprite* addPicture(const std::string& file);
  void showPicture(Sprite* shown);

  Sprite* normal_ = nullptr;
  Sprite* selected_ = nullptr;
  Sprite* disabled_ = nullptr;
};

}  // namespace engine
