/*
 * Keeps uniform values per state and uploads them to a shared program only when that program last
 * took a different version number. Each change of a value or callback takes a fresh number, and
 * apply compares it with the one the program remembers. Callbacks run on every apply, after the
 * values. The cache hands out programs by key and builds the two built-in ones when first asked.
 */
#include "engine/render/program_state.h"

#include <GLES2/gl2.h>

namespace engine {
namespace {

const char* alphaTestFragmentSource() {
  return R"(
precision mediump float;
varying vec2 v_texCoord;
varying vec4 v_fragmentColor;
uniform sampler2D u_texture;
uniform float u_alpha_value;
void main() {
  vec4 color = texture2D(u_texture, v_texCoord) * v_fragmentColor;
  if (color.a <= u_alpha_value) discard;
  gl_FragColor = color;
}
)";
}

// std::visit picks the overload by the type the variant holds. The glUniform calls act on the
// program in use, so the location must come from that one. The matrices pass GL_FALSE because ES 2
// accepts no transposing.
struct Uploader {
  int location;
  void operator()(float v) const { glUniform1f(location, v); }
  void operator()(const std::array<float, 2>& v) const { glUniform2fv(location, 1, v.data()); }
  void operator()(const std::array<float, 3>& v) const { glUniform3fv(location, 1, v.data()); }
  void operator()(const std::array<float, 4>& v) const { glUniform4fv(location, 1, v.data()); }
  void operator()(const Mat3& v) const { glUniformMatrix3fv(location, 1, GL_FALSE, v.m.data()); }
  void operator()(const Mat4& v) const { glUniformMatrix4fv(location, 1, GL_FALSE, v.m.data()); }
};

// Versions are unique across states: a program remembers only the number.
uint64_t nextVersion() {
  static uint64_t last = 0;
  return ++last;
}

}  // namespace

ProgramState::ProgramState() : version_(nextVersion()) {}

ProgramState* ProgramState::create(GLProgram* program) {
  if (!program) return nullptr;
  auto* state = new ProgramState();
  state->program_ = program;
  state->autorelease();
  return state;
}

ProgramState* ProgramState::createWithProgramKey(const std::string& key) {
  return create(ProgramCache::getInstance().getGLProgram(key));
}

void ProgramState::set(const std::string& name, Value value) {
  auto it = uniforms_.find(name);
  // An equal value keeps the version, so setting the same number every frame causes no new upload.
  // A value of another type under the same name compares unequal and counts as a change.
  if (it != uniforms_.end() && it->second == value) return;
  uniforms_[name] = std::move(value);
  version_ = nextVersion();
}

void ProgramState::setUniformFloat(const std::string& name, float value) {
  set(name, value);
}

void ProgramState::setUniformVec2(const std::string& name, float x, float y) {
  set(name, std::array<float, 2>{x, y});
}

void ProgramState::setUniformVec3(const std::string& name, float x, float y, float z) {
  set(name, std::array<float, 3>{x, y, z});
}

void ProgramState::setUniformVec4(const std::string& name, float x, float y, float z, float w) {
  set(name, std::array<float, 4>{x, y, z, w});
}

void ProgramState::setUniformMat3(const std::string& name, const Mat3& value) {
  set(name, value);
}

void ProgramState::setUniformMat4(const std::string& name, const Mat4& value) {
  set(name, value);
}

void ProgramState::setUniformCallback(const std::string& name, UniformCallback callback) {
  callbacks_[name] = std::move(callback);
  // Two std::function objects cannot be compared, so even setting the same callback again takes a
  // new version.
  version_ = nextVersion();
}

const ProgramState::Value* ProgramState::getUniform(const std::string& name) const {
  auto it = uniforms_.find(name);
  return it == uniforms_.end() ? nullptr : &it->second;
}

void ProgramState::apply() const {
  if (program_->getAppliedStateVersion() != version_) {
    for (const auto& [name, value] : uniforms_) {
      const int location = program_->getUniformLocation(name);
      // GL answers -1 for a uniform the linked program does not use; such a value stays in the
      // state and is not uploaded.
      if (location >= 0) std::visit(Uploader{location}, value);
    }
    program_->setAppliedStateVersion(version_);
  }
  if (callbacks_.empty()) return;
  for (const auto& [name, callback] : callbacks_) {
    const int location = program_->getUniformLocation(name);
    // The location is passed on unchecked, so a callback must cope with a negative one. An empty
    // callback is skipped.
    if (callback) callback(program_.get(), location);
  }
  // A callback may upload anything, the values and the projection included.
  program_->forgetUniforms();
}

ProgramCache& ProgramCache::getInstance() {
  static ProgramCache cache;
  return cache;
}

GLProgram* ProgramCache::getGLProgram(const std::string& key) {
  auto it = programs_.find(key);
  if (it != programs_.end()) return it->second.get();
  GLProgram* program = nullptr;
  if (key == kPositionTextureColor) {
    program = GLProgram::createWithSource(GLProgram::standardVertexSource(),
                                          GLProgram::standardFragmentSource());
  } else if (key == kPositionTextureColorAlphaTest) {
    program =
        GLProgram::createWithSource(GLProgram::standardVertexSource(), alphaTestFragmentSource());
  }
  // Null is not stored, so an unknown key is looked up afresh next time and can still be supplied
  // through addGLProgram.
  if (program) programs_[key] = program;
  return program;
}

void ProgramCache::addGLProgram(GLProgram* program, const std::string& key) {
  if (program) programs_[key] = program;
}

void ProgramCache::removeAll() {
  // States keep their own reference to a dropped program. Only the two built-in keys are rebuilt
  // on demand; others must be added again.
  programs_.clear();
}

}  // namespace engine
