/*
 * Registers input listeners and calls their handlers for touches and keys. listeners_ owns them
 * and each knows its slot there; byNode_ groups those bound to a node. Removal leaves an empty
 * slot that is closed up later. Each event builds its own ordered list of listeners and runs from
 * that, checking each again just before its handler, so one removed or disabled by an earlier
 * handler stays silent. Touches pass the one-by-one listeners first, and what these do not swallow
 * goes to the all-at-once listeners.
 */
#include "engine/input/event_dispatcher.h"

#include <algorithm>

#include "engine/scene/draw_order.h"
#include "engine/scene/node.h"

namespace engine {

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
  auto* listener = new EventListenerTouchOneByOne();
  listener->autorelease();
  return listener;
}

// Claims are made in dispatchOneByOne() when onTouchBegan returns true, and decide which listeners
// hear the later phases of the same touch. A listener can hold several at once.
bool EventListenerTouchOneByOne::hasClaimed(int touchId) const {
  return std::find(claimed_.begin(), claimed_.end(), touchId) != claimed_.end();
}

EventListenerTouchAllAtOnce* EventListenerTouchAllAtOnce::create() {
  auto* listener = new EventListenerTouchAllAtOnce();
  listener->autorelease();
  return listener;
}

EventListenerKeyboard* EventListenerKeyboard::create() {
  auto* listener = new EventListenerKeyboard();
  listener->autorelease();
  return listener;
}

EventDispatcher::EventDispatcher() = default;

EventDispatcher::~EventDispatcher() {
  removeAllEventListeners();
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
  // A listener has room for one slot and one node, so adding it again is ignored, even for another
  // node; it has to be removed first.
  if (!listener || !node || listener->registered_) return;
  listener->node_ = node;
  listener->registered_ = true;
  listener->slot_ = listeners_.size();
  listeners_.emplace_back(listener);
  byNode_[node].push_back(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority) {
  if (!listener || listener->registered_) return;
  listener->node_ = nullptr;
  listener->fixedPriority_ = priority;
  listener->registered_ = true;
  listener->slot_ = listeners_.size();
  listeners_.emplace_back(listener);
}

// Takes the listener out of its slot and hands the reference to the caller, who decides when it is
// freed. The listener must be registered with this dispatcher, because its slot is used unchecked.
RefPtr<EventListener> EventDispatcher::unregister(EventListener* listener) {
  listener->registered_ = false;
  if (listener->node_) {
    // Finds nothing when called from removeEventListenersForTarget(), which has already taken the
    // node's whole group out.
    if (auto it = byNode_.find(listener->node_); it != byNode_.end()) {
      std::erase(it->second, listener);
      if (it->second.empty()) byNode_.erase(it);
    }
  }
  ++emptySlots_;
  return std::move(listeners_[listener->slot_]);
}

void EventDispatcher::compactIfSparse() {
  constexpr size_t kFewestWorthClosing = 16;
  // Waits for at least 16 empty slots that make up half the vector or more: 16 of 32 are closed
  // up, 16 of 40 are not. This spreads the cost of renumbering over many removals.
  if (emptySlots_ < kFewestWorthClosing || emptySlots_ * 2 < listeners_.size()) return;
  std::erase_if(listeners_, [](const auto& listener) { return !listener; });
  // Removal looks a listener up by its slot, so each one must learn its new place.
  for (size_t slot = 0; slot < listeners_.size(); ++slot) listeners_[slot]->slot_ = slot;
  emptySlots_ = 0;
}

void EventDispatcher::removeEventListener(EventListener* listener) {
  // A listener registered with another dispatcher is not this one's to remove.
  if (!listener || !listener->registered_ || listener->slot_ >= listeners_.size() ||
      listeners_[listener->slot_].get() != listener)
    return;
  // Freed on return, once the dispatcher is whole again: its handlers'
  // captures may remove more listeners as they go.
  const RefPtr<EventListener> removed = unregister(listener);
  compactIfSparse();
}

void EventDispatcher::removeEventListenersForTarget(Node* node) {
  auto it = byNode_.find(node);
  if (it == byNode_.end()) return;
  // The group leaves the map before the loop, since unregister() would otherwise erase from the
  // vector being walked.
  const std::vector<EventListener*> doomed = std::move(it->second);
  byNode_.erase(it);
  std::vector<RefPtr<EventListener>> removed;
  removed.reserve(doomed.size());
  for (EventListener* listener : doomed) removed.push_back(unregister(listener));
  compactIfSparse();
}

void EventDispatcher::removeAllEventListeners() {
  // Cleared first, so an event in progress, which still holds these listeners in its own list,
  // skips them.
  for (auto& listener : listeners_)
    if (listener) listener->registered_ = false;
  const std::vector<RefPtr<EventListener>> removed = std::move(listeners_);
  listeners_.clear();
  byNode_.clear();
  emptySlots_ = 0;
}

size_t EventDispatcher::listenerCount() const {
  return listeners_.size() - emptySlots_;
}

// Lists nodes in the order they are drawn, bottommost first. Listeners with a fixed priority
// belong to no node and add nothing here.
std::vector<Node*> EventDispatcher::touchTargets() const {
  std::vector<Node*> targets;
  for (Node* node : sceneInDrawOrder()) {
    auto it = byNode_.find(node);
    if (it == byNode_.end()) continue;
    const bool hears = std::any_of(it->second.begin(), it->second.end(), [&](const auto* listener) {
      return listener->kind() != EventListener::Kind::Keyboard && isListening(listener);
    });
    if (hears) targets.push_back(node);
  }
  return targets;
}

std::vector<Node*> EventDispatcher::sceneInDrawOrder() const {
  return scene_ ? DrawOrder::list(*scene_) : std::vector<Node*>{};
}

bool EventDispatcher::isListening(const EventListener* listener) const {
  if (!listener->registered_ || !listener->enabled_) return false;
  return !listener->node_ || listener->node_->isRunning();
}

// A listener whose node is not in drawOrder is left out, so without a scene only those with a
// fixed priority are heard.
EventDispatcher::Listeners EventDispatcher::orderedListeners(
    EventListener::Kind kind, const std::vector<Node*>& drawOrder) const {
  // Negative priorities go before the node listeners, zero and above after them: 5, -1, 0 and -3
  // run as -3, -1, the nodes, 0, 5.
  std::vector<EventListener*> early, late;
  for (const auto& listener : listeners_) {
    if (!listener || listener->node_ || listener->kind() != kind) continue;
    (listener->fixedPriority_ < 0 ? early : late).push_back(listener.get());
  }
  auto byPriority = [](const EventListener* a, const EventListener* b) {
    return a->getFixedPriority() < b->getFixedPriority();
  };
  // Stable, so equal priorities keep the order in which they were added.
  std::stable_sort(early.begin(), early.end(), byPriority);
  std::stable_sort(late.begin(), late.end(), byPriority);
  // Held, so a handler that removes a listener does not free it mid-event.
  Listeners ordered(early.begin(), early.end());
  // Topmost node first; listeners of one node keep the order they were added
  // in. Walking the draw order needs no sort, whatever the listener count.
  if (!byNode_.empty())
    for (auto node = drawOrder.rbegin(); node != drawOrder.rend(); ++node) {
      auto heard = byNode_.find(*node);
      if (heard == byNode_.end()) continue;
      for (EventListener* listener : heard->second)
        if (listener->kind() == kind) ordered.emplace_back(listener);
    }
  ordered.insert(ordered.end(), late.begin(), late.end());
  return ordered;
}

void EventDispatcher::dispatchTouches(TouchPhase phase, const std::vector<Touch*>& touches) {
  if (touches.empty()) return;
  if (!enabled_) {
    // Dropped, but a finger that lifts meanwhile gives up its claims: a later
    // touch with the same id must not inherit them.
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) retireClaims(touches);
    return;
  }
  // One walk of the tree orders both kinds of listener: handlers that change
  // the tree mid-event still hear this event in the order it started with.
  const std::vector<Node*> drawOrder = sceneInDrawOrder();
  const Listeners oneByOne = orderedListeners(EventListener::Kind::TouchOneByOne, drawOrder);
  const Listeners allAtOnce = orderedListeners(EventListener::Kind::TouchAllAtOnce, drawOrder);
  // A copy, because the one-by-one pass narrows it to the touches nobody swallowed.
  std::vector<Touch*> remaining = touches;
  dispatchOneByOne(phase, remaining, oneByOne);
  // Asked again, as a handler in the first pass may have switched input off.
  if (enabled_ && !remaining.empty()) dispatchAllAtOnce(phase, remaining, allAtOnce);
}

// Goes through the registered listeners, disabled ones included, and calls no handler.
void EventDispatcher::retireClaims(const std::vector<Touch*>& touches) {
  for (auto& base : listeners_) {
    if (!base || base->kind() != EventListener::Kind::TouchOneByOne) continue;
    auto* listener = static_cast<EventListenerTouchOneByOne*>(base.get());
    for (const Touch* touch : touches) std::erase(listener->claimed_, touch->getId());
  }
}

void EventDispatcher::dispatchOneByOne(TouchPhase phase, std::vector<Touch*>& touches,
                                       const Listeners& listeners) {
  std::vector<Touch*> unswallowed;
  for (Touch* touch : touches) {
    bool swallowed = false;
    // A new event for each touch, so stopping one touch does not stop the next.
    Event event;
    for (auto& base : listeners) {
      auto* listener = static_cast<EventListenerTouchOneByOne*>(base.get());
      const bool ending = phase == TouchPhase::Ended || phase == TouchPhase::Cancelled;
      if (phase == TouchPhase::Began) {
        if (!enabled_ || !isListening(listener) || !listener->onTouchBegan) continue;
        if (!listener->onTouchBegan(touch, &event)) {
          // Stopping is not swallowing: no further one-by-one listener hears the touch, but the
          // all-at-once listeners still get it.
          if (event.isStopped()) break;
          continue;
        }
        listener->claimed_.push_back(touch->getId());
        ++touchesTaken_;
      } else {
        if (!listener->hasClaimed(touch->getId())) continue;
        // The claim ends before the checks below, so it goes even when the listener is disabled or
        // its node no longer runs.
        if (ending) std::erase(listener->claimed_, touch->getId());
        if (!enabled_ || !isListening(listener)) continue;
        auto& handler = phase == TouchPhase::Moved   ? listener->onTouchMoved
                        : phase == TouchPhase::Ended ? listener->onTouchEnded
                                                     : listener->onTouchCancelled;
        if (handler) handler(touch, &event);
      }
      // Holds in every phase and even where the listener has no handler for it. A listener that
      // swallows at Began also keeps those below it from claiming the touch, so they hear none of
      // its later phases.
      if (listener->isSwallowTouches()) {
        swallowed = true;
        break;
      }
      if (event.isStopped()) break;
    }
    if (!swallowed) unswallowed.push_back(touch);
  }
  touches = std::move(unswallowed);
}

// Each listener gets the whole group in one call, without claims or swallowing; only a stopped
// event or input switched off keeps it from the listeners further down.
void EventDispatcher::dispatchAllAtOnce(TouchPhase phase, const std::vector<Touch*>& touches,
                                        const Listeners& listeners) {
  Event event;
  for (auto& base : listeners) {
    if (!enabled_ || !isListening(base.get())) continue;
    auto* listener = static_cast<EventListenerTouchAllAtOnce*>(base.get());
    auto& handler = phase == TouchPhase::Began   ? listener->onTouchesBegan
                    : phase == TouchPhase::Moved ? listener->onTouchesMoved
                    : phase == TouchPhase::Ended ? listener->onTouchesEnded
                                                 : listener->onTouchesCancelled;
    if (handler) {
      handler(touches, &event);
      // Counted per handler: three new touches heard by two listeners add 6.
      if (phase == TouchPhase::Began) touchesTaken_ += touches.size();
    }
    if (event.isStopped()) break;
  }
}

// Presses and releases are not paired by any claim, so a listener added while a key is down can
// hear its release without the press.
void EventDispatcher::dispatchKey(KeyCode key, bool pressed) {
  if (!enabled_) return;
  const Listeners listeners = orderedListeners(EventListener::Kind::Keyboard, sceneInDrawOrder());
  Event event;
  for (auto& base : listeners) {
    if (!enabled_ || !isListening(base.get())) continue;
    auto* listener = static_cast<EventListenerKeyboard*>(base.get());
    auto& handler = pressed ? listener->onKeyPressed : listener->onKeyReleased;
    if (handler) handler(key, &event);
    if (event.isStopped()) break;
  }
}

}  // namespace engine
