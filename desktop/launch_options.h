#pragma once

#include <string>
#include <vector>

namespace desktop {

struct LaunchOptions {
  std::string assets;        // --assets DIR: the art folder
  bool headless = false;     // --headless: no window, a screenshot at the end
  float seconds = 3;         // --seconds N: how long a headless run plays
  std::string screenshot;    // --screenshot PATH: where a headless run writes its frame
  bool showcase = false;     // --showcase: the engine's feature scene instead of the game
  bool jvm = false;          // --jvm: the game inside an embedded Java VM, through the desktop host
  std::string jvmClassPath;  // --jvm-classpath PATHS: the host's classes; empty: the built jar
  std::string modulePath;    // --module PATH: the module library the VM loads; empty: the built one
  bool help = false;
  std::string error;  // set when the command line is not understood
};

// Reads the launcher's own options; "--key=value" settings are left to the
// app configuration and skipped here.
LaunchOptions parseLaunchOptions(const std::vector<std::string>& arguments);
const char* usageText();

}  // namespace desktop
