#pragma once

#include <string>

namespace engine {

// The path a sound named by the game is read from: absolute names as given,
// others under the asset root (BRINDLEMOOR_ASSETS) when the file is there.
std::string soundFilePath(const std::string& file);

}  // namespace engine
