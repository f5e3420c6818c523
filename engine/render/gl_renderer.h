#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "engine/base/ref.h"
#include "engine/render/matrix.h"
#include "engine/render/program_state.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace engine {

// The box around geometry, in world space; empty until a point is added.
struct DrawnArea {
  float minX = std::numeric_limits<float>::max(), minY = std::numeric_limits<float>::max();
  float maxX = std::numeric_limits<float>::lowest(), maxY = std::numeric_limits<float>::lowest();

  bool empty() const { return minX > maxX; }
  void add(Vec2 p) {
    minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
  }
  void add(const DrawnArea& other) {
    if (other.empty()) return;
    add(Vec2(other.minX, other.minY));
    add(Vec2(other.maxX, other.maxY));
  }
};

// A box of whole pixels of a target, from its bottom-left corner.
struct PixelBox {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const PixelBox&) const = default;
  // The part of this box inside `other` (empty when none is).
  PixelBox intersection(const PixelBox& other) const;
};

// Where draws land: a framebuffer, the pixel rect of it to fill, and the
// projection from world space to that rect.
struct RenderTarget {
  uint32_t framebuffer = 0;
  Rect viewport;
  Mat4 projection;
  // The innermost clip active in this target (-1: none); each target has its
  // own stencil buffer, so clips do not reach across targets.
  int stencilLayer = -1;
  // Drawing is cut to this box when set.
  std::optional<PixelBox> scissor;
  // What geometry drawn into this target since it was pushed covers.
  DrawnArea drawn;
};

// The renderer the GL views and render textures share. Geometry is queued
// while texture, blend function and program state (with its values) stay the
// same, and goes out as one draw call when any of them changes, before custom
// GL work, and at flush. Vertices stream through one buffer object, and only
// the GL state that differs from the last draw is sent (GLStateCache); custom
// work and the start of each outermost target make the cache forget.
class GLRenderer : public Renderer {
 public:
  static GLRenderer& getInstance();

  // Starts a frame: the draw-call and quad counts restart.
  void beginFrame();

  void drawQuads(Texture2D* texture, BlendFunc blend, ProgramState* state, const Quad* quads,
                 size_t count) override;
  void drawTriangles(Texture2D* texture, BlendFunc blend, ProgramState* state,
                     const Vertex* vertices, size_t vertexCount, const uint16_t* indices,
                     size_t indexCount) override;
  void addCustomCommand(std::function<void()> work) override;
  void flush() override;
  uint32_t drawCallsThisFrame() const override { return drawCalls_; }
  std::optional<Rect> visibleArea() const override;
  uint64_t totalDrawCalls() const { return totalDrawCalls_; }
  // The geometry queued this frame, in quads (two triangles each), however
  // many draw calls it took.
  uint32_t quadsThisFrame() const { return (trianglesThisFrame_ + 1) / 2; }

  // Targets nest (a render texture inside a frame); popping rebinds the outer
  // one. A target popped with MayLeaveBatchOpen keeps its last batch queued,
  // and GL keeps it bound: pushed again before anything else draws, its batch
  // goes on (a stroke stamped move by move then costs one draw call); any
  // other use of the renderer, flush() included, executes it first.
  enum class Ending { Execute, MayLeaveBatchOpen };
  void pushTarget(const RenderTarget& target);
  void popTarget(Ending ending = Ending::Execute);
  const RenderTarget& currentTarget() const;

  // Clipping: the current target's innermost stencil layer, and switching to
  // drawing inside `layer` (every bit up to it set) or unclipped (-1).
  int stencilLayer() const { return currentTarget().stencilLayer; }
  void setStencilLayer(int layer);

  // Scissoring: drawing in the current target is cut to a box, or not cut.
  const std::optional<PixelBox>& scissor() const { return currentTarget().scissor; }
  void setScissor(const std::optional<PixelBox>& box);
  // The pixels of the current target that world-space `area` touches.
  PixelBox pixelsCovering(const DrawnArea& area) const;

  // While set, geometry draws with this state instead of its own (stencils).
  void setProgramStateOverride(ProgramState* state);
  ProgramState* getProgramStateOverride() const { return override_.get(); }

  // The 1x1 white texture untextured geometry draws with.
  Texture2D* whiteTexture();

 private:
  GLRenderer() = default;

  struct BatchKey {
    RefPtr<Texture2D> texture;
    BlendFunc blend;
    RefPtr<ProgramState> state;
    uint64_t stateVersion = 0;
    bool operator==(const BatchKey& other) const = default;
  };

  // How a batch meets the pixels under it. Drawn with blending off, a batch
  // that replaces them costs less to fill (nothing under it is read) and
  // leaves the same pixels.
  enum class Cover { Blends, ReplacesIfOpaque, Replaces };
  Cover coverFor(const BatchKey& key);
  // A vertex less than opaque makes the batch blend.
  void noteVertexColor(Color4B color) {
    if (cover_ == Cover::ReplacesIfOpaque && color.a != 255) cover_ = Cover::Blends;
  }

  void prepareBatch(Texture2D* texture, BlendFunc blend, ProgramState* state, size_t vertexCount);
  void execute();
  // Sends the queued vertices and indices through the renderer's buffer
  // objects; the indices' byte offset there.
  size_t streamGeometry();
  void bindTarget(const RenderTarget& target) const;
  // Executes the batch of a target popped with its batch left open.
  void settlePendingEnd();
  void applyStencil(int layer) const;
  void applyScissor(const std::optional<PixelBox>& box) const;

  BatchKey key_;
  Cover cover_ = Cover::Blends;
  std::vector<Vertex> vertices_;
  std::vector<uint16_t> indices_;
  std::vector<RenderTarget> targets_;
  std::optional<RenderTarget> pendingEnd_;
  RefPtr<ProgramState> override_;
  RefPtr<Texture2D> white_;
  uint32_t vertexBuffer_ = 0;
  uint32_t indexBuffer_ = 0;
  // Storage the batches stream into, one after another.
  struct StreamBuffer {
    size_t capacity = 0;
    size_t used = 0;
    // Copies `bytes` in, with fresh storage when they do not fit; their offset.
    size_t write(uint32_t target, const void* data, size_t bytes);
  };
  StreamBuffer vertexStream_;
  StreamBuffer indexStream_;
  uint32_t drawCalls_ = 0;
  uint32_t trianglesThisFrame_ = 0;
  uint64_t totalDrawCalls_ = 0;
};

}  // namespace engine
