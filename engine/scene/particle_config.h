#pragma once

#include <string>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/base/value.h"

namespace engine {

enum class ParticleEmitterMode { Gravity = 0, Radius = 1 };

// Where live particles stay when the emitter or its parents move.
enum class ParticlePositionType {
  Free,      // fixed in the world: nothing that moves afterwards carries them
  Relative,  // fixed in the emitter's parent: they follow the parent, not the emitter
  Grouped,   // fixed in the emitter: they move with it
};

// Everything an emitter needs, as the particle designer's dictionary gives it.
// Every "Var" is a symmetric variance: each particle draws value ± var.
// Angles are in degrees, counter-clockwise from +x (the designer's convention).
struct ParticleConfig {
  static constexpr float kDurationInfinity = -1;
  static constexpr float kSameSizeAsStart = -1;
  static constexpr float kSameRadiusAsStart = -1;
  // The most particles one system keeps. The game's files ask for at most a
  // few hundred; a file asking for more is capped here, so that even one
  // whose particles all die and are reborn every frame costs a frame a
  // bounded number of births and quads (bench/render_bench's worst case).
  static constexpr int kMaxParticles = 2000;

  int maxParticles = 0;
  float duration = kDurationInfinity;
  ParticleEmitterMode mode = ParticleEmitterMode::Gravity;
  // Particles born per second; the designer files imply maxParticles / life.
  float emissionRate = 0;

  float angle = 0, angleVar = 0;
  float life = 0, lifeVar = 0;
  float startSize = 0, startSizeVar = 0;
  float endSize = kSameSizeAsStart, endSizeVar = 0;
  Color4F startColor, startColorVar{0, 0, 0, 0};
  Color4F endColor, endColorVar{0, 0, 0, 0};
  // Spin of each particle's quad, degrees (clockwise, as node rotation).
  float startSpin = 0, startSpinVar = 0;
  float endSpin = 0, endSpinVar = 0;
  // Where the designer placed the emitter: the system's initial position.
  Vec2 emitterPosition;
  // Birth point relative to the emitter's origin (none in the files), and its spread.
  Vec2 sourcePosition;
  Vec2 positionVar;

  struct Gravity {
    Vec2 gravity;
    float speed = 0, speedVar = 0;
    float radialAccel = 0, radialAccelVar = 0;
    float tangentialAccel = 0, tangentialAccelVar = 0;
    // Turns each quad to face its direction of travel.
    bool rotationIsDir = false;
  } gravity;

  struct Radius {
    float startRadius = 0, startRadiusVar = 0;
    float endRadius = kSameRadiusAsStart, endRadiusVar = 0;
    float rotatePerSecond = 0, rotatePerSecondVar = 0;
  } radius;

  ParticlePositionType positionType = ParticlePositionType::Free;
  // As the file gives it; the system adapts it to premultiplied textures.
  BlendFunc blend = BlendFunc::straightAlpha();
  std::string textureFileName;
  // Base64 of a gzip (or zlib) compressed image, when the file embeds one.
  std::string textureImageData;
};

// Reads the designer's emitter dictionary. Missing keys keep the defaults
// above; numbers given as text are read as numbers; a non-finite number is
// logged with its key (`sourceName` names the file) and keeps the default.
// `error` is set (and false returned) when the dictionary cannot describe an
// emitter at all.
bool readParticleConfig(const ValueMap& dictionary, const std::string& sourceName,
                        ParticleConfig& config, std::string& error);

}  // namespace engine
