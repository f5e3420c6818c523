/*
 * Checks how the listening helpers connect touches to a layer's handlers. Layers that log what
 * they hear are put in the scene, a listener is attached, and one made-up touch is sent through
 * the dispatcher as it goes down, moves and ends. All layers write to the same log, so it shows
 * which layer heard what and also in which order. The options under test decide whether a cancel
 * counts as an end and whether a touch is hidden from the layers below.
 */
#include "toolkit/touch_listening.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/touch.h"
#include "engine/scene/layer.h"
#include "toolkit_test_support.h"

namespace toolkit_testing {
namespace {

using engine::Event;
using engine::Touch;
using engine::TouchPhase;
using Log = std::vector<std::string>;

// A layer that writes down what its handlers hear and claims every touch.
class HearingLayer : public engine::Layer {
 public:
  // The layer only borrows the log, which must outlive it. Log and name are set after
  // initialisation, so no touch may reach the layer before create returns.
  static HearingLayer* create(Log* log, std::string name) {
    HearingLayer* layer = engine::createInitialized<HearingLayer>();
    layer->log_ = log;
    layer->name_ = std::move(name);
    return layer;
  }

  // Returning true claims the touch; a one-by-one listener hears the later phases only of touches
  // it claimed.
  bool onTouchBegan(Touch*, Event*) {
    note("began");
    return true;
  }
  void onTouchMoved(Touch*, Event*) { note("moved"); }
  void onTouchEnded(Touch*, Event*) { note("ended"); }

  void onTouchesBegan(const std::vector<Touch*>&, Event*) { note("began"); }
  void onTouchesMoved(const std::vector<Touch*>&, Event*) { note("moved"); }
  void onTouchesEnded(const std::vector<Touch*>&, Event*) { note("ended"); }

 private:
  void note(const char* phase) { log_->push_back(name_ + "." + phase); }

  Log* log_ = nullptr;
  std::string name_;
};

class TouchListeningTest : public ToolkitTest {
 protected:
  // Two layers, `above` drawn over `below`, each added to the running scene.
  HearingLayer* addLayer(const char* name, int z) {
    HearingLayer* layer = HearingLayer::create(&log_, name);
    scene()->addChild(layer, z);
    return layer;
  }

  // One touch that goes down, moves and then ends with `last`.
  void touchEndingWith(TouchPhase last) {
    // The same touch object goes through all three phases, so the dispatcher can match the move
    // and the end to the layer that claimed it at the start.
    Touch touch(1, {10, 10});
    engine::EventDispatcher& dispatcher = *director().getEventDispatcher();
    dispatcher.dispatchTouches(TouchPhase::Began, {&touch});
    touch.moveTo({12, 12});
    dispatcher.dispatchTouches(TouchPhase::Moved, {&touch});
    dispatcher.dispatchTouches(last, {&touch});
  }

  Log log_;
};

TEST_F(TouchListeningTest, OneByOneHearsThePhasesItIsToldToAndSwallowsWhenAsked) {
  struct Case {
    const char* name;
    TouchListening how;
    TouchPhase last;
    Log heard;
  };
  // The layer above has the higher order and hears each phase first. In the cancel rows the layer
  // below never logs an end, because its own listener is set to ignore cancels.
  const Case cases[] = {
      {"by default a lift ends the touch, shared with the layer below",
       {},
       TouchPhase::Ended,
       {"above.began", "below.began", "above.moved", "below.moved", "above.ended", "below.ended"}},
      {"by default a cancel ends it like a lift",
       {},
       TouchPhase::Cancelled,
       {"above.began", "below.began", "above.moved", "below.moved", "above.ended"}},
      {"a cancel not heard when it does not end the touch",
       {.cancelEndsTouch = false},
       TouchPhase::Cancelled,
       {"above.began", "below.began", "above.moved", "below.moved"}},
      {"a swallowing layer hides the touch from the layer below",
       {.swallow = true},
       TouchPhase::Ended,
       {"above.began", "above.moved", "above.ended"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log_.clear();
    HearingLayer* below = addLayer("below", 1);
    HearingLayer* above = addLayer("above", 2);
    // The layer below hears plainly (it does not take a cancel), so only the
    // layer above shows what its options do.
    engine::RefPtr<engine::EventListenerTouchOneByOne> belowListener =
        listenToTouches(below, {.cancelEndsTouch = false});
    engine::RefPtr<engine::EventListenerTouchOneByOne> aboveListener =
        listenToTouches(above, c.how);
    touchEndingWith(c.last);
    EXPECT_EQ(log_, c.heard);
    // Both layers leave the scene before the next case, or their listeners would add to its log.
    below->removeFromParent();
    above->removeFromParent();
  }
}

TEST_F(TouchListeningTest, TheReturnedListenerSwitchesTheLayerOff) {
  HearingLayer* layer = addLayer("layer", 1);
  engine::RefPtr<engine::EventListenerTouchOneByOne> listener = listenToTouches(layer);
  // The listener is switched off before the touch begins, so not even the first phase may be
  // heard.
  listener->setEnabled(false);
  touchEndingWith(TouchPhase::Ended);
  EXPECT_TRUE(log_.empty());
}

TEST_F(TouchListeningTest, AllAtOnceEndsACancelledTouchLikeALiftedOne) {
  // Both endings must give the same log, with the default options and a new layer each time.
  for (TouchPhase last : {TouchPhase::Ended, TouchPhase::Cancelled}) {
    log_.clear();
    HearingLayer* layer = addLayer("layer", 1);
    engine::RefPtr<engine::EventListenerTouchAllAtOnce> listener = listenToAllTouches(layer);
    touchEndingWith(last);
    EXPECT_EQ(log_, (Log{"layer.began", "layer.moved", "layer.ended"}));
    layer->removeFromParent();
  }
}

}  // namespace
}  // namespace toolkit_testing
