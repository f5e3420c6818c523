#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>

#include "engine/base/ref.h"
#include "engine/render/gl_program.h"
#include "engine/render/matrix.h"

namespace engine {

// One drawable's use of a shared program: the uniform values it draws with and
// callbacks that upload a uniform at draw time. The renderer never merges
// geometry drawn with different states or with changed values.
class ProgramState : public Ref {
 public:
  using UniformCallback = std::function<void(GLProgram* program, int location)>;
  using Value = std::variant<float, std::array<float, 2>, std::array<float, 3>,
                             std::array<float, 4>, Mat3, Mat4>;

  static ProgramState* create(GLProgram* program);
  // The program cached under `key`; null when there is none.
  static ProgramState* createWithProgramKey(const std::string& key);

  GLProgram* getProgram() const { return program_.get(); }

  void setUniformFloat(const std::string& name, float value);
  void setUniformVec2(const std::string& name, float x, float y);
  void setUniformVec3(const std::string& name, float x, float y, float z);
  void setUniformVec4(const std::string& name, float x, float y, float z, float w);
  void setUniformMat3(const std::string& name, const Mat3& value);
  void setUniformMat4(const std::string& name, const Mat4& value);
  void setUniformCallback(const std::string& name, UniformCallback callback);
  const Value* getUniform(const std::string& name) const;

  // Changes with every change of a value or callback, and no two states share
  // one, so a batch or a program knows when the values it holds went stale.
  uint64_t getVersion() const { return version_; }
  // Uploads the values, unless the program holds them already, and runs the
  // callbacks; the program must be in use.
  void apply() const;

 protected:
  ProgramState();

 private:
  void set(const std::string& name, Value value);

  RefPtr<GLProgram> program_;
  std::map<std::string, Value> uniforms_;
  std::map<std::string, UniformCallback> callbacks_;
  uint64_t version_;
};

// Programs shared by name. The engine's own programs are built on first ask.
class ProgramCache {
 public:
  static constexpr const char* kPositionTextureColor = "position_texture_color";
  // Discards fragments whose alpha is at most u_alpha_value (stencils use it).
  static constexpr const char* kPositionTextureColorAlphaTest = "position_texture_color_alpha_test";
  static constexpr const char* kAlphaValueUniform = "u_alpha_value";

  static ProgramCache& getInstance();

  GLProgram* getGLProgram(const std::string& key);
  void addGLProgram(GLProgram* program, const std::string& key);
  // Drops every program (a new GL context makes the old names meaningless).
  void removeAll();

 private:
  std::map<std::string, RefPtr<GLProgram>> programs_;
};

}  // namespace engine
