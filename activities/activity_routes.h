#pragma once

namespace activities {

// Registers every activity's scene factory with the shell's level routes, so
// the intro opens each level and the well-done popup replays it.
void installLevelRoutes();

}  // namespace activities
