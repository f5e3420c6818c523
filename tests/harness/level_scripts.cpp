#include "level_scripts.h"

namespace play {

std::vector<PlayScript> levelScripts() {
  return {hairDayScript(), hairSalonScript(), hairSpaScript()};
}

}  // namespace play
