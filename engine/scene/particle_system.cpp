/*
 * Simulates and draws one emitter as a Node. A config, read from a plist or dictionary or passed
 * in, is stored first; the scheduler's update then emits new particles, ages and moves the living
 * ones and drops the dead, and draw turns the survivors into quads. A particle records the
 * emitter's origin at birth in the space its position type names, and its motion is kept as an
 * offset from that origin. Changes over life are stored as rates per second. A failed load leaves
 * a valid but inactive, empty system.
 */
#include "engine/scene/particle_system.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/platform/plist.h"
#include "engine/render/texture.h"
#include "engine/scene/particle_texture.h"

namespace engine {
namespace {

constexpr const char* kTag = "Particles";
constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;
constexpr uint32_t kGlOne = 1;
constexpr uint32_t kGlSrcAlpha = 0x0302;

// value ± variance, drawn from the engine's seeded source.
float spread(float value, float variance) {
  // Returns without drawing a number, so fields with no variance do not advance the shared random
  // sequence. Otherwise 10 with a variance of 3 lands between 7 and 13.
  if (variance == 0) return value;
  return value + variance * Random::shared().uniformReal(-1, 1);
}

float clamp01(float value) {
  return std::clamp(value, 0.0f, 1.0f);
}

Color4F spreadColor(const Color4F& color, const Color4F& variance) {
  return {clamp01(spread(color.r, variance.r)), clamp01(spread(color.g, variance.g)),
          clamp01(spread(color.b, variance.b)), clamp01(spread(color.a, variance.a))};
}

// Deliberately unclamped: the result is a change, which is negative for a channel that fades.
Color4F operator-(const Color4F& a, const Color4F& b) {
  return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
}

Color4F scaled(const Color4F& c, float s) {
  return {c.r * s, c.g * s, c.b * s, c.a * s};
}

uint8_t toByte(float unit) {
  // Adding 0.5 rounds to the nearest byte: 0.5 gives 128, and 1 gives 255.5, cut to 255.
  return static_cast<uint8_t>(clamp01(unit) * 255 + 0.5f);
}

}  // namespace

ParticleSystem::~ParticleSystem() = default;

// The result of the init call is not checked, because a failure still leaves a usable empty
// system. The returned object is autoreleased, so it must be added to a parent or retained to
// last.
ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
  auto* system = new ParticleSystem();
  system->initWithFile(plistFile);
  system->autorelease();
  return system;
}

ParticleSystem* ParticleSystem::createWithDictionary(const ValueMap& dictionary,
                                                     const std::string& sourceName) {
  auto* system = new ParticleSystem();
  system->initWithDictionary(dictionary, sourceName);
  system->autorelease();
  return system;
}

ParticleSystem* ParticleSystem::createWithConfig(const ParticleConfig& config) {
  auto* system = new ParticleSystem();
  system->initWithConfig(config);
  system->autorelease();
  return system;
}

bool ParticleSystem::init() {
  return initWithConfig(ParticleConfig{});
}

bool ParticleSystem::initWithFile(const std::string& plistFile) {
  std::optional<ValueMap> dictionary = readPlistDictionary(plistFile);
  if (!dictionary) {
    becomeEmpty(plistFile, "the plist cannot be read");
    return false;
  }
  return initWithDictionary(*dictionary, plistFile);
}

// The config is stored before the texture is loaded, since loadTexture reads it from config_. A
// false result still means an initialised, empty system.
bool ParticleSystem::initWithDictionary(const ValueMap& dictionary, const std::string& sourceName) {
  ParticleConfig config;
  std::string error;
  if (!readParticleConfig(dictionary, sourceName, config, error)) {
    becomeEmpty(sourceName, error);
    return false;
  }
  initWithConfig(config);
  setPosition(config.emitterPosition);
  loadTexture(sourceName);
  return true;
}

// Restarts the simulation from the given config. Unlike initWithDictionary, it neither moves the
// node to the config's emitter position nor loads a texture.
bool ParticleSystem::initWithConfig(const ParticleConfig& config) {
  config_ = config;
  particles_.clear();
  // Room for the full system up front, so births do not reallocate during play.
  particles_.reserve(static_cast<size_t>(std::max(0, config_.maxParticles)));
  elapsed_ = 0;
  emitCounter_ = 0;
  active_ = true;
  emittedSinceStart_ = false;
  loadFailed_ = false;
  // Paused until the system enters a running scene (Node::onEnter resumes).
  scheduleUpdate();
  return true;
}

void ParticleSystem::becomeEmpty(const std::string& sourceName, const std::string& reason) {
  log::error(kTag, "%s: %s; using an empty particle system", sourceName.c_str(), reason.c_str());
  // Must come before the two flags, because it sets the system active and clears the failure mark.
  initWithConfig(ParticleConfig{});
  active_ = false;
  loadFailed_ = true;
}

void ParticleSystem::onEnter() {
  // Runs first so that the node counts as running and the update below is not scheduled paused.
  Node::onEnter();
  // A system removed with cleanup and added again starts updating again.
  scheduleUpdate();
}

// --- emission -------------------------------------------------------------

void ParticleSystem::stopSystem() {
  // Ends births only; living particles go on moving in update until their time runs out.
  active_ = false;
  elapsed_ = config_.duration;
  emitCounter_ = 0;
}

void ParticleSystem::resetSystem() {
  // Keeps a system that failed to load inactive, as it has no real config to restart.
  if (loadFailed_) return;
  active_ = true;
  elapsed_ = 0;
  emitCounter_ = 0;
  emittedSinceStart_ = false;
  particles_.clear();
}

// Surplus particles are cut from the end of the list at once. The emission rate is not
// recalculated, so a higher limit does not by itself speed up births.
void ParticleSystem::setTotalParticles(int count) {
  config_.maxParticles = std::clamp(count, 0, ParticleConfig::kMaxParticles);
  if (particles_.size() > static_cast<size_t>(config_.maxParticles))
    particles_.resize(static_cast<size_t>(config_.maxParticles));
}

void ParticleSystem::update(float dt) {
  // Births come before the loop, so new particles are aged by this same dt.
  if (active_) emit(dt);

  for (size_t i = 0; i < particles_.size();) {
    Particle& particle = particles_[i];
    particle.timeToLive -= dt;
    if (particle.timeToLive > 0) {
      advance(particle, dt);
      ++i;
    } else {
      // Order does not matter for additive-looking effects; removal stays O(1).
      particle = particles_.back();
      // The index stays put after a removal, because the slot now holds the former last particle,
      // which has not been aged yet.
      particles_.pop_back();
    }
  }

  // Requires at least one birth since the last start, so a system that was stopped before
  // emitting, or failed to load, is not removed.
  if (!active_ && particles_.empty() && autoRemoveOnFinish_ && emittedSinceStart_ && parent_) {
    // The scheduler holds us while this runs, so removing ourselves is safe.
    removeFromParent(true);
  }
}

void ParticleSystem::emit(float dt) {
  const size_t max = static_cast<size_t>(std::max(0, config_.maxParticles));
  if (config_.emissionRate > 0) {
    // An infinite rate gives an interval of 0, so with a positive dt the loop below runs until the
    // system is full.
    const float interval = 1.0f / config_.emissionRate;
    if (particles_.size() < max) emitCounter_ += dt;
    while (particles_.size() < max && emitCounter_ > interval) {
      addParticle();
      // The remainder carries over to the next frame: at 50 births per second the interval is
      // 0.02, so a dt of 0.05 gives two births and leaves 0.01.
      emitCounter_ -= interval;
    }
    // A full system does not bank time for a flood once particles die.
    if (particles_.size() >= max) emitCounter_ = std::min(emitCounter_, interval);
  }
  // Counted after the births, so the frame in which the duration runs out still emits. The
  // infinite duration is a marker compared exactly.
  elapsed_ += dt;
  if (config_.duration != ParticleConfig::kDurationInfinity && elapsed_ > config_.duration)
    stopSystem();
}

void ParticleSystem::addParticle() {
  particles_.emplace_back();
  initParticle(particles_.back());
  emittedSinceStart_ = true;
}

// Draws the start and end values once and turns their difference into rates over the particle's
// own life: size 10 to 30 over 2 seconds is a deltaSize of 10. Spans are in seconds, as advance
// multiplies the rates by dt.
void ParticleSystem::initParticle(Particle& p) {
  const ParticleConfig& c = config_;
  p.timeToLive = std::max(0.0f, spread(c.life, c.lifeVar));
  // A particle born dead still lives one update, so its deltas need a span.
  const float span = p.timeToLive > 0 ? p.timeToLive : 1;

  p.pos = {spread(c.sourcePosition.x, c.positionVar.x),
           spread(c.sourcePosition.y, c.positionVar.y)};
  p.birthPos = currentOrigin();

  p.color = spreadColor(c.startColor, c.startColorVar);
  const Color4F endColor = spreadColor(c.endColor, c.endColorVar);
  p.deltaColor = scaled(endColor - p.color, 1 / span);

  p.size = std::max(0.0f, spread(c.startSize, c.startSizeVar));
  // Tested on the config value before the variance is applied, since a varied marker would no
  // longer match.
  if (c.endSize == ParticleConfig::kSameSizeAsStart) {
    p.deltaSize = 0;
  } else {
    p.deltaSize = (std::max(0.0f, spread(c.endSize, c.endSizeVar)) - p.size) / span;
  }

  p.rotation = spread(c.startSpin, c.startSpinVar);
  p.deltaRotation = (spread(c.endSpin, c.endSpinVar) - p.rotation) / span;

  const float angle = spread(c.angle, c.angleVar) * kRadiansPerDegree;
  if (c.mode == ParticleEmitterMode::Gravity) {
    const float speed = spread(c.gravity.speed, c.gravity.speedVar);
    p.dir = Vec2(std::cos(angle), std::sin(angle)) * speed;
    p.radialAccel = spread(c.gravity.radialAccel, c.gravity.radialAccelVar);
    p.tangentialAccel = spread(c.gravity.tangentialAccel, c.gravity.tangentialAccelVar);
    // Negated because atan2 is counter-clockwise and quad rotation clockwise: travel straight up
    // is 90 degrees and gives -90. This is set at birth; afterwards advance changes the rotation
    // by deltaRotation alone.
    if (c.gravity.rotationIsDir) p.rotation = -std::atan2(p.dir.y, p.dir.x) / kRadiansPerDegree;
  } else {
    const float startRadius = spread(c.radius.startRadius, c.radius.startRadiusVar);
    p.radius = startRadius;
    p.deltaRadius = c.radius.endRadius == ParticleConfig::kSameRadiusAsStart
                        ? 0
                        : (spread(c.radius.endRadius, c.radius.endRadiusVar) - startRadius) / span;
    p.angle = angle;
    // Despite its name, the field holds radians per second: 90 in the config becomes about 1.57,
    // which advance adds to an angle in radians.
    p.degreesPerSecond =
        spread(c.radius.rotatePerSecond, c.radius.rotatePerSecondVar) * kRadiansPerDegree;
    // Replaces the position drawn above, so the source position and its variance have no effect in
    // this mode. The minus puts the particle opposite its angle: angle 0 and radius 100 give
    // (-100, 0).
    p.pos = Vec2(std::cos(p.angle), std::sin(p.angle)) * -p.radius;
  }
}

void ParticleSystem::advance(Particle& p, float dt) const {
  if (config_.mode == ParticleEmitterMode::Gravity) {
    // Radial acceleration pushes away from the birth point, tangential turns about it.
    Vec2 radial;
    // At the exact centre there is no outward direction, and dividing by the length would divide
    // by zero. An offset of (3, 4) gives (0.6, 0.8), and the tangent (-0.8, 0.6) before scaling.
    if (p.pos.x != 0 || p.pos.y != 0) radial = p.pos / p.pos.length();
    const Vec2 tangential = Vec2(-radial.y, radial.x) * p.tangentialAccel;
    const Vec2 accel = radial * p.radialAccel + tangential + config_.gravity.gravity;
    // Velocity changes before position, so the acceleration of this step already moves the
    // particle.
    p.dir += accel * dt;
    p.pos += p.dir * dt;
  } else {
    p.angle += p.degreesPerSecond * dt;
    p.radius += p.deltaRadius * dt;
    p.pos = Vec2(std::cos(p.angle), std::sin(p.angle)) * -p.radius;
  }
  // Left unclamped here; appendQuad limits the values when it converts them to bytes.
  p.color = {p.color.r + p.deltaColor.r * dt, p.color.g + p.deltaColor.g * dt,
             p.color.b + p.deltaColor.b * dt, p.color.a + p.deltaColor.a * dt};
  p.size = std::max(0.0f, p.size + p.deltaSize * dt);
  p.rotation += p.deltaRotation * dt;
}

// --- positions ------------------------------------------------------------

Vec2 ParticleSystem::currentOrigin() const {
  switch (config_.positionType) {
    case ParticlePositionType::Free:
      return getNodeToWorldTransform().apply(Vec2::zero());
    case ParticlePositionType::Relative:
      return getNodeToParentTransform().apply(Vec2::zero());
    case ParticlePositionType::Grouped:
      break;
  }
  return Vec2::zero();
}

// Uses the transforms as they are now, not as at birth. A Free particle born with the node at
// (100, 0) gets the origin (-50, 0) once the node has moved to (150, 0), so it stays at 100 in the
// world.
AffineTransform ParticleSystem::birthSpaceToNode() const {
  switch (config_.positionType) {
    case ParticlePositionType::Free:
      return getWorldToNodeTransform();
    case ParticlePositionType::Relative:
      return getParentToNodeTransform();
    case ParticlePositionType::Grouped:
      break;
  }
  return AffineTransform::identity();
}

// Only the birth origin is converted; the offset is added in node space, so it turns and scales
// with the node's present transform.
Vec2 ParticleSystem::positionInNode(const Particle& p, const AffineTransform& birthToNode) {
  return birthToNode.apply(p.birthPos) + p.pos;
}

Vec2 ParticleSystem::getParticleWorldPosition(size_t index) const {
  // An index past the end gives the zero point. Indices do not name a lasting particle, since
  // removal in update moves the last one into the gap.
  if (index >= particles_.size()) return Vec2::zero();
  return getNodeToWorldTransform().apply(positionInNode(particles_[index], birthSpaceToNode()));
}

// --- drawing --------------------------------------------------------------

BlendFunc ParticleSystem::getDrawBlendFunc() const {
  // Colours arrive premultiplied, so "source times its alpha" is already done.
  BlendFunc blend = config_.blend;
  // appendQuad has already multiplied the colour by alpha, so keeping the source-alpha factor
  // would apply it twice. The copy leaves the stored config as the file gave it.
  if (blend.src == kGlSrcAlpha) blend.src = kGlOne;
  return blend;
}

void ParticleSystem::appendQuad(const Particle& p, const AffineTransform& birthToNode,
                                const AffineTransform& nodeToWorld, bool flippedRows) {
  const Vec2 centre = positionInNode(p, birthToNode);
  const float half = p.size / 2;
  // Spin is clockwise, as node rotation is.
  const float radians = -p.rotation * kRadiansPerDegree;
  const float cosR = std::cos(radians), sinR = std::sin(radians);
  auto corner = [&](float x, float y) {
    // Rotates the corner about the particle's centre in node space, then maps it to the world.
    return nodeToWorld.apply({centre.x + x * cosR - y * sinR, centre.y + x * sinR + y * cosR});
  };

  const float alpha = clamp01(p.color.a) * (getDisplayedOpacity() / 255.0f);
  const Color3B& tint = getDisplayedColor();
  // Colour is multiplied by alpha, alpha itself is not tinted: full red at alpha 0.5, with full
  // opacity and a white tint, gives bytes 128 for both red and alpha.
  const Color4B color{toByte(p.color.r * alpha * (tint.r / 255.0f)),
                      toByte(p.color.g * alpha * (tint.g / 255.0f)),
                      toByte(p.color.b * alpha * (tint.b / 255.0f)), toByte(alpha)};
  // Image files store their top row first (v = 0 at the top); render targets the bottom.
  const float top = flippedRows ? 1.0f : 0.0f, bottom = 1 - top;
  Quad quad;
  quad.bl = {corner(-half, -half), color, 0, bottom};
  quad.br = {corner(half, -half), color, 1, bottom};
  quad.tl = {corner(-half, half), color, 0, top};
  quad.tr = {corner(half, half), color, 1, top};
  quads_.push_back(quad);
}

void ParticleSystem::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
  if (particles_.empty()) return;
  // The buffer is a member that is refilled on each draw, so its memory is reused between frames.
  quads_.clear();
  // Worked out once for the whole batch, as it may walk up the parents and invert the result.
  const AffineTransform birthToNode = birthSpaceToNode();
  const bool flippedRows = texture_ && !texture_->hasTopDownRows();
  for (const Particle& particle : particles_)
    appendQuad(particle, birthToNode, nodeToWorld, flippedRows);
  renderer.drawQuads(texture_.get(), getDrawBlendFunc(), nullptr, quads_.data(), quads_.size());
}

// Needs config_ to be set already, because the texture's name or embedded data is taken from it.
void ParticleSystem::loadTexture(const std::string& sourceName) {
  texture_ = loadParticleTexture(config_, sourceName);
}

}  // namespace engine
