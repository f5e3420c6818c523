#pragma once

#include <string>
#include <vector>

#include "engine/base/geometry.h"

namespace desktop {

struct LaunchOptions {
  std::string assets;     // --assets DIR: the art folder
  bool headless = false;  // --headless: no window, a screenshot at the end
  float seconds = 3;      // --seconds N: how long a run plays (a window: only when given)
  bool secondsGiven = false;
  std::string screenshot;        // --screenshot PATH: the last frame, written at the end
  float screenshotEvery = 0;     // --screenshot-every S: also PATH-0001.png, ... every S s
  engine::Size frameSize{0, 0};  // --frame-size WxH; 0 x 0: the design size, or the screen's fit
  bool listScenes = false;       // --list-scenes
  std::string scene;             // --scene NAME: a scene of the catalog to start on
  int level = 0;                 // --level N: start in level N
  int design = 0;                // --design N: with --level 10, that hairstyle design
  std::string recordPath;        // --record FILE: every touch and key, with its frame
  std::string replayPath;        // --replay FILE: a recorded session played back
  bool showcase = false;         // --showcase: the engine's feature scene instead of the game
  bool jvm = false;          // --jvm: the game inside an embedded Java VM, through the desktop host
  std::string jvmClassPath;  // --jvm-classpath PATHS: the host's classes; empty: the built jar
  std::string modulePath;    // --module PATH: the module library the VM loads; empty: the built one
  bool help = false;
  bool version = false;
  bool dumpTree = false;  // --dump-tree: the running scene's node tree at the end  // --version:
                          // the build id, as recordings name it
  std::string error;      // set when the command line is not understood
};

// Reads the launcher's options and checks every "--key=value" setting's key
// (the values go to the app configuration later).
LaunchOptions parseLaunchOptions(const std::vector<std::string>& arguments);
// The help text, made from the options' declarations.
std::string usageText();
// The one of `names` that `typed` was most likely meant to be: at most two
// edits away, letters' case aside; empty when none is that near.
std::string closest(const std::string& typed, const std::vector<std::string>& names);
// The one line shown under an error.
constexpr const char* kUsageHint = "see brindlemoor_desktop --help";

}  // namespace desktop
