#pragma once

#include "engine/actions/action_instant.h"

namespace engine {

// Mirrors a sprite target left to right; a target that is not a sprite is left alone.
class FlipX : public ActionInstant {
 public:
  static FlipX* create(bool flipped);
  bool init(bool flipped);
  void update(float t) override;
  FlipX* clone() const override;
  FlipX* reverse() const override;

 private:
  bool flipped_ = false;
};

// Mirrors a sprite target top to bottom; a target that is not a sprite is left alone.
class FlipY : public ActionInstant {
 public:
  static FlipY* create(bool flipped);
  bool init(bool flipped);
  void update(float t) override;
  FlipY* clone() const override;
  FlipY* reverse() const override;

 private:
  bool flipped_ = false;
};

}  // namespace engine
