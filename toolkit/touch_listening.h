#pragma once

#include "engine/base/ref.h"
#include "engine/director/director.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/event_listener.h"

// The layer's three touch handlers (onTouchBegan, onTouchMoved, onTouchEnded)
// on a one-by-one listener that does not swallow, registered at the layer's
// place in the scene graph; a cancelled touch ends like a lifted one. The
// layer keeps the returned listener to switch it on and off.
template <typename L>
engine::RefPtr<engine::EventListenerTouchOneByOne> listenToTouches(L* layer) {
  engine::RefPtr<engine::EventListenerTouchOneByOne> listener(
      engine::EventListenerTouchOneByOne::create());
  listener->onTouchBegan = [layer](engine::Touch* t, engine::Event* e) {
    return layer->onTouchBegan(t, e);
  };
  listener->onTouchMoved = [layer](engine::Touch* t, engine::Event* e) {
    layer->onTouchMoved(t, e);
  };
  listener->onTouchEnded = [layer](engine::Touch* t, engine::Event* e) {
    layer->onTouchEnded(t, e);
  };
  listener->onTouchCancelled = [layer](engine::Touch* t, engine::Event* e) {
    layer->onTouchEnded(t, e);
  };
  engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
      listener.get(), layer);
  return listener;
}
