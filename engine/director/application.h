#pragma once

namespace engine {

// What the GL surface is asked for when the platform creates it.
struct GLContextAttributes {
  int redBits = 8;
  int greenBits = 8;
  int blueBits = 8;
  int alphaBits = 8;
  int depthBits = 24;
  int stencilBits = 8;
  int multisamplingCount = 0;
  bool operator==(const GLContextAttributes&) const = default;
};

// The game's side of the app life cycle. The platform (the launcher, or the
// host's glue) drives it: context attributes before the surface exists, launch
// once, then background and foreground any number of times. One application is
// current at a time: the one made last.
class Application {
 public:
  virtual ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // The current application, or null.
  static Application* getInstance();

  // Called once, after the platform is up; returns whether the game started.
  virtual bool onLaunch() = 0;
  // The app leaves the screen, and comes back to it.
  virtual void onEnterBackground() = 0;
  virtual void onEnterForeground() = 0;
  virtual GLContextAttributes glContextAttributes() const { return {}; }

 protected:
  // Makes this the current application.
  Application();
};

}  // namespace engine
