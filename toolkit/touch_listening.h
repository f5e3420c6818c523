#pragma once

#include <vector>

#include "engine/base/ref.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/event_listener.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

// How a layer's listener treats the touches it claims.
struct TouchListening {
  // A claimed touch reaches no listener below this one.
  bool swallow = false;
  // A cancelled touch ends like a lifted one; when off, a cancel is not heard.
  bool cancelEndsTouch = true;
};

// The layer's three touch handlers (onTouchBegan, onTouchMoved, onTouchEnded)
// on a one-by-one listener, registered at the layer's place in the scene
// graph; by default it does not swallow and a cancelled touch ends like a
// lifted one. The layer keeps the returned listener to switch it on and off.
template <typename L>
engine::RefPtr<engine::EventListenerTouchOneByOne> listenToTouches(L* layer,
                                                                   TouchListening how = {}) {
  engine::RefPtr<engine::EventListenerTouchOneByOne> listener(
      engine::EventListenerTouchOneByOne::create());
  listener->setSwallowTouches(how.swallow);
  listener->onTouchBegan = [layer](engine::Touch* t, engine::Event* e) {
    return layer->onTouchBegan(t, e);
  };
  listener->onTouchMoved = [layer](engine::Touch* t, engine::Event* e) {
    layer->onTouchMoved(t, e);
  };
  listener->onTouchEnded = [layer](engine::Touch* t, engine::Event* e) {
    layer->onTouchEnded(t, e);
  };
  if (how.cancelEndsTouch) listener->onTouchCancelled = listener->onTouchEnded;
  layer->getWorld().eventDispatcher().addEventListenerWithSceneGraphPriority(listener.get(), layer);
  return listener;
}

// The same for a layer that hears every touch of an event together
// (onTouchesBegan, onTouchesMoved, onTouchesEnded); a cancelled touch always
// ends like a lifted one, so no gesture outlives it.
template <typename L>
engine::RefPtr<engine::EventListenerTouchAllAtOnce> listenToAllTouches(L* layer) {
  using Touches = std::vector<engine::Touch*>;
  engine::RefPtr<engine::EventListenerTouchAllAtOnce> listener(
      engine::EventListenerTouchAllAtOnce::create());
  listener->onTouchesBegan = [layer](const Touches& t, engine::Event* e) {
    layer->onTouchesBegan(t, e);
  };
  listener->onTouchesMoved = [layer](const Touches& t, engine::Event* e) {
    layer->onTouchesMoved(t, e);
  };
  listener->onTouchesEnded = [layer](const Touches& t, engine::Event* e) {
    layer->onTouchesEnded(t, e);
  };
  listener->onTouchesCancelled = listener->onTouchesEnded;
  layer->getWorld().eventDispatcher().addEventListenerWithSceneGraphPriority(listener.get(), layer);
  return listener;
}

// The same for a layer whose handlers take the touch's world point
// (onTouchBegan(Vec2), onTouchMoved(Vec2), onTouchEnded(Vec2)): it claims
// every touch, and a cancelled touch ends like a lifted one.
template <typename L>
engine::RefPtr<engine::EventListenerTouchOneByOne> listenToTouchPoints(L* layer) {
  engine::RefPtr<engine::EventListenerTouchOneByOne> listener(
      engine::EventListenerTouchOneByOne::create());
  listener->onTouchBegan = [layer](engine::Touch* t, engine::Event*) {
    layer->onTouchBegan(t->getLocation());
    return true;
  };
  listener->onTouchMoved = [layer](engine::Touch* t, engine::Event*) {
    layer->onTouchMoved(t->getLocation());
  };
  listener->onTouchEnded = [layer](engine::Touch* t, engine::Event*) {
    layer->onTouchEnded(t->getLocation());
  };
  listener->onTouchCancelled = listener->onTouchEnded;
  layer->getWorld().eventDispatcher().addEventListenerWithSceneGraphPriority(listener.get(), layer);
  return listener;
}
