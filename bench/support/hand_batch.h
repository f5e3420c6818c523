#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/base/color.h"
#include "engine/render/renderer.h"

namespace bench {

struct Mesh;

// The baseline a frame is measured against: the frame's geometry drawn by
// hand straight to GL, one buffer upload per mesh and one draw call per run of
// the same texture and blend function, the fewest its pictures allow. It can
// also draw the same geometry from one texture of atlas size (1024 x 1024) in
// one draw call, as if every picture were one.
class HandWrittenBatch {
 public:
  HandWrittenBatch();
  ~HandWrittenBatch();
  HandWrittenBatch(const HandWrittenBatch&) = delete;
  HandWrittenBatch& operator=(const HandWrittenBatch&) = delete;

  // Clears its own 768 x 1024 target and draws `quads` 64-point quads spread over it.
  void draw(size_t quads);
  // Clears its target and draws a frame's geometry as the frame placed it,
  // with its own textures and blend functions, or all from its one texture.
  enum class Textures { Own, One };
  void drawFrame(const std::vector<Mesh>& meshes, Textures textures = Textures::Own);
  // Draws the quads as given (design space, 768 x 1024) onto what its target
  // holds, with `texture` (a GL name; 0: its own white one) and `blend`.
  void drawQuads(const std::vector<engine::Quad>& quads, uint32_t texture, engine::BlendFunc blend);
  // Clears its target to `rgba` (0 to 1 each).
  void clear(float r, float g, float b, float a);

 private:
  void submitQuads(const std::vector<engine::Quad>& quads, uint32_t texture,
                   engine::BlendFunc blend);
  // Binds the target, program, texture, blend and vertex layout.
  void prepare(uint32_t texture, engine::BlendFunc blend);
  void setVertexLayout();

  std::vector<engine::Quad> grid_;
  uint32_t framebuffer_ = 0;
  uint32_t target_ = 0;
  uint32_t program_ = 0;
  uint32_t texture_ = 0;
  uint32_t buffer_ = 0;
  uint32_t indexBuffer_ = 0;
  size_t capacity_ = 0;
};

}  // namespace bench
