#include "activities/level_routes.h"

#include "shell/level_routes.h"

// One line per level; the rating screen (level 14) is the shell's own.
void installLevelRoutes() {}
