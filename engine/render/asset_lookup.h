#pragma once

#include <string>

namespace engine {

// Short forms of the FileUtils lookups the drawing code uses.
// The full path of an existing asset file, or "" when there is none.
std::string findAsset(const std::string& name);
// Points the asset lookup at `directory`; "" goes back to the configured folder.
void setAssetRoot(const std::string& directory);
std::string getAssetRoot();

}  // namespace engine
