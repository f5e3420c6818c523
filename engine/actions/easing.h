#pragma once

// Easing curves: progress t in [0, 1] to eased progress, 0 at 0 and 1 at 1.
// Back and elastic curves leave [0, 1] on the way (that is their look).
namespace engine::easing {

inline constexpr float kDefaultElasticPeriod = 0.3f;

// t^rate; its mirror t^(1/rate); and the two halves joined.
float rateIn(float t, float rate);
float rateOut(float t, float rate);
float rateInOut(float t, float rate);

// Pull back a little, then go (overshoot 1.70158; in-out scales it by 1.525).
float backIn(float t);
float backOut(float t);
float backInOut(float t);

// A spring: exponentially growing (or dying) sine waves of `period`.
float elasticIn(float t, float period = kDefaultElasticPeriod);
float elasticOut(float t, float period = kDefaultElasticPeriod);
float elasticInOut(float t, float period = kDefaultElasticPeriod);

// A ball dropped on the floor: four parabolic bounces of falling height.
float bounceIn(float t);
float bounceOut(float t);
float bounceInOut(float t);

}  // namespace engine::easing
