#pragma once

#include <vector>

#include "engine/base/geometry.h"

namespace engine {

class Node;
class Renderer;

// The order nodes reach the screen in. Within one global z order nodes draw in
// tree order (children below zero, the node, the rest); a node given a non-zero
// global z order draws with every other node of that order, lower orders
// first, wherever it sits in the tree (its children keep their own order).
// Touches reach listeners in the reverse of this order.
class DrawOrder {
 public:
  // Draws the subtree of `root`, placed by `parentToWorld`, in that order.
  static void draw(Node& root, Renderer& renderer, const AffineTransform& parentToWorld);
  // The nodes of the subtree of `root` in that order, bottom first.
  static std::vector<Node*> list(Node& root);

  // Whether a node of `globalZ` draws in the pass now being drawn (every node
  // does outside a pass).
  static bool drawsNow(float globalZ);
  // Whether the pass now being drawn is of `globalZ` or a lower order, so that
  // a node of `globalZ` later in the tree draws over all it draws (always so
  // outside a pass, where every node draws in tree order).
  static bool passIsAtMost(float globalZ);
  // While one lives, every node draws: a node's own helpers (a clip's stencil,
  // a render texture's picture) draw in whichever pass draws the node.
  class Unfiltered {
   public:
    Unfiltered();
    ~Unfiltered();
    Unfiltered(const Unfiltered&) = delete;
    Unfiltered& operator=(const Unfiltered&) = delete;

   private:
    const float* saved_;
  };

  // Nodes report their global z order changing here, so a frame knows which
  // passes it needs without walking the tree for them.
  static void noteChange(float from, float to);
};

}  // namespace engine
