#pragma once

#include <functional>
#include <string>
#include <vector>

namespace bench {

// A cost measured at growing amounts of work and printed per unit of work, so
// a cost that grows faster than its work shows as a rising figure.
struct GrowthCurve {
  std::string name;
  std::string unit;         // what is counted ("particle", "listener")
  std::vector<int> counts;  // smallest first
  // Processor seconds the work costs at `count` units, without what it costs
  // at none (the fixed part of a frame, say).
  std::function<double(int count)> seconds;

  struct Point {
    int count = 0;
    double secondsPerUnit = 0;
  };
  // Measures each count (the median of `repeats` runs).
  std::vector<Point> measure(int repeats) const;
};

// A curve as measured: how much the cost per unit grew from the least work
// to the most (1: not at all), and a line that shows every point.
struct MeasuredCurve {
  std::string name;
  std::string unit;
  std::vector<GrowthCurve::Point> points;

  double growth() const;
  void print() const;
};

}  // namespace bench
