#pragma once

namespace engine {

// The base value of a relative ("by") action, kept in step with changes others
// make to the same property: two rotate-bys running together add up, and a
// move-by still ends `delta` away from where others put the node. When nobody
// else touches the property the result is exactly start + offset.
template <typename T>
class RelativeBase {
 public:
  void reset(T current) { base_ = last_ = current; }
  // The value to set for `offset` from the base, given the property's current value.
  T at(T current, T offset) {
    base_ += current - last_;
    last_ = base_ + offset;
    return last_;
  }

 private:
  T base_{};
  T last_{};
};

// a at t = 0, b at t = 1, both exactly.
template <typename T>
T lerp(T a, T b, float t) {
  return a * (1 - t) + b * t;
}

}  // namespace engine
