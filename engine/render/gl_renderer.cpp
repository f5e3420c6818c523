/*
 * Collects quads and triangles into one batch and draws it with a single GL call when something
 * forces it out. prepareBatch compares the texture, blend and program state of new geometry with
 * key_; a difference or a full batch runs execute, which uploads through streamGeometry and clears
 * the queue. Targets form a stack holding projection, viewport, stencil layer and scissor. These
 * are not part of the key, so changes to them flush first. A popped target may stay pending with
 * its batch open, and settlePendingEnd finishes it before other drawing.
 */
#include "engine/render/gl_renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>

#include "engine/render/gl_context.h"
#include "engine/render/gl_state_cache.h"

namespace engine {
namespace {

// Indices are 16 bits wide, so a batch must stay within what they can address: at most 65535
// vertices, with indices up to 65534.
constexpr size_t kMaxBatchVertices = std::numeric_limits<uint16_t>::max();

}  // namespace

GLRenderer& GLRenderer::getInstance() {
  static GLRenderer renderer;
  return renderer;
}

void GLRenderer::beginFrame() {
  // Flushing before the counters are zeroed charges leftover geometry to the previous frame.
  flush();
  drawCalls_ = 0;
  trianglesThisFrame_ = 0;
}

Texture2D* GLRenderer::whiteTexture() {
  // A texture made without a context has no GL name, so it is made again once a context exists.
  if (!white_ || (!white_->getName() && GLContext::hasCurrent())) {
    const uint8_t pixel[4] = {255, 255, 255, 255};
    white_ = Texture2D::createWithRGBA(pixel, 1, 1, true);
  }
  return white_.get();
}

// Tells whether the batch may be drawn with blending off. That holds when blending is disabled, or
// when the standard program, an opaque texture and a suitable blend let an opaque source replace
// what lies beneath; the latter also depends on the vertex colours.
GLRenderer::Cover GLRenderer::coverFor(const BatchKey& key) {
  if (key.blend == BlendFunc::disabled()) return Cover::Replaces;
  // Other programs may make any alpha of their own.
  const Texture2D* texture = key.texture ? key.texture.get() : whiteTexture();
  if (!key.state && key.blend.opaqueSourceReplaces() && texture->isOpaque())
    return Cover::ReplacesIfOpaque;
  return Cover::Blends;
}

void GLRenderer::prepareBatch(Texture2D* texture, BlendFunc blend, ProgramState* state,
                              size_t vertexCount) {
  // Queued vertices may belong to a target that has ended, so they are drawn there before anything
  // is added for the current one.
  settlePendingEnd();
  // The override replaces the caller's state before the key is built, so geometry with different
  // states of its own can share a batch while it is set.
  if (override_) state = override_.get();
  // The version is part of the key: changing a state's values after geometry was queued starts a
  // new batch instead of altering the queued one.
  BatchKey key{texture, blend, state, state ? state->getVersion() : 0};
  if (!vertices_.empty() && (!(key == key_) || vertices_.size() + vertexCount > kMaxBatchVertices))
    execute();
  // Decided for a batch's first geometry, after execute has reset cover_. Later additions have the
  // same key, so only their vertex colours can matter.
  if (vertices_.empty()) cover_ = coverFor(key);
  key_ = std::move(key);
}

void GLRenderer::drawQuads(Texture2D* texture, BlendFunc blend, ProgramState* state,
                           const Quad* quads, size_t count) {
  if (!quads || count == 0) return;
  trianglesThisFrame_ += static_cast<uint32_t>(count * 2);
  for (size_t done = 0; done < count;) {
    // A batch takes 65535 / 4 = 16383 whole quads, or 65532 vertices. A call with 20000 quads goes
    // out as 16383 and then 3617.
    const size_t chunk = std::min(count - done, kMaxBatchVertices / 4);
    prepareBatch(texture, blend, state, chunk * 4);
    for (size_t i = 0; i < chunk; ++i) {
      const Quad& q = quads[done + i];
      // The target's drawn area grows by every corner as it is queued, not when the batch is
      // executed.
      for (const Vertex* v : {&q.bl, &q.br, &q.tl, &q.tr}) {
        if (!targets_.empty()) targets_.back().drawn.add(v->position);
        noteVertexColor(v->color);
      }
      // Taken before the corners are appended, so it is the index of this quad's first one. The
      // second quad in a batch has base 4 and gets the triangles 4, 5, 6 and 6, 5, 7, which share
      // the edge from br to tl.
      const auto base = static_cast<uint16_t>(vertices_.size());
      vertices_.insert(vertices_.end(), {q.bl, q.br, q.tl, q.tr});
      indices_.insert(indices_.end(),
                      {base, static_cast<uint16_t>(base + 1), static_cast<uint16_t>(base + 2),
                       static_cast<uint16_t>(base + 2), static_cast<uint16_t>(base + 1),
                       static_cast<uint16_t>(base + 3)});
    }
    done += chunk;
  }
}

void GLRenderer::drawTriangles(Texture2D* texture, BlendFunc blend, ProgramState* state,
                               const Vertex* vertices, size_t vertexCount, const uint16_t* indices,
                               size_t indexCount) {
  // Unlike quads, a triangle list is not split, so one too large for a single batch is dropped
  // whole.
  if (!vertices || !indices || vertexCount == 0 || indexCount == 0 ||
      vertexCount > kMaxBatchVertices)
    return;
  // An index past the vertices would read outside the batch; drop the call.
  for (size_t i = 0; i < indexCount; ++i)
    if (indices[i] >= vertexCount) return;
  prepareBatch(texture, blend, state, vertexCount);
  trianglesThisFrame_ += static_cast<uint32_t>(indexCount / 3);
  // Must be read after prepareBatch, which may execute and empty the queue. The caller's indices
  // start at 0 and are shifted by this: with 8 vertices queued, index 2 becomes 10.
  const auto base = static_cast<uint16_t>(vertices_.size());
  vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
  for (size_t i = 0; i < vertexCount; ++i) {
    if (!targets_.empty()) targets_.back().drawn.add(vertices[i].position);
    noteVertexColor(vertices[i].color);
  }
  for (size_t i = 0; i < indexCount; ++i)
    indices_.push_back(static_cast<uint16_t>(base + indices[i]));
}

void GLRenderer::addCustomCommand(std::function<void()> work) {
  // Geometry queued earlier must reach GL before the work runs, or it would be drawn on top of it.
  // This happens even when `work` is empty.
  flush();
  if (!work) return;
  work();
  // The work may have bound or changed anything.
  GLStateCache::getInstance().forget();
}

void GLRenderer::flush() {
  // While an end is pending, the queued vertices are that target's, and settling it executes them,
  // so nothing is left to draw afterwards.
  if (pendingEnd_) {
    settlePendingEnd();
    return;
  }
  if (!vertices_.empty()) execute();
}

// Draws the batch of a target that was popped but left open, then puts GL back to the target now
// on top of the stack.
void GLRenderer::settlePendingEnd() {
  if (!pendingEnd_) return;
  // Outside any target, other GL code may have run since the end.
  if (targets_.empty()) GLStateCache::getInstance().forget();
  bindTarget(*pendingEnd_);
  // popTarget leaves only targets without stencil layer or scissor pending, so both are switched
  // off for this draw.
  applyStencil(-1);
  applyScissor(std::nullopt);
  // pendingEnd_ must still be set here, because execute takes the projection from it.
  execute();
  pendingEnd_.reset();
  if (!targets_.empty()) bindTarget(targets_.back());
  applyStencil(stencilLayer());
  applyScissor(scissor());
}

// Uploads the queued geometry and points the attributes at it; returns the byte offset of the
// indices for glDrawElements.
size_t GLRenderer::streamGeometry() {
  GLStateCache& gl = GLStateCache::getInstance();
  if (!vertexBuffer_) {
    GLuint names[2] = {0, 0};
    glGenBuffers(2, names);
    vertexBuffer_ = names[0];
    indexBuffer_ = names[1];
  }
  // The buffers have to be bound before the writes below, which go to whatever is bound to their
  // target.
  if (gl.bindVertexStream(vertexBuffer_, indexBuffer_)) {
    for (GLuint slot : {GLProgram::kPositionSlot, GLProgram::kTexCoordSlot, GLProgram::kColorSlot})
      glEnableVertexAttribArray(slot);
  }
  const size_t base =
      vertexStream_.write(GL_ARRAY_BUFFER, vertices_.data(), vertices_.size() * sizeof(Vertex));
  constexpr auto stride = static_cast<GLsizei>(sizeof(Vertex));
  // With a vertex buffer bound, GL reads these pointers as byte offsets into it. They include
  // `base`, which moves with each batch, so the attributes are set again every time.
  const auto at = [base](size_t member) { return reinterpret_cast<const void*>(base + member); };
  glVertexAttribPointer(GLProgram::kPositionSlot, 2, GL_FLOAT, GL_FALSE, stride,
                        at(offsetof(Vertex, position)));
  glVertexAttribPointer(GLProgram::kTexCoordSlot, 2, GL_FLOAT, GL_FALSE, stride,
                        at(offsetof(Vertex, u)));
  glVertexAttribPointer(GLProgram::kColorSlot, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                        at(offsetof(Vertex, color)));
  return indexStream_.write(GL_ELEMENT_ARRAY_BUFFER, indices_.data(),
                            indices_.size() * sizeof(uint16_t));
}

// Appends the bytes to the buffer bound to `target` and returns where they start. Data larger than
// the usual 512 KiB gets storage of its own size.
size_t GLRenderer::StreamBuffer::write(uint32_t target, const void* data, size_t bytes) {
  // Batches follow one another in storage that holds many; one that does not
  // fit gets fresh storage and starts it again. So no draw rewrites bytes an
  // earlier one may still be reading, and storage is made once in many draws.
  constexpr size_t kStorageBytes = 512 * 1024;
  if (used + bytes > capacity) {
    capacity = std::max(kStorageBytes, bytes);
    glBufferData(target, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
    used = 0;
  }
  // The offset returned is the position before padding: 6 indices take 12 bytes and advance `used`
  // by 12, while 9 take 18 and advance it by 20.
  const size_t offset = used;
  glBufferSubData(target, static_cast<GLintptr>(offset), static_cast<GLsizeiptr>(bytes), data);
  // Each write starts on four bytes, as the vertices' floats need.
  used += (bytes + 3) & ~size_t{3};
  return offset;
}

void GLRenderer::execute() {
  ++drawCalls_;
  ++totalDrawCalls_;
  // Without a context the batch is discarded, yet the call counters above still advance.
  if (GLContext::hasCurrent()) {
    ProgramState* state = key_.state.get();
    GLProgram* program =
        state ? state->getProgram()
              : ProgramCache::getInstance().getGLProgram(ProgramCache::kPositionTextureColor);
    if (program) {
      GLStateCache& gl = GLStateCache::getInstance();
      // The program must be in use before the projection and the state's values are sent, as
      // uniform uploads go to the current program.
      program->use();
      // A pending target is off the stack already, so its own projection is used instead of the
      // one on top.
      program->setProjection(pendingEnd_ ? pendingEnd_->projection : currentTarget().projection);
      if (state) state->apply();
      Texture2D* texture = key_.texture ? key_.texture.get() : whiteTexture();
      gl.bindTexture2D(texture->getName());
      if (cover_ == Cover::Blends) {
        gl.setBlend(key_.blend);
      } else {
        // The source replaces the destination in these cases, so the result is the same without
        // blending.
        gl.setBlendOff();
      }
      const size_t indices = streamGeometry();
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices_.size()), GL_UNSIGNED_SHORT,
                     reinterpret_cast<const void*>(indices));
    }
  }
  // Cleared whether or not anything was drawn, so that the next geometry starts a fresh batch.
  vertices_.clear();
  indices_.clear();
  key_ = BatchKey();
  cover_ = Cover::Blends;
}

void GLRenderer::bindTarget(const RenderTarget& target) const {
  if (!GLContext::hasCurrent()) return;
  glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
  glViewport(static_cast<GLint>(target.viewport.origin.x),
             static_cast<GLint>(target.viewport.origin.y),
             static_cast<GLsizei>(target.viewport.size.width),
             static_cast<GLsizei>(target.viewport.size.height));
}

void GLRenderer::pushTarget(const RenderTarget& target) {
  if (pendingEnd_ && pendingEnd_->framebuffer == target.framebuffer &&
      pendingEnd_->viewport == target.viewport && pendingEnd_->projection == target.projection) {
    // The target just ended comes back before anything else drew: its batch
    // goes on, and GL still has it bound as it was.
    targets_.push_back(target);
    // Clipping and drawn area belong to one push: values the caller left in `target` are dropped
    // here, as on the ordinary path below.
    targets_.back().stencilLayer = -1;
    targets_.back().drawn = DrawnArea();
    targets_.back().scissor.reset();
    pendingEnd_.reset();
    return;
  }
  // The outer target's queued geometry has to be drawn while its framebuffer is still bound and it
  // is still on top.
  flush();
  // The outermost target starts the engine's drawing: whatever ran since the
  // last (other GL code, another context's work) may have changed any state.
  if (targets_.empty()) GLStateCache::getInstance().forget();
  targets_.push_back(target);
  targets_.back().stencilLayer = -1;
  targets_.back().drawn = DrawnArea();
  targets_.back().scissor.reset();
  bindTarget(target);
  applyStencil(-1);
  applyScissor(std::nullopt);
}

void GLRenderer::popTarget(Ending ending) {
  // An inner target that ended earlier may still own the queue; it is settled first so its
  // vertices are not taken for this target's.
  settlePendingEnd();
  // A clipped target cannot stay pending, since settlePendingEnd draws without stencil or scissor.
  const bool unclipped =
      !targets_.empty() && targets_.back().stencilLayer < 0 && !targets_.back().scissor;
  if (ending == Ending::MayLeaveBatchOpen && unclipped && !vertices_.empty()) {
    // Left bound with its batch queued: the same target again goes on with
    // it; anything else executes it first.
    pendingEnd_ = std::move(targets_.back());
    targets_.pop_back();
    return;
  }
  // Flushed before the pop, because execute reads the projection of the target on top.
  flush();
  if (!targets_.empty()) targets_.pop_back();
  if (!targets_.empty()) bindTarget(targets_.back());
  applyStencil(stencilLayer());
  applyScissor(scissor());
}

void GLRenderer::setScissor(const std::optional<PixelBox>& box) {
  // The queued geometry was submitted under the old box and is drawn with it.
  flush();
  if (!targets_.empty()) targets_.back().scissor = box;
  applyScissor(box);
}

void GLRenderer::applyScissor(const std::optional<PixelBox>& box) const {
  if (!GLContext::hasCurrent()) return;
  if (!box) {
    glDisable(GL_SCISSOR_TEST);
    return;
  }
  glEnable(GL_SCISSOR_TEST);
  glScissor(box->x, box->y, box->width, box->height);
}

// Undoes the projection for the clip-space edges -1 and 1. With m[0] = 0.0025 and m[12] = -1, x
// runs from 0 / 0.0025 = 0 to 2 / 0.0025 = 800. Returns nothing when an axis has no scale or x and
// y are mixed, as the division would not hold then.
std::optional<Rect> GLRenderer::visibleArea() const {
  if (targets_.empty()) return std::nullopt;
  // Targets project with a scale and an offset per axis, as ortho makes them.
  const std::array<float, 16>& m = targets_.back().projection.m;
  if (m[0] == 0 || m[5] == 0 || m[1] != 0 || m[4] != 0) return std::nullopt;
  const float x0 = (-1 - m[12]) / m[0], x1 = (1 - m[12]) / m[0];
  const float y0 = (-1 - m[13]) / m[5], y1 = (1 - m[13]) / m[5];
  // The smaller edge and the absolute difference keep the rectangle valid when the projection
  // flips an axis.
  return Rect(std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0), std::abs(y1 - y0));
}

// Projects the area's corners to clip space and on to viewport pixels: in a viewport 800 wide at x
// 0, clip x -1 lands on 0 and clip x 0 on 400. All four corners are taken, so a projection that
// turns the area is covered too.
PixelBox GLRenderer::pixelsCovering(const DrawnArea& area) const {
  if (area.empty()) return {};
  const RenderTarget& target = currentTarget();
  const std::array<float, 16>& m = target.projection.m;
  const Rect& viewport = target.viewport;
  float left = std::numeric_limits<float>::max(), right = std::numeric_limits<float>::lowest();
  // Starting from the opposite extremes lets the first corner set all four bounds.
  float bottom = left, top = right;
  for (const Vec2 p : {Vec2(area.minX, area.minY), Vec2(area.maxX, area.minY),
                       Vec2(area.minX, area.maxY), Vec2(area.maxX, area.maxY)}) {
    const float x =
        viewport.origin.x + (m[0] * p.x + m[4] * p.y + m[12] + 1) / 2 * viewport.size.width;
    const float y =
        viewport.origin.y + (m[1] * p.x + m[5] * p.y + m[13] + 1) / 2 * viewport.size.height;
    left = std::min(left, x), right = std::max(right, x);
    bottom = std::min(bottom, y), top = std::max(top, y);
  }
  // Rounded outward so partly touched pixels count: 10.2 to 20.5 gives x 10 and width 21 - 10 =
  // 11.
  const PixelBox touched{static_cast<int>(std::floor(left)), static_cast<int>(std::floor(bottom)),
                         static_cast<int>(std::ceil(right) - std::floor(left)),
                         static_cast<int>(std::ceil(top) - std::floor(bottom))};
  return touched.intersection(
      {static_cast<int>(viewport.origin.x), static_cast<int>(viewport.origin.y),
       static_cast<int>(viewport.size.width), static_cast<int>(viewport.size.height)});
}

PixelBox PixelBox::intersection(const PixelBox& other) const {
  const int x0 = std::max(x, other.x), y0 = std::max(y, other.y);
  const int x1 = std::min(x + width, other.x + other.width);
  const int y1 = std::min(y + height, other.y + other.height);
  // Boxes that are apart or merely share an edge give a box of zero size, not a negative one.
  // Boxes 0 to 10 and 5 to 15 overlap in 5 to 10, a width of 5.
  if (x1 <= x0 || y1 <= y0) return {x0, y0, 0, 0};
  return {x0, y0, x1 - x0, y1 - y0};
}

void GLRenderer::setStencilLayer(int layer) {
  // The stencil test is not part of the batch key, so geometry queued under the old layer must be
  // drawn before it changes.
  flush();
  if (!targets_.empty()) targets_.back().stencilLayer = layer;
  applyStencil(layer);
}

void GLRenderer::applyStencil(int layer) const {
  if (!GLContext::hasCurrent()) return;
  if (layer < 0) {
    glDisable(GL_STENCIL_TEST);
    // The mask also governs stencil clears, so all eight bits are made writable again when no
    // layer is active.
    glStencilMask(0xff);
    return;
  }
  const GLuint bit = 1u << layer;
  // Layer 2 gives bit 4 and the mask 4 | 3 = 7, so a pixel passes only where the bits of layers 0,
  // 1 and 2 are all set.
  const GLuint layerAndBelow = bit | (bit - 1);
  glEnable(GL_STENCIL_TEST);
  // Drawing inside a layer tests the stencil but leaves it unchanged.
  glStencilMask(0);
  glStencilFunc(GL_EQUAL, static_cast<GLint>(layerAndBelow), layerAndBelow);
  glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

const RenderTarget& GLRenderer::currentTarget() const {
  // Stands in when the stack is empty, so a reference can still be returned.
  static const RenderTarget none;
  return targets_.empty() ? none : targets_.back();
}

void GLRenderer::setProgramStateOverride(ProgramState* state) {
  // Queued geometry had its state chosen under the previous override, so it is drawn before the
  // new one takes hold.
  flush();
  override_ = state;
}

}  // namespace engine
