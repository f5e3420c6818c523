#pragma once

#include <cstddef>

namespace bench {

// This process's resident memory in KiB, from /proc/self/status (0 when it
// cannot be read).
size_t residentKb();
// The peak resident memory since start or the last resetPeakResident().
size_t peakResidentKb();
// Starts a new peak at the current resident size; false when the kernel
// does not allow it (the peak then runs from the start of the process).
bool resetPeakResident();

}  // namespace bench
