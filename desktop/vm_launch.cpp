#include "desktop/vm_launch.h"

#include <dlfcn.h>

#include <cstdio>

#include "desktop/shipped_files.h"
#include "desktop/vm_game.h"

namespace desktop {

int runInJavaVM(const std::vector<std::string>& arguments, const LaunchOptions& options) {
  // The module first: the VM library's dependency on it then binds to this very
  // file, and so does the VM's System.load of the same path. Neither library is
  // ever closed: the VM keeps the module until the process ends.
  if (!dlopen(options.modulePath.c_str(), RTLD_NOW | RTLD_LOCAL)) {
    std::fprintf(stderr, "the module could not be loaded: %s\n", dlerror());
    return 1;
  }
  const std::string library = installedOrBuilt("../lib", BRINDLEMOOR_VM_GAME_LIBRARY);
  void* game = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!game) {
    std::fprintf(stderr, "the launcher's VM library could not be loaded: %s\n", dlerror());
    return 1;
  }
  auto entry = reinterpret_cast<VMGameEntry>(dlsym(game, kVMGameEntry));
  if (!entry) {
    std::fprintf(stderr, "%s has no %s\n", library.c_str(), kVMGameEntry);
    return 1;
  }
  return entry(arguments, options);
}

}  // namespace desktop
