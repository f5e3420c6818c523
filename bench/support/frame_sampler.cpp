/*
 * Times work on two clocks and reduces the costs to medians and maxima. A Stopwatch notes both
 * clocks, the work runs, and lap() drains the engine's queue and the GPU before reading them
 * again; timeOnce wraps this, and sampleFrames collects its results in a FrameTimes.
 */
#include "frame_sampler.h"

#include <GLES2/gl2.h>
#include <time.h>

#include <algorithm>
#include <cstdlib>

#include "engine/render/gl_renderer.h"

namespace bench {
namespace {

double processSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

}  // namespace

// Takes a copy because nth_element reorders it. An even count gives the upper of the two middle
// values: 1, 2, 3, 4 gives 3.
double medianOf(std::vector<double> values) {
  if (values.empty()) return 0;
  std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
  return values[values.size() / 2];
}

double Samples::median() const {
  return medianOf(values);
}

double Samples::worst() const {
  return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

void FrameTimes::add(Cost cost) {
  wall.values.push_back(cost.wall);
  cpu.values.push_back(cost.cpu);
}

void Stopwatch::restart() {
  wall_ = std::chrono::steady_clock::now();
  cpu_ = processSeconds();
}

Cost Stopwatch::lap() const {
  // Whatever the engine still queues is part of the work; the rasteriser's
  // threads are idle after this, so their time is all counted.
  engine::GLRenderer::getInstance().flush();
  glFinish();
  return {std::chrono::duration<double>(std::chrono::steady_clock::now() - wall_).count(),
          processSeconds() - cpu_};
}

Cost timeOnce(const std::function<void()>& work) {
  const Stopwatch watch;
  work();
  return watch.lap();
}

FrameTimes sampleFrames(int count, const std::function<void()>& frame) {
  FrameTimes times;
  for (int i = 0; i < count; ++i) times.add(timeOnce(frame));
  return times;
}

bool quickRun() {
  const char* quick = std::getenv("BRINDLEMOOR_BENCH_QUICK");
  // Only the first character counts, so "10" also turns it on.
  return quick && *quick == '1';
}

int sampleCount(int full) {
  // A full count of 240 becomes 4 in the quick run, and 60 becomes 2, the floor.
  return quickRun() ? std::max(2, full / 50) : full;
}

void report(benchmark::State& state, const char* name, double value) {
  state.counters[name] = benchmark::Counter(value);
}

}  // namespace bench
