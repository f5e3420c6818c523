// Linked into every test program: each runs headless and the same way, from
// ctest or by hand. Values already in the environment win.
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/platform/engine_config.h"
#include "shell/engine_identity.h"

#if defined(__SANITIZE_ADDRESS__)
#define TESTS_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TESTS_LEAK_CHECKED 1
#endif
#endif

#ifdef TESTS_LEAK_CHECKED
// The leak checker reads its options before any test code runs; the
// suppressions live in one file, which the sanitizer preset names as well.
extern "C" const char* __lsan_default_options() {
  return "suppressions=" BRINDLEMOOR_LSAN_SUPPRESSIONS;
}

// The sanitizer runtime's own record of thread-local blocks made at run time
// guesses their extent from the 16 bytes in front of a block that starts 16
// bytes into a page, a header old glibcs wrote there. Today's glibc allocates
// such blocks with malloc, so it reads the allocator's chunk header instead,
// and the leak check at exit dies scanning a range of about 100 GB. The GL
// driver's shader compiler has such a block on the main thread, so any test
// that draws can hit it, depending on how many small blocks came first.
// Without the record the blocks are still heap blocks the checker reaches
// through the thread's block table (tests/sanitizer proves both).
#define TESTS_ASAN_OPTIONS "intercept_tls_get_addr=0"
extern "C" const char* __asan_default_options() {
  return TESTS_ASAN_OPTIONS;
}
#endif

namespace {

const bool kEnvironmentSet = [] {
  // SDL's dummy drivers: no sound card or display needed.
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  // llvmpipe without worker threads: test programs run side by side anyway,
  // and the leak checker cannot safely stop GL worker threads at exit.
  setenv("LP_NUM_THREADS", "0", 0);
  setenv("BRINDLEMOOR_ASSETS", BRINDLEMOOR_TEST_ASSETS, 0);
  // Programs the tests start (the launcher) check leaks with the same file.
  setenv("LSAN_OPTIONS", "suppressions=" BRINDLEMOOR_LSAN_SUPPRESSIONS, 0);
#ifdef TESTS_LEAK_CHECKED
  // ... and the same runtime options, beside any the environment gives.
  const char* given = std::getenv("ASAN_OPTIONS");
  if (!given || !*given) {
    setenv("ASAN_OPTIONS", TESTS_ASAN_OPTIONS, 1);
  } else if (!std::strstr(given, "intercept_tls_get_addr")) {
    setenv("ASAN_OPTIONS", (std::string(given) + ":" TESTS_ASAN_OPTIONS).c_str(), 1);
  }
#endif
  // The engine runs for the game, as the module and the launcher set it up.
  engine::EngineConfig identity = shell::engineIdentity();
  identity.placeholderTablePath = BRINDLEMOOR_TEST_ASSETS "/placeholder_sizes.tsv";
  engine::setEngineConfig(identity);
  return true;
}();

}  // namespace
