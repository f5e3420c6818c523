#pragma once

#include <string>

#include "engine/scene/sprite.h"

// One accessory on the heroine's hair: a sprite on the scene layer with a
// close mark at its top-right corner that shows in delete mode. Its tag is
// its place in the topmost-first order; the close mark's tag follows it.
class HairDecorationSticker : public engine::Sprite {
 public:
  static constexpr int kCloseMarkTagOffset = 100000;
  static constexpr float kCloseMarkShown = 2;
  // Opacity 254 is the pin mark: invisible, it lets the pin change pictures.
  static constexpr uint8_t kPinMarkOpacity = 254;

  // `pinNumber` is the item number for a pin, 0 for the other categories.
  static HairDecorationSticker* create(const std::string& file, int category, int pinNumber);

  int category() const { return category_; }
  int pinNumber() const { return pinNumber_; }
  bool hasPinMark() const { return getOpacity() == kPinMarkOpacity; }

  // The close mark under the sticker's present tag (null once removed).
  engine::Sprite* closeMark() const;
  // A hidden close mark for the present tag.
  void addCloseMark(int zOrder);
  // Takes a new tag and a new hidden close mark; the mark of the old tag goes,
  // so a long visit does not pile marks up.
  void retag(int tag, int closeMarkZ);
  void showCloseMark(bool shown);

 private:
  int category_ = 0;
  int pinNumber_ = 0;
};
