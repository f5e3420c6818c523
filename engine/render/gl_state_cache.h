#pragma once

#include <cstdint>

#include "engine/base/color.h"

namespace engine {

// The GL state the engine last set: program, texture on unit 0, blend
// function and vertex stream, so a draw sends only what changed. Engine code
// that binds, uses or deletes one of these goes through here; GL work from
// anywhere else (custom commands, code between frames) must be followed by
// forget().
class GLStateCache {
 public:
  static GLStateCache& getInstance();

  void useProgram(uint32_t program);
  void bindTexture2D(uint32_t texture);
  // Blending on, with `blend`.
  void setBlend(BlendFunc blend);
  // Blending off: what is drawn replaces the target's pixels. The function set
  // last stays, for when blending comes back on.
  void setBlendOff();
  // Binds the vertex and index buffers; true when the attribute pointers
  // must be set again (another buffer, or state forgotten).
  bool bindVertexStream(uint32_t vertices, uint32_t indices);

  // A deleted name is forgotten: GL unbinds it and may hand it out again.
  void forgetTexture(uint32_t texture);
  void forgetProgram(uint32_t program);
  // Nothing is known any more; the next use of each sends it again.
  void forget();

  // GL state calls sent so far (each bind, use or blend change, blending
  // switched off or on included, counts one).
  uint64_t callsSent() const { return callsSent_; }

 private:
  static constexpr uint32_t kUnknown = 0xffffffffu;
  static constexpr BlendFunc kUnknownBlend{kUnknown, kUnknown};

  uint32_t program_ = kUnknown;
  uint32_t texture_ = kUnknown;
  enum class Blending { Unknown, On, Off };
  Blending blending_ = Blending::Unknown;
  BlendFunc blend_ = kUnknownBlend;
  uint32_t vertexBuffer_ = kUnknown;
  uint32_t indexBuffer_ = kUnknown;
  uint64_t callsSent_ = 0;
};

}  // namespace engine
