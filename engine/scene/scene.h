#pragma once

#include "engine/scene/node.h"

namespace engine {

// The root of what the director runs: the design size, placed by its corner.
class Scene : public Node {
 public:
  Scene() = default;
  static Scene* create();
  bool init() override;
};

}  // namespace engine
