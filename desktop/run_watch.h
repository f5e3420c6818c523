#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class GLView;
class Scene;
}  // namespace engine

namespace desktop {

class ReplayCheck;
class SessionRecorder;

// Names a scene by its game layer's class ("HairDayView" -> "Level1").
using SceneNamer = std::function<std::string(const std::string& className)>;

// The name a player would give the running scene: its game layer's class
// ("Main_Screen"), or the scene's own, as `namer` names it; empty while a
// transition plays.
std::string sceneName(engine::Scene* scene, const SceneNamer& namer = {});

// "shots/out.png", 12 -> "shots/out-0012.png".
std::string numberedPath(const std::string& path, int number);

// Says what a run is doing while it runs: a line when the scene changes, a
// progress line now and then in long headless runs, the numbered screenshots
// of --screenshot-every, and a checksum of the frame every second for a
// recording, or to check a replay by.
class RunWatch {
 public:
  struct Plan {
    uint64_t frames = 0;  // the run's length in frames; 0: until the window closes
    bool progress = false;
    std::string screenshot;
    float screenshotEvery = 0;
    SessionRecorder* recording = nullptr;
    ReplayCheck* replayCheck = nullptr;
    SceneNamer namer;  // empty: the class names
  };
  RunWatch(engine::GLView& view, Plan plan);
  ~RunWatch();
  RunWatch(const RunWatch&) = delete;
  RunWatch& operator=(const RunWatch&) = delete;

  // After each frame.
  void afterFrame();
  int screenshotsWritten() const { return written_; }
  bool screenshotFailed() const { return failed_; }

 private:
  void onDrawn();

  engine::GLView& view_;
  Plan plan_;
  std::string scene_;
  int written_ = 0;
  bool failed_ = false;
};

}  // namespace desktop
