/*
 * Copies the geometry a scene queues into meshes small enough for 16-bit indices, and tallies
 * triangles, area and draw runs on the way. record() resets everything, visits the scene with
 * itself as the renderer, then walks the tree again for clip masks. Each drawing call first
 * updates the run count, then gets a mesh with room and appends vertices and rebased indices. Mesh
 * runs and counted runs are separate: the former split on texture and blend alone, the latter also
 * on program state and custom commands.
 */
#include "geometry_recorder.h"

#include <cmath>
#include <limits>

#include "engine/render/program_state.h"
#include "engine/render/texture.h"
#include "engine/scene/clipping_node.h"
#include "engine/scene/node.h"

namespace bench {
namespace {

// Indices 0 to 65535 reach 65536 vertices.
constexpr size_t kMaxVertices = size_t(std::numeric_limits<uint16_t>::max()) + 1;

}  // namespace

void GeometryRecorder::record(engine::Node* scene) {
  for (Mesh& mesh : meshes_) {
    mesh.vertices.clear();
    mesh.indices.clear();
    mesh.runs.clear();
  }
  used_ = 0;
  triangles_ = 0;
  area_ = 0;
  runOpen_ = false;
  runs_ = 0;
  clips_ = 0;
  if (scene) {
    scene->visit(*this, engine::AffineTransform::identity());
    // Masks come last: where they are drawn hardly changes what they cost.
    recordingMasks_ = true;
    // While the flag is set, noteState returns early, so masks add geometry, triangles and area
    // but no runs; fewestDrawCalls() accounts for them through clips_.
    recordClips(scene);
    recordingMasks_ = false;
  }
  meshes_.resize(used_);
}

// An invisible node ends the walk for its whole subtree, so clips below it are neither counted nor
// recorded.
void GeometryRecorder::recordClips(engine::Node* node) {
  if (!node->isVisible()) return;
  if (auto* clip = dynamic_cast<engine::ClippingNode*>(node); clip && clip->getStencil()) {
    ++clips_;
    // Placed as the clip places it: by its own parent, or as the clip's child.
    engine::Node* stencil = clip->getStencil();
    const engine::Node* parent = stencil->getParent();
    stencil->visit(*this,
                   parent ? parent->getNodeToWorldTransform() : clip->getNodeToWorldTransform());
  }
  for (engine::Node* child : node->getChildren()) recordClips(child);
}

void GeometryRecorder::noteState(engine::Texture2D* texture, engine::BlendFunc blend,
                                 engine::ProgramState* state, size_t vertexCount) {
  // A mask's draw call is counted with its clip.
  if (recordingMasks_) return;
  // The version is part of the key so that a program state changed between two draws starts a new
  // run, though the pointer is the same.
  const RunKey key{texture, blend, state, state ? state->getVersion() : 0};
  // One draw call holds at most 65535 vertices, as the renderer's batches do.
  if (!runOpen_ || !(key == run_) || runVertices_ + vertexCount > kMaxVertices - 1) {
    ++runs_;
    runVertices_ = 0;
  }
  run_ = key;
  runOpen_ = true;
  runVertices_ += vertexCount;
}

void GeometryRecorder::addArea(const engine::Vertex& a, const engine::Vertex& b,
                               const engine::Vertex& c) {
  // Half the cross product of two edges; the absolute value makes the winding irrelevant. Legs of
  // 4 and 3 at a right angle give 6.
  const engine::Vec2 ab = b.position - a.position, ac = c.position - a.position;
  area_ += std::abs(double(ab.x) * ac.y - double(ab.y) * ac.x) / 2;
}

Mesh& GeometryRecorder::meshWithRoomFor(size_t vertexCount, engine::Texture2D* texture,
                                        engine::BlendFunc blend) {
  // A primitive's vertices never straddle two meshes. 16384 quads fill one exactly, and the next
  // quad opens another.
  if (used_ == 0 || meshes_[used_ - 1].vertices.size() + vertexCount > kMaxVertices) {
    if (used_ == meshes_.size()) meshes_.emplace_back();
    ++used_;
  }
  Mesh& mesh = meshes_[used_ - 1];
  const uint32_t name = texture ? texture->getName() : 0;
  // A run starts at the current index count, so callers must append their indices only after this
  // call.
  if (mesh.runs.empty() || mesh.runs.back().texture != name || !(mesh.runs.back().blend == blend))
    mesh.runs.push_back({name, texture ? texture->getPixelsWide() : 0,
                         texture ? texture->getPixelsHigh() : 0, blend, mesh.indices.size()});
  return mesh;
}

void GeometryRecorder::drawQuads(engine::Texture2D* texture, engine::BlendFunc blend,
                                 engine::ProgramState* state, const engine::Quad* quads,
                                 size_t count) {
  for (size_t i = 0; quads && i < count; ++i) {
    // Noted quad by quad, so a long array can split: 16383 quads use 65532 vertices, and one more
    // would pass 65535 and start a new run.
    noteState(texture, blend, state, 4);
    Mesh& mesh = meshWithRoomFor(4, texture, blend);
    const auto base = static_cast<uint16_t>(mesh.vertices.size());
    const engine::Quad& q = quads[i];
    mesh.vertices.insert(mesh.vertices.end(), {q.bl, q.br, q.tl, q.tr});
    // The triangles are bl, br, tl and tl, br, tr; with a base of 4 the indices are 4, 5, 6, 6, 5,
    // 7.
    for (uint16_t k : {0, 1, 2, 2, 1, 3}) mesh.indices.push_back(static_cast<uint16_t>(base + k));
    triangles_ += 2;
    addArea(q.bl, q.br, q.tl);
    addArea(q.tl, q.br, q.tr);
  }
}

void GeometryRecorder::drawTriangles(engine::Texture2D* texture, engine::BlendFunc blend,
                                     engine::ProgramState* state, const engine::Vertex* vertices,
                                     size_t vertexCount, const uint16_t* indices,
                                     size_t indexCount) {
  // Rejected before any tally changes. More vertices than kMaxVertices could not fit even an empty
  // mesh.
  if (!vertices || !indices || vertexCount == 0 || indexCount == 0 || vertexCount > kMaxVertices)
    return;
  // The renderer drops a call with an index past its vertices; so does the copy.
  for (size_t i = 0; i < indexCount; ++i)
    if (indices[i] >= vertexCount) return;
  noteState(texture, blend, state, vertexCount);
  Mesh& mesh = meshWithRoomFor(vertexCount, texture, blend);
  const size_t base = mesh.vertices.size();
  mesh.vertices.insert(mesh.vertices.end(), vertices, vertices + vertexCount);
  for (size_t i = 0; i < indexCount; ++i)
    mesh.indices.push_back(static_cast<uint16_t>(base + indices[i]));
  // Leftover indices form no triangle: 7 indices count as two here and in the area loop.
  triangles_ += indexCount / 3;
  for (size_t i = 0; i + 2 < indexCount; i += 3)
    addArea(vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]);
}

}  // namespace bench
