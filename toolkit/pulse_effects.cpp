/*
 * Builds short scale, tint and move actions out of engine sequences and starts them on a node; a
 * null node makes the call do nothing. Apart from the tint, the actions go through runTagged, so
 * they can be found again on the node by tag, and the delayed pulse uses this to avoid stacking.
 * The other two pulses read the design scale at the moment of the call and end on absolute values,
 * while the delayed one scales relative to the node's current scale.
 */
#include "toolkit/pulse_effects.h"

#include "engine/actions/actions.h"
#include "game_state/globals.h"
#include "toolkit/design_space.h"

namespace {

constexpr double kGlideSeconds = 0.4;
constexpr float kGlideEaseRate = 2;

// The pulses' peaks are taken in double precision and rounded to float.
float timesTenPercent(double value) {
  return static_cast<float>(value * 1.1);
}

void runTagged(engine::Node* node, engine::Action* action, int tag) {
  action->setTag(tag);
  node->runAction(action);
}

}  // namespace

void ScaleInOutEffectOnce(engine::Node* node) {
  if (!node) return;
  const float sx = designScaleX();
  const float sy = designScaleY();
  const float heightScale = BtnScaleY;
  // With sx = sy = 1 and BtnScaleY = 0.9 the node peaks at (1.1, 0.99) and rests at (1, 0.9).
  auto* pulse = engine::Sequence::create(
      engine::ScaleTo::create(0.2, timesTenPercent(sx),
                              static_cast<float>(double(sy) * 1.1 * double(heightScale))),
      engine::ScaleTo::create(0.2, sx, sy * heightScale));
  runTagged(node, pulse, PulseActionTag);
}

void ScaleInOutEffect(engine::Node* node) {
  if (!node) return;
  // One mean factor drives both axes, so a node scaled differently in x and y becomes uniform.
  const float m = designScaleMean();
  auto* pulse = engine::RepeatForever::create(engine::Sequence::create(
      engine::ScaleTo::create(0.5, timesTenPercent(m)), engine::ScaleTo::create(0.5, m)));
  runTagged(node, pulse, PulseActionTag);
}

void ScaleInOutEffect(engine::Node* node, float delay) {
  // The tag is shared with the other pulses, so a call made during a press pulse is dropped, not
  // postponed.
  if (!node || node->getActionByTag(PulseActionTag)) return;
  // Relative scaling keeps the node's own size: from 0.8 it grows to 0.88, and the reverse brings
  // it back to 0.8.
  auto* grow = engine::ScaleBy::create(0.5, 1.1f);
  auto* pulse = engine::Sequence::create(
      engine::DelayTime::create(delay),
      engine::RepeatForever::create(engine::Sequence::create(grow, grow->reverse())));
  runTagged(node, pulse, PulseActionTag);
}

void Tint_effect(engine::Node* node) {
  if (!node) return;
  node->runAction(engine::Sequence::create(engine::TintTo::create(0.1, 150, 150, 150),
                                           engine::TintTo::create(0.1, 255, 255, 255)));
}

void MoveToPositionEffect(engine::Node* node, const engine::Vec2& position, float delay) {
  if (!node) return;
  // Only the move is eased; the glide ends `delay` + 0.4 s after the call.
  auto* glide = engine::Sequence::create(
      engine::DelayTime::create(delay),
      engine::EaseOut::create(engine::MoveTo::create(kGlideSeconds, position), kGlideEaseRate));
  runTagged(node, glide, GlideHomeActionTag);
}

void ToolBackToPositionEffect(engine::Node* node, const engine::Vec2& position, float delay) {
  MoveToPositionEffect(node, position, delay);
}
