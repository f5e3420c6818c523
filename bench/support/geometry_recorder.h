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

// Geometry that fits one buffer upload: at most 65536 vertices, in runs that
// each share a texture and a blend function.
struct Mesh {
  struct Run {
    uint32_t texture = 0;       // GL name; 0 for untextured geometry
    int width = 0, height = 0;  // the texture's, in texels
    engine::BlendFunc blend;
    size_t firstIndex = 0;
  };
  std::vector<engine::Vertex> vertices;
  std::vector<uint16_t> indices;
  std::vector<Run> runs;
};

// Walks a scene the way a frame draws it and keeps what it queues, without
// touching GL: the frame's own quads with their textures, clip masks
// included, for the hand-written batch to draw. Other custom GL work is skipped.
class GeometryRecorder : public engine::Renderer {
 public:
  void record(engine::Node* scene);
  const std::vector<Mesh>& meshes() const { return meshes_; }
  size_t quads() const { return triangles_ / 2; }
  // The area the geometry covers, overlaps counted, in design square points.
  double area() const { return area_; }
  // The fewest draw calls the frame allows without changing what it draws:
  // one per run of geometry with the same texture, blend function and program
  // state in draw order, and three for each clip (its mask is a draw of its
  // own, and the clip's start and end each break the run).
  size_t fewestDrawCalls() const { return runs_ + 3 * clips_; }

  void drawQuads(engine::Texture2D* texture, engine::BlendFunc blend, engine::ProgramState* state,
                 const engine::Quad* quads, size_t count) override;
  void drawTriangles(engine::Texture2D* texture, engine::BlendFunc blend,
                     engine::ProgramState* state, const engine::Vertex* vertices,
                     size_t vertexCount, const uint16_t* indices, size_t indexCount) override;
  void addCustomCommand(std::function<void()>) override { runOpen_ = false; }
  void flush() override {}
  uint32_t drawCallsThisFrame() const override { return 0; }

 private:
  Mesh& meshWithRoomFor(size_t vertexCount, engine::Texture2D* texture, engine::BlendFunc blend);
  // Counts a new run when the state differs from the run before.
  void noteState(engine::Texture2D* texture, engine::BlendFunc blend, engine::ProgramState* state,
                 size_t vertexCount);
  // Counts the clips and records the geometry of their masks.
  void recordClips(engine::Node* node);
  void addArea(const engine::Vertex& a, const engine::Vertex& b, const engine::Vertex& c);

  std::vector<Mesh> meshes_;
  size_t used_ = 0;  // meshes of this frame; the rest keep their memory for the next
  size_t triangles_ = 0;
  double area_ = 0;

  struct RunKey {
    const void* texture = nullptr;
    engine::BlendFunc blend;
    const void* state = nullptr;
    uint64_t version = 0;
    bool operator==(const RunKey&) const = default;
  };
  RunKey run_;
  bool runOpen_ = false;
  size_t runVertices_ = 0;
  size_t runs_ = 0;
  size_t clips_ = 0;
  bool recordingMasks_ = false;
};

}  // namespace bench
