// Linked into every test program: each runs headless and the same way, from
// ctest or by hand. Values already in the environment win.
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/platform/engine_config.h"
#include "sanitizer_options.h"
#include "shell/engine_identity.h"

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
#ifdef BRINDLEMOOR_LEAK_CHECKED
  // ... and the same runtime options, beside any the environment gives.
  const char* given = std::getenv("ASAN_OPTIONS");
  if (!given || !*given) {
    setenv("ASAN_OPTIONS", BRINDLEMOOR_ASAN_OPTIONS, 1);
  } else if (!std::strstr(given, "intercept_tls_get_addr")) {
    setenv("ASAN_OPTIONS", (std::string(given) + ":" BRINDLEMOOR_ASAN_OPTIONS).c_str(), 1);
  }
#endif
  // The engine runs for the game, as the module and the launcher set it up.
  engine::EngineConfig identity = shell::engineIdentity();
  identity.placeholderTablePath = BRINDLEMOOR_TEST_ASSETS "/placeholder_sizes.tsv";
  engine::setEngineConfig(identity);
  return true;
}();

}  // namespace
