#pragma once

#include "engine/actions/animation.h"
#include "engine/base/ref.h"
#include "engine/input/event_listener.h"
#include "engine/scene/layer.h"
#include "engine/scene/sprite.h"

// The heroine as she sits in the clean-up's second phase: body, hair, face and
// eyes on one parts layer that breathes every 5 s, an eyelid that blinks every
// 3 s, and three faces the scene switches between. The owner adds its own
// sprites to the parts layer so they breathe with her. The back key stops
// every sound effect (music plays on).
class Character : public engine::Layer {
 public:
  static Character* create();
  bool init() override;

  void Character_Breathing();
  // One blink now; blinking every 3 s from the first call on (a later call
  // adds a blink and keeps the rhythm).
  void BlinkingEyeExpression();
  // Eyes shut until the next BlinkingEyeExpression.
  void EyeClose();
  void sad_expression();
  void normal_expression();
  void final_happy();
  void EnableKeyBack();
  void onKeyReleased(engine::KeyCode key, engine::Event* event);
  // The owner's listener handles the touches; the rig's only hears them
  // begin, and claims none.
  bool onTouchBegan(engine::Touch* /*touch*/, engine::Event* /*event*/) { return false; }
  void onTouchMoved(engine::Touch* /*touch*/, engine::Event* /*event*/) {}
  void onTouchEnded(engine::Touch* /*touch*/, engine::Event* /*event*/) {}

  engine::Layer* parts() const { return parts_; }
  engine::Sprite* body() const { return body_; }
  engine::Sprite* frontHair() const { return frontHair_; }
  engine::Sprite* photoHairLeft() const { return photoHairLeft_; }
  engine::Sprite* photoHairRight() const { return photoHairRight_; }
  engine::Sprite* eyebrow() const { return eyebrow_; }
  engine::Sprite* face() const { return face_; }
  engine::Sprite* eyelid() const { return eyelid_; }
  bool isKeyBackOn() const { return keyListener_ && keyListener_->isEnabled(); }

 private:
  engine::Layer* parts_ = nullptr;
  engine::Sprite* body_ = nullptr;
  engine::Sprite* shadow_ = nullptr;
  engine::Sprite* frontHair_ = nullptr;
  engine::Sprite* photoHairLeft_ = nullptr;
  engine::Sprite* photoHairRight_ = nullptr;
  engine::Sprite* eyebrow_ = nullptr;
  engine::Sprite* face_ = nullptr;
  engine::Sprite* eyeWhite_ = nullptr;
  engine::Sprite* eyeball_ = nullptr;
  engine::Sprite* eyelid_ = nullptr;
  engine::RefPtr<engine::Animation> blink_;
  // The layer's keypad handling (on from set-up) and the rig's own back-key
  // listener (on after 1 s): a release reaches the handler through both.
  engine::RefPtr<engine::EventListenerKeyboard> keypadListener_;
  engine::RefPtr<engine::EventListenerKeyboard> keyListener_;
  engine::RefPtr<engine::EventListenerTouchOneByOne> touchListener_;
};
