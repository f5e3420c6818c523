#pragma once

#include <string>
#include <vector>

#include "desktop/launch_options.h"

// The entry of the launcher's VM library. The library links the module, so its
// loop drives the same copy of the game the Java VM loads, never the copy
// linked into the launcher itself. The module at options.modulePath must be
// loaded before this library, so the library binds to that one.
extern "C" int brindlemoor_desktop_vm_game(const std::vector<std::string>& arguments,
                                           const desktop::LaunchOptions& options);

namespace desktop {

using VMGameEntry = decltype(&brindlemoor_desktop_vm_game);
inline constexpr const char* kVMGameEntry = "brindlemoor_desktop_vm_game";

}  // namespace desktop
