#pragma once

#include "engine/base/geometry.h"

namespace engine {

// One finger. Locations are in the design space (origin bottom-left, y up).
class Touch {
 public:
  Touch() = default;
  Touch(int id, Vec2 location)
      : id_(id), location_(location), previous_(location), start_(location) {}

  int getId() const { return id_; }
  Vec2 getLocation() const { return location_; }
  Vec2 getPreviousLocation() const { return previous_; }
  Vec2 getStartLocation() const { return start_; }
  Vec2 getDelta() const { return location_ - previous_; }

  void moveTo(Vec2 location) {
    previous_ = location_;
    location_ = location;
  }

 private:
  int id_ = 0;
  Vec2 location_;
  Vec2 previous_;
  Vec2 start_;
};

enum class KeyCode {
  Unknown,
  Back,  // the phone's back key; Escape and Backspace on the desktop
  Menu,
  Enter,
  Space,
  Left,
  Right,
  Up,
  Down,
};

}  // namespace engine
