#pragma once

#include <string>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "engine/scene/particle_config.h"

namespace engine {

// A particle emitter from a particle-designer dictionary. It starts emitting
// as soon as it runs (it schedules its own update) and draws all its particles
// in one batch with its texture and blend function.
//
// A file that is missing or broken gives an empty, inactive system (one log
// line); every call on it is safe, and hasLoadFailed() tells the caller.
class ParticleSystem : public Node {
 public:
  ParticleSystem() = default;
  // A plist by asset name or path. Never null.
  static ParticleSystem* create(const std::string& plistFile);
  static ParticleSystem* createWithDictionary(const ValueMap& dictionary,
                                              const std::string& sourceName = "<dictionary>");
  static ParticleSystem* createWithConfig(const ParticleConfig& config);

  bool init() override;
  bool initWithFile(const std::string& plistFile);
  bool initWithDictionary(const ValueMap& dictionary, const std::string& sourceName);
  bool initWithConfig(const ParticleConfig& config);

  bool hasLoadFailed() const { return loadFailed_; }

  // --- emission -----------------------------------------------------------
  // Ends emission; live particles play out and the system stays in the tree.
  void stopSystem();
  // Shows the burst again from its start: live particles are cleared.
  void resetSystem();
  // Emitting (a burst past its duration, or a stopped system, is not).
  bool isActive() const { return active_; }
  // Once inactive and empty, the system removes itself from its parent. Only
  // a system that has emitted since its last start does: one stopped before
  // it ever emitted stays, ready to be restarted by whoever holds it.
  void setAutoRemoveOnFinish(bool autoRemove) { autoRemoveOnFinish_ = autoRemove; }
  bool isAutoRemoveOnFinish() const { return autoRemoveOnFinish_; }
  size_t getParticleCount() const { return particles_.size(); }
  // The elapsed time of the current burst.
  float getElapsed() const { return elapsed_; }

  // --- properties (all may change while the system runs) -----------------
  const ParticleConfig& getConfig() const { return config_; }
  int getTotalParticles() const { return config_.maxParticles; }
  // Dropping below the live count discards the youngest particles; the count
  // is capped as a file's is (ParticleConfig::kMaxParticles).
  void setTotalParticles(int count);
  float getDuration() const { return config_.duration; }
  void setDuration(float seconds) { config_.duration = seconds; }
  float getEmissionRate() const { return config_.emissionRate; }
  void setEmissionRate(float perSecond) { config_.emissionRate = perSecond; }
  ParticleEmitterMode getEmitterMode() const { return config_.mode; }
  void setEmitterMode(ParticleEmitterMode mode) { config_.mode = mode; }
  ParticlePositionType getPositionType() const { return config_.positionType; }
  void setPositionType(ParticlePositionType type) { config_.positionType = type; }

  float getAngle() const { return config_.angle; }
  void setAngle(float degrees) { config_.angle = degrees; }
  float getAngleVar() const { return config_.angleVar; }
  void setAngleVar(float degrees) { config_.angleVar = degrees; }
  float getLife() const { return config_.life; }
  void setLife(float seconds) { config_.life = seconds; }
  float getLifeVar() const { return config_.lifeVar; }
  void setLifeVar(float seconds) { config_.lifeVar = seconds; }
  float getStartSize() const { return config_.startSize; }
  void setStartSize(float size) { config_.startSize = size; }
  float getStartSizeVar() const { return config_.startSizeVar; }
  void setStartSizeVar(float size) { config_.startSizeVar = size; }
  float getEndSize() const { return config_.endSize; }
  void setEndSize(float size) { config_.endSize = size; }
  float getEndSizeVar() const { return config_.endSizeVar; }
  void setEndSizeVar(float size) { config_.endSizeVar = size; }
  const Color4F& getStartColor() const { return config_.startColor; }
  void setStartColor(const Color4F& color) { config_.startColor = color; }
  const Color4F& getStartColorVar() const { return config_.startColorVar; }
  void setStartColorVar(const Color4F& color) { config_.startColorVar = color; }
  const Color4F& getEndColor() const { return config_.endColor; }
  void setEndColor(const Color4F& color) { config_.endColor = color; }
  const Color4F& getEndColorVar() const { return config_.endColorVar; }
  void setEndColorVar(const Color4F& color) { config_.endColorVar = color; }
  float getStartSpin() const { return config_.startSpin; }
  void setStartSpin(float degrees) { config_.startSpin = degrees; }
  float getStartSpinVar() const { return config_.startSpinVar; }
  void setStartSpinVar(float degrees) { config_.startSpinVar = degrees; }
  float getEndSpin() const { return config_.endSpin; }
  void setEndSpin(float degrees) { config_.endSpin = degrees; }
  float getEndSpinVar() const { return config_.endSpinVar; }
  void setEndSpinVar(float degrees) { config_.endSpinVar = degrees; }
  const Vec2& getSourcePosition() const { return config_.sourcePosition; }
  void setSourcePosition(const Vec2& position) { config_.sourcePosition = position; }
  const Vec2& getPosVar() const { return config_.positionVar; }
  void setPosVar(const Vec2& variance) { config_.positionVar = variance; }

  // Gravity mode.
  const Vec2& getGravity() const { return config_.gravity.gravity; }
  void setGravity(const Vec2& gravity) { config_.gravity.gravity = gravity; }
  float getSpeed() const { return config_.gravity.speed; }
  void setSpeed(float speed) { config_.gravity.speed = speed; }
  float getSpeedVar() const { return config_.gravity.speedVar; }
  void setSpeedVar(float speed) { config_.gravity.speedVar = speed; }
  float getRadialAccel() const { return config_.gravity.radialAccel; }
  void setRadialAccel(float accel) { config_.gravity.radialAccel = accel; }
  float getRadialAccelVar() const { return config_.gravity.radialAccelVar; }
  void setRadialAccelVar(float accel) { config_.gravity.radialAccelVar = accel; }
  float getTangentialAccel() const { return config_.gravity.tangentialAccel; }
  void setTangentialAccel(float accel) { config_.gravity.tangentialAccel = accel; }
  float getTangentialAccelVar() const { return config_.gravity.tangentialAccelVar; }
  void setTangentialAccelVar(float accel) { config_.gravity.tangentialAccelVar = accel; }
  bool getRotationIsDir() const { return config_.gravity.rotationIsDir; }
  void setRotationIsDir(bool faceTravel) { config_.gravity.rotationIsDir = faceTravel; }

  // Radius mode.
  float getStartRadius() const { return config_.radius.startRadius; }
  void setStartRadius(float radius) { config_.radius.startRadius = radius; }
  float getStartRadiusVar() const { return config_.radius.startRadiusVar; }
  void setStartRadiusVar(float radius) { config_.radius.startRadiusVar = radius; }
  float getEndRadius() const { return config_.radius.endRadius; }
  void setEndRadius(float radius) { config_.radius.endRadius = radius; }
  float getEndRadiusVar() const { return config_.radius.endRadiusVar; }
  void setEndRadiusVar(float radius) { config_.radius.endRadiusVar = radius; }
  float getRotatePerSecond() const { return config_.radius.rotatePerSecond; }
  void setRotatePerSecond(float degrees) { config_.radius.rotatePerSecond = degrees; }
  float getRotatePerSecondVar() const { return config_.radius.rotatePerSecondVar; }
  void setRotatePerSecondVar(float degrees) { config_.radius.rotatePerSecondVar = degrees; }

  // --- drawing ------------------------------------------------------------
  Texture2D* getTexture() const { return texture_.get(); }
  void setTexture(Texture2D* texture) { texture_ = texture; }
  // The file's blend function. Straight-alpha sources are drawn as their
  // premultiplied equivalents, since every texture is premultiplied.
  const BlendFunc& getBlendFunc() const { return config_.blend; }
  void setBlendFunc(const BlendFunc& blend) { config_.blend = blend; }
  BlendFunc getDrawBlendFunc() const;

  // One live particle, as the simulation keeps it (read-only outside).
  struct Particle {
    Vec2 pos;       // offset from the birth point, in emitter units
    Vec2 birthPos;  // emitter origin at birth, in the space of the position type
    Color4F color;
    Color4F deltaColor;
    float size = 0, deltaSize = 0;
    float rotation = 0, deltaRotation = 0;
    float timeToLive = 0;
    // Gravity mode.
    Vec2 dir;
    float radialAccel = 0, tangentialAccel = 0;
    // Radius mode.
    float angle = 0, degreesPerSecond = 0, radius = 0, deltaRadius = 0;
  };
  const Particle& getParticle(size_t index) const { return particles_[index]; }
  // A live particle's centre in world space, as it is drawn.
  Vec2 getParticleWorldPosition(size_t index) const;

  void update(float dt) override;
  void onEnter() override;
  void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

 protected:
  ~ParticleSystem() override;

 private:
  void emit(float dt);
  void addParticle();
  void initParticle(Particle& particle);
  void advance(Particle& particle, float dt) const;
  // The emitter origin in the space the position type keeps particles in.
  Vec2 currentOrigin() const;
  // Maps birth points (kept in the position type's space) into the emitter's.
  AffineTransform birthSpaceToNode() const;
  static Vec2 positionInNode(const Particle& particle, const AffineTransform& birthToNode);
  void appendQuad(const Particle& particle, const AffineTransform& birthToNode,
                  const AffineTransform& nodeToWorld, bool flippedRows);
  void loadTexture(const std::string& sourceName);
  void becomeEmpty(const std::string& sourceName, const std::string& reason);

  ParticleConfig config_;
  std::vector<Particle> particles_;
  std::vector<Quad> quads_;
  RefPtr<Texture2D> texture_;
  float elapsed_ = 0;
  float emitCounter_ = 0;
  bool active_ = false;
  bool emittedSinceStart_ = false;
  bool autoRemoveOnFinish_ = false;
  bool loadFailed_ = false;
};

}  // namespace engine
