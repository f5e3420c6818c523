// Linked into every test program: each runs headless and the same way, from
// ctest or by hand. Values already in the environment win.
#include <cstdlib>

namespace {

const bool kEnvironmentSet = [] {
  // SDL's dummy drivers: no sound card or display needed.
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  // llvmpipe without worker threads: test programs run side by side anyway,
  // and the leak checker cannot safely stop GL worker threads at exit.
  setenv("LP_NUM_THREADS", "0", 0);
  setenv("BRINDLEMOOR_ASSETS", BRINDLEMOOR_TEST_ASSETS, 0);
  return true;
}();

}  // namespace
