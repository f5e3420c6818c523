#pragma once

#include <cstdint>

#include "engine/actions/action_interval.h"
#include "engine/base/color.h"

namespace engine {

// Tints the target's colour from its value at the start to `color`.
class TintTo : public ActionInterval {
 public:
  static TintTo* create(double duration, const Color3B& color);
  static TintTo* create(double duration, uint8_t red, uint8_t green, uint8_t blue);
  bool init(double duration, const Color3B& color);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  TintTo* clone() const override;

 private:
  Color3B start_;
  Color3B end_;
};

// Shifts the target's colour channels by signed amounts, each kept within 0..255.
class TintBy : public ActionInterval {
 public:
  static TintBy* create(double duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue);
  bool init(double duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  TintBy* clone() const override;
  TintBy* reverse() const override;

 private:
  int16_t delta_[3] = {0, 0, 0};
  Color3B start_;
};

}  // namespace engine
