/*
 * Draws quads or recorded meshes with plain GL calls into a texture of its own, as a baseline for
 * the engine's renderer. The constructor builds the program, a white texture, two buffers and the
 * target. Each drawing path then binds them through prepare(), uploads vertices, sets the layout
 * and draws. The index buffer is shared: submitQuads keeps a reusable quad pattern in it and
 * capacity_ says how many quads it covers, while drawFrame overwrites it and resets that count.
 * The caller's framebuffer binding is restored, but other state such as the viewport, program and
 * blending is left changed.
 */
#include "hand_batch.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstddef>

#include "geometry_recorder.h"

namespace bench {
namespace {

// The vertex shader divides by half of these sizes, 384 and 512, so they must change together.
constexpr int kWidth = 768;
constexpr int kHeight = 1024;
constexpr int kAtlasSide = 1024;
// 16-bit indices reach this many quads per draw.
constexpr size_t kMaxQuadsPerDraw = 65536 / 4;

// Maps points to clip space: x = 0 lands at -1, 384 at 0 and 768 at 1.
const char* kVertex = R"(
attribute vec2 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() {
  gl_Position = vec4(a_position / vec2(384.0, 512.0) - 1.0, 0.0, 1.0);
  v_texCoord = a_texCoord;
  v_color = a_color;
})";

const char* kFragment = R"(
precision mediump float;
varying vec2 v_texCoord;
varying vec4 v_color;
uniform sampler2D u_texture;
void main() { gl_FragColor = texture2D(u_texture, v_texCoord) * v_color; })";

uint32_t compile(GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  return shader;
}

// Rebinds the framebuffer that was bound when it was made, so the batch can
// run between the engine's frames without moving their target.
class FramebufferKeeper {
 public:
  FramebufferKeeper() { glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous_); }
  ~FramebufferKeeper() { glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous_)); }
  FramebufferKeeper(const FramebufferKeeper&) = delete;
  FramebufferKeeper& operator=(const FramebufferKeeper&) = delete;

 private:
  GLint previous_ = 0;
};

}  // namespace

HandWrittenBatch::HandWrittenBatch() {
  // The constructor ends with its own framebuffer bound; this puts the earlier one back on return.
  FramebufferKeeper keep;
  program_ = glCreateProgram();
  const GLuint vs = compile(GL_VERTEX_SHADER, kVertex);
  const GLuint fs = compile(GL_FRAGMENT_SHADER, kFragment);
  glAttachShader(program_, vs);
  glAttachShader(program_, fs);
  // Locations take effect only at the next link, so they are bound before it. The numbers must
  // match those in setVertexLayout.
  glBindAttribLocation(program_, 0, "a_position");
  glBindAttribLocation(program_, 1, "a_texCoord");
  glBindAttribLocation(program_, 2, "a_color");
  glLinkProgram(program_);
  // The shaders are only marked for deletion here; GL keeps them while they are attached to the
  // program.
  glDeleteShader(vs);
  glDeleteShader(fs);

  // Opaque white leaves the vertex colour unchanged when multiplied, so this texture serves
  // wherever a texture name is 0.
  const std::vector<uint8_t> pixels(size_t(kAtlasSide) * kAtlasSide * 4, 255);
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kAtlasSide, kAtlasSide, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               pixels.data());
  // The default minifying filter needs mipmaps, and none are uploaded; without this the texture
  // would be incomplete and sample as black.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glGenBuffers(1, &buffer_);
  glGenBuffers(1, &indexBuffer_);

  glGenTextures(1, &target_);
  glBindTexture(GL_TEXTURE_2D, target_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kWidth, kHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target_, 0);
}

HandWrittenBatch::~HandWrittenBatch() {
  glDeleteBuffers(1, &buffer_);
  glDeleteBuffers(1, &indexBuffer_);
  glDeleteTextures(1, &texture_);
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteTextures(1, &target_);
  glDeleteProgram(program_);
}

// Clears the batch's own target. The drawQuads path does not clear, so its calls pile up on each
// other until this is called.
void HandWrittenBatch::clear(float r, float g, float b, float a) {
  FramebufferKeeper keep;
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, kWidth, kHeight);
  glClearColor(r, g, b, a);
  glClear(GL_COLOR_BUFFER_BIT);
}

void HandWrittenBatch::draw(size_t quads) {
  clear(0, 0, 0, 1);
  grid_.clear();
  const engine::Color4B white{255, 255, 255, 255};
  for (size_t i = 0; i < quads; ++i) {
    // Cells of 64 points, 12 across and 16 down, cover the 768 by 1024 target with 192 quads. Quad
    // 13 sits at (64, 64), and quad 192 starts over at (0, 0) on top of the first.
    const float x = float(i % 12) * 64, y = float(i / 12 % 16) * 64;
    grid_.push_back({{{x, y}, white, 0, 0},
                     {{x + 64, y}, white, 1, 0},
                     {{x, y + 64}, white, 0, 1},
                     {{x + 64, y + 64}, white, 1, 1}});
  }
  submitQuads(grid_, 0, engine::BlendFunc::premultiplied());
}

void HandWrittenBatch::drawQuads(const std::vector<engine::Quad>& quads, uint32_t texture,
                                 engine::BlendFunc blend) {
  submitQuads(quads, texture, blend);
}

void HandWrittenBatch::drawFrame(const std::vector<Mesh>& meshes, Textures textures) {
  clear(0, 0, 0, 1);
  // clear() has already rebound the caller's framebuffer, so the target is bound again by
  // prepare() under a keeper of its own.
  FramebufferKeeper keep;
  prepare(0, engine::BlendFunc::premultiplied());
  for (const Mesh& mesh : meshes) {
    if (mesh.indices.empty()) continue;
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(mesh.vertices.size() * sizeof(engine::Vertex)),
                 mesh.vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(mesh.indices.size() * 2), mesh.indices.data(),
                 GL_STREAM_DRAW);
    setVertexLayout();
    // With one texture, the white texture and blend function set by prepare() stay in force and
    // the whole mesh is a single draw call.
    if (textures == Textures::One) {
      glDrawElements(GL_TRIANGLES, GLsizei(mesh.indices.size()), GL_UNSIGNED_SHORT, nullptr);
      continue;
    }
    for (size_t i = 0; i < mesh.runs.size(); ++i) {
      const Mesh::Run& run = mesh.runs[i];
      // A run ends where the next begins, the last at the end of the indices. Starts of 0 and 60
      // in 90 indices give draws of 60 and 30, the second from byte offset 120.
      const size_t end =
          i + 1 < mesh.runs.size() ? mesh.runs[i + 1].firstIndex : mesh.indices.size();
      glBindTexture(GL_TEXTURE_2D, run.texture ? run.texture : texture_);
      glBlendFunc(run.blend.src, run.blend.dst);
      glDrawElements(GL_TRIANGLES, GLsizei(end - run.firstIndex), GL_UNSIGNED_SHORT,
                     reinterpret_cast<void*>(run.firstIndex * sizeof(uint16_t)));
    }
  }
  // The quad indices were overwritten.
  capacity_ = 0;
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}

// Leaves the batch's framebuffer and both buffers bound, so callers hold a FramebufferKeeper and
// unbind the buffers when done.
void HandWrittenBatch::prepare(uint32_t texture, engine::BlendFunc blend) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, kWidth, kHeight);
  glUseProgram(program_);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture ? texture : texture_);
  glEnable(GL_BLEND);
  glBlendFunc(blend.src, blend.dst);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  glEnableVertexAttribArray(0);
  glEnableVertexAttribArray(1);
  glEnableVertexAttribArray(2);
}

// Each attribute pointer refers to the array buffer bound at the time of the call, so prepare()
// must come first. Colour bytes are normalised, 255 becoming 1.0.
void HandWrittenBatch::setVertexLayout() {
  constexpr auto stride = GLsizei(sizeof(engine::Vertex));
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(engine::Vertex, position)));
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(engine::Vertex, u)));
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                        reinterpret_cast<void*>(offsetof(engine::Vertex, color)));
}

void HandWrittenBatch::submitQuads(const std::vector<engine::Quad>& quads, uint32_t texture,
                                   engine::BlendFunc blend) {
  if (quads.empty()) return;
  FramebufferKeeper keep;
  prepare(texture, blend);
  const size_t perDraw = std::min(quads.size(), kMaxQuadsPerDraw);
  // The pattern is the same for any quads, so indices built for a larger batch serve a smaller one
  // and are uploaded again only when more are needed.
  if (perDraw > capacity_) {
    std::vector<uint16_t> indices;
    indices.reserve(perDraw * 6);
    for (size_t i = 0; i < perDraw; ++i) {
      // The last possible quad, 16383, has base 65532 and highest index 65535, which just fits 16
      // bits.
      const auto base = uint16_t(i * 4);
      for (uint16_t k : {0, 1, 2, 2, 1, 3}) indices.push_back(uint16_t(base + k));
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * 2), indices.data(),
                 GL_STATIC_DRAW);
    capacity_ = perDraw;
  }
  // 20000 quads go out as 16384 and then 3616, each part uploaded to the start of the buffer so
  // the same indices apply.
  for (size_t done = 0; done < quads.size(); done += perDraw) {
    const size_t count = std::min(perDraw, quads.size() - done);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(count * sizeof(engine::Quad)), &quads[done],
                 GL_STREAM_DRAW);
    setVertexLayout();
    glDrawElements(GL_TRIANGLES, GLsizei(count * 6), GL_UNSIGNED_SHORT, nullptr);
  }
  // A buffer left bound would make later code that passes client memory pointers have them read as
  // offsets.
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}

}  // namespace bench
