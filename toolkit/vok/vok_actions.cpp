/*
 * Wraps the engine's action constructors one by one under the toolkit's own names. No call here
 * touches a node: it only builds the action, and the caller has to run it. Coordinates are packed
 * into a vector and the other arguments go through unchanged, apart from the fade opacity, which
 * is first turned into a byte.
 */
#include "toolkit/vok/vok_actions.h"

#include "toolkit/vok/vok_node_verbs.h"

engine::MoveTo* VOKMoveTo::applyMove(float duration, float x, float y) {
  return engine::MoveTo::create(duration, {x, y});
}

engine::MoveBy* VOKMoveBy::applyMove(float duration, float dx, float dy) {
  return engine::MoveBy::create(duration, {dx, dy});
}

engine::ScaleTo* VOKScaleTo::applyScale(float duration, float scale) {
  return engine::ScaleTo::create(duration, scale);
}

engine::ScaleTo* VOKScaleTo::applyScale(float duration, float scaleX, float scaleY) {
  return engine::ScaleTo::create(duration, scaleX, scaleY);
}

// Multiplies the scale the target has when the action starts: a node at 2 given 1.5 ends at 3,
// where VOKScaleTo would end at 1.5.
engine::ScaleBy* VOKScaleBy::applyScale(float duration, float factor) {
  return engine::ScaleBy::create(duration, factor);
}

engine::ScaleBy* VOKScaleBy::applyScale(float duration, float factorX, float factorY) {
  return engine::ScaleBy::create(duration, factorX, factorY);
}

// Builds the same action as VOKRotateBy: a target standing at 30 degrees and given 90 ends at 120.
engine::RotateBy* VOKRotateTo::applyRotate(float duration, float angle) {
  return engine::RotateBy::create(duration, angle);
}

engine::RotateBy* VOKRotateBy::applyRotate(float duration, float angle) {
  return engine::RotateBy::create(duration, angle);
}

engine::JumpTo* VOKJumpTo::applyJump(float duration, float x, float y, float height, int jumps) {
  return engine::JumpTo::create(duration, {x, y}, height, jumps);
}

engine::JumpBy* VOKJumpBy::applyJump(float duration, float dx, float dy, float height, int jumps) {
  return engine::JumpBy::create(duration, {dx, dy}, height, jumps);
}

// The total time is the action's own duration times the count: 0.5 s repeated 4 times takes 2 s.
engine::Repeat* VOKRepeat::applyRepeat(engine::FiniteTimeAction* action, unsigned times) {
  return engine::Repeat::create(action, times);
}

engine::RepeatForever* VOKRepeatForever::applyRepeatForever(engine::ActionInterval* action) {
  return engine::RepeatForever::create(action);
}

engine::DelayTime* VOKDelayTime::applyDelayTime(float duration) {
  return engine::DelayTime::create(duration);
}

engine::Hide* VOKHide::create() {
  return engine::Hide::create();
}

engine::Show* VOKShow::create() {
  return engine::Show::create();
}

engine::FadeIn* VOKFadeIn::applyFadeIn(float duration) {
  return engine::FadeIn::create(duration);
}

engine::FadeOut* VOKFadeOut::applyFadeOut(float duration) {
  return engine::FadeOut::create(duration);
}

engine::FadeTo* VOKFadeTo::applyFade(float duration, float opacity) {
  // The engine takes a whole byte, so 300 becomes 255, -5 becomes 0 and 127.9 becomes 127.
  return engine::FadeTo::create(duration, vokByteFromFloat(opacity));
}
