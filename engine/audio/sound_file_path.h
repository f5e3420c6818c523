#pragma once

#include <string>

namespace engine {

// The path a sound named by the game is read from: absolute names as given,
// others under the asset root (the "assets" setting) when the file is there.
std::string soundFilePath(const std::string& file);

}  // namespace engine
