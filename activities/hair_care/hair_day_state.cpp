/*
 * Keeps the progress rules apart from drawing and input: brushed dots are marked in a region, a
 * full set yields one completion, and applying a colour opens the way for another.
 */
#include "activities/hair_care/hair_day_state.h"

#include <algorithm>

namespace hair_day {

// An r other than 1 or 2 yields the front flag.
bool& HairDayState::doneFlag(int r) {
  switch (r) {
    case 1:
      return isRightDone;
    case 2:
      return isLeftDone;
    default:
      return isFrontDone;
  }
}

void markDot(RegionState& region, int dot) {
  // An index outside 0 to 63 is ignored.
  if (dot >= 0 && dot < kDotCount) region.isCompletionDotDone[static_cast<size_t>(dot)] = true;
}

bool allDotsDone(const RegionState& region) {
  return std::ranges::all_of(region.isCompletionDotDone, [](bool done) { return done; });
}

bool takeRegionCompletion(RegionState& region) {
  if (region.isRegionComplete || !allDotsDone(region)) return false;
  region.isRegionComplete = true;
  return true;
}

void applyColourRules(RegionState& region) {
  if (region.isPainted) {
    region.isPainted = false;
    region.isCompletionDotDone.fill(false);
  }
  region.isRegionComplete = false;
  region.isColourChanged = false;
}

bool isLevelReady(const HairDayState& state) {
  return state.isRightDone && state.isLeftDone && state.isFrontDone && state.isGlitterDone &&
         !state.isLevelDone;
}

}  // namespace hair_day
