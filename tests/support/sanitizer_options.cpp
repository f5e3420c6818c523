// Linked as an object into every test and benchmark program: the runtime
// reads these before any of the program's own code runs, so a program run
// by hand checks the same way as under ctest.
#include "sanitizer_options.h"

#ifdef BRINDLEMOOR_LEAK_CHECKED
// The suppressions live in one file, which the sanitizer preset names as well.
extern "C" const char* __lsan_default_options() {
  return "suppressions=" BRINDLEMOOR_LSAN_SUPPRESSIONS;
}

extern "C" const char* __asan_default_options() {
  return BRINDLEMOOR_ASAN_OPTIONS;
}
#endif
