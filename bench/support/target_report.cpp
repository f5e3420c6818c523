/*
 * Keeps each figure with its limit in the order they were added. The verdict and the printed table
 * both apply the same test, value <= limit.
 */
#include "target_report.h"

#include <cstdio>

namespace bench {

void TargetReport::add(const std::string& subject, const std::string& figure, double value,
                       double limit) {
  lines_.push_back({subject, figure, value, limit});
}

// The test is a negated <=, so a value that is NaN counts as missed. With no lines at all the
// answer is true.
bool TargetReport::allMet() const {
  for (const Line& line : lines_)
    if (!(line.value <= line.limit)) return false;
  return true;
}

void TargetReport::print() const {
  if (lines_.empty()) return;
  std::printf("\nTargets\n%-22s %-34s %8s %10s  %s\n", "subject", "figure", "value", "target",
              "met");
  int missed = 0;
  for (const Line& line : lines_) {
    const bool met = line.value <= line.limit;
    if (!met) ++missed;
    std::printf("%-22s %-34s %8.2f %7s%g  %s\n", line.subject.c_str(), line.figure.c_str(),
                line.value, "<= ", line.limit, met ? "yes" : "MISSED");
  }
  if (missed)
    std::printf("%d of %zu targets missed\n", missed, lines_.size());
  else
    std::printf("all %zu targets met\n", lines_.size());
}

}  // namespace bench
