#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <vector>

namespace bench {

// What a piece of work cost: the time it took, and the processor time the
// process spent on it (the rasteriser's threads included). Other load on the
// machine stretches the first but hardly the second.
struct Cost {
  double wall = 0;
  double cpu = 0;
};

// Figures of one kind, for medians and worst cases.
struct Samples {
  std::vector<double> values;

  double median() const;
  double worst() const;
};

// Times of single frames, for medians and worst cases.
struct FrameTimes {
  Samples wall;
  Samples cpu;

  void add(Cost cost);
  size_t size() const { return cpu.values.size(); }
};

// Measures costs one after another: each lap waits for the GPU and gives
// the cost since the watch was made or last restarted.
class Stopwatch {
 public:
  Stopwatch() { restart(); }
  void restart();
  Cost lap() const;

 private:
  std::chrono::steady_clock::time_point wall_;
  double cpu_ = 0;
};

// The middle of a set of figures (0 for none).
double medianOf(std::vector<double> values);

// The cost of `work`, the GPU's share included (it waits for the GPU).
Cost timeOnce(const std::function<void()>& work);
// Runs `frame` `count` times, waiting for the GPU after each, and keeps each cost.
FrameTimes sampleFrames(int count, const std::function<void()>& frame);

// True in the quick run CI makes (BRINDLEMOOR_BENCH_QUICK=1).
bool quickRun();

// How many frames a benchmark samples: few in the quick CI run, more otherwise.
int sampleCount(int full);

// Reports a figure as a benchmark counter (shown beside the timings).
void report(benchmark::State& state, const char* name, double value);

}  // namespace bench
