#pragma once

#include <array>

#include "activities/piercing_tattoo_outfit/tattoo_design_host.h"
#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/input/event_listener.h"
#include "engine/scene/layer.h"
#include "engine/scene/sprite.h"

// The tattoo design picker: five categories of nine designs on two pages of
// category buttons. A thumbnail tap writes the design id into the global of
// the scene that opened the picker (which_view tells which) and hands over to
// that scene half a second later; the close button (and the back key) hands
// back without a choice. Either way the picker then leaves its parent, on the
// next frame, never inside its own handler.
class Design_selection_Popup : public engine::Layer {
 public:
  static constexpr int kCategories = 5;
  static constexpr int kSlots = 9;

  // Set up and autoreleased; null when the set-up fails.
  static Design_selection_Popup* create(TattooDesignHost& opener);
  explicit Design_selection_Popup(TattooDesignHost& opener) : opener_(&opener) {}
  bool init() override;

  bool onTouchBegan(engine::Touch* touch, engine::Event* event);
  void onTouchMoved(engine::Touch* touch, engine::Event* event);
  void onTouchEnded(engine::Touch* touch, engine::Event* event);
  void onKeyReleased(engine::KeyCode key, engine::Event* event);
  void EnabledKeyBack();
  // Drops a pending hand-over, takes no more input and leaves on the next
  // frame, telling the opener nothing; safe to call more than once.
  void close();

  // The id of design `slot` (1..9) of `category` (1..5): 1 to 45.
  static int designId(int category, int slot);

  // --- what tests look at -------------------------------------------------
  int currentCategory() const { return category_; }
  engine::Sprite* categoryButton(int category) const {
    return categoryButtons_[size_t(category - 1)];
  }
  engine::Sprite* thumbnail(int slot) const { return thumbnails_[size_t(slot - 1)]; }
  engine::Sprite* nextPageButton() const { return nextButton_; }
  engine::Sprite* previousPageButton() const { return previousButton_; }
  engine::Sprite* closeButton() const { return closeButton_; }
  engine::Sprite* background() const { return background_; }
  bool isClosing() const { return closing_; }

 private:
  bool pageButtons();
  void categoryButtons();
  void chooseCategory(int category);
  void thumbnails();
  void closeButtonTap();
  void onDesignChosen(bool neck);
  void leaveParent();

  TattooDesignHost* opener_;
  engine::RefPtr<engine::EventListenerTouchOneByOne> touchListener_;
  engine::RefPtr<engine::EventListenerKeyboard> keyListener_;

  engine::Sprite* background_ = nullptr;
  engine::Sprite* closeButton_ = nullptr;
  engine::Sprite* nextButton_ = nullptr;
  engine::Sprite* previousButton_ = nullptr;
  std::array<engine::Sprite*, kCategories> categoryButtons_{};
  std::array<engine::Sprite*, kSlots> thumbnails_{};
  int category_ = 1;
  bool closing_ = false;
  engine::Vec2 touchPoint_;
};
