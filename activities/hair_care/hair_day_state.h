#pragma once

#include <array>

#include "activities/hair_care/hair_day_tables.h"
#include "engine/base/geometry.h"

namespace engine {
class RenderTexture;
}

namespace hair_day {

// One hair region's colouring progress.
struct RegionState {
  engine::RenderTexture* regionTexture = nullptr;  // the cover; a child of the scene layer
  int selectedColour = 1;
  bool isColourChanged = false;  // a colour was chosen that the base does not carry yet
  bool isPainted = false;        // a dot was brushed since the last applied colour
  std::array<bool, kDotCount> isCompletionDotDone{};
  bool isRegionComplete = false;  // completion fired for the current colour
};

// Everything the level decides on; a new visit starts from these values.
struct HairDayState {
  std::array<RegionState, kRegionCount> regions;
  bool isRightDone = false;
  bool isLeftDone = false;
  bool isFrontDone = false;
  bool isGlitterDone = false;
  bool isLevelDone = false;
  int activeRegion = 1;  // 1 right, 2 left, 3 front
  bool isBrushInHand = false;
  bool isSFX = false;  // the spread sound started less than 0.5 s ago
  engine::Vec2 lastTouch;
  int selectedPanel = 1;    // 1 right, 2 left, 3 glitter, 4 front
  int selectedGlitter = 0;  // 0: none
  bool isTouch = false;     // touch lock: a stroke runs or the brush is on its way
  bool isReturning = false;

  // Region r, 1 to 3.
  RegionState& region(int r) { return regions[static_cast<size_t>(r - 1)]; }
  const RegionState& region(int r) const { return regions[static_cast<size_t>(r - 1)]; }
  bool& doneFlag(int r);
};

// --- the coverage rules ------------------------------------------------------

// Marks dot i (0-based) of the region as brushed.
void markDot(RegionState& region, int dot);
bool allDotsDone(const RegionState& region);
// True once per applied colour: when every dot is brushed and the latch is
// still open (the latch then closes).
bool takeRegionCompletion(RegionState& region);
// What applying a chosen colour does to the progress: a painted region has to
// be brushed all over again, and its completion may fire again either way.
void applyColourRules(RegionState& region);
// All three regions done and a glitter chosen, and completion not yet fired.
bool isLevelReady(const HairDayState& state);

}  // namespace hair_day
