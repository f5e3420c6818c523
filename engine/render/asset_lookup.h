#pragma once

#include <string>

namespace engine {

// Where the render module finds images by name and writes its files: the
// asset folder (a setting; BRINDLEMOOR_ASSETS when unset), then the name as
// given. Kept to one place so the lookup can move to the file utilities.
void setAssetRoot(const std::string& directory);
std::string getAssetRoot();
// The full path of an existing file, or "" when there is none.
std::string findAsset(const std::string& name);
// The folder files are saved in, ending in '/' (BRINDLEMOOR_WRITABLE_PATH,
// else ~/.local/share/brindlemoor/), created on first ask.
std::string getWritablePath();
void setWritablePath(const std::string& directory);

}  // namespace engine
