/*
 * Looks up figures by name in the kernel's status text for this process and, before a fresh
 * measurement, trims the heap and restarts the peak.
 */
#include "process_memory.h"

#include <malloc.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

namespace bench {
namespace {

// The colon must follow the name directly, so a longer field sharing its beginning does not match;
// stoul skips the padding and stops at the unit.
size_t statusFieldKb(const char* field) {
  std::ifstream status("/proc/self/status");
  const size_t length = std::strlen(field);
  for (std::string line; std::getline(status, line);) {
    if (line.compare(0, length, field) == 0 && line.size() > length && line[length] == ':')
      return std::stoul(line.substr(length + 1));
  }
  return 0;
}

}  // namespace

size_t residentKb() {
  return statusFieldKb("VmRSS");
}

size_t peakResidentKb() {
  return statusFieldKb("VmHWM");
}

size_t startMemoryMeasurement() {
  malloc_trim(0);
  // "5" resets the peak resident size to the current one.
  if (std::FILE* file = std::fopen("/proc/self/clear_refs", "w")) {
    std::fputs("5", file);
    std::fclose(file);
  }
  return residentKb();
}

}  // namespace bench
