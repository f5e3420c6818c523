#pragma once

#include <chrono>
#include <cstdint>

namespace engine {
class GLView;
class Label;
class Node;
}  // namespace engine

namespace desktop {

// Prints the running scene's node tree (--dump-tree, F3).
void printRunningSceneTree();

// What the window's inspection keys ask for.
enum class InspectorKey {
  Stats,  // F1: frames per second, draw calls and nodes, over the game
  // F2: an outline round every node that takes touches, with its image; for a
  // layer that hears the whole screen (and tests its own pictures), round
  // each of its shown pictures
  TouchOutlines,
  DumpTree,  // F3: the running scene's node tree, printed
  Pause,     // P: pause or go on
  Step,      // N: while paused, one frame on
};

// Looks inside the running game. The overlay it draws (the director's) is
// made only while the stats or the outlines are shown: with both off it does
// no work at all.
class Inspector {
 public:
  explicit Inspector(engine::GLView& view) : view_(view) {}
  ~Inspector();
  Inspector(const Inspector&) = delete;
  Inspector& operator=(const Inspector&) = delete;

  void press(InspectorKey key);
  // Whether the loop plays the next frame: not while paused, unless a step was asked.
  bool playsNextFrame();
  bool paused() const { return paused_; }
  // Before each frame played: brings the overlay up to date.
  void beforeFrame();

 private:
  void showOverlay();
  void dropOverlayIfUnused();
  void updateStats();
  void outlineTouchTargets();

  engine::GLView& view_;
  engine::Node* overlay_ = nullptr;  // the director's overlay while one is shown
  engine::Node* outlines_ = nullptr;
  engine::Label* stats_ = nullptr;
  bool outlining_ = false;
  bool paused_ = false;
  bool stepAsked_ = false;
  std::chrono::steady_clock::time_point secondStarted_{};
  int framesThisSecond_ = 0;
  float framesPerSecond_ = 0;
};

}  // namespace desktop
