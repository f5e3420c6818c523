// Linked into every benchmark program: each runs headless and the same way,
// from scripts/bench, from ctest or by hand. Values already in the
// environment win.
#include <cstdlib>

namespace {

const bool kEnvironmentSet = [] {
  // SDL's dummy sound driver: no sound card needed.
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  // llvmpipe draws on the thread that asks: a frame's processor time is then
  // its drawing, not its workers' hand-offs, which grow with the cores a
  // machine has and are the same for every renderer measured beside it.
  setenv("LP_NUM_THREADS", "0", 0);
  return true;
}();

}  // namespace
