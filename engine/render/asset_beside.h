#pragma once

#include <string>

namespace engine {

// Data files (particle plists, skeleton atlases) name their images relative
// to themselves. Gives the name to load `image` by: the file in `referrer`'s
// folder when there is one, else `image` as an asset name, else "".
std::string findAssetBeside(const std::string& image, const std::string& referrer);

}  // namespace engine
