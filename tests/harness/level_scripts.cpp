/*
 * Gathers the levels' play scripts into one list in level order, building each script afresh
 * whenever the list is requested.
 */
#include "level_scripts.h"

namespace play {

std::vector<PlayScript> levelScripts() {
  return {hairDayScript(),    faceSpaScript(),     hairSalonScript(),      hairSpaScript(),
          cleanupScript(),    earPiercingScript(), nosePiercingScript(),   neckTattooScript(),
          backTattooScript(), hairstyleScript(),   hairDecorationScript(), dressUpScript(),
          photoShootScript()};
}

}  // namespace play
