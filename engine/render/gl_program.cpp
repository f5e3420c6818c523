/*
 * Compiles and links shader pairs into GLProgram objects and keeps their uniform uploads few.
 * createWithSource needs a current context and returns an autoreleased program, or null when any
 * stage fails. A linked program remembers uniform locations and the last projection it was sent,
 * so repeated draws skip the GL calls. Binding goes through GLStateCache, which must agree with
 * what GL really has in use, because uniform uploads go to the program in use.
 */
#include "engine/render/gl_program.h"

#include <GLES2/gl2.h>

#include <vector>

#include "engine/base/log.h"
#include "engine/render/gl_context.h"
#include "engine/render/gl_state_cache.h"

namespace engine {
namespace {

std::string infoLog(GLuint object, bool isProgram) {
  GLint length = 0;
  if (isProgram) {
    glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
  } else {
    glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  }
  // The length counts the terminating zero, so 1 means an empty log.
  if (length <= 1) return {};
  std::vector<char> text(static_cast<size_t>(length));
  if (isProgram) {
    glGetProgramInfoLog(object, length, nullptr, text.data());
  } else {
    glGetShaderInfoLog(object, length, nullptr, text.data());
  }
  return text.data();
}

// Returns 0 on failure, which GL does not use as a shader name, so link() can test the result
// directly.
GLuint compile(GLenum type, const std::string& source) {
  GLuint shader = glCreateShader(type);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    log::error("GLProgram", "%s shader does not compile: %s",
               type == GL_VERTEX_SHADER ? "vertex" : "fragment", infoLog(shader, false).c_str());
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

const char* GLProgram::standardVertexSource() {
  return R"(
attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform mat4 u_MVPMatrix;
varying vec2 v_texCoord;
varying vec4 v_fragmentColor;
void main() {
  gl_Position = u_MVPMatrix * a_position;
  v_texCoord = a_texCoord;
  v_fragmentColor = a_color;
}
)";
}

const char* GLProgram::standardFragmentSource() {
  return R"(
precision mediump float;
varying vec2 v_texCoord;
varying vec4 v_fragmentColor;
uniform sampler2D u_texture;
void main() {
  gl_FragColor = texture2D(u_texture, v_texCoord) * v_fragmentColor;
}
)";
}

GLProgram* GLProgram::createWithSource(const std::string& vertexSource,
                                       const std::string& fragmentSource) {
  if (!GLContext::hasCurrent()) {
    log::warning("GLProgram", "no GL context; program not built");
    return nullptr;
  }
  auto* program = new GLProgram();
  // On failure the new object is released here, so its destructor cleans up whatever link() had
  // made.
  if (!program->link(vertexSource, fragmentSource)) {
    program->release();
    return nullptr;
  }
  program->autorelease();
  return program;
}

bool GLProgram::link(const std::string& vertexSource, const std::string& fragmentSource) {
  const GLuint vertex = compile(GL_VERTEX_SHADER, vertexSource);
  const GLuint fragment = compile(GL_FRAGMENT_SHADER, fragmentSource);
  // Both stages are compiled before this test, so errors in each are logged in one run; the one
  // that succeeded is deleted.
  if (!vertex || !fragment) {
    if (vertex) glDeleteShader(vertex);
    if (fragment) glDeleteShader(fragment);
    return false;
  }
  program_ = glCreateProgram();
  glAttachShader(program_, vertex);
  glAttachShader(program_, fragment);
  // Slot bindings take effect at the next link, so they must come before glLinkProgram.
  glBindAttribLocation(program_, kPositionSlot, kPositionAttribute);
  glBindAttribLocation(program_, kTexCoordSlot, kTexCoordAttribute);
  glBindAttribLocation(program_, kColorSlot, kColorAttribute);
  glLinkProgram(program_);
  // An attached shader is only marked for deletion and goes away with the program.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = GL_FALSE;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (!ok) {
    log::error("GLProgram", "program does not link: %s", infoLog(program_, true).c_str());
    // program_ stays set, so the destructor can delete the unlinked program.
    return false;
  }
  // glUniform1i writes to the program in use, so this one is bound first. The sampler then reads
  // texture unit 0.
  use();
  const int sampler = getUniformLocation(kTextureUniform);
  if (sampler >= 0) glUniform1i(sampler, 0);
  return true;
}

GLProgram::~GLProgram() {
  if (program_ && GLContext::hasCurrent()) {
    glDeleteProgram(program_);
    // GL may give the same name to a later program; a stale cache entry would then skip binding
    // it.
    GLStateCache::getInstance().forgetProgram(program_);
  }
}

int GLProgram::getUniformLocation(const std::string& name) const {
  auto it = locations_.find(name);
  if (it != locations_.end()) return it->second;
  const int location = program_ ? glGetUniformLocation(program_, name.c_str()) : -1;
  // A missing uniform is stored as -1 too, so it is asked for once.
  locations_.emplace(name, location);
  return location;
}

void GLProgram::use() const {
  GLStateCache::getInstance().useProgram(program_);
}

void GLProgram::setProjection(const Mat4& projection) {
  if (projectionKnown_ && projection == projection_) return;
  if (mvpLocation_ == -2) mvpLocation_ = getUniformLocation(kMVPMatrixUniform);
  if (mvpLocation_ >= 0) glUniformMatrix4fv(mvpLocation_, 1, GL_FALSE, projection.m.data());
  // Recorded even when the program has no such uniform, so the next equal projection returns
  // early.
  projection_ = projection;
  projectionKnown_ = true;
}

// Locations are kept: they are fixed by the link, and only the values are in doubt.
void GLProgram::forgetUniforms() {
  projectionKnown_ = false;
  appliedStateVersion_ = 0;
}

}  // namespace engine
