#pragma once

#include <string>

// Puts the game back as a fresh start finds it, played here in the test's
// process: no director, globals and level routes reset, the repository's
// asset folder and `writableFolder` for the settings.
void startFreshGame(const std::string& writableFolder);
// Undoes it: director, globals, routes, settings and files let go.
void endFreshGame();
