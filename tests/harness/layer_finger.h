#pragma once

#include <functional>

#include "play_harness.h"

namespace play {

// One finger that touches a level in its scene layer's own space, as the
// level's tables give points. A fixture takes it as a base and points it at
// its member that holds the layer (`touchIn`); the finger follows that member
// when a test makes the scene again.
class LayerFinger {
 public:
  template <typename L>
  void touchIn(Harness& harness, L* const& layer) {
    harness_ = &harness;
    layer_ = [&layer]() -> const engine::Node* { return layer; };
  }

  Vec2 screen(Vec2 layerPoint) const { return Harness::worldPointIn(layer_(), layerPoint); }
  void press(Vec2 layerPoint) { harness_->press(screen(layerPoint)); }
  // A real move each time: the finger wobbles by a point around the spot.
  void move(Vec2 layerPoint) {
    wobble_ = -wobble_;
    harness_->moveTo(screen(layerPoint + Vec2(wobble_, 0)));
  }
  void moves(Vec2 layerPoint, int count) {
    for (int i = 0; i < count; ++i) move(layerPoint);
  }
  void release() { harness_->release(); }
  void tap(Vec2 layerPoint) { harness_->tap(screen(layerPoint)); }

 private:
  Harness* harness_ = nullptr;
  std::function<const engine::Node*()> layer_;
  float wobble_ = 1;
};

}  // namespace play
