#pragma once

#include <string_view>

#include "engine/base/geometry.h"
#include "engine/input/event_listener.h"
#include "engine/scene/layer.h"

namespace engine {
class Scene;
}

namespace shell {

// What the shell's screens share: a one-by-one touch listener and a key
// listener bound to the screen's handlers, the last touch point in the
// layer's space, and the small switches of the two listeners.
class ScreenLayer : public engine::Layer {
 public:
  // Each screen reacts to the touch start; moves and ends only record the point.
  virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
  virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
  virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);
  // The back key, once released; nothing by default.
  virtual void onKeyReleased(engine::KeyCode key, engine::Event* event);

  void setTouchEnabled(bool enabled);
  void setKeyEnabled(bool enabled);
  bool isTouchEnabled() const;
  bool isKeyEnabled() const;
  engine::Vec2 lastTouchPoint() const { return touchPoint_; }

 protected:
  // Which of the two promotion calls goes first: the home screen hides the
  // more-apps button before it says that it is not showing, the others the
  // other way round.
  enum class PromotionOrder { HomeFlagFirst, HideButtonFirst };
  // The screen view and the host's promotion state every screen starts with:
  // "Brindlemoor : <class>", the home screen not showing, no more-apps button.
  static void announceScreen(std::string_view className,
                             PromotionOrder order = PromotionOrder::HomeFlagFirst);
  // The key listener, switched off until `keyDelay` has passed (the screens
  // ignore the back key during their first second).
  void addKeyListener(float keyDelay = 1.0f);
  // A swallowing listener keeps every touch it claims from the listeners
  // below it (a popup over a scene that must not answer).
  void addTouchListener(bool swallowTouches = false);
  // Every leaving press switches the engine's whole event dispatching off; the
  // next screen's set-up, or the end of the transition to it, switches it on.
  void setEventDispatching(bool enabled) const;
  // Records the touch in the layer's space (the tall layout's squash undone).
  engine::Vec2 recordTouch(engine::Touch* touch);

 private:
  engine::RefPtr<engine::EventListenerTouchOneByOne> touchListener_;
  engine::RefPtr<engine::EventListenerKeyboard> keyListener_;
  engine::Vec2 touchPoint_;
};

}  // namespace shell
