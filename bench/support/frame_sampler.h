#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

namespace bench {

// Times of single frames, for medians and worst cases.
struct FrameTimes {
  std::vector<double> seconds;

  double median() const;
  double worst() const;
};

// Runs `frame` `count` times, waiting for the GPU after each, and keeps each duration.
FrameTimes sampleFrames(int count, const std::function<void()>& frame);

// How many frames a benchmark samples: few in the quick CI run, more otherwise.
int sampleCount(int full);

// Reports a figure as a benchmark counter (shown beside the timings).
void report(benchmark::State& state, const char* name, double value);

}  // namespace bench
