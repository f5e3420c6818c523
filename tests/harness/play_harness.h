#pragma once

#include <functional>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/touch.h"
#include "engine/jni/static_call.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "tests/support/recording_audio_backend.h"

namespace play {

using engine::Node;
using engine::Vec2;

// Plays the game headless the way a player would: one virtual frame of 1/60 s
// at a time, touches in design space (768 x 1024, origin bottom-left), the
// back key, and recorders for what a player hears and what the host is asked.
// Every piece of global state is fresh when a harness is made and reset when
// it goes away, so tests do not leak into each other.
class Harness {
 public:
  struct Options {
    uint32_t seed = 1;
    // Draw every frame on the headless GL view (false: no drawing at all).
    bool render = true;
    // The frame's pixel size; the design space is stretched onto it. A small
    // frame draws the same scene graph for a fraction of the fill cost.
    engine::Size frameSize{768, 1024};
  };

  Harness();
  explicit Harness(Options options);
  ~Harness();
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;

  // Starts the game as the host does: the level routes, the module's entry,
  // the application's launch; then one frame, so the first scene runs.
  void boot();

  // --- time -------------------------------------------------------------
  void step(int frames = 1);
  void runFor(float seconds);
  // Steps until `done` holds (checked after every frame); false on time-out.
  bool runUntil(const std::function<bool()>& done, float maxSeconds);
  // Called after every frame the harness steps, however it was asked for
  // (benchmarks time frames this way); empty to stop.
  void setFrameObserver(std::function<void()> observer) { frameObserver_ = std::move(observer); }

  // --- touches and keys -------------------------------------------------
  // A finger goes down, moves and lifts, one frame apart.
  void press(Vec2 at, int finger = 0);
  void moveTo(Vec2 at, int finger = 0);
  void release(int finger = 0);
  void cancel(int finger = 0);
  // Fingers already down move together: one event lists them all, in the
  // order given (a two-finger turn or pinch); one frame.
  void moveFingers(const std::vector<std::pair<int, Vec2>>& moves);
  void tap(Vec2 at, int finger = 0);
  // Presses at the first point, moves through the others one per frame, lifts.
  void drag(const std::vector<Vec2>& path, int finger = 0);
  // A straight drag in `moves` equal moves.
  void drag(Vec2 from, Vec2 to, int moves = 10, int finger = 0);
  // Taps the middle of a node's box, wherever it sits in the tree.
  void tapNode(const Node* node, int finger = 0);
  // A key goes down and up; one frame.
  void key(engine::KeyCode key);
  void back();

  // Every touch event and key the harness gives the game goes this way (a
  // session recorder, say); empty members dispatch straight, as by default.
  struct InputRoute {
    std::function<void(engine::TouchPhase, const std::vector<engine::Touch*>&)> touches;
    std::function<void(engine::KeyCode, bool)> key;
  };
  void setInputRoute(InputRoute route) { route_ = std::move(route); }
  bool fingerDown(int finger) const;

  // The design-space point of a node's anchor, or of a point in its space.
  static Vec2 worldPointOf(const Node* node);
  static Vec2 worldPointIn(const Node* node, Vec2 local);

  // --- the running scene ------------------------------------------------
  engine::Scene* scene() const;
  // Every node of the running scene (the scene first, then in draw order).
  std::vector<Node*> nodes() const;
  std::vector<Node*> findAll(const std::function<bool(const Node*)>& match) const;
  template <typename T>
  T* find() const {
    for (Node* node : nodes())
      if (auto* found = dynamic_cast<T*>(node)) return found;
    return nullptr;
  }
  template <typename T>
  bool sceneHolds() const {
    return find<T>() != nullptr;
  }
  Node* findByTag(int tag) const;

  // --- recorders --------------------------------------------------------
  engine::RecordingAudioBackend& audio() const;
  // Files of the effects played since the last clear, in order.
  std::vector<std::string> effectsPlayed() const;
  bool played(const std::string& file) const;
  void clearRecords();
  const std::vector<std::string>& openedUrls() const { return openedUrls_; }
  // Every static call the module made to the host, in order (no VM needed).
  const std::vector<engine::jni::StaticCall>& hostCalls() const { return hostCalls_; }
  // The names of the host methods called, in order.
  std::vector<std::string> hostMethodsCalled() const;
  bool hostCalled(const std::string& method) const;
  // The analytics screen views sent ("Brindlemoor : Main_Screen", ...).
  std::vector<std::string> screenViews() const;
  const std::string& writablePath() const { return writablePath_; }

  // --- what the player sees ---------------------------------------------
  // The last frame as RGBA8, first row at the top (empty without rendering).
  std::vector<uint8_t> framePixels() const;
  bool saveScreenshot(const std::string& path) const;

 private:
  void sendTouch(engine::TouchPhase phase, int finger, Vec2 at);
  void dispatchTouches(engine::TouchPhase phase, const std::vector<engine::Touch*>& touches);
  void dispatchKey(engine::KeyCode key, bool pressed);

  std::string writablePath_;
  std::vector<std::string> openedUrls_;
  std::vector<engine::jni::StaticCall> hostCalls_;
  engine::RecordingAudioBackend* audio_ = nullptr;
  std::vector<engine::Touch> fingers_;
  std::vector<bool> down_;
  std::function<void()> frameObserver_;
  InputRoute route_;
};

}  // namespace play
