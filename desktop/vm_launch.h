#pragma once

#include <string>
#include <vector>

#include "desktop/launch_options.h"

namespace desktop {

// --jvm: loads the module at options.modulePath, then the launcher's VM library
// (next to the executable), which links that module, starts the Java VM, has
// the host load the module and plays on the module's own copy of the game.
// Returns the exit code.
int runInJavaVM(const std::vector<std::string>& arguments, const LaunchOptions& options);

}  // namespace desktop
