#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "engine/base/ref.h"
#include "engine/input/touch.h"

namespace engine {

class Node;
class EventDispatcher;

// Passed to every handler; a handler may stop the event from reaching the
// listeners below its own.
class Event {
 public:
  void stopPropagation() { stopped_ = true; }
  bool isStopped() const { return stopped_; }

 private:
  bool stopped_ = false;
};

class EventListener : public Ref {
 public:
  enum class Kind { TouchOneByOne, TouchAllAtOnce, Keyboard };

  Kind kind() const { return kind_; }
  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }
  // The node whose place in the scene graph orders this listener (null for a
  // fixed-priority listener).
  Node* getSceneGraphNode() const { return node_; }
  int getFixedPriority() const { return fixedPriority_; }
  bool isRegistered() const { return registered_; }

 protected:
  explicit EventListener(Kind kind) : kind_(kind) {}

 private:
  friend class EventDispatcher;
  Kind kind_;
  bool enabled_ = true;
  bool registered_ = false;
  Node* node_ = nullptr;
  int fixedPriority_ = 0;
  // Where the dispatcher holds it while registered.
  size_t slot_ = 0;
};

// Began decides: true claims the touch, and only a claimed touch is followed
// by moves and the end (or a cancel). A swallowing listener keeps the touches
// it claims from the listeners below it.
class EventListenerTouchOneByOne : public EventListener {
 public:
  static EventListenerTouchOneByOne* create();

  std::function<bool(Touch*, Event*)> onTouchBegan;
  std::function<void(Touch*, Event*)> onTouchMoved;
  std::function<void(Touch*, Event*)> onTouchEnded;
  std::function<void(Touch*, Event*)> onTouchCancelled;

  void setSwallowTouches(bool swallow) { swallow_ = swallow; }
  bool isSwallowTouches() const { return swallow_; }
  bool hasClaimed(int touchId) const;

 private:
  friend class EventDispatcher;
  EventListenerTouchOneByOne() : EventListener(Kind::TouchOneByOne) {}
  bool swallow_ = false;
  std::vector<int> claimed_;
};

// Gets every touch of a phase that no swallowing listener took.
class EventListenerTouchAllAtOnce : public EventListener {
 public:
  static EventListenerTouchAllAtOnce* create();

  using Handler = std::function<void(const std::vector<Touch*>&, Event*)>;
  Handler onTouchesBegan;
  Handler onTouchesMoved;
  Handler onTouchesEnded;
  Handler onTouchesCancelled;

 private:
  EventListenerTouchAllAtOnce() : EventListener(Kind::TouchAllAtOnce) {}
};

class EventListenerKeyboard : public EventListener {
 public:
  static EventListenerKeyboard* create();

  std::function<void(KeyCode, Event*)> onKeyPressed;
  std::function<void(KeyCode, Event*)> onKeyReleased;

 private:
  EventListenerKeyboard() : EventListener(Kind::Keyboard) {}
};

}  // namespace engine
