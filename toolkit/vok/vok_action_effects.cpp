/*
 * Turns an effect number into an engine action and runs it on the node. The longest VOKEntryAction
 * does the work: it takes screen-sized offsets from the design size and its scale factors, and
 * gets the motion from glide, shake or a scale sequence. The shorter overloads pass 0 for what
 * they leave out. The node's position is read at the call, not when the delay ends, so it must
 * already stand at its proper place.
 */
#include "toolkit/vok/vok_action_effects.h"

#include <array>
#include <vector>

#include "engine/actions/delay_time.h"
#include "engine/actions/ease_back.h"
#include "engine/actions/ease_bounce.h"
#include "engine/actions/move.h"
#include "engine/actions/scale.h"
#include "engine/actions/sequence.h"
#include "toolkit/design_space.h"

namespace {

// Sixteen steps make every shake last 0.48 s; the caller's duration plays no part in it.
constexpr float kShakeStep = 0.03f;
// Where the shake goes, relative to the start; the sixteenth move goes home.
constexpr std::array<engine::Vec2, 15> kShakeOffsets{{{4, 0},
                                                      {-3, 3},
                                                      {5, -4},
                                                      {-4, -3},
                                                      {3, 5},
                                                      {-5, 0},
                                                      {4, -4},
                                                      {-3, 4},
                                                      {5, 3},
                                                      {-4, -5},
                                                      {3, -3},
                                                      {-5, 4},
                                                      {4, 4},
                                                      {-3, -4},
                                                      {5, 0}}};

engine::FiniteTimeAction* glide(int effect, float duration, engine::Vec2 by) {
  engine::MoveBy* move = engine::MoveBy::create(duration, by);
  // Effect 3 has to be tested first, since it would also pass the test for the other entrances
  // below.
  if (effect == 3) return engine::EaseBounceOut::create(move);
  if (effect < 4) return engine::EaseBackOut::create(move);
  return engine::EaseBackIn::create(move);
}

engine::FiniteTimeAction* shake(engine::Vec2 home) {
  std::vector<engine::FiniteTimeAction*> moves;
  // Each target is measured from home, not from the previous point, so the offsets don't add up:
  // from (100, 200) the node goes to (104, 200), then (97, 203).
  for (engine::Vec2 offset : kShakeOffsets)
    moves.push_back(engine::MoveTo::create(kShakeStep, home + offset));
  moves.push_back(engine::MoveTo::create(kShakeStep, home));
  return engine::Sequence::create(moves);
}

}  // namespace

void VOKActionEffects::VOKEntryAction(engine::Node* node, float duration, float delay, int effect) {
  if (!node || effect < 0 || effect >= kEffectCount) return;
  const float h = kDesignHeight * designScaleY();
  const float w = kDesignWidth * designScaleX();
  const float m = designScaleMean();
  // Entrances start out of place and glide back; exits glide away.
  const std::array<engine::Vec2, 4> sides{{{0, h}, {0, -h}, {-w, 0}, {w, 0}}};
  engine::FiniteTimeAction* motion = nullptr;
  if (effect < 4) {
    const engine::Vec2 away = sides[static_cast<size_t>(effect)];
    // The node jumps away at once and waits there through the delay. With both factors at 1,
    // effect 2 puts a node at (100, 50) to (-668, 50), and the glide by (768, 0) brings it back.
    node->setPosition(node->getPosition() + away);
    motion = glide(effect, duration, -away);
  } else if (effect < 8) {
    // Exits reuse the entrance table four places on, so effect 6 takes sides[2], the left. The
    // node stays out there afterwards.
    motion = glide(effect, duration, sides[static_cast<size_t>(effect - 4)]);
  } else if (effect == 8) {
    // The scales are absolute, so the node ends at m whatever it had before. Each half takes the
    // full duration, two durations in all.
    motion = engine::Sequence::create(engine::ScaleTo::create(duration, 0.8f * m),
                                      engine::ScaleTo::create(duration, m));
  } else if (effect == 9) {
    motion = shake(node->getPosition());
  } else {
    // Runs its own sequence and returns, bypassing the shared delay below. It lasts three
    // durations and leaves the node at 0.8 m, not at its earlier scale.
    node->runAction(engine::Sequence::create(engine::ScaleTo::create(duration, 0.7f * m, 0.8f * m),
                                             engine::ScaleTo::create(duration, 0.8f * m, 0.7f * m),
                                             engine::ScaleTo::create(duration, 0.8f * m)));
    return;
  }
  node->runAction(engine::Sequence::create(engine::DelayTime::create(delay), motion));
}

void VOKActionEffects::VOKEntryAction(engine::Node* node, float duration, int effect) {
  VOKEntryAction(node, duration, 0, effect);
}

void VOKActionEffects::VOKEntryAction(engine::Node* node, int effect) {
  VOKEntryAction(node, 0, 0, effect);
}
