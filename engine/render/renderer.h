#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/base/color.h"
#include "engine/base/geometry.h"

namespace engine {

class Texture2D;
class ProgramState;

// One vertex as the renderer takes it: already in world (design) space, with
// a premultiplied colour.
struct Vertex {
  Vec2 position;
  Color4B color;
  float u = 0;
  float v = 0;
};

// Two triangles: bottom-left, bottom-right, top-left, top-right.
struct Quad {
  Vertex bl, br, tl, tr;
};

// Collects the frame's drawing in scene-graph order and turns it into GL draw
// calls. Consecutive geometry with the same texture, blend function and
// program state goes out as one draw call; anything else breaks the batch.
class Renderer {
 public:
  virtual ~Renderer() = default;

  virtual void drawQuads(Texture2D* texture, BlendFunc blend, ProgramState* state,
                         const Quad* quads, size_t count) = 0;
  virtual void drawTriangles(Texture2D* texture, BlendFunc blend, ProgramState* state,
                             const Vertex* vertices, size_t vertexCount, const uint16_t* indices,
                             size_t indexCount) = 0;
  // GL work that must happen at this point of the frame (stencil set-up,
  // render-texture targets); queued geometry is flushed first.
  virtual void addCustomCommand(std::function<void()> work) = 0;
  // Executes everything queued so far.
  virtual void flush() = 0;

  virtual uint32_t drawCallsThisFrame() const = 0;

  // The part of world space the current target shows, when known: geometry
  // wholly outside it, or showing only transparent texels inside it, may be
  // left out.
  virtual std::optional<Rect> visibleArea() const { return std::nullopt; }
};

}  // namespace engine
