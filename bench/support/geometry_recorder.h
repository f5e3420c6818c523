#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/render/renderer.h"

namespace engine {
class Node;
}

namespace bench {

// Geometry that fits one draw call: at most 65536 vertices.
struct Mesh {
  std::vector<engine::Vertex> vertices;
  std::vector<uint16_t> indices;
};

// Walks a scene the way a frame draws it and keeps what it queues, without
// touching GL: the frame's own quads, for the hand-written batch to draw.
// Custom GL work (clip masks and the like) is skipped.
class GeometryRecorder : public engine::Renderer {
 public:
  void record(engine::Node* scene);
  const std::vector<Mesh>& meshes() const { return meshes_; }
  size_t quads() const { return triangles_ / 2; }

  void drawQuads(engine::Texture2D* texture, engine::BlendFunc blend, engine::ProgramState* state,
                 const engine::Quad* quads, size_t count) override;
  void drawTriangles(engine::Texture2D* texture, engine::BlendFunc blend,
                     engine::ProgramState* state, const engine::Vertex* vertices,
                     size_t vertexCount, const uint16_t* indices, size_t indexCount) override;
  void addCustomCommand(std::function<void()>) override {}
  void flush() override {}
  uint32_t drawCallsThisFrame() const override { return 0; }

 private:
  Mesh& meshWithRoomFor(size_t vertexCount);

  std::vector<Mesh> meshes_;
  size_t used_ = 0;  // meshes of this frame; the rest keep their memory for the next
  size_t triangles_ = 0;
};

}  // namespace bench
