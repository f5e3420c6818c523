#pragma once

#include "engine/scene/node.h"

// Ready-made entrances, exits and pulses for a sprite, menu item or menu:
// after `delay`, the effect numbered `effect` plays over `duration`
// (h = 1024 sy, w = 768 sx, m = mean design factor):
//   0-3  the node is put one screen height above, below, one screen width to
//        the left or right of where it stands, and glides back (back-out;
//        bounce-out for 3);
//   4-7  it glides one screen up, down, left or right and out (back-in);
//   8    it dips to 0.8 m and comes back to m;
//   9    it shakes: sixteen 0.03 s moves a few points around its place, the last
//        one home;
//   10   it squashes to (0.7 m, 0.8 m), (0.8 m, 0.7 m), then (0.8 m, 0.8 m), with no delay.
// Any other number does nothing. Without a delay it starts at once; without
// a duration the moves are instant.
class VOKActionEffects {
 public:
  static constexpr int kEffectCount = 11;

  VOKActionEffects() = delete;
  static void VOKEntryAction(engine::Node* node, float duration, float delay, int effect);
  static void VOKEntryAction(engine::Node* node, float duration, int effect);
  static void VOKEntryAction(engine::Node* node, int effect);
};
