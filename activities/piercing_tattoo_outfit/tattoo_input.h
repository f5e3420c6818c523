#pragma once

#include "engine/base/ref.h"
#include "engine/director/director.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/event_listener.h"

namespace tattoo {

// A one-at-a-time touch listener bound to the layer's three handlers (a
// cancelled touch ends as a lifted one), at the layer's place in the scene
// graph.
template <typename L>
engine::RefPtr<engine::EventListenerTouchOneByOne> listenToTouches(L* layer) {
  engine::RefPtr<engine::EventListenerTouchOneByOne> listener =
      engine::EventListenerTouchOneByOne::create();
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

}  // namespace tattoo
