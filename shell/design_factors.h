#pragma once

namespace shell {

// The toolkit's design-space factors in one value, read afresh at each call:
// sx = window width / 768, sy = window height / 1024; all 1 after launch.
struct DesignFactors {
  float sx = 1;
  float sy = 1;
  float mean = 1;
  float avg() const { return mean; }
};
DesignFactors designFactors();

}  // namespace shell
