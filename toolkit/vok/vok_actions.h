#pragma once

#include "engine/actions/action.h"
#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/actions/delay_time.h"
#include "engine/actions/fade.h"
#include "engine/actions/jump.h"
#include "engine/actions/move.h"
#include "engine/actions/repeat.h"
#include "engine/actions/rotate.h"
#include "engine/actions/scale.h"

// Action factories: each returns a new autoreleased engine action, ready for
// an applyAction verb or another wrapper. Durations in seconds, angles in
// degrees clockwise, opacities 0-255.

class VOKAction {
 public:
  VOKAction() = delete;
  // Makes nothing: there is no plain action to make.
  static engine::Action* create() { return nullptr; }
};

class VOKMoveTo {
 public:
  VOKMoveTo() = delete;
  static engine::MoveTo* applyMove(float duration, float x, float y);
};

class VOKMoveBy {
 public:
  VOKMoveBy() = delete;
  static engine::MoveBy* applyMove(float duration, float dx, float dy);
};

class VOKScaleTo {
 public:
  VOKScaleTo() = delete;
  static engine::ScaleTo* applyScale(float duration, float scale);
  static engine::ScaleTo* applyScale(float duration, float scaleX, float scaleY);
};

class VOKScaleBy {
 public:
  VOKScaleBy() = delete;
  static engine::ScaleBy* applyScale(float duration, float factor);
  static engine::ScaleBy* applyScale(float duration, float factorX, float factorY);
};

// Despite the name, a turn BY the angle from wherever the target stands: two
// calls with 30 turn it 60 in all. The scenes written on it count on that.
class VOKRotateTo {
 public:
  VOKRotateTo() = delete;
  static engine::RotateBy* applyRotate(float duration, float angle);
};

class VOKRotateBy {
 public:
  VOKRotateBy() = delete;
  static engine::RotateBy* applyRotate(float duration, float angle);
};

class VOKJumpTo {
 public:
  VOKJumpTo() = delete;
  static engine::JumpTo* applyJump(float duration, float x, float y, float height, int jumps);
};

class VOKJumpBy {
 public:
  VOKJumpBy() = delete;
  static engine::JumpBy* applyJump(float duration, float dx, float dy, float height, int jumps);
};

class VOKRepeat {
 public:
  VOKRepeat() = delete;
  static engine::Repeat* applyRepeat(engine::FiniteTimeAction* action, unsigned times);
};

class VOKRepeatForever {
 public:
  VOKRepeatForever() = delete;
  static engine::RepeatForever* applyRepeatForever(engine::ActionInterval* action);
};

class VOKDelayTime {
 public:
  VOKDelayTime() = delete;
  static engine::DelayTime* applyDelayTime(float duration);
};

class VOKHide {
 public:
  VOKHide() = delete;
  static engine::Hide* create();
};

class VOKShow {
 public:
  VOKShow() = delete;
  static engine::Show* create();
};

class VOKFadeIn {
 public:
  VOKFadeIn() = delete;
  static engine::FadeIn* applyFadeIn(float duration);
};

class VOKFadeOut {
 public:
  VOKFadeOut() = delete;
  static engine::FadeOut* applyFadeOut(float duration);
};

class VOKFadeTo {
 public:
  VOKFadeTo() = delete;
  // The opacity is clamped to 0-255 and truncated.
  static engine::FadeTo* applyFade(float duration, float opacity);
};
