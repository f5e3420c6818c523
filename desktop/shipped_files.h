#pragma once

#include <string>

namespace desktop {

// The folder of the files the repository ships (the placeholder table, the
// particle files, the stand-in heroine), found from where the launcher's own
// program lies, so it does not matter where the launcher is started from:
// the first "assets" folder holding the placeholder table beside the program
// or above it, or "share/brindlemoor/assets" beside or above it (an installed
// tree, or a build folder, which links it there), with links resolved. Empty
// when there is none.
std::string findShippedFolder(const std::string& programPath);
// Where the running program lies ("" when the system does not say).
std::string programPath();
// A file the launcher loads, `built` where the build put it: the file of that
// name in `installedFolder` (relative to the program's folder) when the
// launcher runs from an installed tree (bin/ beside lib/ and share/), else
// `built` itself.
std::string installedOrBuilt(const std::string& installedFolder, const std::string& built);

// The asset folder in use: `configured` (the "assets" setting) when given,
// which must exist, else the shipped folder, else ./assets. The shipped folder
// backs it up for any file it lacks. Prints one line naming both; false (and
// one line on stderr) when the configured folder does not exist.
bool useAssetFolders(const std::string& configured);

// The settings' folder must be writable: a missing folder is made, but not
// below a missing top folder ("/nonexistent/w"). When it cannot be used, one
// line says so and a throw-away folder stands in for the run, removed at exit.
void checkWritableFolder();
// False once a throw-away folder stands in for the settings' folder.
bool writableFolderIsKept();

}  // namespace desktop
