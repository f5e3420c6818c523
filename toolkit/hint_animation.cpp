/*
 * Builds a fixed set of hint sprites once, in init, and plays each hint as a chain of actions on
 * one of them or on a pair. A hint stops its sprite's old actions, puts the sprite in its starting
 * state and then runs the new chain, whose first step is often a delay. Hints that share a sprite
 * therefore replace each other: the hand serves the glides and blinks, the arrow serves both arrow
 * hints. The hide methods stop the actions and park the sprites, ready for the next call.
 */
#include "toolkit/hint_animation.h"

#include <cmath>
#include <numbers>

#include "engine/actions/actions.h"
#include "toolkit/design_space.h"
#include "toolkit/scene_with_layer.h"
#include "toolkit/sprite_helpers.h"

namespace {

using engine::Sprite;
using engine::Vec2;

constexpr Vec2 kHandRingParking{10000, 100000};
constexpr Vec2 kArrowParking{10000, 10000};
constexpr Vec2 kBlinkHandParking{100000, 100000};
// Above the layer's other sprites, which start at 0, 3 and 20.
constexpr int kRingZOrder = 100000;
// More taps and rounds than any scene lives through.
constexpr unsigned kTapRounds = 4294967294u;
// A round lasts 1 s, so this many take about 136 years.
constexpr unsigned kIndicationRounds = 4294967295u;
// Differs from the tags in design_space.h, so stopping this pulse leaves actions with those tags
// running.
constexpr int kScalingEffectTag = 5557;

// Factors of the mean design scale are taken in double precision, rounded to float.
float times(float m, double factor) {
  return static_cast<float>(double(m) * factor);
}

Sprite* addHintSprite(engine::Node* parent, Sprite* sprite, float scaleX, float scaleY,
                      const Vec2& position, int zOrder) {
  sprite->setScale(scaleX, scaleY);
  sprite->setPosition(position);
  parent->addChild(sprite, zOrder);
  return sprite;
}

// The actions must stop first, or a running move would carry the sprite back from its parking
// place. Visibility and opacity stay as they were, and a null sprite is skipped.
void park(Sprite* sprite, const Vec2& where) {
  if (!sprite) return;
  sprite->stopAllActions();
  sprite->setPosition(where);
}

// Opacity 0 matters for the next hint: the hand and the ring are put on their point at once and
// fade in only after the delay.
void parkTransparent(Sprite* sprite, const Vec2& where) {
  if (!sprite) return;
  park(sprite, where);
  sprite->setOpacity(0);
}

// One blink takes 0.5 + 0.5 + 0.3 + 0.2 = 1.5 s, so a count of 3 lasts 4.5 s. The fade-out comes
// last, which leaves the sprite transparent.
engine::Repeat* blinks(int count) {
  return engine::Repeat::create(
      engine::Sequence::create(engine::FadeIn::create(0.5), engine::DelayTime::create(0.5),
                               engine::FadeOut::create(0.3), engine::DelayTime::create(0.2)),
      static_cast<unsigned>(count));
}

}  // namespace

HintAnimation* HintAnimation::create() {
  return engine::createInitialized<HintAnimation>();
}

engine::Scene* HintAnimation::scene() {
  return sceneWithLayer<HintAnimation>();
}

HintAnimation::~HintAnimation() = default;

bool HintAnimation::init() {
  if (!Layer::init()) return false;
  const float m = designScaleMean();
  const float sx = designScaleX();
  const float sy = designScaleY();
  const Vec2 far{1000000, 1000000};

  handSprite = addHintSprite(this, Sprite::create(kHandFile), m, m, far, 0);
  handSprite->setOpacity(0);
  roundMarker = addHintSprite(this, Sprite::create(kRingFile), m, m, far, 0);
  roundMarker->setOpacity(0);
  // Shares the hand's texture, so the hand has to be made first.
  tapHandSprite =
      addHintSprite(this, Sprite::createWithTexture(handSprite->getTexture()), m, m, {0, 0}, 0);
  tapHandSprite->setAnchorPoint({0, 1});
  // Hidden by visibility, not by opacity, because its hint reveals it with Show and never fades it
  // in.
  tapHandSprite->setVisible(false);
  arrowSprite = createSprite(this, kArrowFile, kArrowParking, 20);
  blinkHandA = addHintSprite(this, Sprite::create(kBlinkHandFile), sx, sy, kBlinkHandParking, 0);
  blinkHandA->setOpacity(0);
  // This hand has the ordinary hand picture and blinkHandA has its own, so the two pictures
  // alternate in RoundBlinkHint.
  blinkHandB = addHintSprite(this, Sprite::create(kHandFile), sx, sy, {100000, 1000000}, 0);
  blinkHandB->setOpacity(0);
  indicationArrow = addHintSprite(this, Sprite::create(kArrowFile), sx, sy, kBlinkHandParking, 3);
  hintRotation = 0;
  return true;
}

// --- hints the scenes use -------------------------------------------------

void HintAnimation::OneWayHintAnimation(float delay, float fx, float fy, float tx, float ty,
                                        int repeat, int seconds) {
  if (!handSprite) return;
  // With the offset (36, -70), a start of (100, 200) puts the sprite at (136, 130).
  const Vec2 start = Vec2(fx, fy) + kFingertipOffset;
  const Vec2 end = Vec2(tx, ty) + kFingertipOffset;
  handSprite->stopAllActions();
  handSprite->setRotation(float(hintRotation));
  handSprite->setPosition(start);
  // The hand is hidden before it jumps back, so the jump is not seen. Without the return to the
  // start, a second round would glide from the end to the end. Show comes last so that the next
  // round begins visible. With `seconds` at 2, a round takes 2.2 s.
  auto* round = engine::Sequence::create(engine::MoveTo::create(float(seconds), end),
                                         engine::Hide::create(), engine::MoveTo::create(0, start),
                                         engine::DelayTime::create(0.2), engine::Show::create());
  // The last round leaves the hand visible at the start, so the closing Place is what takes it off
  // the screen.
  handSprite->runAction(
      engine::Sequence::create(engine::DelayTime::create(delay), engine::FadeIn::create(0),
                               engine::Repeat::create(round, static_cast<unsigned>(repeat)),
                               engine::Place::create(kArrowParking)));
}

void HintAnimation::TwoWayHintAnimation(float delay, float fx, float fy, float tx, float ty,
                                        int repeat, int seconds) {
  if (!handSprite) return;
  const Vec2 start(fx, fy);
  handSprite->stopAllActions();
  handSprite->setRotation(float(hintRotation));
  // A one-way hint stopped between its Hide and its Show leaves the hand invisible; this brings it
  // back.
  handSprite->runAction(engine::Show::create());
  handSprite->setPosition(start);
  // The return glide is visible and takes as long as the way out: 2 rounds with `seconds` at 3
  // last 12 s.
  auto* round = engine::Sequence::create(engine::MoveTo::create(float(seconds), Vec2(tx, ty)),
                                         engine::MoveTo::create(float(seconds), start));
  handSprite->runAction(
      engine::Sequence::create(engine::DelayTime::create(delay), engine::FadeIn::create(0),
                               engine::Repeat::create(round, static_cast<unsigned>(repeat))));
}

void HintAnimation::ShowTapHintHand(const Vec2& point, float rotation, float delay) {
  tapHint(tapHandSprite, {0, 1}, point, rotation, delay);
}

void HintAnimation::BlinkHint(const Vec2& point, int count) {
  if (!handSprite) return;
  handSprite->stopAllActions();
  handSprite->setRotation(float(hintRotation));
  handSprite->runAction(engine::Show::create());
  handSprite->setPosition(point);
  handSprite->runAction(blinks(count));
}

void HintAnimation::RoundHint(const Vec2& point, float delay) {
  // The ring appears at 0.8 of the mean scale and then pulses between 0.3 and 0.8 of it.
  ringHint(point, delay, 1.0, 0.8, 0.3, 0.8);
}

void HintAnimation::RoundHint_small(const Vec2& point, float delay) {
  ringHint(point, delay, 0.5, 0.4, 0.1, 0.4);
}

void HintAnimation::HideHint() {
  parkTransparent(handSprite, kHandRingParking);
  parkTransparent(roundMarker, kHandRingParking);
  if (arrowSprite) {
    park(arrowSprite, kArrowParking);
    // ShowTapHintArrow moves the anchor to the top edge and ShowArrowHint does not set one, so the
    // centre is restored here.
    arrowSprite->setAnchorPoint({0.5f, 0.5f});
  }
  park(tapHandSprite, kArrowParking);
}

void HintAnimation::HideRoundHint() {
  parkTransparent(roundMarker, kHandRingParking);
}

// --- the rest of the family -----------------------------------------------

void HintAnimation::ShowArrowHint(const Vec2& point, float rotation, float delay, int distance) {
  if (!arrowSprite) return;
  arrowSprite->stopAllActions();
  arrowSprite->setRotation(rotation);
  // "Along its rotation": straight up turned clockwise by the rotation.
  const double radians = double(rotation) * std::numbers::pi / 180;
  // Rotation 0 gives (0, distance), straight up. Rotation 90 with a distance of 50 gives (50, 0),
  // to the right.
  const Vec2 away =
      point + Vec2(float(std::sin(radians) * distance), float(std::cos(radians) * distance));
  // The arrow stays where it was until the delay has passed, and only then jumps to the point.
  arrowSprite->runAction(engine::Sequence::create(
      engine::DelayTime::create(delay), engine::Place::create(point),
      engine::RepeatForever::create(engine::Sequence::create(engine::MoveTo::create(0.5, away),
                                                             engine::MoveTo::create(0.5, point)))));
}

void HintAnimation::HideArrowHint() {
  park(arrowSprite, kArrowParking);
}

void HintAnimation::ShowTapHintArrow(const Vec2& point, float rotation, float delay) {
  tapHint(arrowSprite, {0.5f, 1}, point, rotation, delay);
}

void HintAnimation::ShowIndication(const Vec2& from, const Vec2& to, float rotation, float delay,
                                   int zOrder) {
  if (!indicationArrow) return;
  // The layer itself is raised among its siblings, since the arrow's own z order counts only
  // within the layer.
  setLocalZOrder(zOrder);
  indicationArrow->stopAllActions();
  indicationArrow->setLocalZOrder(zOrder);
  indicationArrow->setRotation(rotation);
  // The arrow is already at its first point during the delay, so it is kept invisible until the
  // Show in the sequence.
  indicationArrow->setVisible(false);
  indicationArrow->setPosition(from);
  auto* round =
      engine::Sequence::create(engine::MoveTo::create(0.5, to), engine::MoveTo::create(0.5, from));
  indicationArrow->runAction(
      engine::Sequence::create(engine::DelayTime::create(delay), engine::Show::create(),
                               engine::Repeat::create(round, kIndicationRounds)));
}

void HintAnimation::HideIndication() {
  if (!indicationArrow) return;
  park(indicationArrow, kBlinkHandParking);
  indicationArrow->setVisible(false);
}

void HintAnimation::BlinkHint(const Vec2& point, float delay, int count) {
  if (!handSprite) return;
  handSprite->stopAllActions();
  handSprite->setRotation(float(hintRotation));
  handSprite->runAction(engine::Show::create());
  handSprite->setPosition(point);
  const float m = designScaleMean();
  // Scale 0 keeps the hand out of sight during the delay, whatever opacity the last hint left. The
  // ScaleTo of length 0 then brings it to full size just before the first blink.
  handSprite->setScale(0);
  handSprite->runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                                 engine::ScaleTo::create(0, m), blinks(count)));
}

void HintAnimation::setScalingEffect(engine::Node* node) {
  if (!node) return;
  const float m = designScaleMean();
  // The scales are absolute, not relative to the node: whatever its scale was, the node ends each
  // 0.6 s round at the mean design scale.
  auto* pulse = engine::RepeatForever::create(engine::Sequence::create(
      engine::ScaleTo::create(0.3, times(m, 1.1)), engine::ScaleTo::create(0.3, m)));
  pulse->setTag(kScalingEffectTag);
  node->runAction(pulse);
}

void HintAnimation::StopScalingEffect(engine::Node* node) {
  if (!node) return;
  // Stopping by tag spares the node's other actions. The pulse may be caught anywhere between its
  // two sizes, so the scale is set again afterwards.
  node->stopAllActionsByTag(kScalingEffectTag);
  node->setScale(designScaleMean());
}

void HintAnimation::RoundBlinkHint(const Vec2& point) {
  if (!blinkHandA || !blinkHandB) return;
  // A cycle is 0.25 + 0.25 + 0.5 = 1 s, visible in its first half. Starting the second hand 0.5 s
  // later fills the first one's pause, so one shows while the other rests.
  auto blinkByTurns = [&](Sprite* hand, double wait) {
    hand->stopAllActions();
    hand->setOpacity(0);
    hand->setPosition(point);
    hand->runAction(engine::Sequence::create(
        engine::DelayTime::create(wait),
        engine::RepeatForever::create(engine::Sequence::create(engine::FadeIn::create(0.25),
                                                               engine::FadeOut::create(0.25),
                                                               engine::DelayTime::create(0.5)))));
  };
  blinkByTurns(blinkHandA, 0);
  blinkByTurns(blinkHandB, 0.5);
}

void HintAnimation::HideRoundBlinkHint() {
  parkTransparent(blinkHandA, kHandRingParking);
  parkTransparent(blinkHandB, kHandRingParking);
}

// --- shared steps ---------------------------------------------------------

void HintAnimation::ringHint(const Vec2& point, float delay, double startFactor, double shownFactor,
                             double lowFactor, double highFactor) {
  if (!roundMarker) return;
  const float m = designScaleMean();
  roundMarker->setScale(times(m, startFactor));
  // Without this, a pulse left from an earlier call would fight the new one over the scale.
  roundMarker->stopAllActions();
  roundMarker->setLocalZOrder(kRingZOrder);
  // Two chains run side by side. This one waits for the delay, makes the ring opaque and sets its
  // scale once; the endless pulse below starts at once. After init or a hide the opacity is 0, so
  // the pulse goes unseen until the delay is over.
  roundMarker->runAction(
      engine::Sequence::create(engine::DelayTime::create(delay), engine::FadeTo::create(0.01, 255),
                               engine::ScaleTo::create(0, times(m, shownFactor))));
  roundMarker->setRotation(float(hintRotation));
  roundMarker->runAction(engine::Show::create());
  roundMarker->setPosition(point);
  roundMarker->runAction(engine::RepeatForever::create(engine::Sequence::create(
      engine::ScaleTo::create(0.5, times(m, lowFactor)), engine::DelayTime::create(0.01),
      engine::ScaleTo::create(0.5, times(m, highFactor)), engine::DelayTime::create(0.01))));
}

void HintAnimation::tapHint(Sprite* sprite, const Vec2& anchor, const Vec2& point, float rotation,
                            float delay) {
  if (!sprite) return;
  const float m = designScaleMean();
  sprite->stopAllActions();
  // The sprite is placed and turned before the delay ends, so it stays hidden until the Show in
  // the sequence.
  sprite->setVisible(false);
  sprite->setAnchorPoint(anchor);
  sprite->setRotation(rotation);
  sprite->setPosition(point);
  // A tap takes 0.3 + 0.1 + 0.3 + 0.3 = 1 s. It begins from the scale the sprite has and ends at
  // the mean scale, so a tap cut short by an earlier stop is made good within the first round.
  auto* tap = engine::Sequence::create(
      engine::ScaleTo::create(0.3, times(m, 0.8)), engine::DelayTime::create(0.1),
      engine::ScaleTo::create(0.3, m), engine::DelayTime::create(0.3));
  sprite->runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                             engine::Show::create(),
                                             engine::Repeat::create(tap, kTapRounds)));
}
