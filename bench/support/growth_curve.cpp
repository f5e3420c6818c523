/*
 * Turns total costs into a median cost per unit at each count, then compares the last point with
 * the first to show whether the cost outgrows the work.
 */
#include "growth_curve.h"

#include <cstdio>

#include "frame_sampler.h"

namespace bench {

std::vector<GrowthCurve::Point> GrowthCurve::measure(int repeats) const {
  std::vector<Point> points;
  for (int count : counts) {
    Samples runs;
    for (int run = 0; run < repeats; ++run) runs.values.push_back(seconds(count) / count);
    points.push_back({count, runs.median()});
  }
  return points;
}

double MeasuredCurve::growth() const {
  // Subtracting the fixed cost can leave a first figure of zero or less, which gives no usable
  // ratio, so the growth is 0. Otherwise 0.5 us rising to 0.75 us gives 1.5.
  if (points.empty() || points.front().secondsPerUnit <= 0) return 0;
  return points.back().secondsPerUnit / points.front().secondsPerUnit;
}

void MeasuredCurve::print() const {
  std::printf("%-34s", (name + " (us per " + unit + ")").c_str());
  for (const GrowthCurve::Point& point : points)
    std::printf("  %6d: %7.3f", point.count, point.secondsPerUnit * 1e6);
  std::printf("  growth %.2f\n", growth());
}

}  // namespace bench
