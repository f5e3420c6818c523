#pragma once

#include "engine/scene/node.h"

namespace engine {

// A screen-sized container. Its content size is the design size, its position
// places its bottom-left corner, and it scales about its centre: squashing a
// layer to 0.8 in height keeps it centred on the screen.
class Layer : public Node {
 public:
  Layer() = default;
  static Layer* create();
  bool init() override;
};

}  // namespace engine
