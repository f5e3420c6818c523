// Linked into every test program: each runs headless and the same way, from
// ctest or by hand. Values already in the environment win.
#include <cstdlib>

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
  // The engine runs for the game, as the module and the launcher set it up.
  engine::EngineConfig identity = shell::engineIdentity();
  identity.placeholderTablePath = BRINDLEMOOR_TEST_ASSETS "/placeholder_sizes.tsv";
  engine::setEngineConfig(identity);
  return true;
}();

}  // namespace
