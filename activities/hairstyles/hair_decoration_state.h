#pragma once

#include <array>

#include "activities/hairstyles/hair_decoration_tables.h"
#include "engine/base/geometry.h"

class HairDecorationSticker;

namespace hair_decoration {

// What the accessory level remembers between touches. Nothing is saved: every
// visit starts from these values.
struct DecorationState {
  // --- the panels ---
  int currentCategory = kUnusedCategory;  // 1 to 3 once one was chosen
  int pageStart = 0;                      // index of the first icon shown
  std::array<bool, kAccessoryCategories> used{};
  bool done = false;
  bool categoryPanelRetracted = false;
  bool itemPanelOpen = false;
  unsigned voiceId = 0;
  unsigned idleVoiceId = 0;
  engine::Vec2 touchPoint;  // the last touch, in the scene layer's space

  // --- the stickers ---
  int tagCounter = 0;  // the highest tag given; the first sticker gets 1
  HairDecorationSticker* selected = nullptr;
  int selectedTag = 0;
  bool dragOn = false;
  bool gesturesOn = false;
  bool deleteMode = false;
  float fingerAngle = 0;  // degrees, measured at the last two-finger move
  float previousAngle = 0;
  bool turningStarted = false;  // never cleared within a visit
  float pinchMin = 0;
  float pinchMax = 0;
};

}  // namespace hair_decoration
