#pragma once

#include <string>
#include <vector>

namespace bench {

// The targets a run is held to, each printed beside its figure with whether
// it is met. Figures are ratios of costs measured side by side in the run.
class TargetReport {
 public:
  // A figure that must stay at or under `limit`.
  void add(const std::string& subject, const std::string& figure, double value, double limit);
  // Prints every line added so far, then whether all were met.
  void print() const;
  bool allMet() const;
  bool empty() const { return lines_.empty(); }

 private:
  struct Line {
    std::string subject;
    std::string figure;
    double value;
    double limit;
  };
  std::vector<Line> lines_;
};

}  // namespace bench
