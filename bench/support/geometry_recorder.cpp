#include "geometry_recorder.h"

#include <limits>

#include "engine/scene/node.h"

namespace bench {
namespace {

constexpr size_t kMaxVertices = size_t(std::numeric_limits<uint16_t>::max()) + 1;

}  // namespace

void GeometryRecorder::record(engine::Node* scene) {
  for (Mesh& mesh : meshes_) {
    mesh.vertices.clear();
    mesh.indices.clear();
  }
  used_ = 0;
  triangles_ = 0;
  if (scene) scene->visit(*this, engine::AffineTransform::identity());
  meshes_.resize(used_);
}

Mesh& GeometryRecorder::meshWithRoomFor(size_t vertexCount) {
  if (used_ == 0 || meshes_[used_ - 1].vertices.size() + vertexCount > kMaxVertices) {
    if (used_ == meshes_.size()) meshes_.emplace_back();
    ++used_;
  }
  return meshes_[used_ - 1];
}

void GeometryRecorder::drawQuads(engine::Texture2D*, engine::BlendFunc, engine::ProgramState*,
                                 const engine::Quad* quads, size_t count) {
  for (size_t i = 0; quads && i < count; ++i) {
    Mesh& mesh = meshWithRoomFor(4);
    const auto base = static_cast<uint16_t>(mesh.vertices.size());
    const engine::Quad& q = quads[i];
    mesh.vertices.insert(mesh.vertices.end(), {q.bl, q.br, q.tl, q.tr});
    for (uint16_t k : {0, 1, 2, 2, 1, 3}) mesh.indices.push_back(static_cast<uint16_t>(base + k));
    triangles_ += 2;
  }
}

void GeometryRecorder::drawTriangles(engine::Texture2D*, engine::BlendFunc, engine::ProgramState*,
                                     const engine::Vertex* vertices, size_t vertexCount,
                                     const uint16_t* indices, size_t indexCount) {
  if (!vertices || !indices || vertexCount == 0 || vertexCount > kMaxVertices) return;
  // The renderer drops a call with an index past its vertices; so does the copy.
  for (size_t i = 0; i < indexCount; ++i)
    if (indices[i] >= vertexCount) return;
  Mesh& mesh = meshWithRoomFor(vertexCount);
  const size_t base = mesh.vertices.size();
  mesh.vertices.insert(mesh.vertices.end(), vertices, vertices + vertexCount);
  for (size_t i = 0; i < indexCount; ++i)
    mesh.indices.push_back(static_cast<uint16_t>(base + indices[i]));
  triangles_ += indexCount / 3;
}

}  // namespace bench
