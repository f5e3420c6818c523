#pragma once

#include <cstddef>

namespace bench {

// This process's resident memory in KiB, from /proc/self/status (0 when it
// cannot be read).
size_t residentKb();
// The peak resident memory since start or the last startMemoryMeasurement().
size_t peakResidentKb();
// Hands memory freed so far back to the system, so what comes next shows as
// growth rather than reuse, and starts a new peak at the resident size then
// (where the kernel allows; else the peak runs from the start of the
// process). Returns that resident size.
size_t startMemoryMeasurement();

}  // namespace bench
