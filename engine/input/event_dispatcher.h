#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/base/ref.h"
#include "engine/input/event_listener.h"

namespace engine {

class Node;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// Delivers touches and keys to listeners, topmost first: listeners with a
// negative fixed priority, then scene-graph listeners in reverse draw order of its scene,
// then the other fixed priorities. Scene-graph listeners hear only while their
// node runs in the running scene. The global switch drops every event while
// off (transitions and leaving presses use it); a touch that ends while it is
// off still loses its claims, and a claimed touch still down when it comes
// back on gets its moves and end again.
class EventDispatcher {
 public:
  EventDispatcher();
  ~EventDispatcher();
  EventDispatcher(const EventDispatcher&) = delete;
  EventDispatcher& operator=(const EventDispatcher&) = delete;

  void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
  void addEventListenerWithFixedPriority(EventListener* listener, int priority);
  void removeEventListener(EventListener* listener);
  void removeEventListenersForTarget(Node* node);
  void removeAllEventListeners();
  size_t listenerCount() const;
  // The nodes of the scene whose touch listeners hear now, in draw order.
  std::vector<Node*> touchTargets() const;

  // The scene whose tree orders the scene-graph listeners (the director hands
  // it the running scene); without one only fixed-priority listeners hear.
  void setScene(Node* scene) { scene_ = scene; }
  Node* getScene() const { return scene_; }

  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }

  // `touches` carry design-space locations; ids identify fingers across phases.
  void dispatchTouches(TouchPhase phase, const std::vector<Touch*>& touches);
  void dispatchKey(KeyCode key, bool pressed);

  // Touches that began and reached a listener which took them (a one-by-one
  // claim or an all-at-once handler), since the dispatcher was made: a scene
  // that still answers the player raises it.
  uint64_t touchesTaken() const { return touchesTaken_; }

 private:
  using Listeners = std::vector<RefPtr<EventListener>>;
  std::vector<Node*> sceneInDrawOrder() const;
  Listeners orderedListeners(EventListener::Kind kind, const std::vector<Node*>& drawOrder) const;
  bool isListening(const EventListener* listener) const;
  // Takes `listener` out of the index and its slot, and hands back the
  // dispatcher's reference, so the caller decides when it may be freed.
  RefPtr<EventListener> unregister(EventListener* listener);
  // Closes up the empty slots once they are as many as the listeners.
  void compactIfSparse();
  void retireClaims(const std::vector<Touch*>& touches);
  void dispatchOneByOne(TouchPhase phase, std::vector<Touch*>& touches, const Listeners& listeners);
  void dispatchAllAtOnce(TouchPhase phase, const std::vector<Touch*>& touches,
                         const Listeners& listeners);

  // In the order added; a removed listener leaves an empty slot until the
  // next compaction, so removing one costs no scan.
  std::vector<RefPtr<EventListener>> listeners_;
  size_t emptySlots_ = 0;
  // The scene-graph listeners of each node, in the order added.
  std::unordered_map<const Node*, std::vector<EventListener*>> byNode_;
  Node* scene_ = nullptr;
  bool enabled_ = true;
  uint64_t touchesTaken_ = 0;
};

}  // namespace engine
