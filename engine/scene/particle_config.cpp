/*
 * Turns a particle designer's dictionary of loosely typed values into a ParticleConfig. A small
 * reader wraps the dictionary and settles missing, null and non-finite entries in one place, so
 * the main function can list the fields with their fallbacks. Only a missing or negative particle
 * maximum makes the read fail; other odd values are replaced, capped or mapped to a default. The
 * maximum and the lifespan are read before the emission rate, which is derived from both.
 */
#include "engine/scene/particle_config.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/log.h"

namespace engine {
namespace {

constexpr const char* kTag = "Particles";

// Holds references to the dictionary and the source name, so both must outlive the reader; here it
// lives for one call of readParticleConfig.
class DictionaryReader {
 public:
  DictionaryReader(const ValueMap& dictionary, const std::string& sourceName)
      : dictionary_(dictionary), sourceName_(sourceName) {}

  bool has(const char* key) const { return find(key) != nullptr; }

  // Non-finite numbers read as the fallback: they would poison every particle.
  float number(const char* key, float fallback = 0) const {
    const Value* value = find(key);
    if (!value) return fallback;
    const float result = value->asFloat();
    // Rejects NaN and both infinities, whether stored as numbers or produced by converting text.
    if (std::isfinite(result)) return result;
    log::warning(kTag, "%s: %s is %s, not a finite number; using %g", sourceName_.c_str(), key,
                 value->asString().c_str(), double(fallback));
    return fallback;
  }

  // The first of two spellings that is present.
  float number(const char* key, const char* otherKey, float fallback) const {
    // Presence decides, not validity: if the first spelling is there but not finite, the result is
    // the fallback and the second spelling is not tried.
    return has(key) ? number(key, fallback) : number(otherKey, fallback);
  }

  std::string text(const char* key) const {
    const Value* value = find(key);
    return value ? value->asString() : std::string();
  }

  // Channels fall back one by one, so a dictionary giving only the red entry keeps the fallback's
  // green, blue and alpha.
  Color4F color(const std::string& prefix, Color4F fallback) const {
    return {number((prefix + "Red").c_str(), fallback.r),
            number((prefix + "Green").c_str(), fallback.g),
            number((prefix + "Blue").c_str(), fallback.b),
            number((prefix + "Alpha").c_str(), fallback.a)};
  }

 private:
  // A null entry counts as missing, which lets has, number and text agree on what is present.
  const Value* find(const char* key) const {
    auto it = dictionary_.find(key);
    return it == dictionary_.end() || it->second.isNull() ? nullptr : &it->second;
  }

  const ValueMap& dictionary_;
  const std::string& sourceName_;
};

// The comparison is exact: a missing key, read as 0, and unknown or fractional codes end up as
// Free.
ParticlePositionType positionTypeFrom(float code) {
  if (code == 1) return ParticlePositionType::Relative;
  if (code == 2) return ParticlePositionType::Grouped;
  return ParticlePositionType::Free;
}

// GL's blend factors: ZERO, ONE, SRC_COLOR .. SRC_ALPHA_SATURATE, the
// constant-colour four. Anything else would make every draw call fail.
bool isBlendFactor(float value) {
  // The floor tests reject fractions inside the ranges: 770 (0x302) passes, 770.5 does not. Values
  // this small are exact in a float, so the later cast to an integer loses nothing.
  return value == 0 || value == 1 ||
         (value >= 0x300 && value <= 0x308 && value == std::floor(value)) ||
         (value >= 0x8001 && value <= 0x8004 && value == std::floor(value));
}

uint32_t blendFactor(const DictionaryReader& in, const char* key, uint32_t fallback) {
  if (!in.has(key)) return fallback;
  // A non-finite entry reads as -1, which is no blend factor, so it takes the same path to the
  // fallback as an unknown number.
  const float value = in.number(key, -1);
  if (isBlendFactor(value)) return static_cast<uint32_t>(value);
  log::warning(kTag, "%s %g is not a blend factor; keeping the default", key, double(value));
  return fallback;
}

}  // namespace

// Both failures return before config is touched. On success the texture is still just a name or
// embedded data; loading it is left to the caller.
bool readParticleConfig(const ValueMap& dictionary, const std::string& sourceName,
                        ParticleConfig& config, std::string& error) {
  const DictionaryReader in(dictionary, sourceName);
  if (!in.has("maxParticles")) {
    error = "no maxParticles: not an emitter dictionary";
    return false;
  }
  // A non-finite maximum reads as 0 and is accepted, giving an emitter that has no room for
  // particles.
  const float max = in.number("maxParticles");
  if (max < 0) {
    error = "maxParticles is negative";
    return false;
  }
  const int cap = ParticleConfig::kMaxParticles;
  // Capped while still a float, because converting a float beyond the range of int is undefined.
  // 5000 becomes 2000, and 12.7 is cut to 12.
  config.maxParticles = static_cast<int>(std::min<float>(max, cap));
  if (max > cap)
    log::warning(kTag, "%s: maxParticles %.0f capped at %d", sourceName.c_str(), double(max), cap);

  config.duration = in.number("duration", ParticleConfig::kDurationInfinity);
  // Only the exact value 1 selects Radius; a missing or unknown type is Gravity.
  config.mode =
      in.number("emitterType") == 1 ? ParticleEmitterMode::Radius : ParticleEmitterMode::Gravity;
  config.angle = in.number("angle");
  config.angleVar = in.number("angleVariance");
  // A negative lifespan becomes 0 and so takes the unbounded-rate branch below.
  config.life = std::max(0.0f, in.number("particleLifespan"));
  config.lifeVar = in.number("particleLifespanVariance");
  // A whole system's worth per lifespan. Designer files often give a mean life
  // of 0 with a variance: the rate is then unbounded, so the system fills up to
  // its maximum at once and refills as its particles die.
  config.emissionRate = config.life > 0 ? static_cast<float>(config.maxParticles) / config.life
                                        : std::numeric_limits<float>::infinity();

  config.startSize = in.number("startParticleSize");
  config.startSizeVar = in.number("startParticleSizeVariance");
  // The fallback is a marker that the particle system compares exactly, not a size.
  config.endSize = in.number("finishParticleSize", ParticleConfig::kSameSizeAsStart);
  config.endSizeVar = in.number("finishParticleSizeVariance");

  const Color4F none{0, 0, 0, 0};
  config.startColor = in.color("startColor", Color4F{});
  config.startColorVar = in.color("startColorVariance", none);
  config.endColor = in.color("finishColor", Color4F{});
  config.endColorVar = in.color("finishColorVariance", none);

  config.startSpin = in.number("rotationStart");
  config.startSpinVar = in.number("rotationStartVariance");
  config.endSpin = in.number("rotationEnd");
  config.endSpinVar = in.number("rotationEndVariance");

  config.emitterPosition = {in.number("sourcePositionx"), in.number("sourcePositiony")};
  config.positionVar = {in.number("sourcePositionVariancex"), in.number("sourcePositionVariancey")};

  // This block and the radius block are filled whatever the mode is; the mode later decides which
  // one the particles use.
  auto& gravity = config.gravity;
  gravity.gravity = {in.number("gravityx"), in.number("gravityy")};
  gravity.speed = in.number("speed");
  gravity.speedVar = in.number("speedVariance");
  gravity.radialAccel = in.number("radialAcceleration");
  // Files spell the variance keys in a short and a long form; the short one wins when both are
  // present.
  gravity.radialAccelVar = in.number("radialAccelVariance", "radialAccelerationVariance", 0);
  gravity.tangentialAccel = in.number("tangentialAcceleration");
  gravity.tangentialAccelVar =
      in.number("tangentialAccelVariance", "tangentialAccelerationVariance", 0);
  gravity.rotationIsDir = in.number("rotationIsDir") != 0;

  // The designer names the start radius "max" and the end radius "min".
  auto& radius = config.radius;
  radius.startRadius = in.number("maxRadius");
  radius.startRadiusVar = in.number("maxRadiusVariance");
  radius.endRadius = in.number("minRadius");
  radius.endRadiusVar = in.number("minRadiusVariance");
  radius.rotatePerSecond = in.number("rotatePerSecond");
  radius.rotatePerSecondVar = in.number("rotatePerSecondVariance");

  config.positionType = positionTypeFrom(in.number("positionType"));
  // The fallback is the value config came in with, so a caller's preset survives a missing or
  // invalid key.
  config.blend.src = blendFactor(in, "blendFuncSource", config.blend.src);
  config.blend.dst = blendFactor(in, "blendFuncDestination", config.blend.dst);
  config.textureFileName = in.text("textureFileName");
  config.textureImageData = in.text("textureImageData");
  return true;
}

}  // namespace engine
