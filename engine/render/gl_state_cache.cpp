/*
 * Each setter compares the request with the value remembered from the last call and returns early
 * on a match; otherwise it calls GL, records the new value and raises the count. Forgetting puts
 * the unknown marker back, so the next request differs and is sent.
 */
#include "engine/render/gl_state_cache.h"

#include <GLES2/gl2.h>

namespace engine {

GLStateCache& GLStateCache::getInstance() {
  static GLStateCache cache;
  return cache;
}

void GLStateCache::useProgram(uint32_t program) {
  if (program == program_) return;
  glUseProgram(program);
  program_ = program;
  ++callsSent_;
}

void GLStateCache::bindTexture2D(uint32_t texture) {
  if (texture == texture_) return;
  // Unit 0 is the only one the engine samples; after forget() it is chosen again.
  if (texture_ == kUnknown) glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture);
  texture_ = texture;
  ++callsSent_;
}

void GLStateCache::setBlend(BlendFunc blend) {
  // After setBlendOff the function is still remembered, so coming back with the same one costs
  // only the glEnable. Both GL calls together count as one.
  if (blending_ == Blending::On && blend == blend_) return;
  if (blending_ != Blending::On) glEnable(GL_BLEND);
  if (blend != blend_) glBlendFunc(blend.src, blend.dst);
  blending_ = Blending::On;
  blend_ = blend;
  ++callsSent_;
}

void GLStateCache::setBlendOff() {
  if (blending_ == Blending::Off) return;
  glDisable(GL_BLEND);
  blending_ = Blending::Off;
  ++callsSent_;
}

bool GLStateCache::bindVertexStream(uint32_t vertices, uint32_t indices) {
  // Only the vertex buffer decides the result: glVertexAttribPointer captures the GL_ARRAY_BUFFER
  // binding, while the index binding plays no part in attribute pointers.
  const bool changed = vertices != vertexBuffer_;
  if (changed) {
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    vertexBuffer_ = vertices;
    ++callsSent_;
  }
  if (indices != indexBuffer_) {
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    indexBuffer_ = indices;
    ++callsSent_;
  }
  return changed;
}

void GLStateCache::forgetTexture(uint32_t texture) {
  // Otherwise a new texture given the same number would match here and its bind would be skipped.
  if (texture == texture_) texture_ = kUnknown;
}

void GLStateCache::forgetProgram(uint32_t program) {
  if (program == program_) program_ = kUnknown;
}

void GLStateCache::forget() {
  program_ = texture_ = vertexBuffer_ = indexBuffer_ = kUnknown;
  blending_ = Blending::Unknown;
  blend_ = kUnknownBlend;
}

}  // namespace engine
