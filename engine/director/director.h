#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/director/task_queue.h"
#include "engine/render/view.h"

namespace engine {

class Node;
class Scene;
class Scheduler;
class ActionManager;
class EventDispatcher;
class TransitionScene;
class World;

// Runs the frame loop and the scene stack. Time comes from outside: each
// mainLoop(dt) is one frame (headless runs pass exactly 1/60 s), so nothing
// in the game reads a wall clock.
class Director {
 public:
  static Director* getInstance();
  // Ends the running scenes and starts over with a fresh director (tests and
  // a second module entry use it).
  static void resetInstance();
  // The director if one exists, without creating one.
  static Director* peekInstance();

  // --- view and design space ------------------------------------------
  void setView(View* view);
  View* getView() const { return view_.get(); }
  bool hasView() const { return view_ != nullptr; }
  // The design size once the view has one; the frame size otherwise.
  Size getWinSize() const;
  Size getVisibleSize() const { return getWinSize(); }
  Vec2 getVisibleOrigin() const { return {}; }
  // Whether the frame's statistics are to be shown; the host that draws
  // them (the desktop launcher's overlay) reads it.
  void setDisplayStats(bool shown) { displayStats_ = shown; }
  bool isDisplayStats() const { return displayStats_; }
  // A node drawn over every scene in the same frame, after it, and part of
  // none (it hears no touches); null for none.
  void setOverlay(Node* overlay);
  Node* getOverlay() const { return overlay_.get(); }
  void setProjection2D() {}
  void setAnimationInterval(double seconds);
  double getAnimationInterval() const { return animationInterval_; }

  // --- scenes -----------------------------------------------------------
  void runWithScene(Scene* scene);
  // The switch happens at the start of the next frame. A switch asked while
  // a transition plays waits for the transition's end and is then done as
  // asked (the last ask wins).
  void replaceScene(Scene* scene);
  void pushScene(Scene* scene);
  void popScene();
  void popToRootScene();
  // Ends every scene at the next frame; the loop then stops.
  void end();
  bool isEnded() const { return ended_; }
  Scene* getRunningScene() const { return runningScene_.get(); }
  size_t sceneStackSize() const { return sceneStack_.size(); }

  // --- frame loop -------------------------------------------------------
  void mainLoop(float dt);
  // Pausing stops actions and schedules; host tasks still run and frames are drawn.
  void pause();
  void resume();
  bool isPaused() const { return paused_; }
  uint64_t getTotalFrames() const { return totalFrames_; }
  double getTotalTime() const { return totalTime_; }
  float getDeltaTime() const { return deltaTime_; }

  // The managers of the world the director drives.
  Scheduler* getScheduler() const;
  ActionManager* getActionManager() const;
  EventDispatcher* getEventDispatcher() const;
  World* getWorld() const { return world_.get(); }
  TaskQueue& getTaskQueue() { return tasks_; }

 private:
  friend class TransitionScene;
  Director();
  ~Director();
  void setNextScene();
  void finishTransition(Scene* incoming);
  void shutdown();
  bool isTransitionRunning() const;
  void replayWaitingSwitch();

  // A switch asked while a transition plays, kept with its kind so a push
  // stays a push.
  enum class SwitchKind { Replace, Push, Pop, PopToRoot };
  struct WaitingSwitch {
    SwitchKind kind;
    RefPtr<Scene> scene;
  };

  RefPtr<View> view_;
  std::vector<RefPtr<Scene>> sceneStack_;
  RefPtr<Scene> runningScene_;
  RefPtr<Scene> nextScene_;
  RefPtr<Node> overlay_;
  std::optional<WaitingSwitch> waitingForTransition_;
  bool sendCleanupToScene_ = false;
  bool purgePending_ = false;
  bool ended_ = false;
  bool paused_ = false;
  bool displayStats_ = false;
  double animationInterval_ = 1.0 / 60;
  uint64_t totalFrames_ = 0;
  double totalTime_ = 0;
  float deltaTime_ = 0;

  RefPtr<World> world_;
  TaskQueue tasks_;
};

}  // namespace engine
