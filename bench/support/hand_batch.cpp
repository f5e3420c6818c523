#include "hand_batch.h"

#include <GLES2/gl2.h>

#include <vector>

namespace bench {
namespace {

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

struct Vertex {
  float x, y;
  float u, v;
  uint8_t r, g, b, a;
};

uint32_t compile(GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  return shader;
}

}  // namespace

HandWrittenBatch::HandWrittenBatch() {
  program_ = glCreateProgram();
  const GLuint vs = compile(GL_VERTEX_SHADER, kVertex);
  const GLuint fs = compile(GL_FRAGMENT_SHADER, kFragment);
  glAttachShader(program_, vs);
  glAttachShader(program_, fs);
  glBindAttribLocation(program_, 0, "a_position");
  glBindAttribLocation(program_, 1, "a_texCoord");
  glBindAttribLocation(program_, 2, "a_color");
  glLinkProgram(program_);
  glDeleteShader(vs);
  glDeleteShader(fs);

  const uint8_t pixels[4 * 4 * 4] = {255, 255, 255, 255};
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 4, 4, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glGenBuffers(1, &buffer_);
  glGenBuffers(1, &indexBuffer_);

  glGenTextures(1, &target_);
  glBindTexture(GL_TEXTURE_2D, target_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 768, 1024, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target_, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

HandWrittenBatch::~HandWrittenBatch() {
  glDeleteBuffers(1, &buffer_);
  glDeleteBuffers(1, &indexBuffer_);
  glDeleteTextures(1, &texture_);
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteTextures(1, &target_);
  glDeleteProgram(program_);
}

void HandWrittenBatch::draw(size_t quads) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, 768, 1024);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  if (quads == 0) return;
  std::vector<Vertex> vertices;
  vertices.reserve(quads * 4);
  for (size_t i = 0; i < quads; ++i) {
    const float x = float(i % 12) * 64, y = float(i / 12 % 16) * 64;
    vertices.push_back({x, y, 0, 0, 255, 255, 255, 255});
    vertices.push_back({x + 64, y, 1, 0, 255, 255, 255, 255});
    vertices.push_back({x, y + 64, 0, 1, 255, 255, 255, 255});
    vertices.push_back({x + 64, y + 64, 1, 1, 255, 255, 255, 255});
  }
  glUseProgram(program_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(Vertex)), vertices.data(),
               GL_STREAM_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  if (quads > capacity_) {
    std::vector<uint16_t> indices;
    for (size_t i = 0; i < quads; ++i) {
      const auto base = uint16_t(i * 4);
      for (uint16_t k : {0, 1, 2, 2, 1, 3}) indices.push_back(uint16_t(base + k));
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * 2), indices.data(),
                 GL_STATIC_DRAW);
    capacity_ = quads;
  }
  glEnableVertexAttribArray(0);
  glEnableVertexAttribArray(1);
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<void*>(offsetof(Vertex, u)));
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                        reinterpret_cast<void*>(offsetof(Vertex, r)));
  glDrawElements(GL_TRIANGLES, GLsizei(quads * 6), GL_UNSIGNED_SHORT, nullptr);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}

}  // namespace bench
