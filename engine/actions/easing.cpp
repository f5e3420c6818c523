/*
 * Pure functions that map linear progress to eased progress, with no shared state. The in-out
 * forms squeeze an in curve into the first half and an out curve into the second, meeting at 0.5.
 */
#include "engine/actions/easing.h"

#include <cmath>
#include <numbers>

namespace engine::easing {
namespace {

constexpr float kBackOvershoot = 1.70158f;
constexpr float kBackInOutOvershoot = kBackOvershoot * 1.525f;
constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;

}  // namespace

float rateIn(float t, float rate) {
  return std::pow(t, rate);
}

float rateOut(float t, float rate) {
  return std::pow(t, 1 / rate);
}

float rateInOut(float t, float rate) {
  t *= 2;
  if (t < 1) return 0.5f * std::pow(t, rate);
  return 1 - 0.5f * std::pow(2 - t, rate);
}

// Below 0 until t is about 0.63: t = 0.5 gives about -0.088.
float backIn(float t) {
  return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
}

float backOut(float t) {
  t -= 1;
  return t * t * ((kBackOvershoot + 1) * t + kBackOvershoot) + 1;
}

float backInOut(float t) {
  constexpr float s = kBackInOutOvershoot;
  t *= 2;
  if (t < 1) return t * t * ((s + 1) * t - s) / 2;
  t -= 2;
  return t * t * ((s + 1) * t + s) / 2 + 1;
}

float elasticIn(float t, float period) {
  // The formula misses 0 at the start, by about 0.0005 with period 0.3, so the ends are returned
  // as they are.
  if (t <= 0 || t >= 1) return t;
  // A quarter wave back puts the sine at -1 for t = 1, so the curve arrives at 1.
  const float shift = period / 4;
  t -= 1;
  return -std::exp2(10 * t) * std::sin((t - shift) * kTwoPi / period);
}

float elasticOut(float t, float period) {
  if (t <= 0 || t >= 1) return t;
  const float shift = period / 4;
  return std::exp2(-10 * t) * std::sin((t - shift) * kTwoPi / period) + 1;
}

float elasticInOut(float t, float period) {
  if (t <= 0 || t >= 1) return t;
  const float shift = period / 4;
  t = 2 * t - 1;
  const float wave = std::sin((t - shift) * kTwoPi / period);
  if (t < 0) return -0.5f * std::exp2(10 * t) * wave;
  return 0.5f * std::exp2(-10 * t) * wave + 1;
}

float bounceOut(float t) {
  // k is 2.75 squared, so the first arc reaches 1 at t = 1 / 2.75. The later arcs dip to 0.75,
  // 0.9375 and 0.984375, each a quarter as deep as the one before.
  constexpr float k = 7.5625f;
  if (t < 1 / 2.75f) return k * t * t;
  if (t < 2 / 2.75f) {
    t -= 1.5f / 2.75f;
    return k * t * t + 0.75f;
  }
  if (t < 2.5f / 2.75f) {
    t -= 2.25f / 2.75f;
    return k * t * t + 0.9375f;
  }
  t -= 2.625f / 2.75f;
  return k * t * t + 0.984375f;
}

float bounceIn(float t) {
  return 1 - bounceOut(1 - t);
}

float bounceInOut(float t) {
  if (t < 0.5f) return bounceIn(2 * t) / 2;
  return bounceOut(2 * t - 1) / 2 + 0.5f;
}

}  // namespace engine::easing
