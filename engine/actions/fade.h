#pragma once

#include <cstdint>

#include "engine/actions/action_interval.h"

namespace engine {

// Fades the target's opacity from its value at the start to `opacity`.
class FadeTo : public ActionInterval {
 public:
  static FadeTo* create(double duration, uint8_t opacity);
  bool init(double duration, uint8_t opacity);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  FadeTo* clone() const override;

 protected:
  uint8_t start_ = 255;
  uint8_t end_ = 255;
};

// To fully opaque, from the current opacity.
class FadeIn : public FadeTo {
 public:
  static FadeIn* create(double duration);
  bool init(double duration) { return FadeTo::init(duration, 255); }
  FadeIn* clone() const override;
  FadeTo* reverse() const override;
};

// To fully transparent, from the current opacity.
class FadeOut : public FadeTo {
 public:
  static FadeOut* create(double duration);
  bool init(double duration) { return FadeTo::init(duration, 0); }
  FadeOut* clone() const override;
  FadeTo* reverse() const override;
};

}  // namespace engine
