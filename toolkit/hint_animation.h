#pragma once

#include "engine/base/geometry.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"

// The hint layer every activity lays over its content: a pointing hand that
// drags or blinks, a hand that taps, a pulsing ring that marks a target, and
// arrows. The layer owns its sprites and never removes them: a hint is shown
// by moving its sprite into place and hidden by parking it far off screen.
//
// Every hint first stops its sprite's actions, so calling it again restarts
// it; hints on different sprites run side by side. Points are in the layer's
// space (the design space). The members are public: scenes test touches
// against the ring and change its picture and scale.
class HintAnimation : public engine::Layer {
 public:
  static constexpr const char* kHandFile = "Common_Indication_Hand.png";
  static constexpr const char* kRingFile = "Common_Indication_Round.png";
  static constexpr const char* kArrowFile = "Common_ArrowIndication.png";
  static constexpr const char* kBlinkHandFile = "RoundBlinkHand.png";
  // Where the one-way hint puts the hand so its fingertip is on the point.
  static constexpr engine::Vec2 kFingertipOffset{36, -70};

  // The create pattern: members zeroed, set-up run, autoreleased; null when
  // the set-up fails.
  static HintAnimation* create();
  // A new scene holding one new hint layer.
  static engine::Scene* scene();

  ~HintAnimation() override;
  bool init() override;

  // --- hints the scenes use ---------------------------------------------
  // After `delay`, the hand glides from (fx, fy) to (tx, ty) in `seconds`,
  // vanishes, shows again at the start 0.2 s later, `repeat` rounds (taken as
  // unsigned: -1 runs for the scene's life), then parks at (10000, 10000).
  // Both points get the fingertip offset.
  void OneWayHintAnimation(float delay, float fx, float fy, float tx, float ty, int repeat,
                           int seconds);
  // The hand glides there and back `repeat` times, from (fx, fy) with no
  // fingertip offset, and stays at the start when done.
  void TwoWayHintAnimation(float delay, float fx, float fy, float tx, float ty, int repeat,
                           int seconds);
  // The tap hand, its top-left corner on the point, turned about that corner,
  // taps (1 s a tap) from `delay` on.
  void ShowTapHintHand(const engine::Vec2& point, float rotation, float delay);
  // The hand blinks `count` times at the point (1.5 s a blink), ending at
  // opacity 0. A count of 0 only moves and shows it.
  void BlinkHint(const engine::Vec2& point, int count);
  // The ring pulses at the point without end, invisible until `delay` has passed.
  void RoundHint(const engine::Vec2& point, float delay);
  // The same ring, smaller.
  void RoundHint_small(const engine::Vec2& point, float delay);
  // Stops and parks the hand, the ring, the arrow and the tap hand.
  void HideHint();
  // Stops and parks the ring only.
  void HideRoundHint();

  // --- the rest of the family -------------------------------------------
  // The arrow at the point after `delay`, then 0.5 s `distance` points along
  // its rotation and 0.5 s back, endlessly.
  void ShowArrowHint(const engine::Vec2& point, float rotation, float delay, int distance);
  void HideArrowHint();
  // The arrow, anchored at the middle of its top edge, taps like the tap hand.
  void ShowTapHintArrow(const engine::Vec2& point, float rotation, float delay);
  // The travelling arrow at z order `zOrder` (the layer's own z order too),
  // shown after `delay`, going 0.5 s from one point to the other and 0.5 s back.
  void ShowIndication(const engine::Vec2& from, const engine::Vec2& to, float rotation, float delay,
                      int zOrder);
  void HideIndication();
  // As BlinkHint, after `delay`; the hand is held at scale 0 until then.
  void BlinkHint(const engine::Vec2& point, float delay, int count);
  // An endless 0.3 s pulse of `node` between 1.1 m and m; stopping it resets
  // the scale to m.
  void setScalingEffect(engine::Node* node);
  void StopScalingEffect(engine::Node* node);
  // The two blink hands blink by turns at the point, endlessly.
  void RoundBlinkHint(const engine::Vec2& point);
  void HideRoundBlinkHint();

  engine::Sprite* handSprite = nullptr;
  engine::Sprite* roundMarker = nullptr;
  engine::Sprite* tapHandSprite = nullptr;
  engine::Sprite* arrowSprite = nullptr;
  engine::Sprite* blinkHandA = nullptr;
  engine::Sprite* blinkHandB = nullptr;
  engine::Sprite* indicationArrow = nullptr;
  // Degrees given to the hand and the ring at the start of each hint.
  int hintRotation = 0;

 private:
  void ringHint(const engine::Vec2& point, float delay, double startFactor, double shownFactor,
                double lowFactor, double highFactor);
  void tapHint(engine::Sprite* sprite, const engine::Vec2& anchor, const engine::Vec2& point,
               float rotation, float delay);
};
