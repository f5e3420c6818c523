#pragma once

#include <functional>
#include <string>
#include <vector>

#include "desktop/launch_options.h"

namespace desktop {

// The command line's settings: every "--key=value", the asset folder, and the
// placeholder table read afresh for that folder.
void applySettings(const std::vector<std::string>& arguments, const LaunchOptions& options);

// Plays in a window, or headless where there is no display or no window opens;
// `start` puts the game up once the director has its view. Returns the exit code.
int runGame(LaunchOptions options, const std::function<void()>& start);

}  // namespace desktop
