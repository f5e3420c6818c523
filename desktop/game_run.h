#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "desktop/launch_options.h"
#include "desktop/run_watch.h"

namespace desktop {

// Every run draws its random numbers from this seed, so a replayed session
// meets the same chances as the recorded one.
inline constexpr uint32_t kRunSeed = 1;

// The command line's settings: every "--key=value", the asset folder (which
// must exist), the folder of the files the repository ships as the fallback
// behind it, the placeholder table read afresh, and the writable folder
// checked once. False, with one line on stderr, when the launcher cannot go on.
bool applySettings(const std::vector<std::string>& arguments, const LaunchOptions& options);

// Plays in a window, or headless where there is no display or no window opens;
// `start` puts the game up once the director has its view. Records or replays
// the session the options name; the scene lines name scenes as `namer` does.
// Returns the exit code.
int runGame(LaunchOptions options, const std::function<void()>& start,
            const SceneNamer& namer = {});

}  // namespace desktop
