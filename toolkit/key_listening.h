#pragma once

#include "engine/base/ref.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/event_listener.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

// The layer's onKeyReleased on a keyboard listener registered at the layer's
// place in the scene graph. Levels usually start it off and switch it on once
// the back key may act; the layer keeps the returned listener to do so.
template <typename L>
engine::RefPtr<engine::EventListenerKeyboard> listenToKeys(L* layer, bool enabled = true) {
  engine::RefPtr<engine::EventListenerKeyboard> listener(engine::EventListenerKeyboard::create());
  listener->onKeyReleased = [layer](engine::KeyCode key, engine::Event* event) {
    layer->onKeyReleased(key, event);
  };
  listener->setEnabled(enabled);
  layer->getWorld().eventDispatcher().addEventListenerWithSceneGraphPriority(listener.get(), layer);
  return listener;
}

// A keyboard listener that hears the keys and does nothing with them, for
// screens where the back key does nothing.
inline engine::RefPtr<engine::EventListenerKeyboard> ignoreKeys(engine::Node* layer,
                                                                bool enabled = true) {
  engine::RefPtr<engine::EventListenerKeyboard> listener(engine::EventListenerKeyboard::create());
  listener->onKeyReleased = [](engine::KeyCode, engine::Event*) {};
  listener->setEnabled(enabled);
  layer->getWorld().eventDispatcher().addEventListenerWithSceneGraphPriority(listener.get(), layer);
  return listener;
}
