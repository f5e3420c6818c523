#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The engine's one source of randomness: a 32-bit Mersenne twister. Headless
// runs seed it, so a run with the same touches is the same run.
class Random {
 public:
  static Random& shared();

  void seed(uint32_t value) { engine_.seed(value); }
  // Uniform integer in [low, high], both ends included.
  int32_t uniformInt(int32_t low, int32_t high);
  // Uniform real in [low, high).
  float uniformReal(float low, float high);
  // A raw 32-bit draw (scenes take it modulo a count).
  uint32_t next() { return static_cast<uint32_t>(engine_()); }

 private:
  std::mt19937 engine_{5489u};
};

}  // namespace engine
