#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/base/ref.h"
#include "engine/render/matrix.h"

namespace engine {

// A linked GL program. Attributes are bound to fixed slots before linking so
// every program takes the renderer's vertex layout.
class GLProgram : public Ref {
 public:
  static constexpr uint32_t kPositionSlot = 0;
  static constexpr uint32_t kTexCoordSlot = 1;
  static constexpr uint32_t kColorSlot = 2;
  static constexpr const char* kPositionAttribute = "a_position";
  static constexpr const char* kTexCoordAttribute = "a_texCoord";
  static constexpr const char* kColorAttribute = "a_color";
  static constexpr const char* kMVPMatrixUniform = "u_MVPMatrix";
  static constexpr const char* kTextureUniform = "u_texture";

  // The engine's vertex stage: positions already in world space, projection only.
  static const char* standardVertexSource();
  // Texture times vertex colour.
  static const char* standardFragmentSource();

  // Null (with the compiler's log) when compiling or linking fails, or without a context.
  static GLProgram* createWithSource(const std::string& vertexSource,
                                     const std::string& fragmentSource);

  uint32_t getProgram() const { return program_; }
  // -1 when the program has no such active uniform.
  int getUniformLocation(const std::string& name) const;
  void use() const;
  // Uploads the projection unless the program already holds it; the program must be in use.
  void setProjection(const Mat4& projection);

  // The version of the program state whose values the program holds (0: none
  // known), so a state applied twice in a row uploads once.
  uint64_t getAppliedStateVersion() const { return appliedStateVersion_; }
  void setAppliedStateVersion(uint64_t version) { appliedStateVersion_ = version; }
  // Uniform values may have changed behind the program's back (a callback
  // uploaded something): the projection and state are sent again.
  void forgetUniforms();

 protected:
  GLProgram() = default;
  ~GLProgram() override;

 private:
  bool link(const std::string& vertexSource, const std::string& fragmentSource);

  uint32_t program_ = 0;
  mutable std::unordered_map<std::string, int> locations_;
  int mvpLocation_ = -2;  // -2: not looked up yet
  Mat4 projection_;
  bool projectionKnown_ = false;
  uint64_t appliedStateVersion_ = 0;
};

}  // namespace engine
