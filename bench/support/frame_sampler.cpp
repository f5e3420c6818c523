#include "frame_sampler.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

namespace bench {

double FrameTimes::median() const {
  if (seconds.empty()) return 0;
  std::vector<double> sorted = seconds;
  std::nth_element(sorted.begin(), sorted.begin() + sorted.size() / 2, sorted.end());
  return sorted[sorted.size() / 2];
}

double FrameTimes::worst() const {
  return seconds.empty() ? 0 : *std::max_element(seconds.begin(), seconds.end());
}

FrameTimes sampleFrames(int count, const std::function<void()>& frame) {
  FrameTimes times;
  times.seconds.reserve(count);
  for (int i = 0; i < count; ++i) {
    const auto start = std::chrono::steady_clock::now();
    frame();
    glFinish();
    const auto end = std::chrono::steady_clock::now();
    times.seconds.push_back(std::chrono::duration<double>(end - start).count());
  }
  return times;
}

int sampleCount(int full) {
  const char* quick = std::getenv("BRINDLEMOOR_BENCH_QUICK");
  return quick && *quick == '1' ? std::max(2, full / 50) : full;
}

void report(benchmark::State& state, const char* name, double value) {
  state.counters[name] = benchmark::Counter(value);
}

}  // namespace bench
