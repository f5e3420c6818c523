#pragma once

#include <vector>

namespace engine {
class Node;
class RenderTexture;
}  // namespace engine

// Render textures are drawn in unsquashed design coordinates: for its
// lifetime the running scene and `layer` (if any) have a vertical scale of 1;
// the old scales come back at the end.
class UnsquashedDrawing {
 public:
  explicit UnsquashedDrawing(engine::Node* layer);
  ~UnsquashedDrawing();
  UnsquashedDrawing(const UnsquashedDrawing&) = delete;
  UnsquashedDrawing& operator=(const UnsquashedDrawing&) = delete;

 private:
  engine::Node* scene_;
  engine::Node* layer_;
  float sceneScaleY_ = 1;
  float layerScaleY_ = 1;
};

// Clears the texture and draws the nodes into it, in order, where they stand.
void redrawTexture(engine::RenderTexture* texture, const std::vector<engine::Node*>& nodes);
