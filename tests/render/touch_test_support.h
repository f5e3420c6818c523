#pragma once

#include <string>
#include <vector>

#include "engine/director/director.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/touch.h"
#include "engine/scene/layer.h"

namespace engine::testing {

// One finger driven through the director's dispatcher in design space.
class Finger {
 public:
  explicit Finger(int id = 1) : id_(id) {}

  void press(Vec2 at) {
    touch_ = Touch(id_, at);
    send(TouchPhase::Began);
  }
  void moveTo(Vec2 at) {
    touch_.moveTo(at);
    send(TouchPhase::Moved);
  }
  void release() { send(TouchPhase::Ended); }
  void cancel() { send(TouchPhase::Cancelled); }
  void tap(Vec2 at) {
    press(at);
    release();
  }

 private:
  void send(TouchPhase phase) {
    Director::getInstance()->getEventDispatcher()->dispatchTouches(phase, {&touch_});
  }
  int id_;
  Touch touch_;
};

// A layer added to `parent` whose own listener claims every touch that comes
// down to it, logging "began" and "ended" into `heard` (a level listens like
// this underneath its controls).
inline Layer* addListeningLayer(Node* parent, std::vector<std::string>& heard) {
  Layer* layer = Layer::create();
  parent->addChild(layer);
  auto* listener = EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(true);
  listener->onTouchBegan = [&heard](Touch*, Event*) {
    heard.push_back("began");
    return true;
  };
  listener->onTouchEnded = [&heard](Touch*, Event*) { heard.push_back("ended"); };
  Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                        layer);
  return layer;
}

}  // namespace engine::testing
