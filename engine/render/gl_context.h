#pragma once

#include <string>

namespace engine {

// The one GL ES 2 context the process draws with. Headless runs get an EGL
// context on the surfaceless platform (no display needed; frames go into
// framebuffer objects); the launcher's window brings its own context and
// announces it here. Textures and programs exist only while a context does.
class GLContext {
 public:
  // Creates the headless context on first use and makes it current; false
  // (with a log line) when EGL offers no ES 2 context.
  static bool makeHeadlessCurrent();
  // A window system made its own context current.
  static void setExternalContextCurrent(bool current);
  static bool hasCurrent();
  // The GL renderer string, for logs ("" without a context).
  static std::string rendererName();
};

}  // namespace engine
