#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/render/renderer.h"

namespace engine::testing {

// Keeps every draw call it is handed, for tests that check what a node draws
// without a GL context.
class RecordingRenderer : public Renderer {
 public:
  struct Call {
    Texture2D* texture = nullptr;
    BlendFunc blend;
    std::vector<Vertex> vertices;   // quads as bl, br, tl, tr
    std::vector<uint16_t> indices;  // empty for quads
    bool quads = false;
  };

  void drawQuads(Texture2D* texture, BlendFunc blend, ProgramState*, const Quad* quads,
                 size_t count) override {
    Call call{texture, blend, {}, {}, true};
    for (size_t i = 0; i < count; ++i) {
      call.vertices.insert(call.vertices.end(),
                           {quads[i].bl, quads[i].br, quads[i].tl, quads[i].tr});
    }
    calls.push_back(std::move(call));
  }
  void drawTriangles(Texture2D* texture, BlendFunc blend, ProgramState*, const Vertex* vertices,
                     size_t vertexCount, const uint16_t* indices, size_t indexCount) override {
    calls.push_back({texture, blend, std::vector<Vertex>(vertices, vertices + vertexCount),
                     std::vector<uint16_t>(indices, indices + indexCount), false});
  }
  void addCustomCommand(std::function<void()> work) override { work(); }
  void flush() override {}
  uint32_t drawCallsThisFrame() const override { return static_cast<uint32_t>(calls.size()); }

  std::vector<Call> calls;
};

}  // namespace engine::testing
